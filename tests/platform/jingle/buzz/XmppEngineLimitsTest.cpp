// What hostile input gets. Once the session is open anyone may send us a
// stanza (another player, through the server), so a stanza past a limit is
// dropped whole and logged, and the session goes on: the next stanza
// arrives. What ends the session is the stream's own framing past a limit
// (the server's stream header, a token between stanzas) and a stanza past
// one during the login, when only the server speaks: then a policy-violation
// stream error names the limit and the session closes as for malformed XML
// (ERROR_XML, subcode XmlStreamLimitCode). Each case is fed in 4 KiB reads,
// as the client reads its socket, and at once: the first road meets the
// limits while a token is still held back, the second in what expat reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "XmppEngineTestUtil.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppEngine.h"

namespace buzz {
namespace {

using testing::FakeOutput;
using testing::kFeatures;
using testing::kServerHeader;
using testing::ScriptedLoginHook;
using testing::StateRecorder;

constexpr size_t kRead = 4096;

std::string Repeat(const std::string& text, size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

std::string Open(const std::string& stanzas) { return std::string(kServerHeader) + kFeatures + stanzas; }

// Attributes a0, a1, ... with `value`.
std::string Attributes(int count, const std::string& value) {
  std::string attributes;
  for (int i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "='" + value + "'";
  return attributes;
}

std::string ManyAttributes(int count) { return "<message" + Attributes(count, "v") + "/>"; }

// Keeps every stanza the session offers.
class Keeper : public XmppStanzaHandler {
 public:
  bool HandleStanza(const XmlElement* stanza) override {
    kept.push_back(std::make_unique<XmlElement>(*stanza));
    return true;
  }
  std::vector<std::unique_ptr<XmlElement>> kept;
};

// One engine, connected, fed the server's side of a stream.
struct Session {
  // With `log_in` false the login hook never ends the login.
  explicit Session(bool log_in = true) {
    engine->SetOutputHandler(&output);
    engine->SetSessionHandler(&states);
    engine->SetUser(Jid("me@localhost"));
    auto hook = std::make_unique<ScriptedLoginHook>();
    if (!log_in) hook->on_features = [](XmppEngine*, const XmlElement&) {};
    engine->SetLoginHook(std::move(hook));
    engine->AddStanzaHandler(&keeper, XmppEngine::HL_ALL);
    engine->Connect();
    output.Take();  // our stream header
  }
  void Feed(const std::string& input, size_t read) {
    for (size_t at = 0; at < input.size() && engine->GetState() != XmppEngine::STATE_CLOSED;
         at += read) {
      engine->HandleInput(input.data() + at, std::min(read, input.size() - at));
    }
  }

  std::unique_ptr<XmppEngine> engine = XmppEngine::Create();
  FakeOutput output;
  StateRecorder states;
  Keeper keeper;
};

std::string PolicyViolation(XmlStreamLimit limit) {
  return "<stream:error><policy-violation xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/>"
         "<text xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\">" +
         std::string(XmlStreamLimitText(limit)) + "</text></stream:error></stream:stream>";
}

TEST(XmppEngineLimitsTest, AStanzaPastALimitIsDroppedAndTheSessionGoesOn) {
  const XmlStreamLimits limits;
  const std::string chat = "<message from='rival@localhost/r' to='me@localhost' type='chat'>";
  struct Case {
    const char* name;
    std::string stanza;
  } cases[] = {
      {"a chat message nested 257 deep",
       chat + Repeat("<a>", 257) + "x" + Repeat("</a>", 257) + "</message>"},
      {"nested 200,000 deep", chat + Repeat("<a>", 200000) + Repeat("</a>", 200000) + "</message>"},
      {"a 200 KB message of 50,001 elements", chat + Repeat("<a/>", 50001) + "</message>"},
      {"past the elements inside an element, then on",
       chat + "<x>" + Repeat("<a/>", 50001) + "</x><body>more</body></message>"},
      {"oversized stanza", chat + "<body>" + std::string(size_t{2} << 20, 'x') + "</body></message>"},
      {"oversized stanza of small elements",
       chat + Repeat("<b>" + std::string(200, 'x') + "</b>", 6000) + "</message>"},
      {"oversized attribute", "<message a='" + std::string(100 << 10, 'x') + "'/>"},
      {"oversized attribute in a child",
       chat + "<body a='" + std::string(100 << 10, 'x') + "'>hi</body></message>"},
      {"oversized namespace", "<message xmlns:p='" + std::string(100 << 10, 'x') + "'/>"},
      {"oversized element name", "<m" + std::string(3000, 'x') + "/>"},
      {"oversized attribute name", "<message a" + std::string(3000, 'x') + "='1'/>"},
      {"a 2,025-byte prefixed name",
       chat + "<" + std::string(1000, 'p') + ":" + std::string(1024, 'l') + " xmlns:" +
           std::string(1000, 'p') + "='urn:x'/></message>"},
      {"a name just past the limit in a child",
       chat + "<" + std::string(limits.max_name_bytes + 1, 'n') + "/></message>"},
      {"a stanza of comments alone",
       chat + Repeat("<!--" + std::string(1000, 'c') + "-->", 3000) + "</message>"},
      {"an oversized CDATA section holding markup",
       chat + "<body><![CDATA[" + std::string(size_t{2} << 20, 'x') + "</body></message><message>" +
           "]]></body></message>"},
      {"a start tag past 1 MiB", "<message" + Attributes(1100, std::string(1000, 'v')) + "/>"},
      {"a start tag past 1 MiB, not empty",
       "<message" + Attributes(1100, std::string(1000, 'v')) + "><body>x</body></message>"},
      {"a child's start tag past 1 MiB",
       chat + "<x" + Attributes(1100, std::string(1000, 'v')) + "/></message>"},
      {"prefixed attributes in a 64 KiB namespace, past the parser's memory",
       "<message xmlns:p='" + std::string(64000, 'n') + "'" + [] {
             std::string attributes;
             for (int i = 0; i < 2000; ++i) attributes += " p:x" + std::to_string(i) + "=''";
             return attributes;
           }() + "/>"},
      {"an attribute value holding markup, past the stanza's bytes",
       chat + Repeat("<a v='&lt;/message>'/>", 60000) + "<b v='</message>'/></message>"},
  };
  for (const Case& c : cases) {
    const std::string input = Open(c.stanza + "<message id='next'><body>hi</body></message>");
    // The outcome does not depend on how the bytes were read.
    for (size_t read : {kRead, size_t{32} << 10, size_t{64} << 10, input.size()}) {
      SCOPED_TRACE(std::string(c.name) + " in reads of " + std::to_string(read));
      Session session;
      session.Feed(input, read);
      EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_OPEN);
      EXPECT_EQ(session.engine->GetError(nullptr), XmppEngine::ERROR_NONE);
      ASSERT_EQ(session.keeper.kept.size(), 1u);
      EXPECT_EQ(session.keeper.kept[0]->Attr(QN_ID), "next");
      EXPECT_EQ(session.keeper.kept[0]->TextNamed(QN_BODY), "hi");
      EXPECT_EQ(session.output.Take(), "");
      EXPECT_EQ(session.output.closes, 0);
    }
  }
}

TEST(XmppEngineLimitsTest, FramingPastALimitEndsTheSessionWithAPolicyViolation) {
  struct Case {
    const char* name;
    std::string input;
    XmlStreamLimit limit;
  } cases[] = {
      {"oversized stream-header attribute",
       "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
       "id='abc' version='1.0' a='" + std::string(100 << 10, 'x') + "'>",
       XmlStreamLimit::kAttributeValueBytes},
      {"oversized stream header",
       "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
       "id='abc' version='1.0'" + Attributes(1100, std::string(1000, 'x')) + ">",
       XmlStreamLimit::kStanzaBytes},
      {"stream-header declarations past their bound together",
       "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
       "id='abc' version='1.0' xmlns:p1='" + std::string(40 << 10, 'x') + "' xmlns:p2='" +
           std::string(40 << 10, 'x') + "'>",
       XmlStreamLimit::kAttributeValueBytes},
      {"60,000 bytes of namespace declarations in the stream header",
       "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
       "id='abc' version='1.0'" + [] {
         std::string declarations;
         for (int i = 0; declarations.size() < 60000; ++i) {
           declarations += " xmlns:p" + std::to_string(i) + "='urn:" + std::to_string(i) + "'";
         }
         return declarations;
       }() + ">",
       XmlStreamLimit::kAttributeValueBytes},
      {"a comment between stanzas past the stanza bytes",
       Open("<!--" + std::string(size_t{1} << 20, 'c') + "-->"), XmlStreamLimit::kStanzaBytes},
      {"a processing instruction between stanzas past them",
       Open("<?pi " + std::string(size_t{1} << 20, 'c') + "?>"), XmlStreamLimit::kStanzaBytes},
  };
  for (const Case& c : cases) {
    for (bool at_once : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (at_once ? " at once" : " in 4 KiB reads"));
      Session session;
      session.Feed(c.input + "<presence/>", at_once ? c.input.size() + 11 : kRead);
      int subcode = 0;
      EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_CLOSED);
      EXPECT_EQ(session.engine->GetError(&subcode), XmppEngine::ERROR_XML);
      EXPECT_EQ(subcode, XmlStreamLimitCode(c.limit));
      EXPECT_EQ(session.output.Take(), PolicyViolation(c.limit));
      EXPECT_EQ(session.output.closes, 1);
      EXPECT_EQ(session.states.states.back(), XmppEngine::STATE_CLOSED);
      EXPECT_TRUE(session.keeper.kept.empty());
      EXPECT_EQ(session.engine->GetStreamError(), nullptr);  // the server sent none
    }
  }
}

// The sender of an iq request dropped at a limit would wait for an answer
// that never comes: it gets a policy-violation error with the request's id.
// Other stanzas dropped are not answered.
TEST(XmppEngineLimitsTest, ADroppedIqRequestIsAnsweredWithAnError) {
  const std::string get = "<iq type='get' id='q1' from='rival@localhost/r' to='me@localhost'>";
  const std::string set = "<iq id='q2' type='set' from='rival@localhost/r'>";
  const std::string big_value(100 << 10, 'x');
  struct Case {
    const char* name;
    std::string stanza;
    std::string id;  // empty: no answer
  } cases[] = {
      {"a get past the stanza bytes",
       get + "<query xmlns='urn:x'>" + std::string(size_t{2} << 20, 'x') + "</query></iq>", "q1"},
      {"a set of too many elements", set + "<query xmlns='urn:x'>" + Repeat("<a/>", 50001) + "</query></iq>",
       "q2"},
      {"a get nested too deep", get + Repeat("<a>", 300) + Repeat("</a>", 300) + "</iq>", "q1"},
      {"a set with an oversized attribute in a child", set + "<q a='" + big_value + "'/></iq>", "q2"},
      {"a get whose own start tag has an oversized attribute",
       "<iq type='get' id='q3' from='rival@localhost/r' a='" + big_value + "'/>", "q3"},
      {"a get whose start tag, with references in its id, has an oversized attribute",
       "<iq type='get' id='q&amp;&#x41;&#66;' from='rival@localhost/r' a='" + big_value + "'/>", "q&AB"},
      {"a get in another namespace is not one to answer",
       "<iq xmlns='urn:other' type='get' id='o1' from='rival@localhost/r' a='" + big_value + "'/>", ""},
      {"a get whose start tag passes 1 MiB",
       "<iq type='get' id='q4' from='rival@localhost/r'" + Attributes(1100, std::string(1000, 'v')) + "/>",
       "q4"},
      {"a result is not answered",
       "<iq type='result' id='r1' from='rival@localhost/r'>" + Repeat("<a/>", 50001) + "</iq>", ""},
      {"a message is not answered",
       "<message id='m1' from='rival@localhost/r'>" + Repeat("<a/>", 50001) + "</message>", ""},
  };
  for (const Case& c : cases) {
    const std::string input = Open(c.stanza + "<message id='next'/>");
    for (size_t read : {kRead, size_t{64} << 10, input.size()}) {
      SCOPED_TRACE(std::string(c.name) + " in reads of " + std::to_string(read));
      Session session;
      session.Feed(input, read);
      EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_OPEN);
      ASSERT_EQ(session.keeper.kept.size(), 1u);
      const std::string written = session.output.Take();
      if (c.id.empty()) {
        EXPECT_EQ(written, "");
        continue;
      }
      std::unique_ptr<XmlElement> answer = XmlElement::ForStr(
          "<s xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>" + written + "</s>");
      ASSERT_TRUE(answer) << written;
      const XmlElement* iq = answer->FirstNamed(QN_IQ);
      ASSERT_TRUE(iq) << written;
      EXPECT_EQ(iq->Attr(QN_TYPE), "error");
      EXPECT_EQ(iq->Attr(QN_ID), c.id);
      EXPECT_EQ(iq->Attr(QN_TO), "rival@localhost/r");
      const XmlElement* error = iq->FirstNamed(QName(NS_CLIENT, "error"));
      ASSERT_TRUE(error) << written;
      EXPECT_EQ(error->Attr(QN_TYPE), "modify");
      EXPECT_TRUE(error->FirstNamed(QName(NS_STANZA, "policy-violation"))) << written;
      EXPECT_EQ(answer->NextNamed(QN_IQ), nullptr);
    }
  }
}

// During the login only the server speaks, and the login cannot go on
// without what it sent: a stanza past a limit closes the stream as before.
TEST(XmppEngineLimitsTest, AStanzaPastALimitDuringTheLoginEndsIt) {
  Session session(/*log_in=*/false);
  session.Feed(Open("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>" + Repeat("<a>", 300)), kRead);
  int subcode = 0;
  EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_CLOSED);
  EXPECT_EQ(session.engine->GetError(&subcode), XmppEngine::ERROR_XML);
  EXPECT_EQ(subcode, XmlStreamLimitCode(XmlStreamLimit::kDepth));
  EXPECT_EQ(session.output.Take(), PolicyViolation(XmlStreamLimit::kDepth));
}

// XMPP streams are UTF-8: a server declaring another encoding is told so
// and the session ends at once, not at the login's time-out.
TEST(XmppEngineLimitsTest, AnotherEncodingIsRefusedAtOnce) {
  Session session;
  session.Feed("<?xml version='1.0' encoding='UTF-16'?>" + Open(""), kRead);
  int subcode = 0;
  EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_CLOSED);
  EXPECT_EQ(session.engine->GetError(&subcode), XmppEngine::ERROR_XML);
  EXPECT_NE(subcode, 0);
  EXPECT_EQ(session.output.Take(),
            "<stream:error><unsupported-encoding xmlns=\"urn:ietf:params:xml:ns:xmpp-streams\"/>"
            "</stream:error></stream:stream>");
  EXPECT_TRUE(session.keeper.kept.empty());

  Session utf8;
  utf8.Feed("<?xml version='1.0' encoding='utf-8'?>" + Open("<message id='m'/>"), kRead);
  EXPECT_EQ(utf8.engine->GetState(), XmppEngine::STATE_OPEN);
  EXPECT_EQ(utf8.keeper.kept.size(), 1u);
}

// Large but within the limits: many attributes (built in linear time), the
// largest stanza, the longest value and name, the most elements.
TEST(XmppEngineLimitsTest, StanzasWithinTheLimitsAreTaken) {
  const XmlStreamLimits limits;
  struct Case {
    const char* name;
    std::string stanza;
  } cases[] = {
      {"20,000 attributes", ManyAttributes(20000)},
      {"a stanza of almost the limit",
       "<message><body>" + std::string(limits.max_stanza_bytes - 40, 'x') + "</body></message>"},
      {"the longest value", "<message a='" + std::string(limits.max_attribute_value_bytes, 'x') + "'/>"},
      {"the longest name", "<m" + std::string(limits.max_name_bytes - 1, 'x') + "/>"},
      {"the most elements",
       "<message>" + Repeat("<a/>", limits.max_elements_per_stanza - 1) + "</message>"},
      {"the deepest nesting", "<message>" + Repeat("<a>", limits.max_depth - 2) +
                                  Repeat("</a>", limits.max_depth - 2) + "</message>"},
  };
  for (const Case& c : cases) {
    const std::string input = Open(c.stanza);
    for (size_t read : {kRead, input.size()}) {
      SCOPED_TRACE(std::string(c.name) + (read == kRead ? " in 4 KiB reads" : " at once"));
      Session session;
      session.Feed(input, read);
      EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_OPEN);
      EXPECT_EQ(session.keeper.kept.size(), 1u);
      EXPECT_EQ(session.output.Take(), "");
    }
  }
  Session session;
  session.Feed(Open(ManyAttributes(20000)), kRead);
  ASSERT_EQ(session.keeper.kept.size(), 1u);
  EXPECT_EQ(session.keeper.kept[0]->Attributes().size(), 20000u);
  EXPECT_EQ(session.keeper.kept[0]->Attr(QName("", "a19999")), "v");
}

// Stanzas before and after the refused one, even in the same read, are
// dispatched in order; only the refused one is missing.
TEST(XmppEngineLimitsTest, StanzasAroundTheRefusedOneAreDispatched) {
  Session session;
  session.Feed(Open("<message id='first'/><message id='second'><body>hi</body></message>"
                    "<message a='" + std::string(100 << 10, 'x') + "'/><message id='after'/>"
                    "<message>" + Repeat("<a>", 300) + Repeat("</a>", 300) + "</message>"
                    "<message id='last'/>"),
               size_t{1} << 20);
  ASSERT_EQ(session.keeper.kept.size(), 4u);
  EXPECT_EQ(session.keeper.kept[0]->Attr(QN_ID), "first");
  EXPECT_EQ(session.keeper.kept[1]->TextNamed(QN_BODY), "hi");
  EXPECT_EQ(session.keeper.kept[2]->Attr(QN_ID), "after");
  EXPECT_EQ(session.keeper.kept[3]->Attr(QN_ID), "last");
  EXPECT_EQ(session.engine->GetState(), XmppEngine::STATE_OPEN);
}

// The limits are settings: raised, the same stanza passes; lowered, a small
// one is refused.
TEST(XmppEngineLimitsTest, LimitsAreSettings) {
  const std::string stanza = "<message a='" + std::string(100 << 10, 'x') + "'/>";
  Session raised;
  XmlStreamLimits limits;
  limits.max_attribute_value_bytes = 200 << 10;
  raised.engine->SetStreamLimits(limits);
  raised.Feed(Open(stanza), kRead);
  EXPECT_EQ(raised.keeper.kept.size(), 1u);
  EXPECT_EQ(raised.engine->GetStreamLimits().max_attribute_value_bytes, size_t{200} << 10);

  Session lowered;
  limits = XmlStreamLimits();
  limits.max_elements_per_stanza = 3;
  lowered.engine->SetStreamLimits(limits);
  lowered.Feed(Open("<message><a/><b/></message><message><a/><b/><c/></message><iq id='x'/>"),
               kRead);
  ASSERT_EQ(lowered.keeper.kept.size(), 2u);
  EXPECT_EQ(lowered.keeper.kept[1]->Attr(QN_ID), "x");
  EXPECT_EQ(lowered.engine->GetState(), XmppEngine::STATE_OPEN);
}

}  // namespace
}  // namespace buzz
