#!/usr/bin/python3
"""The game service over the wire: answer lists, answer senders, pushes to a
user's latest address, counted pushes, stored payloads; and playing like a
server: a throw answered with the card thrown, a table held across a
reconnect and a restart, an idle turn ended with the server's own move,
picks dealt from the deck or the face-up pile, a deadline acted on, money
settled by the results; and the whole session scenario played so.

Each class starts its own set-up (accounts carol and dave, or the session's
player and rani) in a temporary folder.
"""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean

import asyncio  # noqa: E402
import json
import os
import tempfile
import time
import unittest
import warnings
import xml.etree.ElementTree as ET

from slixmpp import ClientXMPP
from slixmpp.exceptions import IqError
from slixmpp.xmlstream.handler import Callback
from slixmpp.xmlstream.matcher import MatcherId, StanzaPath

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tools", "peers"))

import xmpp_server  # noqa: E402

SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                       "tools", "peers", "scenarios", "session.json")

LIMIT_S = 10.0
TABLE = "table3@game.rummy.test"
SCENARIO = {
    "answers": {
        "t:join": [{"error": {"type": "wait", "condition": "resource-constraint",
                              "payload": "<error>Table full</error>"}},
                   {"children": "<seat>1</seat>", "from": TABLE}],
        "t:card": {"store": True},
    },
    "table_chat": {"table3": ["carol", "dave"]},
    "pushes": [
        {"after": "t:join#1", "ns": "t:lost", "to": "user:erin"},
        {"after": "t:join#2", "ns": "t:first", "to": "user:dave", "delay": 0.05},
        {"after": "t:join#2", "ns": "t:second", "to": "user:dave", "delay": 0.05},
        {"after": "t:join#2", "ns": "t:third", "to": "user:dave", "delay": 0.05},
        {"after": "t:join", "ns": "t:each", "from": TABLE},
        {"after": "t:card#1", "ns": "t:me", "children": "<name>{{USER}}</name>"},
    ],
}


HELD = "table5@game.rummy.test"
PLAYING = {
    "answers": {
        "t:join": {"cases": [{"if": "<level>7</level>", "from": "table21@game.rummy.test",
                              "children": "<kind>21</kind>"}],
                   "from": HELD, "children": ""},
        "t:leave": {"children": ""},
        "t:turn": {"children": ""},
        "rummy:iq:cardpick": {"children": "<cardfromdeck>44</cardfromdeck>"},
        "rummy:iq:cardthrow": {"echo": ["card"]},
        "rummy:iq:cardsaftergrouping": {"children": ""},
        "game:iq:activetable": {"error": {"type": "cancel", "condition": "item-not-found"}},
    },
    "pushes": [
        {"after": "t:join", "ns": "rummy:iq:hand", "from": HELD + "/dealer", "unless": "<level>7</level>",
         "children": "<floorcard>27</floorcard><group><card>1</card><card>2</card></group>"
                     "<group><card>14</card></group>"},
        {"after": "t:turn", "ns": "rummy:iq:broadcast:turn", "from": HELD + "/dealer",
         "children": "<player>dave@rummy.test</player>"},
    ],
    "table": {"jid": HELD, "join": "t:join", "leave": "t:leave", "unless": "<level>7</level>",
              "snapshot": "<floorcard>{{FLOOR}}</floorcard><seat index='1'>{{GROUPS}}</seat>"
                          "<tablestate>{{STATE}}</tablestate>"},
    "idle_turn": {"player": "dave", "seconds": 0.5, "moves": ["rummy:iq:cardpick"],
                  "pushes": [{"ns": "rummy:iq:broadcast:cardthrow", "from": HELD + "/dealer",
                              "children": "<player>dave@rummy.test</player><card>47</card>"}]},
}


DEALT = "table9@game.rummy.test"
DEALING = {
    "answers": {
        "t:join": {"from": DEALT, "children": ""},
        "t:leave": {"children": ""},
        "t:turn": {"children": ""},
        "rummy:iq:cardpick": {"children": "{{PICK}}"},
        "rummy:iq:cardthrow": {"echo": ["card"]},
        "t:declaring": [{"error": {"type": "cancel", "condition": "not-allowed"}}, {"children": ""}],
        "t:declare": {"children": ""},
        "t:money": {"children": "<mine>{{MONEY}}</mine><meera>{{MONEY:meera}}</meera>"},
        "game:iq:activetable": {"error": {"type": "cancel", "condition": "item-not-found"}},
    },
    "pushes": [
        {"after": "t:join", "ns": "rummy:iq:hand", "from": DEALT + "/dealer",
         "children": "<floorcard>27</floorcard><group><card>1</card><card>2</card></group>"},
        {"after": "rummy:iq:cardpick", "ns": "rummy:iq:broadcast:cardpick", "from": DEALT + "/dealer",
         "children": "<player>{{USER}}@rummy.test</player>{{PICK}}"},
        {"after": "rummy:iq:cardthrow", "ns": "rummy:iq:broadcast:cardthrow", "from": DEALT + "/dealer",
         "children": "<player>meera@rummy.test</player><card>39</card>"},
        {"after": "t:turn", "ns": "rummy:iq:broadcast:turn", "from": DEALT + "/dealer",
         "children": "<player>dave@rummy.test</player>"},
        {"after": "t:declare", "ns": "rummy:iq:broadcast:results", "from": DEALT + "/dealer",
         "children": "<player><playerid>{{USER}}@rummy.test</playerid><winloss>3600</winloss>"
                     "<money>{{MONEY}}</money></player><player><playerid>meera@rummy.test</playerid>"
                     "<winloss>-2000</winloss><money>{{MONEY:meera}}</money></player>"},
        {"after": "t:declare", "ns": "rummy:iq:updatemoney", "delay": 0.1,
         "children": "<money>{{MONEY}}</money>"},
    ],
    "table": {"jid": DEALT, "join": "t:join", "leave": "t:leave",
              "snapshot": "<floorcard>{{FLOOR}}</floorcard><seat>{{GROUPS}}</seat>"
                          "<tablestate>{{STATE}}</tablestate><money>{{MONEY}}</money>"},
    "deck": {"cards": ["44", "34", "9"]},
    "idle_turn": {"player": "dave", "seconds": 0.3, "moves": ["rummy:iq:cardpick"], "pushes": [
        {"ns": "rummy:iq:broadcast:cardpick", "from": DEALT + "/dealer",
         "children": "<player>dave@rummy.test</player>{{PICK}}"},
        {"ns": "rummy:iq:broadcast:cardthrow", "from": DEALT + "/dealer", "delay": 0.05,
         "children": "<player>dave@rummy.test</player><card>{{CARD}}</card>"},
        {"ns": "rummy:iq:broadcast:cardpick", "from": DEALT + "/dealer", "delay": 0.1,
         "children": "<player>meera@rummy.test</player><cardfromtable>{{CARD}}</cardfromtable>"}]},
    "deadlines": [{"after": "t:declaring", "seconds": 0.5, "moves": ["t:declare"], "as": "t:declare"}],
    "money": {"start": 50000, "players": {"meera": 120000}},
}


def text_of(push, name):
    """The text of the push's query child `name` (in the push's namespace)."""
    query = push.xml[0]
    return query.findtext("{%s}%s" % (query.tag[1:].partition("}")[0], name))


class Client(ClientXMPP):
    """Answers every push with an empty result and queues it."""

    def __init__(self, env, account):
        super().__init__(account["jid"] + "/Rummy", account["password"])
        self.ca_certs = env["ca"]
        self.address = (env["address"], env["c2s_port"])
        self.pushes = asyncio.Queue()
        self.messages = asyncio.Queue()
        self.started = asyncio.Event()
        self.add_event_handler("message", self.messages.put_nowait)
        self.add_event_handler("session_start", lambda _: self.started.set())
        for kind in ("set", "get"):
            self.register_handler(Callback("push " + kind, StanzaPath("iq@type=" + kind),
                                           self._on_push))

    def _on_push(self, iq):
        self.pushes.put_nowait(iq)
        iq.reply(clear=True).send()

    async def start(self):
        self.connect(address=self.address)
        await asyncio.wait_for(self.started.wait(), LIMIT_S)

    async def stop(self):
        self.disconnect(wait=1.0)
        await asyncio.wait_for(self.disconnected, LIMIT_S)

    def request(self, to, ns, itype="set", children=""):
        iq = self.make_iq(ito=to, itype=itype)
        iq.append(ET.fromstring('<query xmlns="%s">%s</query>' % (ns, children)))
        return iq.send(timeout=LIMIT_S)

    async def request_any_sender(self, to, ns, children=""):
        """A set whose answer is taken by id alone: slixmpp's own wait insists
        that the answer comes from the addressee."""
        iq = self.make_iq(ito=to, itype="set")
        iq.append(ET.fromstring('<query xmlns="%s">%s</query>' % (ns, children)))
        answer = asyncio.get_event_loop().create_future()
        name = "answer " + iq["id"]
        self.register_handler(Callback(name, MatcherId(iq["id"]), answer.set_result, once=True))
        self.send(iq)  # no library waiter
        try:
            return await asyncio.wait_for(answer, LIMIT_S)
        finally:
            self.remove_handler(name)

    async def next_push(self):
        push = await asyncio.wait_for(self.pushes.get(), LIMIT_S)
        return push, push.xml[0].tag[1:].partition("}")[0]

    async def push_in(self, wanted, skipped=None):
        """The next push in `wanted`; the pushes before it go to `skipped`."""
        while True:
            push, ns = await self.next_push()
            if ns == wanted:
                return push
            if skipped is not None:
                skipped.append((ns, push))


def read_log(path):
    """The log's lines so far; a line the service is still writing waits for the next read."""
    with open(path) as log:
        return [json.loads(line) for line in log if line.strip() and line.endswith("\n")]


class GameServiceTest(unittest.TestCase):
    SCENARIO = SCENARIO
    ACCOUNTS = ["carol:carol-secret", "dave:dave-secret"]

    @classmethod
    def setUpClass(cls):
        warnings.simplefilter("ignore", ResourceWarning)  # start() leaves Prosody running
        cls.temp = tempfile.TemporaryDirectory()
        folder = os.path.join(cls.temp.name, "setup")
        scenario = os.path.join(cls.temp.name, "scenario.json")
        with open(scenario, "w") as out:
            json.dump(cls.SCENARIO, out)
        try:
            xmpp_server.start(folder, cls.ACCOUNTS, scenario, False)
        except BaseException:
            xmpp_server.stop(folder)
            cls.temp.cleanup()
            raise
        cls.folder = folder
        with open(os.path.join(folder, xmpp_server.ENV_FILE)) as env_file:
            cls.env = json.load(env_file)

    @classmethod
    def tearDownClass(cls):
        xmpp_server.stop(cls.folder)
        cls.temp.cleanup()

    def setUp(self):
        self.loop = asyncio.new_event_loop()
        asyncio.set_event_loop(self.loop)
        self.addCleanup(self.close_loop)
        self.fresh_clients()
        self.domain = self.env["component_domain"]
        self.log = self.env["game_service"]["log"]

    def close_loop(self):
        pending = [task for task in asyncio.all_tasks(self.loop) if not task.done()]
        for task in pending:
            task.cancel()
        self.loop.run_until_complete(asyncio.gather(*pending, return_exceptions=True))
        self.loop.close()

    def fresh_clients(self):
        self.carol, self.dave = (Client(self.env, account) for account in self.env["accounts"])

    def play(self, body):
        async def session():
            await self.carol.start()
            await self.dave.start()
            try:
                await body()
            finally:
                await self.carol.stop()
                await self.dave.stop()
        self.loop.run_until_complete(asyncio.wait_for(session(), LIMIT_S * 3))

    def test_answer_list_counted_pushes_and_user_addresses(self):
        async def body():
            # The first join: the first answer, and a push to a user never seen is dropped.
            with self.assertRaises(IqError) as refused:
                await self.carol.request(self.domain, "t:join")
            self.assertEqual(refused.exception.iq["error"]["condition"], "resource-constraint")
            self.assertEqual(str(refused.exception.iq["from"]), self.domain)
            self.assertEqual(refused.exception.iq.xml.findtext("{t:join}error"), "Table full",
                             "the server's own text beside the stanza error")
            push, ns = await self.carol.next_push()
            self.assertEqual((ns, str(push["from"])), ("t:each", TABLE))
            self.assertTrue(any(line.get("event") == "push-dropped" and line["to"] == "user:erin"
                                and line["reason"] == "no-address" for line in read_log(self.log)))

            # Dave makes himself known with any stanza; the next join's pushes reach him.
            with self.assertRaises(IqError):
                await self.dave.request(self.domain, "t:hello", itype="get")
            for attempt in (2, 3):
                joined = await self.carol.request_any_sender(self.domain, "t:join")
                self.assertEqual(str(joined["from"]), TABLE, "the answer's own sender")
                self.assertEqual(joined.xml.findtext("{t:join}query/{t:join}seat"), "1")
                push, ns = await self.carol.next_push()
                self.assertEqual(ns, "t:each", "a plain after fires on every request")
            received = [await self.dave.next_push() for _ in range(3)]
            self.assertEqual([ns for _, ns in received], ["t:first", "t:second", "t:third"])
            self.assertEqual({str(push["to"]) for push, _ in received}, {str(self.dave.boundjid)})
            self.assertTrue(self.dave.pushes.empty())
            # t:each of the third join went out after any push that join could set off.
            out = [line["ns"] for line in read_log(self.log) if line.get("dir") == "out"]
            self.assertEqual(out.count("t:first"), 1, "a counted push fires once")
            await self.wait_for_log(lambda line: line.get("dir") == "in"
                                    and line["id"] == received[-1][0]["id"]
                                    and line["type"] == "result")

        self.play(body)

    def test_stored_payload_round_trip_per_user(self):
        card = "<card><NICK>Carol</NICK><PHOTO>abc&amp;d</PHOTO></card>"

        async def body():
            before = await self.carol.request(self.domain, "t:card", itype="get")
            self.assertEqual(len(before.xml.find("{t:card}query")), 0)
            push, ns = await self.carol.next_push()
            self.assertEqual((ns, push.xml.findtext("{t:me}query/{t:me}name")), ("t:me", "carol"),
                             "{{USER}} names the account the push answers")
            stored = await self.carol.request(self.domain, "t:card", children=card)
            self.assertEqual((stored["type"], len(stored.xml)), ("result", 0))
            mine = await self.carol.request(self.domain, "t:card", itype="get")
            self.assertEqual(mine.xml.findtext("{t:card}query/{t:card}card/{t:card}NICK"), "Carol")
            self.assertEqual(mine.xml.findtext("{t:card}query/{t:card}card/{t:card}PHOTO"),
                             "abc&d")
            other = await self.dave.request(self.domain, "t:card", itype="get")
            self.assertEqual(len(other.xml.find("{t:card}query")), 0, "stored per bare JID")

        self.play(body)

    def test_table_chat_goes_on_to_the_other_listed_players(self):
        async def body():
            # Dave makes himself known; Carol's line to the table reaches him alone.
            with self.assertRaises(IqError):
                await self.dave.request(self.domain, "t:hello", itype="get")
            self.carol.send_message(mto=TABLE, mbody="good luck", mtype="groupchat")
            line = await asyncio.wait_for(self.dave.messages.get(), LIMIT_S)
            self.assertEqual((line["body"], line["type"]), ("good luck", "groupchat"))
            self.assertEqual(str(line["from"]), TABLE + "/carol")
            self.assertEqual(str(line["to"]), str(self.dave.boundjid))
            await asyncio.sleep(0.2)
            self.assertTrue(self.carol.messages.empty(), "no echo to the sender")

        self.play(body)

    async def wait_for_log(self, predicate):
        deadline = time.monotonic() + LIMIT_S
        while not any(predicate(line) for line in read_log(self.log)):
            self.assertLess(time.monotonic(), deadline, "the game service never logged it")
            await asyncio.sleep(0.02)


class PlayingServiceTest(GameServiceTest):
    SCENARIO = PLAYING

    # The base class's tests play another scenario.
    test_answer_list_counted_pushes_and_user_addresses = None
    test_stored_payload_round_trip_per_user = None
    test_table_chat_goes_on_to_the_other_listed_players = None

    async def snapshot(self, client):
        """The rejoin's answer and the snapshot pushed after it."""
        answer = await client.request_any_sender(self.domain, "game:iq:joinactivetable")
        self.assertEqual(str(answer["from"]), HELD)
        self.assertEqual(answer.xml.findtext("{game:iq:joinactivetable}query/{game:iq:joinactivetable}choice"),
                         "rejoin")
        push, ns = await client.next_push()
        self.assertEqual((ns, str(push["from"])), ("rummy:iq:tableinfo", HELD + "/dealer"))
        query = push.xml[0]
        groups = [[card.text for card in group] for group in query.iter("{rummy:iq:tableinfo}group")]
        return groups, query.findtext("{rummy:iq:tableinfo}floorcard"), query.findtext("{rummy:iq:tableinfo}tablestate")

    def test_a_held_table_follows_the_hand_and_gives_it_back_across_a_restart(self):
        async def first():
            with self.assertRaises(IqError) as none:
                await self.carol.request(self.domain, "game:iq:activetable", itype="get")
            self.assertEqual(none.exception.iq["error"]["condition"], "item-not-found", "no table held yet")
            await self.carol.request_any_sender(self.domain, "t:join")
            _, ns = await self.carol.next_push()
            self.assertEqual(ns, "rummy:iq:hand")
            await self.carol.request(self.domain, "rummy:iq:cardpick")
            self.assertEqual(await self.snapshot(self.carol),
                             ([["1", "2"], ["14"], ["44"]], "27", "waiting_player_to_throwcard"))
            thrown = await self.carol.request(HELD, "rummy:iq:cardthrow", children="<card>2</card>")
            self.assertEqual(thrown.xml.findtext("{rummy:iq:cardthrow}query/{rummy:iq:cardthrow}card"), "2",
                             "the throw is answered with the card thrown")
            await self.carol.request(HELD, "rummy:iq:cardsaftergrouping",
                                     children="<group><card>44</card><card>1</card></group><group><card>14</card></group>")
            active = await self.carol.request(self.domain, "game:iq:activetable", itype="get")
            self.assertEqual(active.xml.findtext("{game:iq:activetable}query/{game:iq:activetable}table"), HELD)
            with self.assertRaises(IqError):
                await self.dave.request(self.domain, "game:iq:activetable", itype="get")

        self.play(first)
        xmpp_server.restart(self.folder, 0)
        self.fresh_clients()

        async def second():
            self.assertEqual(await self.snapshot(self.carol),
                             ([["44", "1"], ["14"]], "2", "waiting_player_to_pickcard"),
                             "the hand as grouped, after the restart")
            await self.carol.request(self.domain, "t:leave")
            with self.assertRaises(IqError):
                await self.carol.request(self.domain, "game:iq:activetable", itype="get")

        self.play(second)

    def test_a_join_holding_a_text_gets_its_own_case_and_pushes(self):
        async def body():
            iq = self.dave.make_iq(ito=self.domain, itype="set")
            iq.append(ET.fromstring('<query xmlns="t:join"><level>7</level></query>'))
            answer = asyncio.get_event_loop().create_future()
            self.dave.register_handler(Callback("case", MatcherId(iq["id"]), answer.set_result, once=True))
            self.dave.send(iq)
            joined = await asyncio.wait_for(answer, LIMIT_S)
            self.assertEqual(str(joined["from"]), "table21@game.rummy.test")
            self.assertEqual(joined.xml.findtext("{t:join}query/{t:join}kind"), "21")
            await asyncio.sleep(0.5)
            self.assertTrue(self.dave.pushes.empty(), "the 13-card deal is not for this join")
            with self.assertRaises(IqError):
                await self.dave.request(self.domain, "game:iq:activetable", itype="get")

            # A player held at the table who joins the other one is held no more.
            await self.carol.request_any_sender(self.domain, "t:join")
            await self.carol.next_push()
            active = await self.carol.request(self.domain, "game:iq:activetable", itype="get")
            self.assertEqual(active.xml.findtext("{game:iq:activetable}query/{game:iq:activetable}table"), HELD)
            await self.carol.request_any_sender(self.domain, "t:join", "<level>7</level>")
            with self.assertRaises(IqError) as gone:
                await self.carol.request(self.domain, "game:iq:activetable", itype="get")
            self.assertEqual(gone.exception.iq["error"]["condition"], "item-not-found")

        self.play(body)

    def test_an_idle_turn_ends_with_the_servers_move_and_a_move_in_time_keeps_it(self):
        async def body():
            await self.dave.request(self.domain, "t:turn")
            _, ns = await self.dave.next_push()
            self.assertEqual(ns, "rummy:iq:broadcast:turn")
            push, ns = await self.dave.next_push()
            self.assertEqual(ns, "rummy:iq:broadcast:cardthrow", "the server's own move")
            self.assertEqual(push.xml[0].findtext("{rummy:iq:broadcast:cardthrow}card"), "47")
            await self.wait_for_log(lambda line: line.get("event") == "idle-turn-ended")
            await self.dave.request(self.domain, "t:turn")
            await self.dave.next_push()
            await self.dave.request(self.domain, "rummy:iq:cardpick")
            await asyncio.sleep(1.0)
            self.assertTrue(self.dave.pushes.empty(), "a pick in time keeps the server's move back")
            self.assertEqual(sum(line.get("event") == "idle-turn-ended" for line in read_log(self.log)), 1)

        self.play(body)


class DealingServiceTest(GameServiceTest):
    SCENARIO = DEALING

    test_answer_list_counted_pushes_and_user_addresses = None
    test_stored_payload_round_trip_per_user = None
    test_table_chat_goes_on_to_the_other_listed_players = None

    def pick(self, client, children=""):
        async def picked():
            answer = await client.request(DEALT, "rummy:iq:cardpick", children=children)
            push = await client.push_in("rummy:iq:broadcast:cardpick")
            query = answer.xml.find("{rummy:iq:cardpick}query")
            shown = [(child.tag.rpartition("}")[2], child.text) for child in query]
            told = [(child.tag.rpartition("}")[2], child.text) for child in push.xml[0]
                    if not child.tag.endswith("}player")]
            self.assertEqual(told, shown, "my pick's broadcast names the card my answer gave")
            return shown
        return picked()

    async def throw(self, client, card):
        await client.request(DEALT, "rummy:iq:cardthrow", children="<card>%s</card>" % card)
        await client.push_in("rummy:iq:broadcast:cardthrow")

    async def rejoined(self, client):
        await client.request_any_sender(self.domain, "game:iq:joinactivetable")
        push = await client.push_in("rummy:iq:tableinfo")
        query = push.xml[0]
        groups = [[card.text for card in group] for group in query.iter("{rummy:iq:tableinfo}group")]
        return groups, text_of(push, "floorcard"), text_of(push, "money")

    def test_a_pick_gets_the_card_it_asks_for_and_the_deck_keeps_its_order(self):
        deck = DEALING["deck"]["cards"]

        async def body():
            await self.carol.request_any_sender(self.domain, "t:join")
            await self.carol.push_in("rummy:iq:hand")
            # The face-up card of the deal, then a throw and meera's 39 on the pile.
            self.assertEqual(await self.pick(self.carol, "<cardfromtable>27</cardfromtable>"),
                             [("cardfromtable", "27")])
            await self.throw(self.carol, "2")
            [(kind, first)] = await self.pick(self.carol, "<cardfromdeck/>")
            self.assertEqual(kind, "cardfromdeck")
            self.assertIn(first, deck)
            await self.throw(self.carol, first)
            # The card named is not the face-up one: the server gives its own face-up card.
            self.assertEqual(await self.pick(self.carol, "<cardfromtable>5</cardfromtable>"),
                             [("cardfromtable", "39")])
            await self.throw(self.carol, "1")
            self.assertEqual(await self.pick(self.carol, "<cardfromdeck/>"),
                             [("cardfromdeck", deck[(deck.index(first) + 1) % len(deck)])],
                             "the face-up picks took nothing from the deck")
            groups, floor, _ = await self.rejoined(self.carol)
            self.assertEqual(sorted(card for group in groups for card in group),
                             sorted(["27", "39", deck[(deck.index(first) + 1) % len(deck)]]))
            self.assertEqual(floor, "39", "the pile under the 39 picked is meera's 39 thrown again")
            await self.carol.request(self.domain, "t:leave")

        self.play(body)

    def test_an_idle_turn_picks_from_the_deck_and_throws_that_card(self):
        async def body():
            await self.dave.request_any_sender(self.domain, "t:join")
            await self.dave.push_in("rummy:iq:hand")
            await self.dave.request(self.domain, "t:turn")
            picked = await self.dave.push_in("rummy:iq:broadcast:cardpick")
            card = text_of(picked, "cardfromdeck")
            self.assertIn(card, DEALING["deck"]["cards"], "the server's pick names the deck card")
            thrown = await self.dave.push_in("rummy:iq:broadcast:cardthrow")
            self.assertEqual(text_of(thrown, "card"), card, "and throws the card it picked")
            taken = await self.dave.push_in("rummy:iq:broadcast:cardpick")
            self.assertEqual(text_of(taken, "cardfromtable"), card)
            groups, floor, _ = await self.rejoined(self.dave)
            self.assertEqual((groups, floor), ([["1", "2"]], "27"),
                             "the hand as dealt, the thrown card taken from the pile again")
            await self.dave.request(self.domain, "t:leave")

        self.play(body)

    def test_a_time_left_to_run_out_is_acted_on_and_a_move_in_time_keeps_it(self):
        async def body():
            with self.assertRaises(IqError):
                await self.carol.request(self.domain, "t:declaring")
            await asyncio.sleep(0.8)
            self.assertTrue(self.carol.pushes.empty(), "a refused request starts no time")
            await self.carol.request(self.domain, "t:declaring")
            results = await self.carol.push_in("rummy:iq:broadcast:results")
            await self.carol.push_in("rummy:iq:updatemoney")
            self.assertEqual(results.xml[0].findtext("{rummy:iq:broadcast:results}player/"
                                                    "{rummy:iq:broadcast:results}winloss"), "3600")
            await self.wait_for_log(lambda line: line.get("event") == "deadline-passed")
            await self.carol.request(self.domain, "t:declaring")
            await self.carol.request(self.domain, "t:declare")
            await self.carol.push_in("rummy:iq:updatemoney")
            await asyncio.sleep(0.8)
            self.assertTrue(self.carol.pushes.empty(), "a declaration in time keeps the server's act back")
            self.assertEqual(sum(line.get("event") == "deadline-passed" for line in read_log(self.log)), 1)

        self.play(body)

    def test_results_settle_the_money_that_every_figure_shows(self):
        async def money(client):
            answer = await client.request(self.domain, "t:money", itype="get")
            query = answer.xml.find("{t:money}query")
            return int(query.findtext("{t:money}mine")), int(query.findtext("{t:money}meera"))

        async def first():
            mine, meera = await money(self.dave)
            carol, _ = await money(self.carol)
            await self.dave.request(self.domain, "t:declare")
            results = await self.dave.push_in("rummy:iq:broadcast:results")
            shown = [int(player.findtext("{rummy:iq:broadcast:results}money"))
                     for player in results.xml[0]]
            self.assertEqual(shown, [mine + 3600, meera - 2000], "the money left after this hand")
            pushed = await self.dave.push_in("rummy:iq:updatemoney")
            self.assertEqual(int(text_of(pushed, "money")), mine + 3600)
            self.assertEqual(await money(self.dave), (mine + 3600, meera - 2000))
            self.assertEqual((await money(self.carol))[0], carol, "each account keeps its own")
            self.settled = mine + 3600, meera - 2000

        self.play(first)
        xmpp_server.restart(self.folder, 0)
        self.fresh_clients()

        async def second():
            self.assertEqual(await money(self.dave), self.settled, "kept across a restart")

        self.play(second)


class SessionScenarioTest(GameServiceTest):
    """The session scenario of play-local, its waits shortened: the idle turn,
    a pick of the face-up card, the previous hand, a declaration left to its
    deadline and the money of the table, the results and the lobby."""
    with open(SESSION) as source:
        SCENARIO = json.load(source)
    SCENARIO["idle_turn"]["seconds"] = 1.5
    SCENARIO["deadlines"][0]["seconds"] = 1.0
    ACCOUNTS = ["player:vtok-session", "rani:vtok-rani"]
    TABLE = "tablep@game.rummy.test"
    RESULTS = "{rummy:iq:broadcast:results}"

    test_answer_list_counted_pushes_and_user_addresses = None
    test_stored_payload_round_trip_per_user = None
    test_table_chat_goes_on_to_the_other_listed_players = None

    def seat_money(self, tableinfo):
        return {seat.findtext("{rummy:iq:tableinfo}name"):
                int(seat.findtext("{rummy:iq:tableinfo}money"))
                for seat in tableinfo.xml[0].iter("{rummy:iq:tableinfo}seat")}

    async def previous_hand(self, player, round_num):
        return await player.request(
            self.TABLE, "rummy:iq:previoushandinfo",
            children="<round_num xmlns='rummy:iq:broadcast:results'>%d</round_num>"
                     "<tableid xmlns='rummy:iq:broadcast:results'>%s</tableid>" % (round_num, self.TABLE))

    def test_the_session_plays_like_a_server(self):
        deck = self.SCENARIO["deck"]["cards"]

        async def body():
            player = self.carol
            await player.request(self.domain, "rummy:iq:gamestuff", itype="get")
            lobby = await player.push_in("rummy:iq:updatemoney")
            self.assertEqual(text_of(lobby, "money"), "50000")
            await player.request_any_sender(self.domain, "rummy:iq:jointable")
            tableinfo = await player.push_in("rummy:iq:tableinfo")
            self.assertEqual(self.seat_money(tableinfo), {"player": 50000, "meera": 120000, "arjun": 150000},
                             "my seat shows the money the lobby shows")
            await player.push_in("rummy:iq:broadcast:turn")

            # My turn left idle: the server picks the deck's first card for me and throws it.
            moves = []
            picked = await player.push_in("rummy:iq:broadcast:cardpick")
            self.assertEqual((text_of(picked, "player"), text_of(picked, "cardfromdeck")),
                             ("player@rummy.test", deck[0]))
            thrown = await player.push_in("rummy:iq:broadcast:cardthrow")
            self.assertEqual((text_of(thrown, "player"), text_of(thrown, "card")), ("player@rummy.test", deck[0]))
            turn = await player.push_in("rummy:iq:broadcast:turn", moves)
            while text_of(turn, "player") != "player@rummy.test":
                turn = await player.push_in("rummy:iq:broadcast:turn", moves)
            faceup = [text_of(push, "card") for ns, push in moves if ns == "rummy:iq:broadcast:cardthrow"][-1]

            # The face-up card picked: the answer and my broadcast give it, from the table.
            answer = await player.request(self.TABLE, "rummy:iq:cardpick",
                                          children="<cardfromtable>%s</cardfromtable>" % faceup)
            query = answer.xml.find("{rummy:iq:cardpick}query")
            self.assertEqual([(c.tag.rpartition("}")[2], c.text) for c in query], [("cardfromtable", faceup)])
            mine = await player.push_in("rummy:iq:broadcast:cardpick")
            self.assertEqual(text_of(mine, "cardfromtable"), faceup)
            await player.request(self.TABLE, "rummy:iq:cardthrow", children="<card>%s</card>" % faceup)
            turn = await player.push_in("rummy:iq:broadcast:turn")
            while text_of(turn, "player") != "player@rummy.test":
                turn = await player.push_in("rummy:iq:broadcast:turn")
            answer = await player.request(self.TABLE, "rummy:iq:cardpick", children="<cardfromdeck/>")
            self.assertEqual(answer.xml.findtext("{rummy:iq:cardpick}query/{rummy:iq:cardpick}cardfromdeck"),
                             deck[1], "the deck goes on where the server's own pick left it")

            # No hand played yet: the previous hand is refused with the server's own text.
            with self.assertRaises(IqError) as none:
                await self.previous_hand(player, 1)
            self.assertEqual(none.exception.iq.xml.findtext("{rummy:iq:previoushandinfo}error"),
                             "No hand has been played at this table yet.")

            # A declaration left alone: at its deadline the results, then the money push.
            await player.request(self.TABLE, "rummy:iq:declaring", children="<card>%s</card>" % deck[1])
            results = await player.push_in("rummy:iq:broadcast:results")
            lines = {line.findtext(self.RESULTS + "playerid"): line for line in results.xml[0]
                     if line.tag == self.RESULTS + "player"}
            before = {"player": 50000, "meera": 120000, "arjun": 150000}
            for name, start in before.items():
                line = lines[name + "@rummy.test"]
                self.assertEqual(int(line.findtext(self.RESULTS + "money")),
                                 start + int(line.findtext(self.RESULTS + "winloss")),
                                 "%s's money left is the seat's money and the win or loss" % name)
            left = int(lines["player@rummy.test"].findtext(self.RESULTS + "money"))
            pushed = await player.push_in("rummy:iq:updatemoney")
            self.assertEqual((int(text_of(pushed, "money")), int(text_of(pushed, "playable_money"))),
                             (left, left), "the lobby's money after the hand")

            # The hand just played is the previous hand now, in the form of its own request.
            answer = await self.previous_hand(player, 2)
            query = answer.xml.find("{rummy:iq:previoushandinfo}query")
            self.assertTrue(len(query) and all(child.tag.startswith(self.RESULTS) for child in query),
                            "the previous hand's elements are results elements")
            shown = {line.findtext(self.RESULTS + "playerid"): int(line.findtext(self.RESULTS + "money"))
                     for line in query if line.tag == self.RESULTS + "player"}
            self.assertEqual(shown["player@rummy.test"], left)
            self.assertEqual(shown["meera@rummy.test"], int(lines["meera@rummy.test"].findtext(self.RESULTS + "money")))

            # The next round's table and a rejoin show the money left as well.
            tableinfo = await player.push_in("rummy:iq:tableinfo")
            self.assertEqual(self.seat_money(tableinfo)["player"], left)
            await player.request_any_sender(self.domain, "game:iq:joinactivetable")
            snapshot = await player.push_in("rummy:iq:tableinfo")
            self.assertEqual(self.seat_money(snapshot)["player"], left)

        self.loop.run_until_complete(asyncio.wait_for(self.session(body), LIMIT_S * 4))

    def test_the_twenty_one_card_table_plays_from_its_own_address(self):
        table = "table21@game.rummy.test"
        dealer = table + "/dealer"
        lines_of = lambda results: {line.findtext(self.RESULTS + "playerid"): line for line in results.xml[0]
                                    if line.tag == self.RESULTS + "player"}

        async def body():
            player = self.carol
            seen = []  # every push after the join, in order

            async def table_push(ns):
                push = await player.push_in(ns, seen)
                seen.append((ns, push))
                return push

            async def my_turn():
                turn = await table_push("rummy:iq:broadcast:turn")
                while text_of(turn, "player") != "player@rummy.test":
                    turn = await table_push("rummy:iq:broadcast:turn")

            async def settled(results, before):
                lines = lines_of(results)
                self.assertEqual(set(lines), {"player@rummy.test", "meera@rummy.test"})
                for name, start in before.items():
                    line = lines[name + "@rummy.test"]
                    self.assertEqual(int(line.findtext(self.RESULTS + "money")),
                                     start + int(line.findtext(self.RESULTS + "winloss")),
                                     "%s's money left is the seat's money and the win or loss" % name)
                    self.assertTrue(line.findtext(self.RESULTS + "multiline_info/" + self.RESULTS + "index"),
                                    "a 21-card result line has its value-card breakdown")
                self.assertEqual(text_of(results, "upperwildcard"), "6")
                mine = lines["player@rummy.test"]
                self.assertEqual(sum(len(house.findall(self.RESULTS + "card"))
                                     for house in mine.findall(self.RESULTS + "house")), 21)
                pushed = await player.push_in("rummy:iq:updatemoney")
                self.assertEqual(int(text_of(pushed, "money")), int(mine.findtext(self.RESULTS + "money")),
                                 "the lobby's money after the hand")
                return {name: int(lines[name + "@rummy.test"].findtext(self.RESULTS + "money")) for name in before}

            # Whatever table an earlier hand left me at, I leave it first, as the lobby does.
            await player.request(self.TABLE, "rummy:iq:leavetable")
            await player.request(self.domain, "rummy:iq:gamestuff", itype="get")
            await player.push_in("rummy:iq:updatemoney")
            joined = await player.request_any_sender(
                self.domain, "rummy:iq:jointable",
                "<level>7</level><tabletype>TwentyOneCards</tabletype>")
            self.assertEqual(str(joined["from"]), table)
            before = self.seat_money(await table_push("rummy:iq:tableinfo"))
            self.assertEqual(set(before), {"player", "meera"})
            hand = await table_push("rummy:iq:hand")
            self.assertEqual(len(list(hand.xml[0].iter("{rummy:iq:hand}card"))), 21)
            await table_push("rummy:iq:broadcast:turn")

            # My turn left idle: the server picks the deck's next card for me and throws it; meera takes it.
            picked = await table_push("rummy:iq:broadcast:cardpick")
            card = text_of(picked, "cardfromdeck")
            self.assertEqual(text_of(picked, "player"), "player@rummy.test")
            self.assertTrue(card)
            thrown = await table_push("rummy:iq:broadcast:cardthrow")
            self.assertEqual(text_of(thrown, "card"), card)
            taken = await table_push("rummy:iq:broadcast:cardpick")
            self.assertEqual((text_of(taken, "player"), text_of(taken, "cardfromtable")),
                             ("meera@rummy.test", card))
            faceup = text_of(await table_push("rummy:iq:broadcast:cardthrow"), "card")
            await my_turn()

            # The face-up card picked and thrown: answers and broadcasts from the table, meera plays, my turn again.
            answer = await player.request(table, "rummy:iq:cardpick",
                                          children="<cardfromtable>%s</cardfromtable>" % faceup)
            self.assertEqual(answer.xml.findtext("{rummy:iq:cardpick}query/{rummy:iq:cardpick}cardfromtable"), faceup)
            mine = await table_push("rummy:iq:broadcast:cardpick")
            self.assertEqual((text_of(mine, "player"), text_of(mine, "cardfromtable")), ("player@rummy.test", faceup))
            answer = await player.request(table, "rummy:iq:cardthrow", children="<card>%s</card>" % faceup)
            self.assertEqual(answer.xml.findtext("{rummy:iq:cardthrow}query/{rummy:iq:cardthrow}card"), faceup)
            meera = await table_push("rummy:iq:broadcast:turn")
            self.assertEqual(text_of(meera, "player"), "meera@rummy.test")
            self.assertEqual(text_of(await table_push("rummy:iq:broadcast:cardpick"), "player"), "meera@rummy.test")
            self.assertEqual(text_of(await table_push("rummy:iq:broadcast:cardthrow"), "player"), "meera@rummy.test")
            await my_turn()

            # A declaration left alone: at its deadline the 21-card results, the money and the next deal.
            answer = await player.request(table, "rummy:iq:cardpick", children="<cardfromdeck/>")
            drawn = answer.xml.findtext("{rummy:iq:cardpick}query/{rummy:iq:cardpick}cardfromdeck")
            answer = await player.request(table, "rummy:iq:declaring", children="<card>%s</card>" % drawn)
            self.assertEqual(answer.xml.findtext("{rummy:iq:declaring}query/{rummy:iq:declaring}card"), drawn,
                             "the declaration's card is the one declared with")
            before = await settled(await table_push("rummy:iq:broadcast:results"), before)
            nextinfo = await table_push("rummy:iq:tableinfo")
            self.assertEqual(self.seat_money(nextinfo), before, "the next round's seats show the money left")
            self.assertEqual(text_of(nextinfo, "roundno"), "1")
            hand = await table_push("rummy:iq:hand")
            self.assertEqual(len(list(hand.xml[0].iter("{rummy:iq:hand}card"))), 21)
            await my_turn()

            # Declaring, then declare: the results at once, settled again.
            await player.request(table, "rummy:iq:cardpick", children="<cardfromdeck/>")
            await player.request(table, "rummy:iq:declaring", children="<card>%s</card>" % drawn)
            await player.request(table, "rummy:iq:declare")
            await settled(await table_push("rummy:iq:broadcast:results"), before)

            # The previous hand is this table's 21-card hand.
            answer = await player.request(
                table, "rummy:iq:previoushandinfo",
                children="<round_num xmlns='rummy:iq:broadcast:results'>2</round_num>"
                         "<tableid xmlns='rummy:iq:broadcast:results'>%s</tableid>" % table)
            query = answer.xml.find("{rummy:iq:previoushandinfo}query")
            self.assertEqual(query.findtext(self.RESULTS + "upperwildcard"), "6")
            self.assertEqual(len(query.findall(self.RESULTS + "player")), 2)

            lobby = {"rummy:iq:updatemoney", "velmo:game:contacts", "rummy:iq:broadcast:showtutorial",
                     "rummy:iq:broadcast:rummypublictables"}
            table_pushes = [(ns, str(push["from"])) for ns, push in seen if ns not in lobby]
            self.assertEqual([entry for entry in table_pushes if entry[1] != dealer], [],
                             "every push of the 21-card table comes from its dealer")
            await self.wait_for_log(lambda line: line.get("event") == "deadline-passed"
                                    and line.get("after") == "rummy:iq:declaring")
            await player.request(table, "rummy:iq:leavetable")

        self.loop.run_until_complete(asyncio.wait_for(self.session(body), LIMIT_S * 4))

    async def session(self, body):
        await self.carol.start()
        try:
            await body()
        finally:
            await self.carol.stop()


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[1:])
