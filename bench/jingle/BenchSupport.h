#ifndef BENCH_JINGLE_BENCHSUPPORT_H_
#define BENCH_JINGLE_BENCHSUPPORT_H_

// What the jingle benchmarks share: a typical game push, an engine opened at
// once on a stream, a raw expat parser to compare with, a round-based timer
// that runs two contenders back to back, and a count of heap allocations.

#include <expat.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppEngine.h"

namespace bench {

// Heap allocations made by this program so far (operator new is replaced in
// BenchSupport.cpp).
long long AllocationCount();

// A results push of about 1 KB: an iq with a "query" of six players.
std::string MakePush();

inline constexpr char kPrologue[] =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='b' version='1.0'><stream:features/>";

class NullOutput : public buzz::XmppOutputHandler {
 public:
  void WriteOutput(const char*, size_t len) override { written += len; }
  void StartTls(const std::string&) override {}
  void CloseConnection() override {}
  size_t written = 0;
};

class OpenAtOnce : public buzz::XmppLoginHook {
 public:
  void OnStreamFeatures(buzz::XmppEngine* engine, const buzz::XmlElement&) override {
    engine->LoginSucceeded(buzz::Jid("me@localhost/Rummy"));
  }
  void OnElement(buzz::XmppEngine*, const buzz::XmlElement&) override {}
};

// Like a push task: takes iqs with its query and keeps the stanza, taking it
// from the engine when `take` (as XmppTask::QueueStanza does), else copying
// it (as a task that keeps a deep copy does).
class PushListener : public buzz::XmppStanzaHandler {
 public:
  PushListener(buzz::XmppEngine* engine, const std::string& ns, bool take);
  bool HandleStanza(const buzz::XmlElement* stanza) override;
  int taken = 0;

 private:
  buzz::XmppEngine* engine_;
  buzz::QName query_;
  bool take_;
  std::unique_ptr<buzz::XmlElement> kept_;
};

// An open engine with 40 listeners at HL_TYPE; the push's is registered last.
struct OpenEngine {
  explicit OpenEngine(bool take = true);
  void Feed(const std::string& bytes) { engine.HandleInput(bytes.data(), bytes.size()); }
  int taken() const { return listeners.back()->taken; }

  NullOutput output;
  buzz::XmppEngine engine;
  std::vector<std::unique_ptr<PushListener>> listeners;
};

// Raw expat in namespace mode over one long stream, counting elements and
// attributes and touching the text: the least a stanza parser must do.
class RawExpat {
 public:
  RawExpat();
  ~RawExpat();
  RawExpat(const RawExpat&) = delete;
  RawExpat& operator=(const RawExpat&) = delete;
  void Feed(const char* bytes, size_t len);
  void Feed(const std::string& bytes) { Feed(bytes.data(), bytes.size()); }
  long long elements = 0;

 private:
  XML_Parser parser_;
};

// Runs each contender `rounds` times, `reps` calls per round, alternating,
// and returns each one's best thread CPU time per call in nanoseconds.
std::vector<double> BestNanosPerCall(const std::vector<std::function<void()>>& contenders,
                                     int reps, int rounds);

// The same rounds, each contender's thread CPU time per call in every round:
// [round][contender], in nanoseconds.
std::vector<std::vector<double>> NanosPerCallByRound(
    const std::vector<std::function<void()>>& contenders, int reps, int rounds);

// The median over rounds of times[r][a] / times[r][b]: two contenders timed
// side by side in each round, so a busy spell of the machine slows both.
double MedianRatio(const std::vector<std::vector<double>>& times, size_t a, size_t b);

}  // namespace bench

#endif  // BENCH_JINGLE_BENCHSUPPORT_H_
