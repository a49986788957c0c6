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
from xml.sax.saxutils import quoteattr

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

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict):
            raise ScenarioError("%s must be an object" % where)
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
        answer = Answer(children=raw.get("children", ""), empty=bool(raw.get("empty")),
                        sender=sender, store=store)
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

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict) or not raw.get("after") or not raw.get("ns"):
            raise ScenarioError("%s needs \"after\" and \"ns\"" % where)
        after, count = Push.split_after(raw["after"], where)
        push = Push(after=after, ns=raw["ns"], children=raw.get("children", ""),
                    sender=raw.get("from", ""), to=raw.get("to", "sender"),
                    type=raw.get("type", "set"), delay=float(raw.get("delay", 0.0)),
                    count=count)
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


class Scenario:
    def __init__(self, answers, default, pushes, table_chat=None):
        self.answers = answers    # namespace -> tuple of Answer
        self.default = default    # tuple of Answer
        self.pushes = pushes      # list of Push, in scenario order
        self.table_chat = table_chat or {}  # table node -> tuple of user nodes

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
                            Scenario.parse_table_chat(data.get("table_chat", {})))
        if domain is not None:
            scenario.check_senders(domain)
        return scenario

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
        for push in self.pushes:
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
