#!/usr/bin/python3
"""The set-up tool itself: port races, reuse of folders, clean stops."""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean

import json  # noqa: E402
import os  # noqa: E402
import socket  # noqa: E402
import tempfile  # noqa: E402
import unittest  # noqa: E402
import warnings  # noqa: E402
from unittest import mock  # noqa: E402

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


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
