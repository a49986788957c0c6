// What hostile input from the server gets: each kind is refused with a
// policy-violation stream error naming the limit, and the session closes as
// for malformed XML (ERROR_XML, subcode XmlStreamLimitCode). Each case is fed
// in 4 KiB reads, as the client reads its socket, and at once followed by
// another stanza: the first road meets the limits while a token is still held
// back, the second in what expat reports.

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
  Session() {
    engine->SetOutputHandler(&output);
    engine->SetSessionHandler(&states);
    engine->SetUser(Jid("me@localhost"));
    engine->SetLoginHook(std::make_unique<ScriptedLoginHook>());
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

TEST(XmppEngineLimitsTest, HostileInputIsRefusedWithAPolicyViolation) {
  struct Case {
    const char* name;
    std::string input;
    XmlStreamLimit limit;
  } cases[] = {
      {"oversized stanza", Open("<message><body>" + std::string(size_t{2} << 20, 'x') + "</body></message>"),
       XmlStreamLimit::kStanzaBytes},
      {"oversized stanza of small elements",
       Open("<message>" + Repeat("<b>" + std::string(200, 'x') + "</b>", 6000) + "</message>"),
       XmlStreamLimit::kStanzaBytes},
      {"oversized attribute", Open("<message a='" + std::string(100 << 10, 'x') + "'/>"),
       XmlStreamLimit::kAttributeValueBytes},
      {"oversized namespace", Open("<message xmlns:p='" + std::string(100 << 10, 'x') + "'/>"),
       XmlStreamLimit::kAttributeValueBytes},
      {"oversized element name", Open("<m" + std::string(3000, 'x') + "/>"),
       XmlStreamLimit::kNameBytes},
      {"oversized attribute name", Open("<message a" + std::string(3000, 'x') + "='1'/>"),
       XmlStreamLimit::kNameBytes},
      {"oversized stream-header attribute",
       "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
       "id='abc' version='1.0' a='" + std::string(100 << 10, 'x') + "'>",
       XmlStreamLimit::kAttributeValueBytes},
      {"oversized stream header",
       "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
       "id='abc' version='1.0'" + Attributes(1100, std::string(1000, 'x')) + ">",
       XmlStreamLimit::kStanzaBytes},
      {"too many elements", Open("<message>" + Repeat("<a/>", 60000) + "</message>"),
       XmlStreamLimit::kElementsPerStanza},
      {"deep nesting", Open("<message>" + Repeat("<a>", 300)), XmlStreamLimit::kDepth},
  };
  for (const Case& c : cases) {
    for (bool at_once : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (at_once ? " at once" : " in 4 KiB reads"));
      Session session;
      if (at_once) {
        session.Feed(c.input + "<presence/>", c.input.size() + 11);
      } else {
        session.Feed(c.input, kRead);
      }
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

// Stanzas complete before the refused one, even in the same read, are
// still dispatched; nothing after it is.
TEST(XmppEngineLimitsTest, StanzasBeforeTheRefusedOneAreDispatched) {
  Session session;
  session.Feed(Open("<message id='first'/><message id='second'><body>hi</body></message>"
                    "<message a='" + std::string(100 << 10, 'x') + "'/><message id='after'/>"),
               size_t{1} << 20);
  ASSERT_EQ(session.keeper.kept.size(), 2u);
  EXPECT_EQ(session.keeper.kept[0]->Attr(QN_ID), "first");
  EXPECT_EQ(session.keeper.kept[1]->TextNamed(QN_BODY), "hi");
  EXPECT_EQ(session.engine->GetError(nullptr), XmppEngine::ERROR_XML);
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
  lowered.Feed(Open("<message><a/><b/></message><message><a/><b/><c/></message>"), kRead);
  EXPECT_EQ(lowered.keeper.kept.size(), 1u);
  int subcode = 0;
  EXPECT_EQ(lowered.engine->GetError(&subcode), XmppEngine::ERROR_XML);
  EXPECT_EQ(subcode, XmlStreamLimitCode(XmlStreamLimit::kElementsPerStanza));
}

}  // namespace
}  // namespace buzz
