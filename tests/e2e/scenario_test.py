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

from scenario import Push, Scenario, ScenarioError, query_element  # noqa: E402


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
            "empty answer list": {"answers": {"a:b": []}},
            "bad answer in a list": {"answers": {"a:b": [{"empty": True}, {"children": "<x>"}]}},
            "count of zero": {"pushes": [{"after": "a:b#0", "ns": "c:d"}]},
            "count without namespace": {"pushes": [{"after": "#2", "ns": "c:d"}]},
            "user without node": {"pushes": [{"after": "a:b", "ns": "c:d", "to": "user:"}]},
            "negative delay": {"pushes": [{"after": "a:b", "ns": "c:d", "delay": -1}]},
            "error code not digits": {"answers": {"a:b": {"error": {"condition": "x", "code": "4o9"}}}},
            "error payload not XML": {"answers": {"a:b": {"error": {"condition": "x",
                                                                    "payload": "<text>"}}}},
            "table chat not an object": {"table_chat": ["table3"]},
            "table chat without players": {"table_chat": {"table3": []}},
            "table chat player not a node": {"table_chat": {"table3": ["carol", ""]}},
            "echo not a list": {"answers": {"a:b": {"echo": "card"}}},
            "case without if": {"answers": {"a:b": {"cases": [{"children": ""}]}}},
            "case not XML": {"answers": {"a:b": {"cases": [{"if": "x", "children": "<x>"}]}}},
            "table without jid": {"table": {"join": "a:b"}},
            "table snapshot not XML": {"table": {"jid": "t@g", "snapshot": "<seat>{{GROUPS}}"}},
            "idle turn without player": {"idle_turn": {"pushes": [{"ns": "c:d"}]}},
            "idle turn without pushes": {"idle_turn": {"player": "carol", "pushes": []}},
            "idle turn of no time": {"idle_turn": {"player": "carol", "seconds": 0, "pushes": [{"ns": "c:d"}]}},
            "deck without cards": {"deck": {"cards": []}},
            "deck card not a code": {"deck": {"cards": ["44", "ace"]}},
            "pick without a deck": {"answers": {"rummy:iq:cardpick": {"children": "{{PICK}}"}}},
            "card without a deck": {"idle_turn": {"player": "carol", "pushes": [{"ns": "c:d",
                                                                             "children": "<card>{{CARD}}</card>"}]}},
            "deadlines not a list": {"deadlines": {"after": "a:b"}},
            "deadline without after": {"deadlines": [{"seconds": 1, "moves": ["a:c"], "as": "a:c"}]},
            "deadline of no time": {"deadlines": [{"after": "a:b", "seconds": 0, "moves": ["a:c"], "as": "a:c"}]},
            "deadline without moves": {"deadlines": [{"after": "a:b", "seconds": 1, "as": "a:c"}]},
            "deadline that does nothing": {"deadlines": [{"after": "a:b", "seconds": 1, "moves": ["a:c"]}]},
            "money not whole paise": {"money": {"start": "50.5"}},
            "money of a player not whole": {"money": {"start": 1, "players": {"meera": -3}}},
            "money without money": {"pushes": [{"after": "a:b", "ns": "c:d", "children": "<m>{{MONEY}}</m>"}]},
            "snapshot money without money": {"table": {"jid": "t@g", "snapshot": "<m>{{MONEY:meera}}</m>"}},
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

    def test_answer_lists_repeat_their_last_answer(self):
        scenario = Scenario.from_json({
            "answers": {"a:join": [{"error": {"condition": "conflict"}}, {"children": "<s/>"}],
                        "a:one": {"empty": True}},
            "default": [{"empty": True}, {"error": {"condition": "gone"}}]})
        picks = {(ns, count): scenario.answer_for(ns, count)
                 for ns in ("a:join", "a:one", "a:other") for count in (1, 2, 3)}
        self.assertEqual([picks["a:join", n].error and picks["a:join", n].error["condition"]
                          for n in (1, 2, 3)], ["conflict", None, None])
        self.assertEqual(picks["a:join", 3].children, "<s/>")
        self.assertTrue(all(picks["a:one", n].empty for n in (1, 2, 3)))
        self.assertEqual([picks["a:other", n].empty for n in (1, 2, 3)], [True, False, False])
        self.assertEqual(picks["a:other", 3].error["condition"], "gone")

    def test_counted_and_plain_pushes_fire_in_scenario_order(self):
        scenario = Scenario.from_json({"pushes": [
            {"after": "a:j#2", "ns": "p:second"}, {"after": "a:j", "ns": "p:each"},
            {"after": "a:j#1", "ns": "p:first"}, {"after": "a:j#12", "ns": "p:twelfth"},
            {"after": "http://x/disco#info", "ns": "p:disco"}]})
        fired = {count: [push.ns for push in scenario.pushes_after("a:j", count)]
                 for count in (1, 2, 3, 12)}
        self.assertEqual(fired, {1: ["p:each", "p:first"], 2: ["p:second", "p:each"],
                                 3: ["p:each"], 12: ["p:each", "p:twelfth"]})
        self.assertEqual([push.ns for push in scenario.pushes_after("http://x/disco#info", 1)],
                         ["p:disco"], "a '#' without digits belongs to the namespace")

    def test_push_targets(self):
        for to, user in (("sender", ""), ("user:dave", "dave"), ("t1@game.test", ""),
                         ("dave@rummy.test/Rummy", "")):
            with self.subTest(to=to):
                push = Push.parse({"after": "a:b", "ns": "c:d", "to": to}, "push")
                self.assertEqual((push.to, push.user), (to, user))

    def test_answer_senders_only_from_the_service_domain(self):
        for where in ("answers", "default"):
            for sender, accepted in (("table@game.test", True), ("game.test", True),
                                     ("game.test.evil", False), ("t@rummy.test", False)):
                with self.subTest(where=where, sender=sender):
                    answers = [{"empty": True}, {"children": "<s/>", "from": sender}]
                    data = {"answers": {"a:b": answers}} if where == "answers" \
                        else {"default": answers}
                    self.assertEqual(Scenario.from_json(data).answer_for("a:b", 2).sender, sender)
                    if accepted:
                        Scenario.from_json(data, "game.test")
                    else:
                        with self.assertRaises(ScenarioError):
                            Scenario.from_json(data, "game.test")

    def test_store_flag(self):
        scenario = Scenario.from_json({"answers": {
            "v:plain": {"store": True}, "v:own": {"store": True, "children": "<ok/>"},
            "v:none": {"children": "<x/>"}}})
        flags = {ns: (scenario.answer_for(ns).store, scenario.answer_for(ns).stored_set_empty)
                 for ns in ("v:plain", "v:own", "v:none")}
        self.assertEqual(flags, {"v:plain": (True, True), "v:own": (True, False),
                                 "v:none": (False, False)})

    def test_deck_deadlines_and_money(self):
        scenario = Scenario.from_json({
            "deck": {"cards": ["44", 34]},
            "answers": {"rummy:iq:cardpick": {"children": "{{PICK}}"}},
            "pushes": [{"after": "a:declare", "ns": "a:results"}, {"after": "a:declare#2", "ns": "a:second"}],
            "deadlines": [{"after": "a:declaring", "seconds": 30, "moves": ["a:declare"], "as": "a:declare",
                           "pushes": [{"ns": "a:late", "children": "<money>{{MONEY:meera}}</money>"}]}],
            "money": {"start": "50000", "players": {"meera": 120000}}})
        self.assertEqual([scenario.deck.card(n) for n in range(5)], ["44", "34", "44", "34", "44"],
                         "the deck starts again after its last card")
        self.assertEqual(scenario.deck.pick, "rummy:iq:cardpick")
        [deadline] = scenario.deadlines
        self.assertEqual((deadline.after, deadline.seconds, deadline.moves, deadline.acts),
                         ("a:declaring", 30.0, ("a:declare",), "a:declare"))
        self.assertEqual([push.ns for push in deadline.pushes], ["a:late"])
        self.assertEqual((scenario.money.opening("meera"), scenario.money.opening("rani")), (120000, 50000))
        self.assertEqual(scenario.money.results, "rummy:iq:broadcast:results")

    def test_the_session_gives_the_previous_hand_in_its_own_form(self):
        scenario = Scenario.load(os.path.join(PEERS, "scenarios", "session.json"), "game.rummy.test")
        ns = "rummy:iq:previoushandinfo"

        def asked(round_num):
            return scenario.answer_for(ns).pick(
                "<iq><query xmlns=\"%s\"><round_num xmlns=\"rummy:iq:broadcast:results\">%d</round_num>"
                "</query></iq>" % (ns, round_num))
        first = asked(1)
        self.assertEqual(first.error["condition"], "item-not-found", "no hand before the first")
        self.assertIn("<error>", first.error["payload"])
        for later in (2, 11):
            answer = asked(later)
            self.assertIsNone(answer.error)
            query = query_element(ns, answer.children)
            self.assertTrue(all(child.tag.startswith("{rummy:iq:broadcast:results}") for child in query))
            players = query.findall("{rummy:iq:broadcast:results}player")
            self.assertEqual(len(players), 3)
            self.assertEqual(players[0].findtext("{rummy:iq:broadcast:results}winningmoney"), "3600",
                             "the previous hand's own name for the money won")

    def test_service_exits_with_an_error_on_a_bad_scenario(self):
        cases = {
            "not well-formed": {"answers": {"a:b": {"children": "<open>"}}},
            "is not on game.test": {"answers": {"a:b": {"empty": True, "from": "t@other.test"}}},
        }
        for message, data in cases.items():
            with self.subTest(message), tempfile.TemporaryDirectory() as folder:
                paths = {name: os.path.join(folder, name) for name in ("env", "scenario", "log")}
                with open(paths["env"], "w") as out:
                    json.dump({"component_domain": "game.test"}, out)
                with open(paths["scenario"], "w") as out:
                    json.dump(data, out)
                proc = subprocess.run(
                    ["/usr/bin/python3", os.path.join(PEERS, "game_service.py"),
                     "--env", paths["env"], "--scenario", paths["scenario"], "--log", paths["log"]],
                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=30)
                self.assertEqual(proc.returncode, 2)
                self.assertIn(message, proc.stderr)

if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
