#!/usr/bin/python3
"""The scripted game service: an external component of the test Prosody.

    game_service.py --env DIR/xmpp-env.json --scenario FILE --log FILE.jsonl
                    [--ready-file FILE] [--state FILE]

It connects to the component port named in the environment file, answers
every iq get/set addressed to its domain (or to an address on it, such as a
table) from the scenario (scenario.py describes the format), sends the
scenario's pushes, and appends every stanza it receives or sends to the log
as one JSON object per line, with events such as a push dropped for want of
an address. The ready file is created once the server has
accepted the component. For a scenario that holds a table, the state file
keeps the held hands, the request counts, the deck's place and the
players' money across a restart of the service. SIGTERM or SIGINT disconnects and exits with 0.
"""

import sys
sys.dont_write_bytecode = True  # keep the source folder clean when run from it

import argparse  # noqa: E402
import asyncio
import json
import logging
import os
import re
import signal
import time
from xml.sax.saxutils import escape

from slixmpp import JID, ComponentXMPP
from slixmpp.xmlstream import tostring
from slixmpp.xmlstream.handler import Callback
from slixmpp.xmlstream.matcher import StanzaPath

from scenario import Scenario, query_element

CONNECT_LIMIT_S = 10.0
ACTIVE_TABLE_NS = "game:iq:activetable"
JOIN_ACTIVE_NS = "game:iq:joinactivetable"
HAND_NS = "rummy:iq:hand"
PICK_NS = "rummy:iq:cardpick"
THROW_NS = "rummy:iq:cardthrow"
THROWN_NS = "rummy:iq:broadcast:cardthrow"
PICKED_NS = "rummy:iq:broadcast:cardpick"
FROM_TABLE = "cardfromtable"
FROM_DECK = "cardfromdeck"
MONEY_TEXT = re.compile(r"\{\{MONEY(?::([^}]*))?\}\}")
GROUPING_NS = "rummy:iq:cardsaftergrouping"
TABLE_INFO_NS = "rummy:iq:tableinfo"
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

    def __init__(self, env, scenario, log, state_path=None):
        super().__init__(env["component_domain"], env["component_secret"],
                         env["address"], env["component_port"])
        self.domain = env["component_domain"]
        self.host = env.get("host", "")
        self.scenario = scenario
        self.log = log
        self.ready = asyncio.Event()
        self._push_count = 0
        self._requests = {}   # namespace -> requests received so far
        self._addresses = {}  # bare JID -> latest full JID seen from it
        self._stored = {}     # (namespace, bare JID) -> serialized query children
        self._push_tasks = set()
        self._held = {}       # bare JID -> {"groups": [[card, ...], ...], "picked": bool, "pile": [card, ...]}
        self._idle = {}       # bare JID -> the task that ends its turn
        self._deadlines = {}  # (bare JID, deadline index) -> the task that acts at it
        self._dealt = 0       # cards the deck has given
        self._money = {}      # account node -> paise, once it differs from the opening money
        self._state_path = state_path if scenario.table else None
        self._load_state()
        self.register_handler(Callback("game iq", StanzaPath("iq"), self._on_iq))
        self.register_handler(Callback("game message", StanzaPath("message"), self._on_message))
        self.register_handler(Callback("game presence", StanzaPath("presence"), self._on_other))
        self.add_event_handler("session_start", lambda _: self.ready.set())

    def _send(self, stanza):
        self.log.stanza("out", stanza)
        self.send(stanza)
        if stanza.name == "iq" and self.scenario.table:
            self._follow_sent(stanza)
        if stanza.name == "iq" and self.scenario.idle_turn:
            self._watch_turn(stanza)

    # ---- a held table ----------------------------------------------------

    def _load_state(self):
        if not self._state_path:
            return
        try:
            with open(self._state_path) as f:
                state = json.load(f)
            self._requests = {str(k): int(v) for k, v in state.get("requests", {}).items()}
            self._held = state.get("held", {})
            self._dealt = int(state.get("dealt", 0))
            self._money = {str(k): int(v) for k, v in state.get("money", {}).items()}
        except (OSError, ValueError, AttributeError, TypeError):
            pass

    def _save_state(self):
        if not self._state_path:
            return
        temp = self._state_path + ".tmp"
        with open(temp, "w") as f:
            json.dump({"requests": self._requests, "held": self._held, "dealt": self._dealt,
                       "money": self._money}, f, sort_keys=True)
        os.replace(temp, self._state_path)

    def _follow_sent(self, iq):
        """The hand a held player is dealt or picks, from what we send it."""
        held = self._held.get(iq["to"].bare)
        if held is None or iq["type"] not in ("set", "result"):
            return
        ns = query_namespace(iq)
        query = payload(iq, ns)
        if query is None:
            return
        mine = child_text(query, "player") == iq["to"].bare
        if ns == HAND_NS and iq["type"] == "set":
            held["groups"] = groups_of(query)
            held["picked"] = False
            if child_text(query, "floorcard"):
                held["pile"] = [child_text(query, "floorcard")]
        elif ns == THROWN_NS and iq["type"] == "set" and child_text(query, "card"):
            card = child_text(query, "card")
            if mine and not held["picked"]:
                return  # my own throw, followed from my request already
            if mine:
                # The server threw for me (an idle turn): the card leaves my hand.
                take_out(held["groups"], card)
                held["picked"] = False
            held.setdefault("pile", []).append(card)
        elif (ns == PICK_NS and iq["type"] == "result") or (ns == PICKED_NS and iq["type"] == "set"):
            kind, card = picked_card(query)
            if not kind:
                return
            if ns == PICK_NS or mine:
                if held["picked"] and ns == PICKED_NS:
                    return  # the broadcast of a pick my answer gave already
                if card:
                    held["groups"].append([card])
                held["picked"] = True
            if kind == FROM_TABLE:
                take_top(held.setdefault("pile", []), card)
        else:
            return
        self._save_state()

    def _follow_received(self, iq, ns):
        """A held player's own requests: join, leave, throw, grouping."""
        table = self.scenario.table
        bare = iq["from"].bare
        if ns == table.join and table.holds(str(iq)):
            self._held[bare] = {"groups": [], "picked": False, "pile": []}
        elif ns == table.join:
            # A join the table does not hold seats the player elsewhere: its
            # hand there is not this table's.
            if self._held.pop(bare, None) is None:
                return
        elif ns == table.leave:
            self._held.pop(bare, None)
        elif bare in self._held and ns in (THROW_NS, GROUPING_NS):
            held = self._held[bare]
            query = payload(iq, ns)
            if query is None:
                return
            if ns == THROW_NS:
                card = child_text(query, "card")
                if card:
                    take_out(held["groups"], card)
                    held.setdefault("pile", []).append(card)
                held["picked"] = False
            else:
                held["groups"] = groups_of(query)
        else:
            return
        self._save_state()

    def _face_up(self, bare):
        """The face-up card as the held table of `bare` follows it, or empty."""
        pile = self._held.get(bare, {}).get("pile") or [""]
        return pile[-1]

    def _held_answer(self, iq, ns):
        """The answers a held table gives instead of the scenario's, or None."""
        table = self.scenario.table
        held = self._held.get(iq["from"].bare)
        if not table or held is None or ns not in (ACTIVE_TABLE_NS, JOIN_ACTIVE_NS):
            return None
        reply = iq.reply(clear=True)
        if ns == ACTIVE_TABLE_NS:
            reply.append(query_element(ns, "<table>%s</table>" % escape(table.jid)))
            return reply, None
        reply["from"] = table.jid
        reply.append(query_element(ns, "<choice>rejoin</choice>"))
        snapshot = self.make_iq(ifrom=table.jid + "/dealer", ito=str(iq["from"]), itype="set")
        filled = self._fill(table.fill(held["groups"], held["picked"], self._face_up(iq["from"].bare)),
                            str(iq["from"]), Chain(iq["from"].bare))
        snapshot.append(query_element(TABLE_INFO_NS, filled))
        return reply, snapshot

    # ---- an idle turn ----------------------------------------------------

    def _watch_turn(self, iq):
        """After a turn push naming the idle player, its turn ends on its own
        unless it moves in time."""
        idle = self.scenario.idle_turn
        if query_namespace(iq) != idle.turn or iq["type"] != "set":
            return
        query = payload(iq, idle.turn)
        named = [(c.text or "").strip() for c in (query if query is not None else []) if local_name(c) == "player"]
        player = "%s@%s" % (idle.player, self.host)
        target = str(iq["to"])
        self._cancel_idle(iq["to"].bare)
        if player not in named or iq["to"].bare != player:
            return
        task = asyncio.get_event_loop().create_task(self._end_idle_turn(target, str(iq)))
        self._idle[iq["to"].bare] = task

    def _cancel_idle(self, bare):
        task = self._idle.pop(bare, None)
        if task and task is not asyncio.current_task():
            task.cancel()

    async def _end_idle_turn(self, target, turn_xml):
        """The server's move: the idle turn's pushes whose "if" and "unless"
        fit the turn push (the table it came from, say)."""
        await asyncio.sleep(self.scenario.idle_turn.seconds)
        self.log.write(event="idle-turn-ended", to=target)
        self._idle.pop(JID(target).bare, None)
        pushes = [push for push in self.scenario.idle_turn.pushes if push.matches(turn_xml)]
        await self._send_pushes(pushes, JID(target), Chain(JID(target).bare))

    # ---- deadlines -------------------------------------------------------

    def _watch_deadlines(self, iq, ns, answer):
        """A request in a deadline's "after" starts its time; one in its "moves" ends it."""
        bare = iq["from"].bare
        for index, deadline in enumerate(self.scenario.deadlines):
            if ns in deadline.moves or ns == deadline.after:
                task = self._deadlines.pop((bare, index), None)
                if task:
                    task.cancel()
            if ns == deadline.after and not answer.error and not answer.silent:
                task = asyncio.get_event_loop().create_task(self._pass_deadline(index, iq["from"], str(iq)))
                self._deadlines[(bare, index)] = task

    async def _pass_deadline(self, index, player, request_xml):
        """At the deadline the server acts for the player: the pushes of the
        request it makes in its place, then the deadline's own, each taken
        when its "if" and "unless" fit the request that started the time (the
        table it went to, say)."""
        deadline = self.scenario.deadlines[index]
        await asyncio.sleep(deadline.seconds)
        self._deadlines.pop((player.bare, index), None)
        self.log.write(event="deadline-passed", after=deadline.after, to=str(player))
        pushes = []
        if deadline.acts:
            count = self._requests.get(deadline.acts, 0) + 1
            self._requests[deadline.acts] = count
            self._save_state()
            pushes = [push for push in self.scenario.pushes_after(deadline.acts, count)
                      if push.matches(request_xml)]
        await self._send_pushes(pushes, player, Chain(player.bare))
        await self._send_pushes([push for push in deadline.pushes if push.matches(request_xml)],
                                player, Chain(player.bare))

    # ---- cards and money in the texts ------------------------------------

    def _fill(self, text, target, chain, ns=""):
        """`text` with the card the chain picks and the players' money put in
        (a results push settles its hand first)."""
        deck = self.scenario.deck
        if deck and ("{{PICK}}" in text or "{{CARD}}" in text):
            if chain.pick is None:
                chain.pick = self._choose(chain)
            kind, card = chain.pick
            text = (text.replace("{{PICK}}", "<%s>%s</%s>" % (kind, escape(card), kind))
                    .replace("{{CARD}}", escape(card)))
        money = self.scenario.money
        if money and ns == money.results:
            self._settle(ns, text)
        if money and "{{MONEY" in text:
            text = MONEY_TEXT.sub(lambda m: str(self._money_of(m.group(1) or JID(target).user)), text)
        return text

    def _choose(self, chain):
        """The pick a chain stands for: the face-up card for a request that
        asks for it, else the deck's next card."""
        if chain.asked and chain.asked[0] == FROM_TABLE:
            return FROM_TABLE, self._face_up(chain.bare) or chain.asked[1]
        card = self.scenario.deck.card(self._dealt)
        self._dealt += 1
        self._save_state()
        return FROM_DECK, card

    def _money_of(self, node):
        return self._money.get(node, self.scenario.money.opening(node))

    def _settle(self, ns, text):
        """Adds each player's win or loss of a results push to its money."""
        for player in query_element(ns, text):
            if local_name(player) not in ("player", "lplayer"):
                continue
            node = child_text(player, "playerid").partition("@")[0]
            try:
                winloss = int(child_text(player, "winloss"))
            except ValueError:
                continue
            if node:
                self._money[node] = self._money_of(node) + winloss
        self._save_state()

    def _received(self, stanza):
        self.log.stanza("in", stanza)
        sender = stanza["from"]
        if sender.resource:
            self._addresses[sender.bare] = str(sender)

    def _on_other(self, stanza):
        self._received(stanza)

    def _on_message(self, stanza):
        self._received(stanza)
        table = stanza["to"].user
        players = self.scenario.table_chat.get(table, ())
        if not players or stanza["type"] not in ("chat", "groupchat") or not stanza["body"]:
            return
        sender = stanza["from"]
        for user in players:
            if "%s@%s" % (user, self.host) == sender.bare:
                continue
            target = self._addresses.get("%s@%s" % (user, self.host), "")
            if not target:
                self.log.write(event="chat-dropped", reason="no-address", to="user:" + user, table=table)
                continue
            relayed = self.make_message(mto=target, mbody=stanza["body"], mtype=stanza["type"],
                                        mfrom="%s@%s/%s" % (table, self.domain, sender.user))
            self._send(relayed)

    def _on_iq(self, iq):
        self._received(iq)
        if iq["type"] not in ("get", "set"):
            return  # a client's answer to one of our pushes: logged only
        ns = query_namespace(iq)
        count = self._requests.get(ns, 0) + 1
        self._requests[ns] = count
        if self.scenario.idle_turn and ns in self.scenario.idle_turn.moves:
            self._cancel_idle(iq["from"].bare)
        chain = Chain(iq["from"].bare, self._asked(iq, ns))
        if self.scenario.table:
            self._follow_received(iq, ns)
            held = self._held_answer(iq, ns)
            if held:
                self._send(held[0])
                if held[1] is not None:
                    self._send(held[1])
                return
        answer = self.scenario.answer_for(ns, count).pick(str(iq))
        if answer.silent:
            # A lost request: neither its reply nor its pushes go out.
            self.log.write(event="request-swallowed", ns=ns, id=iq["id"], **{"from": str(iq["from"])})
            return
        self._send(self._reply(iq, ns, answer, chain))
        if self.scenario.deadlines:
            self._watch_deadlines(iq, ns, answer)
        pushes = [push for push in self.scenario.pushes_after(ns, count) if push.matches(str(iq))]
        if pushes:
            task = asyncio.get_event_loop().create_task(self._send_pushes(pushes, iq["from"], chain))
            self._push_tasks.add(task)
            task.add_done_callback(self._push_tasks.discard)

    def _asked(self, iq, ns):
        """What a pick request asks for: (FROM_TABLE, the card it names) or
        (FROM_DECK, ""); None for any other request."""
        deck = self.scenario.deck
        query = payload(iq, ns) if deck and ns == deck.pick else None
        if query is None:
            return None
        kind, card = picked_card(query)
        return (FROM_TABLE, card) if kind == FROM_TABLE else (FROM_DECK, "")

    def _reply(self, iq, ns, answer, chain):
        """The answer comes from the address the request went to, or the
        answer's own "from"."""
        reply = iq.reply(clear=True)
        if answer.sender:
            reply["from"] = answer.sender
        key = (ns, iq["from"].bare)
        if answer.store and not answer.error and iq["type"] == "set":
            self._stored[key] = payload_children(iq, ns)
            if answer.stored_set_empty:
                return reply
        if answer.store and iq["type"] == "get" and key in self._stored:
            reply.append(query_element(ns, self._stored[key]))
        elif answer.error:
            # The game server puts its own elements (its text for the player)
            # beside the stanza error, in the request's namespace.
            for child in list(query_element(ns, answer.error.get("payload", ""))):
                reply.append(child)
            reply["type"] = "error"
            reply["error"]["type"] = answer.error["type"]
            reply["error"]["condition"] = answer.error["condition"]
            if answer.error["text"]:
                reply["error"]["text"] = answer.error["text"]
            if answer.error.get("code"):
                reply["error"].xml.set("code", answer.error["code"])
        elif not answer.empty:
            query = query_element(ns, self._fill(answer.children, str(iq["from"]), chain))
            asked = payload(iq, ns)
            for child in (asked if asked is not None and answer.echo else []):
                if local_name(child) in answer.echo:
                    query.append(child)
            reply.append(query)
        return reply

    async def _send_pushes(self, pushes, requester, chain):
        """Sends the pushes one request set off, in one chain: by delay, and
        in scenario order among equal delays."""
        start = asyncio.get_event_loop().time()
        for push in sorted(pushes, key=lambda push: push.delay):
            wait = start + push.delay - asyncio.get_event_loop().time()
            if wait > 0:
                await asyncio.sleep(wait)
            self._send_push(push, requester, chain)

    def _push_target(self, push, requester):
        if push.to == "sender":
            return str(requester)
        if push.user:
            return self._addresses.get("%s@%s" % (push.user, self.host), "")
        return push.to

    def _send_push(self, push, requester, chain):
        target = self._push_target(push, requester)
        if not target:
            self.log.write(event="push-dropped", reason="no-address", to=push.to, ns=push.ns,
                           after=push.after)
            return
        self._push_count += 1
        iq = self.make_iq(id="push%d" % self._push_count, ifrom=push.sender or self.domain,
                          ito=target, itype=push.type)
        # {{USER}} names the account that set the push off, as a server fills in the
        # player's own entry (a push to another address keeps the text as written).
        children = push.children
        if push.to == "sender":
            children = children.replace("{{USER}}", escape(target.partition("@")[0]))
        iq.append(query_element(push.ns, self._fill(children, target, chain, push.ns)))
        self._send(iq)


class Chain:
    """One request's answer and pushes (or one server move's pushes): the
    player, what its request asked to pick, and the pick once chosen."""

    def __init__(self, bare, asked=None):
        self.bare = bare
        self.asked = asked
        self.pick = None


def picked_card(query):
    """(FROM_TABLE or FROM_DECK, card code) of a pick's query, the face-up
    element first; ("", "") when it holds neither."""
    for kind in (FROM_TABLE, FROM_DECK):
        for child in query:
            if local_name(child) == kind:
                return kind, (child.text or "").strip()
    return "", ""


def take_out(groups, card):
    """Takes the first `card` out of a hand's groups; empty groups go."""
    for group in groups:
        if card in group:
            group.remove(card)
            break
    groups[:] = [group for group in groups if group]


def take_top(pile, card):
    """The face-up card `card` leaves the pile (its top, or the latest of that code)."""
    for index in range(len(pile) - 1, -1, -1):
        if pile[index] == card:
            del pile[index]
            return


def local_name(element):
    return element.tag.rpartition("}")[2]


def payload(stanza, ns):
    """The stanza's payload element in `ns`, or None."""
    for child in stanza.xml:
        if child.tag.startswith("{%s}" % ns):
            return child
    return None


def child_text(query, name):
    for child in query:
        if local_name(child) == name:
            return (child.text or "").strip()
    return ""


def groups_of(query):
    """The card codes of each <group> in `query`."""
    return [[(card.text or "").strip() for card in group if local_name(card) == "card" and (card.text or "").strip()]
            for group in query if local_name(group) == "group"]


def payload_children(stanza, ns):
    """The children of the stanza's payload in `ns`, serialized as a fragment
    whose unprefixed elements take that namespace again inside a query."""
    for child in stanza.xml:
        if child.tag.startswith("{%s}" % ns):
            parts = [escape(child.text or "")]
            parts.extend(tostring(grandchild, xmlns=ns) for grandchild in child)
            return "".join(parts)
    return ""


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
    parser.add_argument("--state", help="keeps a held table and the request counts across a restart")
    args = parser.parse_args(argv)
    logging.basicConfig(level=logging.WARNING, format="%(levelname)s %(name)s %(message)s")
    try:
        with open(args.env) as env_file:
            env = json.load(env_file)
        scenario = Scenario.load(args.scenario, env.get("component_domain", ""))
    except (OSError, ValueError) as error:
        print("game_service: %s" % error, file=sys.stderr)
        return 2
    log = StanzaLog(args.log)
    try:
        # slixmpp 1.8.3's process() does not work on Python 3.11: drive the loop here.
        loop = asyncio.new_event_loop()
        asyncio.set_event_loop(loop)
        service = GameService(env, scenario, log, args.state)
        result = loop.run_until_complete(run(service, log, args.ready_file))
        cancel_pending(loop)
        return result
    finally:
        log.write(event="stopped")
        log.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
