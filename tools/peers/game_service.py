#!/usr/bin/python3
"""The scripted game service: an external component of the test Prosody.

    game_service.py --env DIR/xmpp-env.json --scenario FILE --log FILE.jsonl
                    [--ready-file FILE]

It connects to the component port named in the environment file, answers
every iq get/set addressed to its domain (or to an address on it, such as a
table) from the scenario (scenario.py describes the format), sends the
scenario's pushes, and appends every stanza it receives or sends to the log
as one JSON object per line. The ready file is created once the server has
accepted the component. SIGTERM or SIGINT disconnects and exits with 0.
"""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean when run from it

import argparse  # noqa: E402
import asyncio
import json
import logging
import signal
import time

from slixmpp import ComponentXMPP
from slixmpp.xmlstream.handler import Callback
from slixmpp.xmlstream.matcher import StanzaPath

from scenario import Scenario, query_element

CONNECT_LIMIT_S = 10.0
DISCONNECT_LIMIT_S = 2.0


def query_namespace(stanza):
    """Namespace of the stanza's payload (its first child other than an
    error), empty when it has none."""
    for child in stanza.xml:
        ns, _, name = child.tag[1:].partition("}") if child.tag.startswith("{") else ("", "", "")
        if name and name != "error":
            return ns
    return ""


class StanzaLog:
    """Appends JSON lines to a file; each line is flushed at once so a test
    can read the log while the service runs."""

    def __init__(self, path):
        self._out = open(path, "a", buffering=1)

    def write(self, **fields):
        fields["time"] = round(time.time(), 3)
        self._out.write(json.dumps(fields, sort_keys=True) + "\n")

    def stanza(self, direction, stanza):
        self.write(dir=direction, kind=stanza.name, type=stanza["type"], id=stanza["id"],
                   **{"from": str(stanza["from"]), "to": str(stanza["to"])},
                   ns=query_namespace(stanza), xml=str(stanza))

    def close(self):
        self._out.close()


class GameService(ComponentXMPP):
    """Answers requests from the scenario. Runs on the asyncio loop only."""

    def __init__(self, env, scenario, log):
        super().__init__(env["component_domain"], env["component_secret"],
                         env["address"], env["component_port"])
        self.domain = env["component_domain"]
        self.scenario = scenario
        self.log = log
        self.ready = asyncio.Event()
        self._push_count = 0
        self.register_handler(Callback("game iq", StanzaPath("iq"), self._on_iq))
        self.register_handler(Callback("game message", StanzaPath("message"), self._on_other))
        self.register_handler(Callback("game presence", StanzaPath("presence"), self._on_other))
        self.add_event_handler("session_start", lambda _: self.ready.set())

    def _send(self, stanza):
        self.log.stanza("out", stanza)
        self.send(stanza)

    def _on_other(self, stanza):
        self.log.stanza("in", stanza)

    def _on_iq(self, iq):
        self.log.stanza("in", iq)
        if iq["type"] not in ("get", "set"):
            return  # a client's answer to one of our pushes: logged only
        ns = query_namespace(iq)
        self._send(self._reply(iq, ns))
        for push in self.scenario.pushes_after(ns):
            asyncio.get_event_loop().call_later(push.delay, self._send_push, push, iq["from"])

    def _reply(self, iq, ns):
        """The answer comes from the address the request went to."""
        answer = self.scenario.answer_for(ns)
        reply = iq.reply(clear=True)
        if answer.error:
            reply["type"] = "error"
            reply["error"]["type"] = answer.error["type"]
            reply["error"]["condition"] = answer.error["condition"]
            if answer.error["text"]:
                reply["error"]["text"] = answer.error["text"]
        elif not answer.empty:
            reply.append(query_element(ns, answer.children))
        return reply

    def _send_push(self, push, requester):
        self._push_count += 1
        iq = self.make_iq(id="push%d" % self._push_count, ifrom=push.sender or self.domain,
                          ito=requester if push.to == "sender" else push.to, itype=push.type)
        iq.append(query_element(push.ns, push.children))
        self._send(iq)


async def run(service, log, ready_file):
    stop = asyncio.Event()
    loop = asyncio.get_event_loop()
    for signum in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(signum, stop.set)
    service.add_event_handler("disconnected", lambda _: stop.set())
    service.connect()
    try:
        await asyncio.wait_for(service.ready.wait(), CONNECT_LIMIT_S)
    except asyncio.TimeoutError:
        log.write(event="connect-failed")
        return 1
    log.write(event="connected")
    if ready_file:
        open(ready_file, "w").close()
    await stop.wait()
    log.write(event="stopping")
    if service.is_connected():
        await asyncio.wait([service.disconnect(wait=DISCONNECT_LIMIT_S)],
                           timeout=DISCONNECT_LIMIT_S * 2)
    return 0


def cancel_pending(loop):
    """Ends the library's background tasks so the loop closes quietly."""
    pending = [task for task in asyncio.all_tasks(loop) if not task.done()]
    for task in pending:
        task.cancel()
    loop.run_until_complete(asyncio.gather(*pending, return_exceptions=True))
    loop.close()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--env", required=True, help="the set-up's xmpp-env.json")
    parser.add_argument("--scenario", required=True)
    parser.add_argument("--log", required=True, help="JSON lines of every stanza")
    parser.add_argument("--ready-file", help="created once connected")
    args = parser.parse_args(argv)
    logging.basicConfig(level=logging.WARNING, format="%(levelname)s %(name)s %(message)s")
    try:
        with open(args.env) as env_file:
            env = json.load(env_file)
        scenario = Scenario.load(args.scenario)
        scenario.check_senders(env.get("component_domain", ""))
    except (OSError, ValueError) as error:
        print("game_service: %s" % error, file=sys.stderr)
        return 2
    log = StanzaLog(args.log)
    try:
        # slixmpp 1.8.3's process() does not work on Python 3.11: drive the loop here.
        loop = asyncio.new_event_loop()
        asyncio.set_event_loop(loop)
        service = GameService(env, scenario, log)
        result = loop.run_until_complete(run(service, log, args.ready_file))
        cancel_pending(loop)
        return result
    finally:
        log.write(event="stopped")
        log.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
