"""The game service's scenario: what to answer and what to push.

A scenario is a JSON object:

    {
      "answers": {
        "<query namespace>": {"children": "<xml/>"}          result with a query
                           | {"empty": true}                 result with no child
                           | {"error": {"type": "cancel",
                                        "condition": "item-not-found",
                                        "text": "optional"}}
      },
      "default": <an answer as above>,     for namespaces not listed; when left
                                           out: error cancel/service-unavailable
      "pushes": [
        {"after": "<query namespace>",     sent each time a request in that
                                           namespace has been answered
         "ns": "<push query namespace>",
         "children": "<xml/>",             optional
         "from": "table1@game.rummy.test", optional; default the service domain;
                                           must be on the service domain
         "to": "sender" | "<jid>",         optional; default the request's sender
         "type": "set",                    optional
         "delay": 0.0}                     optional, seconds
      ]
    }

Child texts are XML fragments placed inside the query element, so unprefixed
children take the query's namespace, as the game server sends them.
"""

import json
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

DEFAULT_ERROR = {"type": "cancel", "condition": "service-unavailable"}
ERROR_TYPES = {"auth", "cancel", "continue", "modify", "wait"}


class ScenarioError(ValueError):
    pass


def query_element(ns, children):
    """A `query` element in `ns` holding the parsed `children` fragment."""
    text = "<query xmlns=%s>%s</query>" % (quoteattr(ns), children or "")
    try:
        return ET.fromstring(text)
    except ET.ParseError as error:
        raise ScenarioError("children for %s are not well-formed XML: %s" % (ns, error))


@dataclass(frozen=True)
class Answer:
    """How to answer one request: a result (with or without query) or an error."""
    children: str = ""
    empty: bool = False
    error: dict = None

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict):
            raise ScenarioError("%s must be an object" % where)
        error = raw.get("error")
        if error is not None:
            if not isinstance(error, dict) or not error.get("condition"):
                raise ScenarioError("%s: error needs a condition" % where)
            if error.get("type", "cancel") not in ERROR_TYPES:
                raise ScenarioError("%s: unknown error type %r" % (where, error.get("type")))
            return Answer(error={"type": error.get("type", "cancel"),
                                 "condition": error["condition"],
                                 "text": error.get("text", "")})
        answer = Answer(children=raw.get("children", ""), empty=bool(raw.get("empty")))
        query_element("check", answer.children)
        return answer


@dataclass(frozen=True)
class Push:
    """One iq the service sends after it answered a request in `after`."""
    after: str
    ns: str
    children: str = ""
    sender: str = ""
    to: str = "sender"
    type: str = "set"
    delay: float = 0.0

    @staticmethod
    def parse(raw, where):
        if not isinstance(raw, dict) or not raw.get("after") or not raw.get("ns"):
            raise ScenarioError("%s needs \"after\" and \"ns\"" % where)
        push = Push(after=raw["after"], ns=raw["ns"], children=raw.get("children", ""),
                    sender=raw.get("from", ""), to=raw.get("to", "sender"),
                    type=raw.get("type", "set"), delay=float(raw.get("delay", 0.0)))
        if push.type not in ("get", "set"):
            raise ScenarioError("%s: type must be get or set" % where)
        query_element(push.ns, push.children)
        return push


class Scenario:
    def __init__(self, answers, default, pushes):
        self.answers = answers
        self.default = default
        self.pushes = pushes

    @staticmethod
    def from_json(data):
        if not isinstance(data, dict):
            raise ScenarioError("a scenario is a JSON object")
        raw_answers = data.get("answers", {})
        if not isinstance(raw_answers, dict):
            raise ScenarioError("\"answers\" must be an object")
        answers = {ns: Answer.parse(raw, "answer for " + ns) for ns, raw in raw_answers.items()}
        default = Answer.parse(data.get("default", {"error": DEFAULT_ERROR}), "default")
        raw_pushes = data.get("pushes", [])
        if not isinstance(raw_pushes, list):
            raise ScenarioError("\"pushes\" must be a list")
        pushes = [Push.parse(raw, "push %d" % index) for index, raw in enumerate(raw_pushes)]
        return Scenario(answers, default, pushes)

    @staticmethod
    def load(path):
        with open(path) as source:
            try:
                return Scenario.from_json(json.load(source))
            except ValueError as error:
                raise ScenarioError("%s: %s" % (path, error))

    def answer_for(self, ns):
        return self.answers.get(ns, self.default)

    def check_senders(self, domain):
        """Refuses pushes from outside `domain`: the server would end the
        component's stream for such a stanza."""
        for push in self.pushes:
            if push.sender and push.sender.partition("/")[0].rpartition("@")[2] != domain:
                raise ScenarioError("push after %s: \"from\" %s is not on %s"
                                    % (push.after, push.sender, domain))

    def pushes_after(self, ns):
        return [push for push in self.pushes if push.after == ns]
