// Feeds arbitrary bytes, in chunks of arbitrary sizes, to the XML stream
// parser and to an open XMPP engine, and checks that every element the
// parser builds prints back to XML that parses to the same content. A second
// parser and engine run with tight limits, so that small inputs reach every
// refusal (in a stanza and in the stream header), and check that a refusal
// names its limit and that the engine closes after a policy-violation.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlStreamParser.h"
#include "jingle/buzz/XmppEngine.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool IsDeclaration(const buzz::QName& name) {
  return name == buzz::QN_XMLNS || name.Namespace() == buzz::NS_XMLNS;
}

std::vector<buzz::XmlElement::Attribute> PlainAttributes(const buzz::XmlElement& element) {
  std::vector<buzz::XmlElement::Attribute> plain;
  for (const auto& attribute : element.Attributes()) {
    if (!IsDeclaration(attribute.first)) plain.push_back(attribute);
  }
  return plain;
}

// Same names, attributes (namespace declarations aside), text and children.
bool SameContent(const buzz::XmlElement& a, const buzz::XmlElement& b) {
  if (a.Name() != b.Name() || PlainAttributes(a) != PlainAttributes(b)) return false;
  const buzz::XmlChild* x = a.FirstChild();
  const buzz::XmlChild* y = b.FirstChild();
  for (; x && y; x = x->NextChild(), y = y->NextChild()) {
    if (x->IsText() != y->IsText()) return false;
    if (x->IsText() ? x->AsText()->Text() != y->AsText()->Text()
                    : !SameContent(*x->AsElement(), *y->AsElement())) {
      return false;
    }
  }
  return x == nullptr && y == nullptr;
}

// Every stanza must print to XML that parses back to the same content, and
// printing that again must give the same text.
class RoundTripHandler : public buzz::XmlStreamHandler {
 public:
  void OnStreamStart(const buzz::XmlElement& stream) override { (void)stream.Str(); }
  void OnStanza(std::unique_ptr<buzz::XmlElement> stanza) override {
    std::unique_ptr<buzz::XmlElement> again = buzz::XmlElement::ForStr(stanza->Str());
    Check(again != nullptr);
    Check(SameContent(*stanza, *again));
    const std::string printed = again->Str();
    std::unique_ptr<buzz::XmlElement> third = buzz::XmlElement::ForStr(printed);
    Check(third != nullptr && third->Str() == printed);
    Check(SameContent(buzz::XmlElement(*stanza), *stanza));
  }
  void OnStreamEnd() override {}
  void OnStreamError(const buzz::XmlStreamError&) override {}
};

// Tight limits: a few dozen bytes reach each of them.
buzz::XmlStreamLimits TightLimits() {
  buzz::XmlStreamLimits limits;
  limits.max_stanza_bytes = 200;
  limits.max_attribute_value_bytes = 24;
  limits.max_name_bytes = 12;
  limits.max_elements_per_stanza = 8;
  limits.max_depth = 6;
  limits.max_stream_declaration_bytes = 64;
  return limits;
}

// Checks each refusal against what the limits allow.
class LimitHandler : public RoundTripHandler {
 public:
  void OnStanza(std::unique_ptr<buzz::XmlElement> stanza) override {
    Check(Depth(*stanza) + 1 <= TightLimits().max_depth);
    RoundTripHandler::OnStanza(std::move(stanza));
  }
  void OnStreamError(const buzz::XmlStreamError& error) override {
    const bool limit = error.kind == buzz::XmlStreamErrorKind::kLimitExceeded ||
                       error.kind == buzz::XmlStreamErrorKind::kTooDeep;
    Check(limit == (error.limit != buzz::XmlStreamLimit::kNone));
    if (limit) Check(error.code == buzz::XmlStreamLimitCode(error.limit));
  }
  // A stanza dropped names the limit it passed.
  void OnStanzaRefused(const buzz::XmlStreamError& error) override {
    Check(error.limit != buzz::XmlStreamLimit::kNone);
    Check(error.code == buzz::XmlStreamLimitCode(error.limit));
  }

 private:
  static int Depth(const buzz::XmlElement& element) {
    int deepest = 0;
    for (const buzz::XmlElement* child = element.FirstElement(); child; child = child->NextElement()) {
      deepest = std::max(deepest, Depth(*child));
    }
    return deepest + 1;
  }
};

class NullOutput : public buzz::XmppOutputHandler {
 public:
  void WriteOutput(const char* bytes, size_t len) override {
    written += len;
    previous.swap(last);
    last.assign(bytes, len);
  }
  std::string previous;  // the write before the last one
  std::string last;
  void StartTls(const std::string&) override {}
  void CloseConnection() override {}
  size_t written = 0;
};

class OpenAtOnce : public buzz::XmppLoginHook {
 public:
  void OnStreamFeatures(buzz::XmppEngine* engine, const buzz::XmlElement&) override {
    engine->LoginSucceeded(buzz::Jid("me@localhost/fuzz"));
  }
  void OnElement(buzz::XmppEngine*, const buzz::XmlElement&) override {}
};

constexpr char kPrologue[] =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='f' version='1.0'><stream:features/>";

// Splits `data` into chunks whose sizes come from the input's first byte.
template <class Feed>
void FeedInChunks(const uint8_t* data, size_t size, Feed feed) {
  if (size == 0) return;
  const size_t step = 1 + data[0] % 64;
  for (size_t offset = 1; offset < size; offset += step) {
    feed(reinterpret_cast<const char*>(data) + offset, std::min(step, size - offset));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RoundTripHandler handler;
  std::unique_ptr<buzz::XmlStreamParser> parser = buzz::XmlStreamParser::Create(&handler);
  parser->Parse(kPrologue, sizeof(kPrologue) - 1);
  FeedInChunks(data, size, [&](const char* bytes, size_t len) { parser->Parse(bytes, len); });

  std::unique_ptr<buzz::XmlElement> whole = buzz::XmlElement::ForStr(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (whole) Check(buzz::XmlElement::ForStr(whole->Str()) != nullptr);

  NullOutput output;
  buzz::XmppEngine engine;
  engine.SetOutputHandler(&output);
  engine.SetLoginHook(std::make_unique<OpenAtOnce>());
  engine.Connect();
  engine.HandleInput(kPrologue, sizeof(kPrologue) - 1);
  FeedInChunks(data, size, [&](const char* bytes, size_t len) { engine.HandleInput(bytes, len); });

  // Tight limits, the input after the prologue and as the stream's start.
  for (bool after_prologue : {true, false}) {
    LimitHandler limited;
    auto tight = buzz::XmlStreamParser::Create(&limited, TightLimits());
    if (after_prologue) tight->Parse(kPrologue, sizeof(kPrologue) - 1);
    FeedInChunks(data, size, [&](const char* bytes, size_t len) { tight->Parse(bytes, len); });
  }
  NullOutput tight_output;
  buzz::XmppEngine tight_engine;
  tight_engine.SetOutputHandler(&tight_output);
  tight_engine.SetLoginHook(std::make_unique<OpenAtOnce>());
  tight_engine.SetStreamLimits(TightLimits());
  tight_engine.Connect();
  tight_engine.HandleInput(kPrologue, sizeof(kPrologue) - 1);
  FeedInChunks(data, size, [&](const char* bytes, size_t len) { tight_engine.HandleInput(bytes, len); });
  int subcode = 0;
  if (tight_engine.GetState() == buzz::XmppEngine::STATE_CLOSED &&
      tight_engine.GetError(&subcode) == buzz::XmppEngine::ERROR_XML && subcode > 1000) {
    Check(tight_output.previous.find("<policy-violation") != std::string::npos);
    Check(tight_output.last == "</stream:stream>");
  }
  return 0;
}
