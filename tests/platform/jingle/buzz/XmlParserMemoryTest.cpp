// What one hostile stanza within the stream limits costs in memory: names in
// long namespaces share their namespace's text, expat's memory is capped, and
// nothing of a stanza stays once it is handled. Measured as heap bytes in use
// (the sanitizer's count under ASan, glibc's otherwise), expat included.

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmlStreamParser.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of heap bytes in use (its allocator interface).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace buzz {
namespace {

size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

constexpr char kStream[] =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='h' version='1.0'>";

// Records the heap's high mark at each stanza (its tree is whole then) and
// each drop, above `base`.
class PeakRecorder : public XmlStreamHandler {
 public:
  void OnStreamStart(const XmlElement&) override {}
  void OnStanza(std::unique_ptr<XmlElement> stanza) override {
    Mark();
    ++stanzas;
    last_id = stanza->Attr(QN_ID);
  }
  void OnStreamEnd() override {}
  void OnStanzaRefused(const XmlStreamError&) override {
    Mark();
    ++refused;
  }
  void OnStreamError(const XmlStreamError&) override { ++errors; }
  void Mark() { peak = std::max(peak, HeapInUse() - std::min(HeapInUse(), base)); }

  size_t base = 0;
  size_t peak = 0;
  int stanzas = 0;
  int refused = 0;
  int errors = 0;
  std::string last_id;
};

std::string Each(int count, const std::function<std::string(int)>& make) {
  std::string out;
  for (int i = 0; i < count; ++i) out += make(i);
  return out;
}

std::string N(int i) { return std::to_string(i); }

TEST(XmlParserMemoryTest, AHostileStanzaWithinTheLimitsCostsLittleAndLeavesNothing) {
  const std::string ns64k(64000, 'n');
  struct Case {
    const char* name;
    std::string stanza;
  } cases[] = {
      {"a 233 KB chat of 20,000 distinct empty elements in one 64,000-byte namespace",
       "<message type='chat' xmlns='" + ns64k + "'><body>" +
           Each(20000, [](int i) { return "<e" + N(i) + "/>"; }) + "</body></message>"},
      {"seven 64 KiB prefixes and 45,000 distinct names in them",
       "<message" +
           Each(7, [](int k) { return " xmlns:p" + N(k) + "='" + std::string(65000, 'a' + k) + "'"; }) +
           ">" + Each(45000, [](int i) { return "<p" + N(i % 7) + ":e" + N(i) + "/>"; }) + "</message>"},
      {"a 105 KB stanza with 64 KiB of namespaces",
       "<message xmlns:p='" + std::string(65000, 'p') + "'>" +
           Each(4000, [](int i) { return "<p:x" + N(i) + "/>"; }) + "</message>"},
      {"75,000 prefixed attributes in a 64 KiB namespace",
       "<message xmlns:p='" + ns64k + "'" + Each(75000, [](int i) { return " p:a" + N(i) + "=''"; }) +
           "/>"},
      {"a 64 KiB default namespace nested 250 deep",
       "<message xmlns='" + ns64k + "'>" + Each(250, [](int) { return std::string("<a>"); }) +
           Each(250, [](int) { return std::string("</a>"); }) + "</message>"},
      {"40,000 namespace declarations",
       "<message" + Each(40000, [](int i) { return " xmlns:p" + N(i) + "='u" + N(i) + "'"; }) + "/>"},
      {"32,000 elements each declaring and using its own prefix",
       "<message>" + Each(32000, [](int i) { return "<p" + N(i) + ":a xmlns:p" + N(i) + "='u" + N(i) + "'/>"; }) +
           "</message>"},
      {"90,000 attributes", "<message" + Each(90000, [](int i) { return " a" + N(i) + "=''"; }) + "/>"},
  };
  constexpr size_t kMaxAboveStart = size_t{16} << 20;
  for (const Case& c : cases) {
    ASSERT_LE(c.stanza.size(), XmlStreamLimits().max_stanza_bytes) << c.name;
    for (size_t read : {size_t{4096}, size_t{65536}}) {
      SCOPED_TRACE(std::string(c.name) + (read == 4096 ? " in 4 KiB reads" : " in 64 KiB reads"));
      const std::string input = c.stanza + "<message id='next'/>";
      PeakRecorder recorder;
      const size_t names_before = QName::CountedBytes();
      {
        auto parser = XmlStreamParser::Create(&recorder);
        parser->Parse(kStream, sizeof(kStream) - 1);
        recorder.base = HeapInUse();
        for (size_t at = 0; at < input.size(); at += read) {
          parser->Parse(input.data() + at, std::min(read, input.size() - at));
        }
        EXPECT_EQ(recorder.errors, 0);
        EXPECT_EQ(recorder.last_id, "next");
        EXPECT_EQ(recorder.stanzas + recorder.refused, 2);
        EXPECT_LE(recorder.peak, kMaxAboveStart);
        // Once handled, what is kept is the parser's cache of short names.
        EXPECT_LE(QName::CountedBytes(), names_before + (size_t{128} << 10));
      }
      EXPECT_EQ(QName::CountedBytes(), names_before);
      RecordProperty(std::string("peak_kib ") + c.name, std::to_string(recorder.peak >> 10));
    }
  }
}

// expat's memory is capped: a stanza that needs more is dropped, the
// stream goes on; a lowered cap drops smaller ones.
TEST(XmlParserMemoryTest, AStanzaPastTheParserMemoryIsDropped) {
  XmlStreamLimits limits;
  limits.max_parser_bytes = size_t{1} << 20;
  PeakRecorder recorder;
  std::string refused_text;
  struct Handler : PeakRecorder {
    void OnStanzaRefused(const XmlStreamError& error) override {
      PeakRecorder::OnStanzaRefused(error);
      limit = error.limit;
    }
    XmlStreamLimit limit = XmlStreamLimit::kNone;
  } handler;
  auto parser = XmlStreamParser::Create(&handler, limits);
  const std::string input = std::string(kStream) + "<message xmlns:p='" + std::string(60000, 'p') + "'" +
                            Each(100, [](int i) { return " p:a" + N(i) + "=''"; }) +
                            "/><message id='next'/>";
  parser->Parse(input.data(), input.size());
  EXPECT_EQ(handler.refused, 1);
  EXPECT_EQ(handler.limit, XmlStreamLimit::kParserBytes);
  EXPECT_EQ(handler.last_id, "next");
  EXPECT_EQ(handler.errors, 0);
}

}  // namespace
}  // namespace buzz
