// Stanza parse and dispatch throughput for a typical game push (an iq of
// about 1 KB with a "query" of a few dozen children), against raw expat
// parsing of the same bytes. BM_PushParseAndDispatch reports the ratio as
// the counter "x_raw_expat" (our time per push over expat's).

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppEngine.h"

namespace {

std::string MakePush() {
  std::string push =
      "<iq type='set' id='push1234' from='table1@game.localhost' to='me@localhost/Rummy'>"
      "<query xmlns='rummy:iq:broadcast:results'><table_jid>table1@game.localhost</table_jid>";
  for (int player = 1; player <= 6; ++player) {
    const std::string n = std::to_string(player);
    push += "<player playerid='p" + n + "'><reason>declared</reason><points>" + n +
            "0</points><house type='pure'><card>1" + n + "</card><card>2" + n +
            "</card></house><money>1" + n + "5.50</money></player>";
  }
  push += "</query></iq>";
  return push;
}

const std::string& Push() {
  static const std::string* const push = new std::string(MakePush());
  return *push;
}

constexpr char kPrologue[] =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='b' version='1.0'><stream:features/>";

class NullOutput : public buzz::XmppOutputHandler {
 public:
  void WriteOutput(const char*, size_t) override {}
  void StartTls(const std::string&) override {}
  void CloseConnection() override {}
};

class OpenAtOnce : public buzz::XmppLoginHook {
 public:
  void OnStreamFeatures(buzz::XmppEngine* engine, const buzz::XmlElement&) override {
    engine->LoginSucceeded(buzz::Jid("me@localhost/Rummy"));
  }
  void OnElement(buzz::XmppEngine*, const buzz::XmlElement&) override {}
};

// Like a push task: takes iqs with its query and keeps a copy.
class PushListener : public buzz::XmppStanzaHandler {
 public:
  explicit PushListener(const std::string& ns) : query_(ns, "query") {}
  bool HandleStanza(const buzz::XmlElement* stanza) override {
    if (stanza->Name() != buzz::QN_IQ || !stanza->FirstNamed(query_)) return false;
    kept_ = std::make_unique<buzz::XmlElement>(*stanza);
    ++taken;
    return true;
  }
  int taken = 0;

 private:
  buzz::QName query_;
  std::unique_ptr<buzz::XmlElement> kept_;
};

// An open engine with 40 listeners; the push's is registered last.
struct OpenEngine {
  OpenEngine() {
    engine.SetOutputHandler(&output);
    engine.SetLoginHook(std::make_unique<OpenAtOnce>());
    engine.Connect();
    engine.HandleInput(kPrologue, sizeof(kPrologue) - 1);
    for (int i = 0; i < 39; ++i) {
      listeners.push_back(std::make_unique<PushListener>("rummy:iq:broadcast:other" +
                                                         std::to_string(i)));
    }
    listeners.push_back(std::make_unique<PushListener>("rummy:iq:broadcast:results"));
    for (auto& listener : listeners) {
      engine.AddStanzaHandler(listener.get(), buzz::XmppEngine::HL_TYPE);
    }
  }
  NullOutput output;
  buzz::XmppEngine engine;
  std::vector<std::unique_ptr<PushListener>> listeners;
};

// Raw expat in namespace mode over one long stream, counting elements.
struct RawExpat {
  RawExpat() : parser(XML_ParserCreateNS("UTF-8", '\x01')) {
    XML_SetUserData(parser, &elements);
    XML_SetElementHandler(
        parser, [](void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); },
        [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    XML_Parse(parser, kPrologue, sizeof(kPrologue) - 1, XML_FALSE);
  }
  ~RawExpat() { XML_ParserFree(parser); }
  void Feed(const std::string& bytes) {
    XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_FALSE);
  }
  XML_Parser parser;
  int elements = 0;
};

double NanosPerPush(const std::function<void()>& run, int pushes) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < pushes; ++i) run();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::chrono::duration<double, std::nano>(elapsed).count() / pushes;
}

void BM_RawExpat(benchmark::State& state) {
  RawExpat expat;
  const std::string& push = Push();
  for (auto _ : state) expat.Feed(push);
  benchmark::DoNotOptimize(expat.elements);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * push.size()));
}
BENCHMARK(BM_RawExpat);

void BM_PushParseAndDispatch(benchmark::State& state) {
  OpenEngine open;
  const std::string& push = Push();
  for (auto _ : state) open.engine.HandleInput(push.data(), push.size());
  if (open.listeners.back()->taken != static_cast<int>(state.iterations())) {
    state.SkipWithError("the push was not dispatched to its listener");
    return;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * push.size()));
  state.counters["push_bytes"] = static_cast<double>(push.size());

  // The same number of pushes through both, timed back to back.
  constexpr int kPushes = 2000;
  RawExpat expat;
  OpenEngine other;
  double raw = NanosPerPush([&] { expat.Feed(push); }, kPushes);
  double ours = NanosPerPush([&] { other.engine.HandleInput(push.data(), push.size()); }, kPushes);
  state.counters["x_raw_expat"] = raw > 0 ? ours / raw : 0;
}
BENCHMARK(BM_PushParseAndDispatch);

}  // namespace
