"""The game service's scenario: what to answer and what to push.

A scenario is a JSON object:

    {
      "answers": {
        "<query namespace>": <answer> | [<answer>, ...]
      },
      "default": <answer> | [<answer>, ...],
                                           for namespaces not listed; when left
                                           out: error cancel/service-unavailable
      "pushes": [
        {"after": "<query namespace>",     sent each time a request in that
                                           namespace has been answered;
                 | "<query namespace>#<n>" only after the n-th such request
                                           (1-based, counted over the whole run)
         "ns": "<push query namespace>",
         "children": "<xml/>",             optional
         "from": "table1@game.rummy.test", optional; default the service domain;
                                           must be on the service domain
         "to": "sender"                    optional; default the request's sender
             | "user:<node>"               the latest full JID of <node>@<xmpp host>
                                           the service received any stanza from
             | "<jid>",
         "type": "set",                    optional
         "delay": 0.0}                     optional, seconds
      ]
    }

where an <answer> is one of

    {"children": "<xml/>"}                 result with a query
    {"empty": true}                        result with no child
    {"silent": true}                       no reply at all, and none of the
                                           pushes after this request: the
                                           request is lost (logged as the event
                                           "request-swallowed")
    {"error": {"type": "cancel", "condition": "item-not-found",
               "text": "optional", "code": "409"}}
                                           "code" (optional, digits): the legacy
                                           error code attribute the game server
                                           still sends on some errors;
                                           "payload" (optional, XML fragment):
                                           elements in the request's namespace
                                           put beside the stanza error, such as
                                           the server's own text for the player

and may also carry

    "from": "table1@game.rummy.test"       the reply's sender instead of the
                                           address the request went to; must be
                                           on the service domain
    "store": true                          a "set" stores the request's query
                                           children under the sender's bare JID
                                           and gets this answer (an empty result
                                           when the object holds only "store"
                                           and "from"; an error answer stores
                                           nothing); a "get" gets a query with
                                           the sender's stored children, or this
                                           answer when nothing is stored

A scenario may also pass table chat on:

    "table_chat": {"table7": ["alice", "bob"]}
                                           a chat or groupchat message to
                                           table7@<service domain> from a player
                                           goes on to the latest full JID of
                                           every other listed <node>@<xmpp host>,
                                           from table7@<service domain>/<sender's
                                           node>, with the same type and body

An answer may also carry
    "echo": ["card"]                       the reply's query holds the request's
                                           own children of those names (after
                                           "children"): the server takes a
                                           throw for the card thrown
An answer may hold cases for requests of one namespace that differ:
    {"cases": [{"if": "<level>7</level>", <answer>}, ...], <answer>}
                                           the first case whose "if" text is in
                                           the request's XML (and whose
                                           optional "unless" text is not)
                                           answers it, else the answer around
                                           them; a push takes "if" and "unless"
                                           the same way, for the request that
                                           sets it off
A scenario may hold a table across a client's reconnect, as the game server
keeps a seat while its player is away:
    "table": {"jid": "tablep@game.rummy.test",
              "join": "rummy:iq:jointable", "leave": "rummy:iq:leavetable",
              "snapshot": "<type>..</type>..{{GROUPS}}..{{STATE}}..",
              "if": "..", "unless": ".."}     (optional: which joins sit at it)
                                           from the answer to a "join" request
                                           until a "leave" one, the service
                                           follows that player's hand: the
                                           groups of the "rummy:iq:hand" push
                                           sent to it, each card a
                                           "rummy:iq:cardpick" answer gives it,
                                           each card its "rummy:iq:cardthrow"
                                           request throws, the groups of its
                                           "rummy:iq:cardsaftergrouping"
                                           request. While it is held,
                                           "game:iq:activetable" is answered
                                           with <table>JID</table>, and
                                           "game:iq:joinactivetable" with
                                           <choice>rejoin</choice> from the
                                           table, followed by a
                                           "rummy:iq:tableinfo" push from
                                           JID/dealer: the snapshot with
                                           {{GROUPS}} replaced by the hand's
                                           <group><card>..</card></group> and
                                           {{STATE}} by
                                           "waiting_player_to_throwcard" (a
                                           card picked) or
                                           "waiting_player_to_pickcard", and
                                           {{FLOOR}} by the face-up card (the
                                           hand's <floorcard>, then the last
                                           card thrown). With a
                                           state file (game_service.py
                                           --state), held hands and request
                                           counts survive a restart. A "join"
                                           the table does not hold ends the
                                           hold: the player sits elsewhere.
A scenario may end an idle turn with the server's own move:
    "idle_turn": {"turn": "rummy:iq:broadcast:turn", "player": "player",
                  "seconds": 30, "moves": ["rummy:iq:cardpick"],
                  "pushes": [<push without "after">, ...]}
                                           after each "turn" push naming
                                           <player>@<xmpp host> in its
                                           <player>, when that player sends no
                                           request in "moves" within "seconds",
                                           the service sends "pushes" to it (as
                                           the pushes after a request, by
                                           delay), logged as the event
                                           "idle-turn-ended"; a push's "if"
                                           and "unless" are looked for in that
                                           turn push (the table it came from)
A scenario may deal picks from a deck, as the server does:
    "deck": {"pick": "rummy:iq:cardpick", "cards": ["44", "34", ...]}
                                           in an answer to a request in "pick"
                                           and in the pushes it sets off,
                                           {{PICK}} stands for the card that
                                           request picks, as the element the
                                           server answers with, and {{CARD}}
                                           for its code: a request holding
                                           <cardfromtable> picks the face-up
                                           card (as the held table follows it,
                                           else the card the request names) and
                                           gives <cardfromtable>C</cardfromtable>;
                                           any other picks the deck's next card
                                           and gives <cardfromdeck>C</cardfromdeck>.
                                           Elsewhere (an idle turn's pushes, say)
                                           both stand for the deck's next card,
                                           taken once for the answer and all the
                                           pushes one request or one idle turn
                                           sets off. The deck is dealt over the
                                           whole run and starts again after its
                                           last card
A scenario may act for a player whose time runs out:
    "deadlines": [{"after": "rummy:iq:declaring", "seconds": 30,
                   "moves": ["rummy:iq:declare"], "as": "rummy:iq:declare",
                   "pushes": [<push without "after">, ...]}]
                                           after a request in "after" answered
                                           without an error, when the same
                                           player sends no request in "moves"
                                           within "seconds", the service sends
                                           the pushes that a request in "as"
                                           would set off (counted as one such
                                           request) and then "pushes", to that
                                           player; logged as the event
                                           "deadline-passed". The "if" and
                                           "unless" of both are looked for in
                                           the "after" request that started
                                           the time (the table it went to)
A scenario may keep the players' money, as the server does:
    "money": {"start": 50000, "players": {"meera": 120000},
              "results": "rummy:iq:broadcast:results"}
                                           each account's money in paise
                                           ("start" for an account not listed).
                                           Each push in "results" the service
                                           sends settles the hand: every
                                           <player> (or <lplayer>) with a
                                           <playerid> and a <winloss> adds the
                                           win or loss to that account. In an
                                           answer or a push, {{MONEY}} stands
                                           for the money of the account it goes
                                           to and {{MONEY:<node>}} for that
                                           account's, a results push showing
                                           the money after its own hand
A list gives the n-th request in its namespace (counted over the whole run,
all senders) the n-th answer; once the list is used up the last one repeats.
Pushes after one request go out in scenario order, ordered by delay (equal
delays keep scenario order).

Child texts are XML fragments placed inside the query element, so unprefixed
children take the query's namespace, as the game server sends them.
"""

import json
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from xml.sax.saxutils import escape, quoteattr

DEFAULT_ERROR = {"type": "cancel", "condition": "service-unavailable"}
ERROR_TYPES = {"auth", "cancel", "continue", "modify", "wait"}
USER_PREFIX = "user:"


class ScenarioError(ValueError):
    pass


def query_element(ns, children):
    """A `query` element in `ns` holding the parsed `children` fragment."""
    text = "<query xmlns=%s>%s</query>" % (quoteattr(ns), children or "")
    try:
        return ET.fromstring(text)
    except ET.ParseError as error:
        raise ScenarioError("children for %s are not well-formed XML: %s" % (ns, error))


def on_domain(jid, domain):
    """True when `jid` (bare or full) is `domain` or an address on it."""
    return jid.partition("/")[0].rpartition("@")[2] == domain


@dataclass(frozen=True)
class Answer:
    """How to answer one request: a result (with or without query) or an error.

    `sender` replaces the reply's "from" when set; `store` makes the answer
    keep set payloads and return them to gets (see the module docstring)."""
    children: str = ""
    empty: bool = False
    error: dict = None
    sender: str = ""
    store: bool = False
    silent: bool = False
    echo: tuple = ()
    when: str = ""        # with `unless`: which requests this case answers (see `matches`)
    unless: str = ""
    cases: tuple = ()     # answers for requests holding a text, tried first

    def matches(self, request_xml):
        """True when the request's XML holds `when` (or no `when` is set) and not `unless`."""
        return ((not self.when or self.when in request_xml)
                and not (self.unless and self.unless in request_xml))

    def pick(self, request_xml):
        """The first case matching the request, else this answer."""
        for case in self.cases:
            if case.matches(request_xml):
                return case
        return self

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict):
            raise ScenarioError("%s must be an object" % where)
        cases = raw.get("cases", [])
        if not isinstance(cases, list) or not all(isinstance(c, dict) and c.get("if") for c in cases):
            raise ScenarioError("%s: \"cases\" must be a list of answers each with an \"if\"" % where)
        if cases:
            rest = {k: v for k, v in raw.items() if k != "cases"}
            base = Answer.parse(rest, where)
            parsed = tuple(Answer.parse(case, "%s case %d" % (where, i)) for i, case in enumerate(cases))
            return Answer(children=base.children, empty=base.empty, error=base.error, sender=base.sender,
                          store=base.store, silent=base.silent, echo=base.echo, cases=parsed)
        when, unless = raw.get("if", ""), raw.get("unless", "")
        if not isinstance(when, str) or not isinstance(unless, str):
            raise ScenarioError("%s: \"if\" and \"unless\" must be texts" % where)
        raw = {k: v for k, v in raw.items() if k not in ("if", "unless")}
        answer = Answer._parse_one(raw, where)
        if when or unless:
            answer = Answer(children=answer.children, empty=answer.empty, error=answer.error,
                            sender=answer.sender, store=answer.store, silent=answer.silent,
                            echo=answer.echo, when=when, unless=unless)
        return answer

    @staticmethod
    def _parse_one(raw, where):
        sender = raw.get("from", "")
        if not isinstance(sender, str):
            raise ScenarioError("%s: \"from\" must be a string" % where)
        store = bool(raw.get("store"))
        if raw.get("silent"):
            if set(raw) - {"silent"}:
                raise ScenarioError("%s: a silent answer takes nothing else" % where)
            return Answer(silent=True)
        error = raw.get("error")
        if error is not None:
            if not isinstance(error, dict) or not error.get("condition"):
                raise ScenarioError("%s: error needs a condition" % where)
            if error.get("type", "cancel") not in ERROR_TYPES:
                raise ScenarioError("%s: unknown error type %r" % (where, error.get("type")))
            code = error.get("code", "")
            if not isinstance(code, str) or (code and not code.isdigit()):
                raise ScenarioError("%s: error code %r is not a text of digits" % (where, code))
            payload = error.get("payload", "")
            query_element("check", payload)
            return Answer(error={"type": error.get("type", "cancel"),
                                 "condition": error["condition"],
                                 "text": error.get("text", ""), "code": code,
                                 "payload": payload},
                          sender=sender, store=store)
        echo = raw.get("echo", [])
        if not isinstance(echo, list) or not all(isinstance(name, str) and name for name in echo):
            raise ScenarioError("%s: \"echo\" must be a list of element names" % where)
        answer = Answer(children=raw.get("children", ""), empty=bool(raw.get("empty")),
                        sender=sender, store=store, echo=tuple(echo))
        query_element("check", answer.children)
        return answer

    @property
    def stored_set_empty(self):
        """A storing answer that configures no reply of its own answers a set
        with an empty result."""
        return self.store and not self.children and not self.error

    @staticmethod
    def parse_list(raw, where):
        """One answer or a non-empty list of them, as a tuple."""
        if isinstance(raw, list):
            if not raw:
                raise ScenarioError("%s: a list of answers may not be empty" % where)
            return tuple(Answer.parse(item, "%s [%d]" % (where, index))
                         for index, item in enumerate(raw))
        return (Answer.parse(raw, where),)


@dataclass(frozen=True)
class Push:
    """One iq the service sends after it answered a request in `after`
    (only the `count`-th one when `count` is set)."""
    after: str
    ns: str
    children: str = ""
    sender: str = ""
    to: str = "sender"
    type: str = "set"
    delay: float = 0.0
    count: int = 0
    when: str = ""
    unless: str = ""

    def matches(self, request_xml):
        """True when the request that set it off holds `when` (or none is set) and not `unless`."""
        return ((not self.when or self.when in request_xml)
                and not (self.unless and self.unless in request_xml))

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict) or not raw.get("after") or not raw.get("ns"):
            raise ScenarioError("%s needs \"after\" and \"ns\"" % where)
        after, count = Push.split_after(raw["after"], where)
        push = Push(after=after, ns=raw["ns"], children=raw.get("children", ""),
                    sender=raw.get("from", ""), to=raw.get("to", "sender"),
                    type=raw.get("type", "set"), delay=float(raw.get("delay", 0.0)),
                    count=count, when=raw.get("if", ""), unless=raw.get("unless", ""))
        if not isinstance(push.when, str) or not isinstance(push.unless, str):
            raise ScenarioError("%s: \"if\" and \"unless\" must be texts" % where)
        if push.type not in ("get", "set"):
            raise ScenarioError("%s: type must be get or set" % where)
        if not isinstance(push.to, str) or not push.to or push.to == USER_PREFIX:
            raise ScenarioError("%s: \"to\" must name a JID, \"sender\" or \"user:<node>\""
                                % where)
        if push.delay < 0:
            raise ScenarioError("%s: delay may not be negative" % where)
        query_element(push.ns, push.children)
        return push

    @staticmethod
    def split_after(text, where):
        """("ns", n) for "ns#n" with n all digits, else (text, 0): a '#' followed
        by anything else belongs to the namespace (as in "...disco#info")."""
        ns, sep, suffix = text.rpartition("#")
        if not sep or not suffix.isdigit():
            return text, 0
        if int(suffix) < 1 or not ns:
            raise ScenarioError("%s: \"after\" %r needs a count of 1 or more" % (where, text))
        return ns, int(suffix)

    @property
    def user(self):
        """The node of a "user:<node>" target, else empty."""
        return self.to[len(USER_PREFIX):] if self.to.startswith(USER_PREFIX) else ""

    def fires_after(self, ns, count):
        """True when the `count`-th request in `ns` sets this push off."""
        return self.after == ns and (not self.count or self.count == count)


@dataclass(frozen=True)
class HeldTable:
    """A table the service keeps for its player across a reconnect."""
    jid: str
    join: str = "rummy:iq:jointable"
    leave: str = "rummy:iq:leavetable"
    snapshot: str = ""
    when: str = ""
    unless: str = ""

    def holds(self, join_xml):
        """True when a join request with this XML sits the player at this table."""
        return ((not self.when or self.when in join_xml)
                and not (self.unless and self.unless in join_xml))

    @staticmethod
    def parse(raw):
        if not isinstance(raw, dict) or not isinstance(raw.get("jid"), str) or "@" not in raw["jid"]:
            raise ScenarioError("\"table\" needs the table's \"jid\"")
        for key in ("join", "leave", "snapshot", "if", "unless"):
            if not isinstance(raw.get(key, ""), str):
                raise ScenarioError("table: %r must be a string" % key)
        table = HeldTable(jid=raw["jid"], join=raw.get("join", HeldTable.join),
                          leave=raw.get("leave", HeldTable.leave), snapshot=raw.get("snapshot", ""),
                          when=raw.get("if", ""), unless=raw.get("unless", ""))
        query_element("check", table.fill([["1"]], False, "2"))
        return table

    def fill(self, groups, picked, floor=""):
        """The snapshot for a hand of `groups` (lists of card codes) and the
        face-up card `floor`."""
        cards = "".join("<group>%s</group>" % "".join("<card>%s</card>" % c for c in group)
                        for group in groups if group)
        state = "waiting_player_to_throwcard" if picked else "waiting_player_to_pickcard"
        return (self.snapshot.replace("{{GROUPS}}", cards).replace("{{STATE}}", state)
                .replace("{{FLOOR}}", escape(floor)))


@dataclass(frozen=True)
class IdleTurn:
    """The server's own move when a player lets a turn run out."""
    turn: str
    player: str
    seconds: float
    moves: tuple
    pushes: tuple

    @staticmethod
    def parse(raw):
        if not isinstance(raw, dict) or not raw.get("player") or not isinstance(raw.get("player"), str):
            raise ScenarioError("\"idle_turn\" needs the \"player\" whose turns it ends")
        moves = raw.get("moves", ["rummy:iq:cardpick"])
        if not isinstance(moves, list) or not moves or not all(isinstance(m, str) for m in moves):
            raise ScenarioError("idle_turn: \"moves\" must be a list of namespaces")
        pushes = raw.get("pushes", [])
        if not isinstance(pushes, list) or not pushes:
            raise ScenarioError("idle_turn: \"pushes\" must be a non-empty list")
        seconds = float(raw.get("seconds", 30))
        if seconds <= 0:
            raise ScenarioError("idle_turn: \"seconds\" must be more than 0")
        parsed = without_after(pushes, "idle_turn")
        return IdleTurn(turn=raw.get("turn", "rummy:iq:broadcast:turn"), player=raw["player"],
                        seconds=seconds, moves=tuple(moves), pushes=parsed)


def without_after(pushes, where):
    """Pushes of a server's own move: they fire on a time-out, not after a request."""
    if not isinstance(pushes, list):
        raise ScenarioError("%s: \"pushes\" must be a list" % where)
    return tuple(Push.parse(dict(push, after="idle"), "%s push %d" % (where, i))
                 for i, push in enumerate(pushes))


@dataclass(frozen=True)
class Deck:
    """The cards the deck gives, in order, to the picks that ask for it."""
    cards: tuple
    pick: str = "rummy:iq:cardpick"

    @staticmethod
    def parse(raw):
        if not isinstance(raw, dict):
            raise ScenarioError("\"deck\" must be an object")
        cards = raw.get("cards")
        if (not isinstance(cards, list) or not cards
                or not all(isinstance(card, (str, int)) and str(card).isdigit() for card in cards)):
            raise ScenarioError("deck: \"cards\" must be a non-empty list of card codes")
        pick = raw.get("pick", Deck.pick)
        if not isinstance(pick, str) or not pick:
            raise ScenarioError("deck: \"pick\" must name the pick request's namespace")
        return Deck(cards=tuple(str(card) for card in cards), pick=pick)

    def card(self, dealt):
        """The card dealt after `dealt` others: the deck starts again after its last card."""
        return self.cards[dealt % len(self.cards)]


@dataclass(frozen=True)
class Deadline:
    """The server's own act when a player lets a time run out after a request."""
    after: str
    seconds: float
    moves: tuple
    acts: str = ""
    pushes: tuple = ()

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict) or not isinstance(raw.get("after"), str) or not raw.get("after"):
            raise ScenarioError("%s needs the \"after\" namespace that starts the time" % where)
        moves = raw.get("moves", [])
        if not isinstance(moves, list) or not moves or not all(isinstance(m, str) and m for m in moves):
            raise ScenarioError("%s: \"moves\" must be a non-empty list of namespaces" % where)
        seconds = raw.get("seconds")
        if isinstance(seconds, bool) or not isinstance(seconds, (int, float)) or seconds <= 0:
            raise ScenarioError("%s: \"seconds\" must be a number more than 0" % where)
        acts = raw.get("as", "")
        if not isinstance(acts, str):
            raise ScenarioError("%s: \"as\" must name a request namespace" % where)
        pushes = without_after(raw.get("pushes", []), where)
        if not acts and not pushes:
            raise ScenarioError("%s needs \"as\" or \"pushes\"" % where)
        return Deadline(after=raw["after"], seconds=float(seconds), moves=tuple(moves),
                        acts=acts, pushes=pushes)


@dataclass(frozen=True)
class Money:
    """Each account's money in paise, settled by the results pushes."""
    start: int
    players: tuple = ()   # (node, paise) pairs
    results: str = "rummy:iq:broadcast:results"

    @staticmethod
    def parse(raw):
        def paise(value, what):
            if isinstance(value, bool) or not ((isinstance(value, int) and value >= 0)
                                               or (isinstance(value, str) and value.isdigit())):
                raise ScenarioError("money: %s must be a whole number of paise" % what)
            return int(value)
        if not isinstance(raw, dict):
            raise ScenarioError("\"money\" must be an object")
        players = raw.get("players", {})
        if not isinstance(players, dict) or not all(isinstance(node, str) and node for node in players):
            raise ScenarioError("money: \"players\" must map account nodes to money")
        results = raw.get("results", Money.results)
        if not isinstance(results, str) or not results:
            raise ScenarioError("money: \"results\" must name the results push")
        return Money(start=paise(raw.get("start", 0), "\"start\""),
                     players=tuple((node, paise(value, repr(node))) for node, value in players.items()),
                     results=results)

    def opening(self, node):
        """The money an account has before any hand."""
        return dict(self.players).get(node, self.start)


class Scenario:
    def __init__(self, answers, default, pushes, table_chat=None, table=None, idle_turn=None,
                 deck=None, deadlines=(), money=None):
        self.answers = answers    # namespace -> tuple of Answer
        self.default = default    # tuple of Answer
        self.pushes = pushes      # list of Push, in scenario order
        self.table_chat = table_chat or {}  # table node -> tuple of user nodes
        self.table = table        # HeldTable or None
        self.idle_turn = idle_turn  # IdleTurn or None
        self.deck = deck          # Deck or None
        self.deadlines = tuple(deadlines)  # Deadline, in scenario order
        self.money = money        # Money or None

    @staticmethod
    def parse_table_chat(raw):
        """{"<table node>": ["<user node>", ...]}: the tables whose chat the
        service passes on to the listed players."""
        if not isinstance(raw, dict):
            raise ScenarioError("\"table_chat\" must be an object")
        tables = {}
        for table, users in raw.items():
            if (not table or not isinstance(users, list) or not users
                    or not all(isinstance(user, str) and user for user in users)):
                raise ScenarioError("table_chat for %r must be a list of user nodes" % table)
            tables[table] = tuple(users)
        return tables

    @staticmethod
    def from_json(data, domain=None):
        """Reads a parsed scenario; with `domain`, also refuses senders off it."""
        if not isinstance(data, dict):
            raise ScenarioError("a scenario is a JSON object")
        raw_answers = data.get("answers", {})
        if not isinstance(raw_answers, dict):
            raise ScenarioError("\"answers\" must be an object")
        answers = {ns: Answer.parse_list(raw, "answer for " + ns)
                   for ns, raw in raw_answers.items()}
        default = Answer.parse_list(data.get("default", {"error": DEFAULT_ERROR}), "default")
        raw_pushes = data.get("pushes", [])
        if not isinstance(raw_pushes, list):
            raise ScenarioError("\"pushes\" must be a list")
        pushes = [Push.parse(raw, "push %d" % index) for index, raw in enumerate(raw_pushes)]
        scenario = Scenario(answers, default, pushes,
                            Scenario.parse_table_chat(data.get("table_chat", {})),
                            HeldTable.parse(data["table"]) if "table" in data else None,
                            IdleTurn.parse(data["idle_turn"]) if "idle_turn" in data else None,
                            Deck.parse(data["deck"]) if "deck" in data else None,
                            Scenario.parse_deadlines(data.get("deadlines", [])),
                            Money.parse(data["money"]) if "money" in data else None)
        scenario.check_placeholders()
        if domain is not None:
            scenario.check_senders(domain)
        return scenario

    @staticmethod
    def parse_deadlines(raw):
        if not isinstance(raw, list):
            raise ScenarioError("\"deadlines\" must be a list")
        return tuple(Deadline.parse(item, "deadline %d" % index) for index, item in enumerate(raw))

    def all_pushes(self):
        """Every push: after requests, of an idle turn and at deadlines."""
        pushes = list(self.pushes) + list(self.idle_turn.pushes if self.idle_turn else ())
        for deadline in self.deadlines:
            pushes.extend(deadline.pushes)
        return pushes

    def check_placeholders(self):
        """Refuses a card or money placeholder that nothing in the scenario fills."""
        texts = [push.children for push in self.all_pushes()]
        for answers in list(self.answers.values()) + [self.default]:
            for answer in answers:
                texts.extend(case.children for case in (answer,) + answer.cases)
        if self.table:
            texts.append(self.table.snapshot)
        for text in texts:
            if not self.deck and ("{{PICK}}" in text or "{{CARD}}" in text):
                raise ScenarioError("{{PICK}} and {{CARD}} need a \"deck\"")
            if not self.money and "{{MONEY" in text:
                raise ScenarioError("{{MONEY}} needs \"money\"")

    @staticmethod
    def load(path, domain=None):
        with open(path) as source:
            try:
                return Scenario.from_json(json.load(source), domain)
            except ValueError as error:
                raise ScenarioError("%s: %s" % (path, error))

    def answer_for(self, ns, count=1):
        """The answer to the `count`-th request (1-based) in `ns`."""
        answers = self.answers.get(ns, self.default)
        return answers[min(max(count, 1), len(answers)) - 1]

    def check_senders(self, domain):
        """Refuses pushes and answers from outside `domain`: the server would
        end the component's stream for such a stanza."""
        if self.table and not on_domain(self.table.jid, domain):
            raise ScenarioError("table %s is not on %s" % (self.table.jid, domain))
        for push in self.all_pushes():
            if push.sender and not on_domain(push.sender, domain):
                raise ScenarioError("push after %s: \"from\" %s is not on %s"
                                    % (push.after, push.sender, domain))
        listed = [(ns, answers) for ns, answers in self.answers.items()]
        for ns, answers in listed + [("default", self.default)]:
            for answer in answers:
                if answer.sender and not on_domain(answer.sender, domain):
                    raise ScenarioError("answer for %s: \"from\" %s is not on %s"
                                        % (ns, answer.sender, domain))

    def pushes_after(self, ns, count=0):
        """Pushes set off by the `count`-th request in `ns`, in scenario order;
        without a count, every push naming `ns`."""
        if not count:
            return [push for push in self.pushes if push.after == ns]
        return [push for push in self.pushes if push.fires_after(ns, count)]
