#!/usr/bin/python3
"""A local deployment for the desktop app: the test peers and the settings
folder that points the app at them.

    local_deployment.py start --dir RUN [--scenario FILE] [--web-scenario FILE]
                              [--account USER:PASSWORD ...] [--shell]
    local_deployment.py stop --dir RUN

`start` starts, inside RUN, a Prosody set-up with the scripted game service
(tools/peers/xmpp_server.py, into RUN/xmpp) and the scripted web server
(tools/peers/http_server.py, into RUN/http) sharing one test authority, and
writes RUN/settings/config/builtin_settings.ini: the shipped settings with
the local servers in place of the deployment's. It prints what the app is
started with (as JSON, or with --shell as shell assignments): the
`--server`, `--trust-ca` and `--settings` values and where the peers log.
`stop` ends both peers; it is safe to call more than once. Used by
tools/rummy/play-local.sh and by the journeys of tests/journeys.
"""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean when run from it

import argparse  # noqa: E402
import configparser
import json
import os
import shlex
import signal
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
PEERS = os.path.join(SOURCE, "tools", "peers")
PYTHON = "/usr/bin/python3"
SHIPPED_SETTINGS = os.path.join(SOURCE, "Resources", "config", "builtin_settings.ini")
SESSION_SCENARIO = os.path.join(PEERS, "scenarios", "session.json")
SESSION_WEB_SCENARIO = os.path.join(PEERS, "http", "scenarios", "session.json")
SESSION_ACCOUNTS = ("player:vtok-session", "rani:vtok-rani")  # the numbers 9000000001 and 9000000002
WEB_START_LIMIT_S = 10.0
STOP_LIMIT_S = 5.0


class DeploymentError(Exception):
    pass


def write_settings(out_dir, port, domain, service, web_url, shipped=SHIPPED_SETTINGS):
    """The shipped settings with the local servers in place of the
    deployment's, as DIR/config/builtin_settings.ini (the layout --settings
    reads). Returns the settings folder."""
    settings = configparser.ConfigParser(interpolation=None)
    settings.optionxform = str
    if not settings.read(shipped):
        raise DeploymentError("cannot read %s" % shipped)
    settings["xmpp"].update(host="localhost", port=str(port), domain=domain, game_service_domain=service)
    settings["content"].update(static_content_url="", web_url=web_url, script_servers="")
    os.makedirs(os.path.join(out_dir, "config"), exist_ok=True)
    with open(os.path.join(out_dir, "config", "builtin_settings.ini"), "w") as f:
        settings.write(f)
    return out_dir


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def _names(pid, marker):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
            return marker.encode() in cmdline.read()
    except OSError:
        return False


def _end(pid, marker):
    """Ends `pid` (SIGTERM, then SIGKILL) when it still runs with `marker` in its command line."""
    if not pid or not _alive(pid) or not _names(pid, marker):
        return
    os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + STOP_LIMIT_S
    while time.monotonic() < deadline:
        try:
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                return
        except ChildProcessError:
            pass
        if not _alive(pid):
            return
        time.sleep(0.05)
    os.kill(pid, signal.SIGKILL)


def start(run_dir, scenario=SESSION_SCENARIO, web_scenario=SESSION_WEB_SCENARIO, accounts=SESSION_ACCOUNTS):
    """Starts both peers and writes the settings; returns the deployment's
    facts (see `describe`). Anything started is stopped again on a failure."""
    run_dir = os.path.abspath(run_dir)
    os.makedirs(run_dir, exist_ok=True)
    xmpp_dir = os.path.join(run_dir, "xmpp")
    http_dir = os.path.join(run_dir, "http")
    command = [PYTHON, os.path.join(PEERS, "xmpp_server.py"), "start", "--dir", xmpp_dir, "--scenario", scenario]
    for account in accounts:
        command += ["--account", account]
    try:
        proc = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        if proc.returncode != 0:
            raise DeploymentError("the XMPP set-up did not start: %s" % proc.stdout.strip())
        with open(os.path.join(xmpp_dir, "xmpp-env.json")) as f:
            env = json.load(f)
        ca = env["ca"]
        os.makedirs(http_dir, exist_ok=True)
        # The web server's certificate comes from the same test authority. It
        # outlives this process (play-local's shell starts the app after us).
        with open(os.path.join(http_dir, "server.out"), "ab") as log:
            web = subprocess.Popen(
                [PYTHON, os.path.join(PEERS, "http_server.py"), "--scenario", web_scenario,
                 "--state-dir", http_dir, "--ca-file", ca, "--ca-key-file", ca[:-len(".pem")] + ".key",
                 "--no-watch-parent"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        with open(os.path.join(run_dir, "web.pid"), "w") as f:
            f.write("%d\n" % web.pid)
        info_path = os.path.join(http_dir, "info.json")
        deadline = time.monotonic() + WEB_START_LIMIT_S
        while not os.path.exists(info_path):
            if web.poll() is not None or time.monotonic() > deadline:
                raise DeploymentError("the web server did not start; see %s/server.out" % http_dir)
            time.sleep(0.05)
        with open(info_path) as f:
            web_info = json.load(f)
        write_settings(os.path.join(run_dir, "settings"), env["c2s_port"], env["host"],
                       env["component_domain"], web_info["https_url"])
    except BaseException:
        stop(run_dir)
        raise
    return describe(run_dir)


def describe(run_dir):
    """What the app is started with and where the peers keep their records."""
    with open(os.path.join(run_dir, "xmpp", "xmpp-env.json")) as f:
        env = json.load(f)
    with open(os.path.join(run_dir, "http", "info.json")) as f:
        web = json.load(f)
    return {
        "server": "localhost:%d" % env["c2s_port"],
        "trust_ca": env["ca"],
        "settings": os.path.join(run_dir, "settings"),
        "xmpp_dir": os.path.join(run_dir, "xmpp"),
        "xmpp_env": os.path.join(run_dir, "xmpp", "xmpp-env.json"),
        "service_log": env["game_service"]["log"] if env.get("game_service") else "",
        "prosody_pid": env["prosody"]["pid"],
        "web_url": web["https_url"],
        "web_records": web["records_file"],
        "http_dir": os.path.join(run_dir, "http"),
    }


def app_arguments(facts):
    """The options the app is given, as play-local passes them."""
    return ["--server", facts["server"], "--trust-ca", facts["trust_ca"], "--settings", facts["settings"]]


def stop(run_dir):
    run_dir = os.path.abspath(run_dir)
    try:
        with open(os.path.join(run_dir, "web.pid")) as f:
            _end(int(f.read().strip() or 0), os.path.join(run_dir, "http"))
    except (OSError, ValueError):
        pass
    subprocess.run([PYTHON, os.path.join(PEERS, "xmpp_server.py"), "stop", "--dir", os.path.join(run_dir, "xmpp")],
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    start_cmd = commands.add_parser("start")
    start_cmd.add_argument("--dir", required=True)
    start_cmd.add_argument("--scenario", default=SESSION_SCENARIO)
    start_cmd.add_argument("--web-scenario", default=SESSION_WEB_SCENARIO)
    start_cmd.add_argument("--account", action="append", metavar="USER:PASSWORD")
    start_cmd.add_argument("--shell", action="store_true", help="print shell assignments instead of JSON")
    stop_cmd = commands.add_parser("stop")
    stop_cmd.add_argument("--dir", required=True)
    args = parser.parse_args(argv)
    try:
        if args.command == "stop":
            stop(args.dir)
            return 0
        facts = start(args.dir, args.scenario, args.web_scenario, args.account or list(SESSION_ACCOUNTS))
    except (DeploymentError, OSError, ValueError, KeyError) as error:
        print("local_deployment: %s" % error, file=sys.stderr)
        return 1
    if args.shell:
        for key, value in sorted(facts.items()):
            print("%s=%s" % (key, shlex.quote(str(value))))
    else:
        print(json.dumps(facts, sort_keys=True))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
