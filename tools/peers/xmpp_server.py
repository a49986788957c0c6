#!/usr/bin/python3
"""Starts and stops the XMPP test server set-up: Prosody with a test CA.

    xmpp_server.py start --dir DIR [--account USER:PASSWORD ...] [--scenario FILE]
                         [--forward-ns NS ...] [--forward-timeout SECONDS]
    xmpp_server.py stop --dir DIR
    xmpp_server.py restart --dir DIR [--down SECONDS]

`start` makes, inside DIR, a test certificate authority and the server's
certificates, a Prosody configuration on free loopback ports, the accounts,
and starts Prosody (and, given a scenario, the game service component). It
returns once both accept connections, after writing DIR/xmpp-env.json, the
file a test reads to find everything (see README.md). `stop` ends what the
file lists. `restart` is a planned restart of a running set-up: Prosody is
stopped gracefully (SIGTERM: it ends every stream with "system-shutdown"),
and after the downtime started again on the same ports with the same
accounts, then the game service with its scenario. Several instances may
run at once in different folders.
"""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean when run from it

import argparse  # noqa: E402
import json
import os
import secrets
import shutil
import signal
import socket
import subprocess
import time

import prosody_config
from test_ca import TestAuthority

HERE = os.path.dirname(os.path.abspath(__file__))
ENV_FILE = "xmpp-env.json"
PYTHON = "/usr/bin/python3"

HOST = "rummy.test"
SERVER_NAMES = [HOST, "localhost", "127.0.0.1"]
COMPONENT_DOMAIN = "game." + HOST
WRONG_HOST_NAMES = ["wrong.example"]
BAD_CERT_HOSTS = {"wrong_host": "wronghost." + HOST, "self_signed": "selfsigned." + HOST}
ADDRESS = "127.0.0.1"

START_LIMIT_S = 15.0
STOP_LIMIT_S = 5.0
PORT_ATTEMPTS = 3
# "debug" shows every stanza; readiness needs at least "info".
LOG_LEVEL = "debug" if os.environ.get("RUMMY_PROSODY_DEBUG") else "info"


class SetupError(Exception):
    pass


def free_ports(count):
    """`count` distinct loopback ports that are free right now."""
    sockets = []
    try:
        for _ in range(count):
            sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            sock.bind((ADDRESS, 0))
            sockets.append(sock)
        return [sock.getsockname()[1] for sock in sockets]
    finally:
        for sock in sockets:
            sock.close()


def port_accepts(port):
    try:
        with socket.create_connection((ADDRESS, port), timeout=0.5):
            return True
    except OSError:
        return False


def wait_until(predicate, limit_s, alive=lambda: True):
    """Polls `predicate` until true; False when `alive` fails or time runs out."""
    deadline = time.monotonic() + limit_s
    while time.monotonic() < deadline:
        if predicate():
            return True
        if not alive():
            return False
        time.sleep(0.02)
    return False


def parse_accounts(texts):
    accounts = []
    for text in texts:
        user, sep, password = text.partition(":")
        if not sep or not user:
            raise SetupError("account %r is not USER:PASSWORD" % text)
        accounts.append({"user": user, "password": password, "jid": "%s@%s" % (user, HOST)})
    return accounts


def make_certificates(folder):
    authority = TestAuthority(os.path.join(folder, "certs"))
    return authority, {
        "server": authority.issue("server", SERVER_NAMES),
        "wrong_host": authority.issue("wrong-host", WRONG_HOST_NAMES),
        "self_signed": authority.self_signed("self-signed", SERVER_NAMES),
    }


def register_accounts(setup, accounts):
    for account in accounts:
        proc = subprocess.run(
            ["prosodyctl", "--config", setup.config_path, "register",
             account["user"], HOST, account["password"]],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if proc.returncode != 0:
            raise SetupError("registering %s failed: %s" % (account["user"], proc.stdout.strip()))


def spawn(command, log_path):
    """A child in its own session, with no tie to our standard streams."""
    with open(log_path, "ab") as log:
        return subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True, cwd=HERE)


def forward_settings(extra_namespaces, timeout):
    """The forwarded namespaces (the defaults, then `extra_namespaces` not yet
    listed) and the time limit; refuses what the configuration cannot hold."""
    namespaces = list(prosody_config.FORWARD_NAMESPACES)
    for ns in extra_namespaces:
        if not ns or any(c.isspace() or c in "\"\\" for c in ns):
            raise SetupError("forwarded namespace %r is empty or holds a space or quote" % ns)
        if ns not in namespaces:
            namespaces.append(ns)
    if timeout is None:
        timeout = prosody_config.ProsodySetup.forward_timeout
    if not timeout > 0:
        raise SetupError("the forward time limit must be positive, not %r" % timeout)
    return tuple(namespaces), float(timeout)


def start_prosody(folder, certs, accounts, forward=None):
    """Writes the configuration, registers `accounts`, starts Prosody.

    Ports are chosen free just before the start; when another process takes
    one in between, Prosody fails to listen and we try again with new ports.
    """
    secret = secrets.token_hex(16)
    namespaces, timeout = forward or forward_settings((), None)
    bad_hosts = {BAD_CERT_HOSTS[kind]: certs[kind] for kind in BAD_CERT_HOSTS}
    for attempt in range(PORT_ATTEMPTS):
        c2s_port, component_port = free_ports(2)
        setup = prosody_config.ProsodySetup(
            folder=folder, plugin_folder=os.path.join(HERE, "prosody"), host=HOST,
            component_domain=COMPONENT_DOMAIN, component_secret=secret, c2s_port=c2s_port,
            component_port=component_port, cert=certs["server"], bad_cert_hosts=bad_hosts,
            address=ADDRESS, log_level=LOG_LEVEL, forward_namespaces=namespaces,
            forward_timeout=timeout)
        os.makedirs(setup.data_folder, exist_ok=True)
        with open(setup.config_path, "w") as out:
            out.write(prosody_config.render(setup))
        if attempt == 0:
            register_accounts(setup, accounts)
        elif os.path.exists(setup.log_path):
            os.replace(setup.log_path, "%s.attempt%d" % (setup.log_path, attempt))
        proc = spawn(["prosody", "--config", setup.config_path, "-F"],
                     os.path.join(folder, "prosody.out"))
        # Prosody keeps running when it cannot listen, and a port may then
        # answer for another process: its own log has the last word.
        state = {}
        wait_until(lambda: listen_state(setup, state), START_LIMIT_S,
                   alive=lambda: proc.poll() is None)
        if state.get("ready") and port_accepts(c2s_port) and port_accepts(component_port):
            return setup, proc
        end_process(proc.pid)
    raise SetupError("Prosody did not start; see %s and %s/prosody.out"
                     % (setup.log_path, folder))


def listen_state(setup, state):
    """True once Prosody's log shows both listeners up or one failed;
    `state["ready"]` tells which."""
    try:
        with open(setup.log_path, errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return False
    if "Failed to open server port" in text or "Failed to activate service" in text:
        state["ready"] = False
        return True
    wanted = ["Activated service '%s' on [%s]:%d" % (name, setup.address, port)
              for name, port in (("c2s", setup.c2s_port), ("component", setup.component_port))]
    state["ready"] = all(line in text for line in wanted)
    return state["ready"]


def start_game_service(folder, env_path, scenario):
    log = os.path.join(folder, "game-service.jsonl")
    ready = os.path.join(folder, "game-service.ready")
    proc = spawn([PYTHON, os.path.join(HERE, "game_service.py"), "--env", env_path,
                  "--scenario", scenario, "--log", log, "--ready-file", ready,
                  "--state", os.path.join(folder, "game-service-state.json")],
                 os.path.join(folder, "game-service.out"))
    if not wait_until(lambda: os.path.exists(ready), START_LIMIT_S,
                      alive=lambda: proc.poll() is None):
        end_process(proc.pid)
        raise SetupError("the game service did not connect; see %s/game-service.out" % folder)
    return {"pid": proc.pid, "log": log, "scenario": scenario}


def process_alive(pid):
    """True while `pid` runs (a zombie awaiting its reaper counts as gone)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def runs_with(pid, marker):
    """True when `pid` is alive and its command line names `marker`.

    Guards against ending an unrelated process that reused a recorded pid.
    """
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
            return marker.encode() in cmdline.read() and process_alive(pid)
    except OSError:
        return False


def end_process(pid):
    """SIGTERM, then SIGKILL when it outlives the stop limit. Reaps our own children."""
    if not pid or not process_alive(pid):
        return

    def gone():
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
            if done == pid:
                return True
        except ChildProcessError:
            pass  # not our child: only its disappearance tells
        return not process_alive(pid)

    os.kill(pid, signal.SIGTERM)
    if not wait_until(gone, STOP_LIMIT_S):
        os.kill(pid, signal.SIGKILL)
        wait_until(gone, STOP_LIMIT_S)


def write_json(path, data):
    temp = path + ".tmp"
    with open(temp, "w") as out:
        json.dump(data, out, indent=2, sort_keys=True)
        out.write("\n")
    os.replace(temp, path)


def stop(folder):
    env_path = os.path.join(folder, ENV_FILE)
    try:
        with open(env_path) as env_file:
            env = json.load(env_file)
    except FileNotFoundError:
        return
    except ValueError as error:
        raise SetupError("%s is not readable: %s" % (env_path, error))
    service = env.get("game_service") or {}
    if service.get("pid") and runs_with(service["pid"], service.get("log", "game_service")):
        end_process(service["pid"])
    prosody = env.get("prosody") or {}
    if prosody.get("pid") and runs_with(prosody["pid"], prosody.get("config", "prosody")):
        end_process(prosody["pid"])
    env["stopped"] = True
    write_json(env_path, env)


class RunningSetup:
    """What listen_state reads of a set-up already written."""

    def __init__(self, env):
        self.log_path = env["prosody"]["log"]
        self.address = env["address"]
        self.c2s_port = env["c2s_port"]
        self.component_port = env["component_port"]


def restart(folder, down_s):
    env_path = os.path.join(folder, ENV_FILE)
    try:
        with open(env_path) as env_file:
            env = json.load(env_file)
    except (FileNotFoundError, ValueError) as error:
        raise SetupError("no running set-up in %s: %s" % (folder, error))
    if env.get("stopped"):
        raise SetupError("the set-up in %s was stopped" % folder)
    service = env.get("game_service") or {}
    if service.get("pid") and runs_with(service["pid"], service.get("log", "game_service")):
        end_process(service["pid"])
    prosody = env["prosody"]
    if runs_with(prosody["pid"], prosody["config"]):
        end_process(prosody["pid"])
    time.sleep(max(0.0, down_s))
    setup = RunningSetup(env)
    restarts = env.get("restarts", 0) + 1
    if os.path.exists(setup.log_path):
        os.replace(setup.log_path, "%s.restart%d" % (setup.log_path, restarts))
    proc = spawn(["prosody", "--config", prosody["config"], "-F"], os.path.join(folder, "prosody.out"))
    state = {}
    wait_until(lambda: listen_state(setup, state), START_LIMIT_S, alive=lambda: proc.poll() is None)
    if not (state.get("ready") and port_accepts(setup.c2s_port) and port_accepts(setup.component_port)):
        end_process(proc.pid)
        raise SetupError("Prosody did not start again; see %s" % setup.log_path)
    env["prosody"]["pid"] = proc.pid
    env["restarts"] = restarts
    write_json(env_path, env)
    if service.get("scenario"):
        ready = os.path.join(folder, "game-service.ready")
        if os.path.exists(ready):
            os.remove(ready)
        try:
            env["game_service"] = start_game_service(folder, env_path, service["scenario"])
        except SetupError:
            end_process(proc.pid)
            raise
        write_json(env_path, env)
    print(env_path)


def prepare_folder(folder, replace):
    if os.path.isdir(folder) and os.listdir(folder):
        if not replace:
            raise SetupError("%s is not empty (use --replace to reuse it)" % folder)
        stop(folder)
        shutil.rmtree(folder)
    os.makedirs(folder, mode=0o755, exist_ok=True)


def start(folder, account_specs, scenario, replace, forward_ns=(), forward_timeout=None):
    folder = os.path.abspath(folder)
    scenario = scenario and os.path.abspath(scenario)
    accounts = parse_accounts(account_specs)
    forward = forward_settings(forward_ns, forward_timeout)
    prepare_folder(folder, replace)
    authority, certs = make_certificates(folder)
    setup, proc = start_prosody(folder, certs, accounts, forward)
    env_path = os.path.join(folder, ENV_FILE)
    env = {
        "dir": folder,
        "host": HOST,
        "server_host": "localhost",
        "address": ADDRESS,
        "c2s_port": setup.c2s_port,
        "component_port": setup.component_port,
        "component_domain": COMPONENT_DOMAIN,
        "component_secret": setup.component_secret,
        "ca": authority.ca.cert,
        "certs": {kind: files.as_dict() for kind, files in certs.items()},
        "bad_cert_hosts": dict(BAD_CERT_HOSTS),
        "accounts": accounts,
        "prosody": {"pid": proc.pid, "config": setup.config_path, "log": setup.log_path},
        "game_service": None,
        "forward": {"namespaces": list(forward[0]), "timeout": forward[1]},
    }
    write_json(env_path, env)
    if scenario:
        try:
            env["game_service"] = start_game_service(folder, env_path, scenario)
        except SetupError:
            end_process(proc.pid)
            raise
        write_json(env_path, env)
    print(env_path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    start_cmd = commands.add_parser("start", help="make the set-up in DIR and start it")
    start_cmd.add_argument("--dir", required=True)
    start_cmd.add_argument("--account", action="append", default=[], metavar="USER:PASSWORD")
    start_cmd.add_argument("--scenario", help="start the game service with this scenario")
    start_cmd.add_argument("--replace", action="store_true",
                           help="stop and remove an earlier set-up in DIR first")
    start_cmd.add_argument("--forward-ns", action="append", default=[], metavar="NS",
                           help="also pass requests to the domain in NS on to the game service")
    start_cmd.add_argument("--forward-timeout", type=float, metavar="SECONDS",
                           help="how long the server waits for the game service's answer")
    stop_cmd = commands.add_parser("stop", help="stop the set-up listed in DIR")
    stop_cmd.add_argument("--dir", required=True)
    restart_cmd = commands.add_parser("restart", help="restart the set-up listed in DIR gracefully")
    restart_cmd.add_argument("--dir", required=True)
    restart_cmd.add_argument("--down", type=float, default=0.0, metavar="SECONDS",
                             help="how long the server stays down")
    args = parser.parse_args(argv)
    try:
        if args.command == "start":
            start(args.dir, args.account, args.scenario, args.replace, args.forward_ns,
                  args.forward_timeout)
        elif args.command == "restart":
            restart(os.path.abspath(args.dir), args.down)
        else:
            stop(os.path.abspath(args.dir))
    except (SetupError, RuntimeError, OSError) as error:
        print("xmpp_server: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
