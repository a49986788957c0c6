#!/usr/bin/python3
"""The set-up tool itself: port races, reuse of folders, clean stops, and the
server passing requests to its domain on to the game service."""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean

import asyncio  # noqa: E402
import json  # noqa: E402
import os  # noqa: E402
import socket  # noqa: E402
import tempfile  # noqa: E402
import unittest  # noqa: E402
import warnings  # noqa: E402
import xml.etree.ElementTree as ET  # noqa: E402
from unittest import mock  # noqa: E402

from slixmpp import ClientXMPP, ComponentXMPP  # noqa: E402
from slixmpp.xmlstream.handler import Callback  # noqa: E402
from slixmpp.xmlstream.matcher import MatcherId, StanzaPath  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "peers"))

import xmpp_server  # noqa: E402


class XmppServerTest(unittest.TestCase):
    def setUp(self):
        # start() leaves Prosody running on purpose; its Popen object says so when collected.
        warnings.simplefilter("ignore", ResourceWarning)
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        self.folder = os.path.join(temp.name, "setup")
        self.addCleanup(xmpp_server.stop, self.folder)

    def env(self):
        with open(os.path.join(self.folder, xmpp_server.ENV_FILE)) as env_file:
            return json.load(env_file)

    def test_a_port_taken_before_prosody_listens_is_replaced(self):
        taken = socket.create_server(("127.0.0.1", 0))
        self.addCleanup(taken.close)
        real = xmpp_server.free_ports
        picks = []

        def first_pick_taken(count):
            ports = real(count)
            if not picks:
                ports[0] = taken.getsockname()[1]
            picks.append(ports)
            return ports

        with mock.patch.object(xmpp_server, "free_ports", first_pick_taken):
            xmpp_server.start(self.folder, ["u:p"], None, False)
        self.assertEqual(len(picks), 2)
        self.assertEqual(self.env()["c2s_port"], picks[1][0])

    def test_reuse_of_a_folder_needs_replace_and_stop_ends_everything(self):
        xmpp_server.start(self.folder, [], None, False)
        first = self.env()["prosody"]["pid"]
        with self.assertRaises(xmpp_server.SetupError):
            xmpp_server.start(self.folder, [], None, False)
        xmpp_server.start(self.folder, [], None, True)
        self.assertFalse(xmpp_server.process_alive(first), "the earlier Prosody was stopped")
        second = self.env()["prosody"]["pid"]
        xmpp_server.stop(self.folder)
        self.assertFalse(xmpp_server.process_alive(second))
        self.assertTrue(self.env()["stopped"])

    def test_bad_account_specs_are_refused_before_anything_starts(self):
        for text in ("no-colon", ":password"):
            with self.subTest(text=text):
                with self.assertRaises(xmpp_server.SetupError):
                    xmpp_server.start(self.folder, [text], None, False)
                self.assertFalse(os.path.exists(self.folder))


LIMIT_S = 10.0
STANZAS = "urn:ietf:params:xml:ns:xmpp-stanzas"
FORWARD_SCENARIO = {
    "answers": {
        "velmo:iq:payment": {"children": "<token>dG9r</token>"},
        "game:iq:luaInfo": {"error": {"type": "modify", "condition": "bad-request",
                                      "text": "no such script", "code": "409"}},
        "t:extra": {"empty": True, "from": "table9@game.rummy.test"},  # still from the host
        "t:unlisted": {"empty": True},
    },
}


class Player(ClientXMPP):
    def __init__(self, env, account):
        super().__init__(account["jid"] + "/Rummy", account["password"])
        self.ca_certs = env["ca"]
        self.address = (env["address"], env["c2s_port"])
        self.started = asyncio.Event()
        self.add_event_handler("session_start", lambda _: self.started.set())

    async def start(self):
        self.connect(address=self.address)
        await asyncio.wait_for(self.started.wait(), LIMIT_S)

    async def ask(self, to, ns, itype="set"):
        """The answer to a request, taken by id alone (whoever sends it)."""
        iq = self.make_iq(ito=to, itype=itype)
        iq.append(ET.Element("{%s}query" % ns))
        answer = asyncio.get_event_loop().create_future()
        name = "answer " + iq["id"]
        self.register_handler(Callback(name, MatcherId(iq["id"]), answer.set_result, once=True))
        self.send(iq)
        try:
            return iq["id"], await asyncio.wait_for(answer, LIMIT_S)
        finally:
            self.remove_handler(name)


class SilentService(ComponentXMPP):
    """A game service that takes every request and never answers."""

    def __init__(self, env):
        super().__init__(env["component_domain"], env["component_secret"], env["address"],
                         env["component_port"])
        self.received = []
        self.started = asyncio.Event()
        self.add_event_handler("session_start", lambda _: self.started.set())
        self.register_handler(Callback("silent", StanzaPath("iq@type=set"), self.received.append))

    async def start(self):
        self.connect()
        await asyncio.wait_for(self.started.wait(), LIMIT_S)


class ForwardTest(unittest.TestCase):
    """Requests to the connected server in a forwarded namespace are answered
    by the game service through the server, as the game's own server answers."""

    def setUp(self):
        warnings.simplefilter("ignore", ResourceWarning)
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        self.folder = os.path.join(temp.name, "setup")
        self.addCleanup(xmpp_server.stop, self.folder)
        self.scenario = os.path.join(temp.name, "scenario.json")
        with open(self.scenario, "w") as out:
            json.dump(FORWARD_SCENARIO, out)
        self.loop = asyncio.new_event_loop()
        asyncio.set_event_loop(self.loop)
        self.addCleanup(self.close_loop)

    def close_loop(self):
        pending = [task for task in asyncio.all_tasks(self.loop) if not task.done()]
        for task in pending:
            task.cancel()
        self.loop.run_until_complete(asyncio.gather(*pending, return_exceptions=True))
        self.loop.close()

    def env(self):
        with open(os.path.join(self.folder, xmpp_server.ENV_FILE)) as env_file:
            return json.load(env_file)

    def run_with(self, peers, body):
        async def run():
            try:
                for peer in peers:
                    await peer.start()
                return await body()
            finally:
                for peer in peers:
                    peer.disconnect(wait=1.0)
                    await asyncio.wait_for(peer.disconnected, LIMIT_S)
        return self.loop.run_until_complete(run())

    def test_requests_to_the_server_are_answered_by_the_service_from_the_server(self):
        # A time limit beyond the test's own: a missed answer fails as a wait.
        xmpp_server.start(self.folder, ["ann:ann-pw"], self.scenario, False, ["t:extra"],
                          forward_timeout=2 * LIMIT_S)
        env = self.env()
        host, player = env["host"], Player(env, env["accounts"][0])
        cases = [  # (to, namespace, answer type, child of the answer)
            (None, "velmo:iq:payment", "result", "{velmo:iq:payment}query"),
            (host, "game:iq:luaInfo", "error", "{jabber:client}error"),
            (None, "t:extra", "result", None),
            (None, "t:unlisted", "error", "{jabber:client}error"),
        ]

        async def body():
            return [await player.ask(to, ns) for to, ns, _, _ in cases]

        answers = self.run_with([player], body)
        log = [json.loads(line) for line in open(env["game_service"]["log"]) if line.strip()]
        received = {line["ns"]: line for line in log if line.get("dir") == "in"}
        for (to, ns, kind, child), (sent_id, answer) in zip(cases, answers):
            with self.subTest(ns=ns, to=to):
                self.assertEqual(answer["type"], kind)
                self.assertEqual(answer["id"], sent_id)
                self.assertEqual([c.tag for c in answer.xml][:1], [child] if child else [])
                if ns == "t:unlisted":  # Prosody's own refusal; the service saw nothing
                    self.assertIsNotNone(answer.xml.find("{%s}error/{%s}service-unavailable"
                                                         % (answer.namespace, STANZAS)))
                    self.assertNotIn(ns, received)
                    continue
                self.assertEqual(answer["from"].full, host)
                request = received[ns]
                self.assertEqual(request["from"], player.boundjid.full)
                self.assertEqual(request["to"], env["component_domain"])
                self.assertNotEqual(request["id"], sent_id)
        self.assertIn("<token>dG9r</token>", str(answers[0][1]))
        error = answers[1][1].xml.find("{%s}error" % answers[1][1].namespace)
        self.assertEqual((error.get("type"), error.get("code")), ("modify", "409"))
        self.assertIsNotNone(error.find("{%s}bad-request" % STANZAS))
        self.assertEqual(error.findtext("{%s}text" % STANZAS), "no such script")

    def test_a_service_that_does_not_answer_in_time_gives_service_unavailable(self):
        xmpp_server.start(self.folder, ["ann:ann-pw"], None, False, forward_timeout=0.3)
        env = self.env()
        player, service = Player(env, env["accounts"][0]), SilentService(env)

        async def body():
            return await player.ask(None, "velmo:iq:payment")

        sent_id, answer = self.run_with([service, player], body)
        self.assertEqual(len(service.received), 1, "the request reached the service")
        self.assertEqual((answer["type"], answer["id"], answer["from"].full),
                         ("error", sent_id, env["host"]))
        self.assertIsNotNone(answer.xml.find("{%s}error/{%s}service-unavailable"
                                             % (answer.namespace, STANZAS)))

    def test_bad_forward_options_are_refused_before_anything_starts(self):
        for namespaces, limit in ((["with space"], None), (['quo"te'], None), ([], 0)):
            with self.subTest(namespaces=namespaces, limit=limit):
                with self.assertRaises(xmpp_server.SetupError):
                    xmpp_server.start(self.folder, [], None, False, namespaces, limit)
                self.assertFalse(os.path.exists(self.folder))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
