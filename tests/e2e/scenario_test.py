#!/usr/bin/python3
"""The game service's scenario reader: bad files fail loudly, good ones answer."""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean

import json  # noqa: E402
import os  # noqa: E402
import subprocess  # noqa: E402
import tempfile  # noqa: E402
import unittest  # noqa: E402

PEERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "peers")
sys.path.insert(0, PEERS)

from scenario import Scenario, ScenarioError  # noqa: E402


class ScenarioTest(unittest.TestCase):
    def test_bad_scenarios_are_refused(self):
        cases = {
            "not an object": [],
            "children not XML": {"answers": {"a:b": {"children": "<open>"}}},
            "error without condition": {"answers": {"a:b": {"error": {"type": "cancel"}}}},
            "unknown error type": {"answers": {"a:b": {"error": {"type": "oops",
                                                                 "condition": "x"}}}},
            "push without ns": {"pushes": [{"after": "a:b"}]},
            "push of type result": {"pushes": [{"after": "a:b", "ns": "c:d", "type": "result"}]},
            "answers not an object": {"answers": ["a:b"]},
        }
        for name, data in cases.items():
            with self.subTest(name):
                with self.assertRaises(ScenarioError):
                    Scenario.from_json(data)

    def test_answers_default_and_pushes(self):
        scenario = Scenario.from_json({
            "answers": {"a:join": {"children": "<t id='1'/>"}, "a:leave": {"empty": True}},
            "pushes": [{"after": "a:join", "ns": "a:turn"}, {"after": "a:x", "ns": "a:y"}]})
        self.assertEqual(scenario.answer_for("a:join").children, "<t id='1'/>")
        self.assertTrue(scenario.answer_for("a:leave").empty)
        self.assertEqual(scenario.answer_for("a:other").error["condition"], "service-unavailable")
        self.assertEqual([push.ns for push in scenario.pushes_after("a:join")], ["a:turn"])

    def test_pushes_only_from_the_service_domain(self):
        for sender, accepted in (("", True), ("game.test", True), ("t1@game.test", True),
                                 ("t1@game.test/r", True), ("game.test.evil", False),
                                 ("t1@other.test", False)):
            with self.subTest(sender=sender):
                scenario = Scenario.from_json(
                    {"pushes": [{"after": "a:b", "ns": "c:d", "from": sender}]})
                if accepted:
                    scenario.check_senders("game.test")
                else:
                    with self.assertRaises(ScenarioError):
                        scenario.check_senders("game.test")

    def test_service_exits_with_an_error_on_a_bad_scenario(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = {name: os.path.join(folder, name) for name in ("env", "scenario", "log")}
            with open(paths["env"], "w") as out:
                json.dump({}, out)
            with open(paths["scenario"], "w") as out:
                out.write("{\"answers\": {\"a:b\": {\"children\": \"<open>\"}}}")
            proc = subprocess.run(
                ["/usr/bin/python3", os.path.join(PEERS, "game_service.py"), "--env", paths["env"],
                 "--scenario", paths["scenario"], "--log", paths["log"]],
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=30)
            self.assertEqual(proc.returncode, 2)
            self.assertIn("not well-formed", proc.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
