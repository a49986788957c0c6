#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlStreamParser.h"

namespace buzz {
namespace {

constexpr char kStreamStart[] =
    "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
    "xmlns:stream='http://etherx.jabber.org/streams' id='s1' version='1.0' from='localhost'>";

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Records every callback as a line of text.
class Recorder : public XmlStreamHandler {
 public:
  void OnStreamStart(const XmlElement& stream) override {
    events.push_back("start " + stream.Name().Merged() + " id=" + stream.Attr(QN_ID) +
                     " default=" + stream.Attr(QN_XMLNS));
    if (on_start) on_start();
  }
  void OnStanza(std::unique_ptr<XmlElement> stanza) override {
    events.push_back("stanza " + stanza->Str());
    stanzas.push_back(std::move(stanza));
    if (on_stanza) on_stanza();
  }
  void OnStreamEnd() override { events.push_back("end"); }
  void OnStanzaRefused(const XmlStreamError& error) override {
    events.push_back("refused " + std::to_string(static_cast<int>(error.limit)));
    refusals.push_back(error);
  }
  void OnStreamError(const XmlStreamError& error) override {
    events.push_back("error " + std::to_string(static_cast<int>(error.kind)));
    last_error = error;
  }

  std::vector<std::string> events;
  std::vector<std::unique_ptr<XmlElement>> stanzas;
  std::vector<XmlStreamError> refusals;
  XmlStreamError last_error;
  std::function<void()> on_start;
  std::function<void()> on_stanza;
};

class XmlStreamParserTest : public ::testing::Test {
 protected:
  void Feed(const std::string& bytes) { parser_->Parse(bytes.data(), bytes.size()); }

  Recorder recorder_;
  std::unique_ptr<XmlStreamParser> parser_ = XmlStreamParser::Create(&recorder_);
};

TEST_F(XmlStreamParserTest, StanzaArrivingByteByByte) {
  std::string input = std::string(kStreamStart) +
                      "<iq type='set' id='7'><query xmlns='rummy:iq:broadcast:turn'>"
                      "<player>p&amp;1</player></query></iq>";
  for (char c : input) Feed(std::string(1, c));
  ASSERT_EQ(recorder_.events.size(), 2u);
  EXPECT_EQ(recorder_.events[0],
            "start http://etherx.jabber.org/streams:stream id=s1 default=jabber:client");
  ASSERT_EQ(recorder_.stanzas.size(), 1u);
  const XmlElement& iq = *recorder_.stanzas[0];
  EXPECT_EQ(iq.Name(), QN_IQ);
  EXPECT_EQ(iq.Attr(QN_ID), "7");
  const XmlElement* query = iq.FirstNamed(QName("rummy:iq:broadcast:turn", "query"));
  ASSERT_TRUE(query);
  EXPECT_EQ(query->TextNamed(QName("rummy:iq:broadcast:turn", "player")), "p&1");
}

TEST_F(XmlStreamParserTest, SeveralStanzasInOneReadAndWhitespaceBetween) {
  Feed(std::string(kStreamStart) + "<presence/> \n<message><body>a</body></message>" +
       "<iq id='1'/></stream:stream>");
  ASSERT_EQ(recorder_.events.size(), 5u);
  EXPECT_EQ(recorder_.events[1], "stanza <presence xmlns=\"jabber:client\"/>");
  EXPECT_EQ(recorder_.events[2],
            "stanza <message xmlns=\"jabber:client\"><body>a</body></message>");
  EXPECT_EQ(recorder_.events[4], "end");
}

TEST_F(XmlStreamParserTest, EntitiesAndCharacterReferences) {
  Feed(std::string(kStreamStart) +
       "<message to='a&apos;b'><body>&lt;&gt;&amp;&quot;&#65;&#x42;\xc3\xa9</body></message>");
  ASSERT_EQ(recorder_.stanzas.size(), 1u);
  EXPECT_EQ(recorder_.stanzas[0]->Attr(QN_TO), "a'b");
  EXPECT_EQ(recorder_.stanzas[0]->TextNamed(QN_BODY), "<>&\"AB\xc3\xa9");
}

// Names resolve through prefixes and default namespaces, declarations on
// the stream included; a child with its own default namespace keeps it.
TEST_F(XmlStreamParserTest, NamespacesPrefixesAndDefaultNamespaceChildren) {
  Feed(std::string(kStreamStart) +
       "<stream:features><mechanisms xmlns='urn:ietf:params:xml:ns:xmpp-sasl'>"
       "<mechanism>PLAIN</mechanism></mechanisms><g:x xmlns:g='urn:g' g:a='1' b='2'/>"
       "</stream:features>");
  ASSERT_EQ(recorder_.stanzas.size(), 1u);
  const XmlElement& features = *recorder_.stanzas[0];
  EXPECT_EQ(features.Name(), QN_STREAM_FEATURES);
  const XmlElement* mechanisms = features.FirstNamed(QN_SASL_MECHANISMS);
  ASSERT_TRUE(mechanisms);
  EXPECT_EQ(mechanisms->TextNamed(QN_SASL_MECHANISM), "PLAIN");
  const XmlElement* x = features.FirstNamed(QName("urn:g", "x"));
  ASSERT_TRUE(x);
  EXPECT_EQ(x->Attr(QName("urn:g", "a")), "1");
  EXPECT_EQ(x->Attr(QName("", "b")), "2");
  // Printed standalone, the stanza declares what it uses.
  EXPECT_EQ(features.Str(),
            "<features xmlns=\"http://etherx.jabber.org/streams\">"
            "<mechanisms xmlns=\"urn:ietf:params:xml:ns:xmpp-sasl\"><mechanism>PLAIN</mechanism>"
            "</mechanisms><g:x xmlns:g=\"urn:g\" g:a=\"1\" b=\"2\"/></features>");
}

// The parser recognises names it met before by their length and a few of
// their bytes, comparing the rest only for longer names: names that differ
// in one byte, at any place and for every short length, stay apart, as
// element names, attribute names and namespaces alike.
TEST_F(XmlStreamParserTest, NamesDifferingInOneByteKeepTheirOwnNames) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> stanza;  // from the varied text
    std::function<QName(const XmlElement&)> read;           // the name that came out
    std::function<QName(const std::string&)> expected;
  } cases[] = {
      {"element name", [](const std::string& t) { return "<" + t + "/>"; },
       [](const XmlElement& e) { return e.Name(); },
       [](const std::string& t) { return QName(NS_CLIENT, t); }},
      {"attribute name", [](const std::string& t) { return "<m " + t + "='v'/>"; },
       [](const XmlElement& e) { return e.Attributes().at(0).first; },
       [](const std::string& t) { return QName("", t); }},
      {"namespace", [](const std::string& t) { return "<x xmlns='" + t + "'/>"; },
       [](const XmlElement& e) { return e.Name(); },
       [](const std::string& t) { return QName(t, "x"); }},
  };
  std::string input = kStreamStart;
  std::vector<std::pair<const Case*, std::string>> sent;
  for (const Case& c : cases) {
    for (size_t len = 1; len <= 20; ++len) {
      // Every text twice, so the second time is a look-up of the first.
      for (int round = 0; round < 2; ++round) {
        for (size_t at = 0; at <= len; ++at) {
          std::string text(len, 'a');
          if (at < len) text[at] = 'b';  // at == len: all the same byte
          input += c.stanza(text);
          sent.emplace_back(&c, text);
        }
      }
    }
  }
  Feed(input);
  ASSERT_EQ(recorder_.stanzas.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    const Case& c = *sent[i].first;
    SCOPED_TRACE(std::string(c.name) + " " + sent[i].second);
    EXPECT_EQ(c.read(*recorder_.stanzas[i]), c.expected(sent[i].second));
  }
}

TEST_F(XmlStreamParserTest, ErrorsAreReportedOnceAndStick) {
  struct Case {
    const char* name;
    std::string input;
    const char* event;
  } cases[] = {
      {"mismatched tag", std::string(kStreamStart) + "<iq></message>", "error 0"},
      {"unbound prefix", std::string(kStreamStart) + "<x:iq/>", "error 0"},
      {"bad utf-8", std::string(kStreamStart) + "<iq>\xff</iq>", "error 0"},
      {"doctype", "<!DOCTYPE x [<!ENTITY a 'b'>]><stream:stream/>", "error 2"},
      {"another encoding declared", "<?xml version='1.0' encoding='UTF-16'?><stream:stream/>",
       "error 4"},
      {"a comment between stanzas past the limit",
       std::string(kStreamStart) + "<!--" + std::string(size_t{1} << 20, 'c') + "--><iq/>", "error 3"},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    auto parser = XmlStreamParser::Create(&recorder);
    EXPECT_FALSE(parser->Parse(c.input.data(), c.input.size())) << c.name;
    EXPECT_FALSE(parser->Parse("<iq/>", 5)) << c.name;
    ASSERT_FALSE(recorder.events.empty()) << c.name;
    EXPECT_EQ(recorder.events.back(), c.event) << c.name;
    EXPECT_EQ(std::count_if(recorder.events.begin(), recorder.events.end(),
                            [](const std::string& e) { return e.rfind("error", 0) == 0; }),
              1)
        << c.name;
    EXPECT_TRUE(parser->failed());
  }
}

// A reset asked while a stanza is reported starts the new stream right
// after that stanza, even when its start came in the same read.
TEST_F(XmlStreamParserTest, ResetFromCallbackContinuesWithTheRestOfTheRead) {
  recorder_.on_stanza = [this] {
    if (recorder_.stanzas.back()->Name() == QN_SASL_SUCCESS) parser_->Reset();
  };
  Feed(std::string(kStreamStart) + "<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>" +
       "<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
       "xmlns:stream='http://etherx.jabber.org/streams' id='s2' version='1.0'><iq id='a'/>");
  ASSERT_EQ(recorder_.events.size(), 4u);
  EXPECT_EQ(recorder_.events[2],
            "start http://etherx.jabber.org/streams:stream id=s2 default=jabber:client");
  EXPECT_EQ(recorder_.events[3], "stanza <iq id=\"a\" xmlns=\"jabber:client\"/>");
}

TEST_F(XmlStreamParserTest, ResetClearsAnErrorAndAHalfStanza) {
  Feed(std::string(kStreamStart) + "<iq><bad");
  parser_->Reset();
  Feed(std::string(kStreamStart) + "<iq id='2'/>");
  EXPECT_FALSE(parser_->failed());
  ASSERT_EQ(recorder_.stanzas.size(), 1u);
  EXPECT_EQ(recorder_.stanzas[0]->Attr(QN_ID), "2");
  Feed("</x>");
  parser_->Reset();
  Feed(std::string(kStreamStart) + "<iq id='3'/>");
  EXPECT_EQ(recorder_.stanzas.back()->Attr(QN_ID), "3");
}

// Feeds `input` at once and in 3-byte reads: a stanza past a limit is
// dropped whole, named in OnStanzaRefused, and the stream goes on with the
// stanza "after".
void ParseAndCheck(const XmlStreamLimits& limits, const std::string& name, const std::string& input,
                   XmlStreamLimit refused) {
  for (size_t read : {input.size(), size_t{3}}) {
    SCOPED_TRACE(name + (read == 3 ? " in 3-byte reads" : " at once"));
    Recorder recorder;
    auto parser = XmlStreamParser::Create(&recorder, limits);
    for (size_t at = 0; at < input.size(); at += read) {
      parser->Parse(input.data() + at, std::min(read, input.size() - at));
    }
    EXPECT_FALSE(parser->failed());
    if (refused == XmlStreamLimit::kNone) {
      EXPECT_EQ(recorder.stanzas.size(), 2u);
      EXPECT_TRUE(recorder.refusals.empty());
      continue;
    }
    ASSERT_EQ(recorder.stanzas.size(), 1u);
    EXPECT_EQ(recorder.stanzas[0]->Name().LocalPart(), "after");
    ASSERT_EQ(recorder.refusals.size(), 1u);
    const XmlStreamError& error = recorder.refusals[0];
    EXPECT_EQ(error.limit, refused);
    EXPECT_EQ(error.code, XmlStreamLimitCode(refused));
    EXPECT_EQ(error.kind, refused == XmlStreamLimit::kDepth ? XmlStreamErrorKind::kTooDeep
                                                            : XmlStreamErrorKind::kLimitExceeded);
    EXPECT_EQ(error.message, XmlStreamLimitText(refused));
  }
}

// Each limit holds exactly at its value, fed at once and in 3-byte reads
// (held back by the scanner, then checked where expat reports the token).
// A stanza past one is dropped whole, named in OnStanzaRefused, and the
// stream goes on with the next stanza.
TEST(XmlStreamLimitsTest, LimitsHoldAtTheirBoundaries) {
  XmlStreamLimits limits;
  limits.max_stanza_bytes = 64;
  limits.max_attribute_value_bytes = 8;
  limits.max_name_bytes = 6;
  limits.max_elements_per_stanza = 4;
  limits.max_depth = 4;  // the stream, the stanza and two more levels
  struct Case {
    const char* name;
    std::string stanza;
    XmlStreamLimit refused;  // kNone: the stanza is taken
  } cases[] = {
      {"value at the limit", "<m a='12345678'/>", XmlStreamLimit::kNone},
      {"value past it", "<m a='123456789'/>", XmlStreamLimit::kAttributeValueBytes},
      {"namespace past it", "<m xmlns='123456789'/>", XmlStreamLimit::kAttributeValueBytes},
      {"name at the limit", "<abcdef/>", XmlStreamLimit::kNone},
      {"name past it", "<abcdefg/>", XmlStreamLimit::kNameBytes},
      {"attribute name past it", "<m abcdefg='1'/>", XmlStreamLimit::kNameBytes},
      // A prefixed name counts whole ("xmlns:p" too).
      {"prefix declaration on the stanza", "<p:bcd xmlns:p='u'/>", XmlStreamLimit::kNameBytes},
      {"prefix declaration past it", "<m><a xmlns:pq='u'/></m>", XmlStreamLimit::kNameBytes},
      {"value past it in a child", "<m><a b='123456789'/></m>", XmlStreamLimit::kAttributeValueBytes},
      {"namespace past it in a child", "<m><a xmlns='123456789'><b/></a></m>",
       XmlStreamLimit::kAttributeValueBytes},
      {"stanza at the limit", "<m>" + std::string(57, 'x') + "</m>", XmlStreamLimit::kNone},
      {"stanza past it", "<m>" + std::string(58, 'x') + "</m>", XmlStreamLimit::kStanzaBytes},
      {"one tag past it", "<m a='1' b='2' c='3' d='4' e='5' f='6' g='7' h='8' i='9' j='0' k='1'/>",
       XmlStreamLimit::kStanzaBytes},
      {"elements at the limit", "<m><a/><b/><c/></m>", XmlStreamLimit::kNone},
      {"elements past it", "<m><a/><b/><c/><d/></m>", XmlStreamLimit::kElementsPerStanza},
      {"depth at the limit", "<m><a><b/></a></m>", XmlStreamLimit::kNone},
      {"depth past it", "<m><a><b><c/></b></a></m>", XmlStreamLimit::kDepth},
      {"depth past it, then more", "<m><a><b><c><d/></c><c/></b></a><a/></m>", XmlStreamLimit::kDepth},
      {"comments past the stanza's bytes", "<m>" + Repeat("<!--12345-->", 6) + "</m>",
       XmlStreamLimit::kStanzaBytes},
      {"text past it in CDATA", "<m><![CDATA[" + std::string(40, 'x') + "<a></m>" +
                                    std::string(20, 'x') + "]]></m>",
       XmlStreamLimit::kStanzaBytes},
  };
  for (const Case& c : cases) {
    // A stream header that fits the small limits.
    const std::string input = "<s>" + c.stanza + "<after/>";
    ParseAndCheck(limits, c.name, input, c.refused);
  }
}

// Prefixed names are bounded as sent, prefix and colon included.
TEST(XmlStreamLimitsTest, PrefixedNamesCountWhole) {
  XmlStreamLimits limits;
  limits.max_name_bytes = 10;
  const std::string header = "<s xmlns:abc='u'>";
  struct Case {
    const char* name;
    std::string stanza;
    XmlStreamLimit refused;
  } cases[] = {
      {"element name at the limit", "<abc:defghi/>", XmlStreamLimit::kNone},
      {"element name past it", "<abc:defghij/>", XmlStreamLimit::kNameBytes},
      {"attribute name at the limit", "<m abc:defghi='1'/>", XmlStreamLimit::kNone},
      {"attribute name past it", "<m abc:defghij='1'/>", XmlStreamLimit::kNameBytes},
      {"declaration at the limit", "<m xmlns:defg='u'/>", XmlStreamLimit::kNone},
      {"declaration past it", "<m xmlns:defgh='u'/>", XmlStreamLimit::kNameBytes},
  };
  for (const Case& c : cases) ParseAndCheck(limits, c.name, header + c.stanza + "<after/>", c.refused);
}

// expat keeps each new name for its parser's life; after many, the stream
// goes on in a fresh parser from the next stanza on: the stream's namespaces
// still apply and its start is reported once.
TEST(XmlStreamParserRestartTest, ManyNewNamesChangeParsersAtAStanzaBoundary) {
  std::string input = kStreamStart;
  for (int stanza = 0, name = 0; stanza < 4; ++stanza) {
    input += "<message";
    for (int i = 0; i < 4000; ++i, ++name) input += " a" + std::to_string(name) + "='1'";
    input += "/>";
  }
  input += "<stream:features><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></stream:features>"
           "<message id='after'><body>b</body></message>";
  for (size_t read : {size_t{4096}, input.size()}) {
    Recorder recorder;
    auto parser = XmlStreamParser::Create(&recorder);
    for (size_t at = 0; at < input.size(); at += read) {
      parser->Parse(input.data() + at, std::min(read, input.size() - at));
    }
    EXPECT_FALSE(parser->failed()) << read;
    EXPECT_EQ(std::count_if(recorder.events.begin(), recorder.events.end(),
                            [](const std::string& e) { return e.rfind("start", 0) == 0; }),
              1)
        << read;
    ASSERT_EQ(recorder.stanzas.size(), 6u) << read;
    EXPECT_EQ(recorder.stanzas[3]->Attr(QName("", "a15999")), "1");
    EXPECT_EQ(recorder.stanzas[4]->Name(), QN_STREAM_FEATURES);
    EXPECT_TRUE(recorder.stanzas[4]->FirstNamed(QN_BIND_BIND));
    EXPECT_EQ(recorder.stanzas[5]->Name(), QN_MESSAGE);
    EXPECT_EQ(recorder.stanzas[5]->TextNamed(QN_BODY), "b");
  }
}

// A token split over many reads is parsed once it is complete, with what
// came before and after it in the same reads.
TEST_F(XmlStreamParserTest, TokensSplitOverReadsAreParsedWhole) {
  const std::string input = std::string(kStreamStart) +
                            "<message a='x>y' b=\"q'r\"><body>p &amp; q &#x41;</body>"
                            "<!-- < comment --><![CDATA[<raw> & ]]></message><?pi x?><iq/>";
  for (size_t read = 1; read <= 9; ++read) {
    Recorder recorder;
    auto parser = XmlStreamParser::Create(&recorder);
    for (size_t at = 0; at < input.size(); at += read) {
      parser->Parse(input.data() + at, std::min(read, input.size() - at));
    }
    ASSERT_EQ(recorder.stanzas.size(), 2u) << read;
    const XmlElement& message = *recorder.stanzas[0];
    EXPECT_EQ(message.Attr(QName("", "a")), "x>y");
    EXPECT_EQ(message.Attr(QName("", "b")), "q'r");
    EXPECT_EQ(message.TextNamed(QN_BODY), "p & q A");
    EXPECT_EQ(message.FirstElement()->NextChild()->AsText()->Text(), "<raw> & ");
  }
}

}  // namespace
}  // namespace buzz
