#!/usr/bin/python3
"""Times logins of a slixmpp client to a bound session against the set-up named
by RUMMY_XMPP_ENV (TCP connect, STARTTLS with the certificate check, SASL PLAIN,
binding and session), one after another on one event loop. Prints the wall time
of each login in seconds, one a line.

Usage: slixmpp_logins.py COUNT
"""

import asyncio
import json
import os
import sys
import time

from slixmpp import ClientXMPP

LIMIT_S = 10.0


def main(argv):
    count = int(argv[1]) if len(argv) > 1 else 10
    with open(os.environ["RUMMY_XMPP_ENV"]) as env_file:
        env = json.load(env_file)
    account = env["accounts"][0]
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    for _ in range(count):
        client = ClientXMPP(account["jid"] + "/Bench", account["password"])
        client.ca_certs = env["ca"]
        started = asyncio.Event()
        client.add_event_handler("session_start", lambda _: started.set())
        begin = time.perf_counter()
        # slixmpp 1.8.3's process() does not work on Python 3.11: drive the loop here.
        client.connect(address=(env["address"], env["c2s_port"]))
        loop.run_until_complete(asyncio.wait_for(started.wait(), LIMIT_S))
        elapsed = time.perf_counter() - begin
        client.disconnect(wait=1.0)
        loop.run_until_complete(asyncio.wait_for(client.disconnected, LIMIT_S))
        print(f"{elapsed:.6f}", flush=True)
    pending = [task for task in asyncio.all_tasks(loop) if not task.done()]
    for task in pending:
        task.cancel()
    loop.run_until_complete(asyncio.gather(*pending, return_exceptions=True))
    loop.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
