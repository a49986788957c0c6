/*
 * Gives the benchmarks their shared input, receivers and measurements. MakePush builds one stanza,
 * which can be fed to an OpenEngine, where listeners pick it up, or to a RawExpat, which only
 * parses and counts. Both take the same prologue in their constructors, so they are ready for
 * stanzas at once. Allocations are counted by replacing the global operator new, and times are
 * taken in rounds that are then reduced to a best time or a median ratio.
 */
#include "BenchSupport.h"

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

// The benchmarks run on one thread; a plain load and store keeps the count
// cheap (no locked instruction) without a data race in the language's sense.
std::atomic<long long> g_allocations{0};

}  // namespace

// Counting replacements of the global allocation functions; the sized and
// aligned forms fall back to these.
void* operator new(std::size_t size) {
  // Counted before malloc, so a failed request counts too; the array form forwards here and is
  // counted once.
  g_allocations.store(g_allocations.load(std::memory_order_relaxed) + 1,
                      std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

// A running total that is never reset: the cost of a piece of work is the difference of two
// readings.
long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

std::string MakePush() {
  std::string push =
      "<iq type='set' id='push1234' from='table1@game.localhost' to='me@localhost/Rummy'>"
      "<query xmlns='rummy:iq:broadcast:results'><table_jid>table1@game.localhost</table_jid>";
  // Player 3, for example, gets 300 points, cards 13 and 23 and 135.50 in money.
  for (int player = 1; player <= 6; ++player) {
    const std::string n = std::to_string(player);
    push += "<player playerid='p" + n + "'><reason>declared</reason><points>" + n +
            "0</points><house type='pure'><card>1" + n + "</card><card>2" + n +
            "</card></house><money>1" + n + "5.50</money></player>";
  }
  push += "</query></iq>";
  return push;
}

PushListener::PushListener(buzz::XmppEngine* engine, const std::string& ns, bool take)
    : engine_(engine), query_(ns, "query"), take_(take) {}

// False leaves the stanza to other handlers. With take_ set the listener asks the engine for the
// stanza itself, and copies it if it gets none; without take_ it always copies. kept_ holds only
// the latest one.
bool PushListener::HandleStanza(const buzz::XmlElement* stanza) {
  if (stanza->Name() != buzz::QN_IQ || !stanza->FirstNamed(query_)) return false;
  if (take_) kept_ = engine_->TakeStanza(stanza);
  if (!take_ || !kept_) kept_ = std::make_unique<buzz::XmlElement>(*stanza);
  ++taken;
  return true;
}

OpenEngine::OpenEngine(bool take) {
  engine.SetOutputHandler(&output);
  engine.SetLoginHook(std::make_unique<OpenAtOnce>());
  engine.Connect();
  // The minus one leaves out the literal's closing zero byte, which is not part of the stream.
  engine.HandleInput(kPrologue, sizeof(kPrologue) - 1);
  // These 39 wait for other namespaces, so they refuse the push from MakePush; only the listener
  // added after them accepts it.
  for (int i = 0; i < 39; ++i) {
    listeners.push_back(std::make_unique<PushListener>(
        &engine, "rummy:iq:broadcast:other" + std::to_string(i), take));
  }
  listeners.push_back(std::make_unique<PushListener>(&engine, "rummy:iq:broadcast:results", take));
  for (auto& listener : listeners) {
    engine.AddStanzaHandler(listener.get(), buzz::XmppEngine::HL_TYPE);
  }
}

RawExpat::RawExpat() : parser_(XML_ParserCreateNS("UTF-8", '\x01')) {
  XML_SetUserData(parser_, &elements);
  XML_SetElementHandler(
      parser_,
      [](void* count, const XML_Char*, const XML_Char** attributes) {
        long long& n = *static_cast<long long*>(count);
        ++n;
        // Attributes come as name and value pairs ended by a null, hence steps of two. An element
        // with one attribute and the text "hi" adds 1 + 1 + 2 = 4.
        for (const XML_Char** a = attributes; *a; a += 2) ++n;
      },
      [](void*, const XML_Char*) {});
  XML_SetCharacterDataHandler(parser_, [](void* count, const XML_Char*, int len) {
    *static_cast<long long*>(count) += len;
  });
  XML_Parse(parser_, kPrologue, sizeof(kPrologue) - 1, XML_FALSE);
}

RawExpat::~RawExpat() { XML_ParserFree(parser_); }

void RawExpat::Feed(const char* bytes, size_t len) {
  // XML_FALSE says more input follows, so the document stays open and Feed can be called again.
  XML_Parse(parser_, bytes, static_cast<int>(len), XML_FALSE);
}

namespace {

// This thread's CPU time: a machine shared with other builds preempts us,
// and wall time would count that.
double ThreadNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

}  // namespace

// Every contender runs once in each round, so a slow spell of the machine falls on all of them
// rather than on one. The result is indexed by round, then contender; reps must be above zero, as
// it divides.
std::vector<std::vector<double>> NanosPerCallByRound(
    const std::vector<std::function<void()>>& contenders, int reps, int rounds) {
  std::vector<std::vector<double>> times(static_cast<size_t>(rounds), std::vector<double>(contenders.size(), 0));
  for (auto& round : times) {
    for (size_t i = 0; i < contenders.size(); ++i) {
      const double start = ThreadNanos();
      for (int rep = 0; rep < reps; ++rep) contenders[i]();
      round[i] = (ThreadNanos() - start) / reps;
    }
  }
  return times;
}

std::vector<double> BestNanosPerCall(const std::vector<std::function<void()>>& contenders,
                                     int reps, int rounds) {
  std::vector<double> best(contenders.size(), 0);
  const auto times = NanosPerCallByRound(contenders, reps, rounds);
  for (size_t round = 0; round < times.size(); ++round) {
    for (size_t i = 0; i < contenders.size(); ++i) {
      // The first round replaces the initial zeros, which no later time could beat.
      if (round == 0 || times[round][i] < best[i]) best[i] = times[round][i];
    }
  }
  return best;
}

// Ratios are formed within a round, where conditions are alike, and the median ignores outliers:
// 0.9, 1.1 and 5.0 give 1.1. An even number of ratios gives the upper middle one. Rounds with no
// time for b are skipped, and 0 means none were left.
double MedianRatio(const std::vector<std::vector<double>>& times, size_t a, size_t b) {
  std::vector<double> ratios;
  for (const auto& round : times) {
    if (round[b] > 0) ratios.push_back(round[a] / round[b]);
  }
  if (ratios.empty()) return 0;
  const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
  std::nth_element(ratios.begin(), middle, ratios.end());
  return *middle;
}

}  // namespace bench
