// Stanza parse and dispatch throughput for a typical game push (an iq of
// about 1 KB with a "query" of a few dozen children), against raw expat
// parsing the same bytes and libstrophe building a stanza from them.
//
// BM_Ratios times every contender back to back, round after round, and
// reports as counters the medians over the rounds of (in the same round):
//   parse_vs_raw_expat     our stream parser's throughput over raw expat's
//   dispatch_vs_raw_expat  parse + dispatch to a listener that keeps the
//                          stanza (taken from the engine), over raw expat's
//   copying_vs_raw_expat   the same with a listener that deep-copies it
//   x_libstrophe_stream    how many times faster our stream parse is than
//                          libstrophe's xmpp_stanza_new_from_string
//   x_libstrophe_dispatch  the same for parse + dispatch to the listener
//   x_libstrophe_document  the same for XmlElement::ForStr, which like
//                          libstrophe's call makes a parser per stanza
//   allocs_parse, allocs_dispatch  heap allocations per push
// and, for reference, best_dispatch_vs_raw_expat (the best round of each)
// and the best rounds' times (ns_raw_expat, ns_parse, ns_dispatch).
// Built without libstrophe (RUMMY_BENCH_LIBSTROPHE unset), the x_libstrophe
// counters and BM_LibstropheFromString are left out.

#include <benchmark/benchmark.h>
#ifdef RUMMY_BENCH_LIBSTROPHE
#include <strophe.h>
#endif

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "jingle/buzz/XmlStreamParser.h"

namespace {

const std::string& Push() {
  static const std::string* const push = new std::string(bench::MakePush());
  return *push;
}

// Receives stanzas and frees them, counting.
class DropHandler : public buzz::XmlStreamHandler {
 public:
  void OnStreamStart(const buzz::XmlElement&) override {}
  void OnStanza(std::unique_ptr<buzz::XmlElement> stanza) override {
    benchmark::DoNotOptimize(stanza.get());
    ++stanzas;
  }
  void OnStreamEnd() override {}
  void OnStreamError(const buzz::XmlStreamError&) override { failed = true; }
  long long stanzas = 0;
  bool failed = false;
};

struct StreamParser {
  StreamParser() : parser(buzz::XmlStreamParser::Create(&handler)) {
    parser->Parse(bench::kPrologue, sizeof(bench::kPrologue) - 1);
  }
  void Feed(const std::string& bytes) { parser->Parse(bytes.data(), bytes.size()); }
  DropHandler handler;
  std::unique_ptr<buzz::XmlStreamParser> parser;
};

#ifdef RUMMY_BENCH_LIBSTROPHE
// libstrophe's public parser entry: one stanza from one string.
struct Strophe {
  Strophe() {
    xmpp_initialize();
    ctx = xmpp_ctx_new(nullptr, nullptr);
  }
  ~Strophe() {
    xmpp_ctx_free(ctx);
    xmpp_shutdown();
  }
  bool Parse(const std::string& bytes) {
    xmpp_stanza_t* stanza = xmpp_stanza_new_from_string(ctx, bytes.c_str());
    if (!stanza) return false;
    xmpp_stanza_release(stanza);
    return true;
  }
  xmpp_ctx_t* ctx = nullptr;
};
#endif

void SetPushBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Push().size()));
}

void BM_RawExpat(benchmark::State& state) {
  bench::RawExpat expat;
  for (auto _ : state) expat.Feed(Push());
  benchmark::DoNotOptimize(expat.elements);
  SetPushBytes(state);
}
BENCHMARK(BM_RawExpat);

void BM_StanzaParse(benchmark::State& state) {
  StreamParser parser;
  for (auto _ : state) parser.Feed(Push());
  if (parser.handler.failed || parser.handler.stanzas != static_cast<long long>(state.iterations()) + 1) {
    state.SkipWithError("the push was not parsed");
  }
  SetPushBytes(state);
}
BENCHMARK(BM_StanzaParse);

void BM_PushParseAndDispatch(benchmark::State& state) {
  bench::OpenEngine open;
  for (auto _ : state) open.Feed(Push());
  if (open.taken() != static_cast<int>(state.iterations())) {
    state.SkipWithError("the push was not dispatched to its listener");
  }
  SetPushBytes(state);
  state.counters["push_bytes"] = static_cast<double>(Push().size());
}
BENCHMARK(BM_PushParseAndDispatch);

#ifdef RUMMY_BENCH_LIBSTROPHE
void BM_LibstropheFromString(benchmark::State& state) {
  Strophe strophe;
  for (auto _ : state) {
    if (!strophe.Parse(Push())) {
      state.SkipWithError("libstrophe did not parse the push");
      break;
    }
  }
  SetPushBytes(state);
}
BENCHMARK(BM_LibstropheFromString);
#endif

void BM_DocumentForStr(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(buzz::XmlElement::ForStr(Push()));
  SetPushBytes(state);
}
BENCHMARK(BM_DocumentForStr);

// Heap allocations per push fed to `feed`.
template <class Feed>
double AllocationsPerPush(Feed feed) {
  constexpr int kPushes = 200;
  const long long before = bench::AllocationCount();
  for (int i = 0; i < kPushes; ++i) feed();
  return static_cast<double>(bench::AllocationCount() - before) / kPushes;
}

void BM_Ratios(benchmark::State& state) {
  const std::string& push = Push();
  bench::RawExpat expat;
  StreamParser parser;
  bench::OpenEngine taking(true);
  bench::OpenEngine copying(false);
  std::vector<std::function<void()>> contenders = {
      [&] { expat.Feed(push); }, [&] { parser.Feed(push); }, [&] { taking.Feed(push); },
      [&] { copying.Feed(push); }, [&] { benchmark::DoNotOptimize(buzz::XmlElement::ForStr(push)); }};
#ifdef RUMMY_BENCH_LIBSTROPHE
  Strophe strophe;
  contenders.push_back([&] { strophe.Parse(push); });
#endif
  // Every contender once per round, side by side; the ratios are medians
  // over the rounds of the two contenders' times in the same round, so a
  // busy spell of a shared machine slows both sides of each ratio alike.
  std::vector<std::vector<double>> rounds;
  for (auto _ : state) rounds = bench::NanosPerCallByRound(contenders, 200, 100);
  if (parser.handler.failed || taking.taken() == 0 || copying.taken() == 0) {
    state.SkipWithError("a contender did not parse the push");
    return;
  }
  enum { kRaw, kParse, kDispatch, kCopy, kDocument, kStrophe };
  state.counters["parse_vs_raw_expat"] = bench::MedianRatio(rounds, kRaw, kParse);
  state.counters["dispatch_vs_raw_expat"] = bench::MedianRatio(rounds, kRaw, kDispatch);
  state.counters["copying_vs_raw_expat"] = bench::MedianRatio(rounds, kRaw, kCopy);
#ifdef RUMMY_BENCH_LIBSTROPHE
  state.counters["x_libstrophe_stream"] = bench::MedianRatio(rounds, kStrophe, kParse);
  state.counters["x_libstrophe_dispatch"] = bench::MedianRatio(rounds, kStrophe, kDispatch);
  state.counters["x_libstrophe_document"] = bench::MedianRatio(rounds, kStrophe, kDocument);
#endif
  // The best round of each contender, for reference.
  std::vector<double> best = rounds.front();
  for (const auto& round : rounds) {
    for (size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], round[i]);
  }
  state.counters["best_dispatch_vs_raw_expat"] = best[kRaw] / best[kDispatch];
  const double raw = best[kRaw], ours = best[kParse], dispatch = best[kDispatch];
  state.counters["allocs_parse"] = AllocationsPerPush([&] { parser.Feed(push); });
  state.counters["allocs_dispatch"] = AllocationsPerPush([&] { taking.Feed(push); });
  state.counters["allocs_copying"] = AllocationsPerPush([&] { copying.Feed(push); });
  state.counters["allocs_raw_expat"] = AllocationsPerPush([&] { expat.Feed(push); });
  state.counters["ns_raw_expat"] = raw;
  state.counters["ns_dispatch"] = dispatch;
  state.counters["ns_parse"] = ours;
}
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
