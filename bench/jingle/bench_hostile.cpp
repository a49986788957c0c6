// What hostile input costs the XMPP thread.
//
// BM_AttributeScaling parses one element with 10,000 and with 100,000
// attributes (or namespace declarations), as they arrive in 4 KiB reads,
// with the limits lifted so both are accepted; the counter
// "ratio_100k_to_10k" is about 10 when the work is linear. expat alone on the
// same bytes ("expat_ratio_100k_to_10k") is not quite linear here (its name
// tables outgrow the caches); "ours_over_expat_100k" is what building the
// element adds to it.
//
// BM_LargeToken feeds one large token (a 10 MiB attribute value, a 4 MiB
// element name, a 10 MiB attribute in the stream header) in 4 KiB reads and
// at once. With the limits lifted, "reads_vs_once" is the cost of the small
// reads over one read (about 1 when the parse stays linear); with the default
// limits, "refused_ms" is what the whole input costs before and after it is
// refused.
//
// BM_DistinctNames measures the memory kept after a stream of stanzas full
// of names never seen before (expat keeps each name for its parser's life;
// the stream parser changes parsers after many).
//
// BM_RefreshAfterLargeHeader opens the stream with a stream header of about
// 1 MB (a thousand attributes of 1,000 bytes), then sends 200 stanzas that
// each make the parser change expat parsers: a stanza nested past the depth
// limit (dropped, the rest skipped, a fresh parser), or one of 10,001 new
// attribute names. "ms_per_stanza" stays that of the stanza itself: a new
// parser is given the header's namespace declarations, not the header.
//
// BM_HostileStanzaMemory parses one hostile stanza within the stream limits
// (names in 64,000-byte namespaces) and reports the heap in use above the
// start while it is handled ("peak_mib", expat included), what is left once
// it is handled ("after_mib") and whether it was taken or dropped.
//
// BM_DropsAfterHeader drops 10,000 stanzas (each nested past the depth
// limit) after stream headers of different kinds: "ms_10k_drops" stays that
// of a plain header, since a fresh parser is given at most 512 bytes of the
// header's declarations; a header declaring more is refused when the
// stream opens ("stream_refused").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "jingle/buzz/XmlStreamParser.h"

namespace {

constexpr size_t kRead = 4096;

class CountingHandler : public buzz::XmlStreamHandler {
 public:
  void OnStreamStart(const buzz::XmlElement&) override { ++starts; }
  void OnStanza(std::unique_ptr<buzz::XmlElement> stanza) override {
    benchmark::DoNotOptimize(stanza.get());
    ++stanzas;
  }
  void OnStreamEnd() override {}
  void OnStreamError(const buzz::XmlStreamError&) override { ++errors; }
  int starts = 0;
  int stanzas = 0;
  int errors = 0;
};

// Limits high enough for every input here.
buzz::XmlStreamLimits Lifted() {
  buzz::XmlStreamLimits limits;
  limits.max_stanza_bytes = size_t{64} << 20;
  limits.max_attribute_value_bytes = size_t{64} << 20;
  limits.max_name_bytes = size_t{64} << 20;
  return limits;
}

// Parses `input` in reads of `read` bytes; returns the handler's counts.
CountingHandler ParseInReads(const std::string& input, size_t read, bool lifted) {
  CountingHandler handler;
  auto parser = buzz::XmlStreamParser::Create(&handler, lifted ? Lifted() : buzz::XmlStreamLimits());
  for (size_t at = 0; at < input.size(); at += read) {
    parser->Parse(input.data() + at, std::min(read, input.size() - at));
  }
  return handler;
}

const char kStream[] =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='h' version='1.0'>";

std::string ElementWithAttributes(int count, bool declarations) {
  std::string input = kStream;
  input += "<message";
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    input += declarations ? " xmlns:p" + n + "='urn:x:" + n + "'" : " a" + n + "='v" + n + "'";
  }
  input += "/>";
  return input;
}

double SecondsToParse(const std::string& input, size_t read, bool lifted, int expect_stanzas) {
  const double nanos = bench::BestNanosPerCall(
      {[&] {
        CountingHandler handler = ParseInReads(input, read, lifted);
        if (handler.stanzas != expect_stanzas) std::abort();
      }},
      1, 3)[0];
  return nanos / 1e9;
}

// Seconds for expat alone to parse `input` in reads of `read` bytes.
double SecondsForExpat(const std::string& input, size_t read) {
  return bench::BestNanosPerCall(
             {[&] {
               bench::RawExpat expat;
               for (size_t at = 0; at < input.size(); at += read) {
                 expat.Feed(input.data() + at, std::min(read, input.size() - at));
               }
             }},
             1, 3)[0] /
         1e9;
}

void BM_AttributeScaling(benchmark::State& state) {
  const bool declarations = state.range(0) != 0;
  // The raw parser reads the stream header from its own prologue.
  const std::string small = ElementWithAttributes(10000, declarations);
  const std::string large = ElementWithAttributes(100000, declarations);
  const std::string small_body = small.substr(sizeof(kStream) - 1);
  const std::string large_body = large.substr(sizeof(kStream) - 1);
  double small_s = 0, large_s = 0, expat_small_s = 0, expat_large_s = 0;
  for (auto _ : state) {
    small_s = SecondsToParse(small, kRead, true, 1);
    large_s = SecondsToParse(large, kRead, true, 1);
    // expat alone gets each element at once: in small reads it would scan
    // the unfinished tag again on every read.
    expat_small_s = SecondsForExpat(small_body, small_body.size());
    expat_large_s = SecondsForExpat(large_body, large_body.size());
  }
  state.SetLabel(declarations ? "namespace declarations" : "attributes");
  state.counters["ms_10k"] = small_s * 1e3;
  state.counters["ms_100k"] = large_s * 1e3;
  state.counters["ratio_100k_to_10k"] = large_s / small_s;
  state.counters["expat_ratio_100k_to_10k"] = expat_large_s / expat_small_s;
  state.counters["ours_over_expat_100k"] = large_s / expat_large_s;
}
BENCHMARK(BM_AttributeScaling)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string LargeToken(int kind) {
  switch (kind) {
    case 0:  // a 10 MiB attribute value in a stanza
      return std::string(kStream) + "<message a='" + std::string(size_t{10} << 20, 'x') + "'/>";
    case 1:  // a 4 MiB element name
      return std::string(kStream) + "<m" + std::string(size_t{4} << 20, 'x') + "/>";
    default:  // a 10 MiB attribute in the stream header
      return "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
             "id='h' version='1.0' a='" +
             std::string(size_t{10} << 20, 'x') + "'><message/>";
  }
}

void BM_LargeToken(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string input = LargeToken(kind);
  const char* labels[] = {"10 MiB attribute value", "4 MiB element name",
                          "10 MiB stream header attribute"};
  double reads_s = 0, once_s = 0, refused_s = 0;
  for (auto _ : state) {
    reads_s = SecondsToParse(input, kRead, true, 1);
    once_s = SecondsToParse(input, input.size(), true, 1);
    refused_s = SecondsToParse(input, kRead, false, 0);
  }
  state.SetLabel(labels[kind]);
  state.counters["ms_4k_reads"] = reads_s * 1e3;
  state.counters["ms_at_once"] = once_s * 1e3;
  state.counters["reads_vs_once"] = reads_s / once_s;
  state.counters["refused_ms"] = refused_s * 1e3;
}
BENCHMARK(BM_LargeToken)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident memory of this process, in KiB (Linux).
long ResidentKib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// One stream of 40 stanzas, each with 20,000 attribute names (or prefixes)
// never seen before: "rss_growth_mib" is what the process keeps afterwards.
void BM_DistinctNames(benchmark::State& state) {
  const bool declarations = state.range(0) != 0;
  long growth = 0;
  for (auto _ : state) {
    CountingHandler handler;
    auto parser = buzz::XmlStreamParser::Create(&handler);
    parser->Parse(kStream, sizeof(kStream) - 1);
    const long before = ResidentKib();
    for (int stanza = 0, name = 0; stanza < 40; ++stanza) {
      std::string input = "<message";
      for (int i = 0; i < 20000; ++i, ++name) {
        const std::string n = std::to_string(name);
        input += declarations ? " xmlns:p" + n + "='u'" : " a" + n + "='1'";
      }
      input += "/>";
      for (size_t at = 0; at < input.size(); at += kRead) {
        parser->Parse(input.data() + at, std::min(kRead, input.size() - at));
      }
    }
    growth = ResidentKib() - before;
    if (handler.stanzas != 40) state.SkipWithError("the stanzas were not parsed");
  }
  state.SetLabel(declarations ? "new prefixes" : "new attribute names");
  state.counters["rss_growth_mib"] = static_cast<double>(growth) / 1024;
}
BENCHMARK(BM_DistinctNames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RefreshAfterLargeHeader(benchmark::State& state) {
  const bool by_names = state.range(0) == 1;
  std::string header =
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='h' version='1.0'";
  for (int i = 0; i < 1000; ++i) header += " a" + std::to_string(i) + "='" + std::string(1000, 'h') + "'";
  header += ">";
  std::string stanzas;
  for (int stanza = 0, name = 0; stanza < 200; ++stanza) {
    if (by_names) {
      stanzas += "<message";
      for (int i = 0; i < 10001; ++i, ++name) stanzas += " n" + std::to_string(name) + "='1'";
      stanzas += "/>";
    } else {
      stanzas += "<message>";
      for (int i = 0; i < 300; ++i) stanzas += "<a>";
      for (int i = 0; i < 300; ++i) stanzas += "</a>";
      stanzas += "</message>";
    }
  }
  stanzas += "<message id='last'/>";
  double seconds = 0;
  int taken = 0;
  for (auto _ : state) {
    CountingHandler handler;
    auto parser = buzz::XmlStreamParser::Create(&handler);
    parser->Parse(header.data(), header.size());
    const auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < stanzas.size(); at += kRead) {
      parser->Parse(stanzas.data() + at, std::min(kRead, stanzas.size() - at));
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    taken = handler.stanzas;
    if (handler.errors != 0 || handler.starts != 1) state.SkipWithError("the stream failed");
  }
  state.SetLabel(by_names ? "a new parser after many names" : "a dropped stanza");
  state.counters["stanzas_taken"] = taken;
  state.counters["ms_per_stanza"] = seconds * 1e3 / 200;
}
BENCHMARK(BM_RefreshAfterLargeHeader)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes in use (glibc), expat's included.
double HeapMib() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

std::string Each(int count, const std::function<std::string(int)>& make) {
  std::string out;
  for (int i = 0; i < count; ++i) out += make(i);
  return out;
}

std::string HostileStanza(int kind) {
  const std::string ns(64000, 'n');
  switch (kind) {
    case 0:  // another player's 233 KB chat: 20,000 distinct empty elements in one namespace
      return "<message type='chat' xmlns='" + ns + "'><body>" +
             Each(20000, [](int i) { return "<e" + std::to_string(i) + "/>"; }) + "</body></message>";
    case 1:  // a 514 KB stanza: seven 64 KiB prefixes and distinct names in them
      return "<message" +
             Each(7, [](int k) { return " xmlns:p" + std::to_string(k) + "='" + std::string(64000, 'a' + k) + "'"; }) +
             ">" + Each(6500, [](int i) { return "<p" + std::to_string(i % 7) + ":e" + std::to_string(i) + "/>"; }) +
             "</message>";
    default:  // a 105 KB stanza with 64 KiB of namespaces and prefixed attributes
      return "<message xmlns:p='" + ns + "'>" +
             Each(4000, [](int i) { return "<x p:a" + std::to_string(i) + "=''/>"; }) + "</message>";
  }
}

class PeakHandler : public CountingHandler {
 public:
  void OnStanza(std::unique_ptr<buzz::XmlElement> stanza) override {
    peak = std::max(peak, HeapMib());
    CountingHandler::OnStanza(std::move(stanza));
  }
  void OnStanzaRefused(const buzz::XmlStreamError&) override {
    peak = std::max(peak, HeapMib());
    ++refused;
  }
  double peak = 0;
  int refused = 0;
};

void BM_HostileStanzaMemory(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string input = HostileStanza(kind);
  double peak = 0, after = 0;
  int taken = 0, refused = 0;
  for (auto _ : state) {
    PeakHandler handler;
    auto parser = buzz::XmlStreamParser::Create(&handler);
    parser->Parse(kStream, sizeof(kStream) - 1);
    const double start = HeapMib();
    handler.peak = start;
    for (size_t at = 0; at < input.size(); at += kRead) {
      parser->Parse(input.data() + at, std::min(kRead, input.size() - at));
    }
    peak = handler.peak - start;
    after = HeapMib() - start;
    taken = handler.stanzas;
    refused = handler.refused;
  }
  const char* labels[] = {"233 KB chat, 20,000 names in a 64,000-byte namespace",
                          "514 KB stanza, seven 64 KiB prefixes", "105 KB stanza, 64 KiB of namespaces"};
  state.SetLabel(labels[kind]);
  state.counters["stanza_kb"] = static_cast<double>(input.size()) / 1000;
  state.counters["peak_mib"] = peak;
  state.counters["after_mib"] = after;
  state.counters["taken"] = taken;
  state.counters["dropped"] = refused;
}
BENCHMARK(BM_HostileStanzaMemory)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string HeaderOfKind(int kind) {
  std::string header =
      "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
      "id='h' version='1.0'";
  const size_t target = kind == 2 ? 500 : 60000;
  for (int i = 0; kind != 0 && header.size() < target; ++i) {
    const std::string n = std::to_string(i);
    header += kind == 1 ? " a" + n + "='v'" : " xmlns:p" + n + "='urn:" + n + "'";
  }
  return header + ">";
}

void BM_DropsAfterHeader(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string header = HeaderOfKind(kind);
  const std::string drop = "<message>" + Each(300, [](int) { return std::string("<a>"); }) +
                           Each(300, [](int) { return std::string("</a>"); }) + "</message>";
  std::string drops;
  for (int i = 0; i < 10000; ++i) drops += drop;
  double seconds = 0;
  int refused = 0, errors = 0;
  for (auto _ : state) {
    PeakHandler handler;
    auto parser = buzz::XmlStreamParser::Create(&handler);
    parser->Parse(header.data(), header.size());
    const auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < drops.size() && !parser->failed(); at += kRead) {
      parser->Parse(drops.data() + at, std::min(kRead, drops.size() - at));
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    refused = handler.refused;
    errors = handler.errors;
  }
  const char* labels[] = {"plain header", "60,000-byte header of attributes",
                          "header with 500 bytes of declarations (about the most allowed)",
                          "header with 60,000 bytes of declarations"};
  state.SetLabel(labels[kind]);
  state.counters["header_bytes"] = static_cast<double>(header.size());
  state.counters["stream_refused"] = errors;
  state.counters["drops"] = refused;
  state.counters["ms_10k_drops"] = seconds * 1e3;
}
BENCHMARK(BM_DropsAfterHeader)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
