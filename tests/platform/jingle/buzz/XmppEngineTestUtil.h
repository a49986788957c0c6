#ifndef TESTS_PLATFORM_JINGLE_BUZZ_XMPPENGINETESTUTIL_H_
#define TESTS_PLATFORM_JINGLE_BUZZ_XMPPENGINETESTUTIL_H_

#include <functional>
#include <string>
#include <vector>

#include "jingle/buzz/XmppEngine.h"

namespace buzz {
namespace testing {

// The stream element is left open on purpose, since stanzas follow inside it for the whole
// session.
inline constexpr char kServerHeader[] =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' "
    "id='abc' from='localhost' version='1.0'>";
inline constexpr char kFeatures[] =
    "<stream:features><bind xmlns='urn:ietf:params:xml:ns:xmpp-bind'/></stream:features>";
// Expected for a user at localhost with no language set, which is written as "*".
inline constexpr char kClientHeader[] =
    "<stream:stream to=\"localhost\" xml:lang=\"*\" version=\"1.0\" "
    "xmlns:stream=\"http://etherx.jabber.org/streams\" xmlns=\"jabber:client\">\r\n";

// Collects what the engine writes.
class FakeOutput : public XmppOutputHandler {
 public:
  void WriteOutput(const char* bytes, size_t len) override { written.append(bytes, len); }
  void StartTls(const std::string& domain) override { tls_domain = domain; }
  void CloseConnection() override { ++closes; }
  // Returns what was written since the last call.
  std::string Take() {
    // Swapping with an empty string hands out the text and clears the member in one step.
    std::string out;
    out.swap(written);
    return out;
  }

  std::string written;
  std::string tls_domain;
  // A count rather than a flag, so that a second close is noticed.
  int closes = 0;
};

class StateRecorder : public XmppSessionHandler {
 public:
  void OnStateChange(int state) override { states.push_back(state); }
  std::vector<int> states;
};

// A login hook run by functions; by default it succeeds on the first
// features with `bound`.
class ScriptedLoginHook : public XmppLoginHook {
 public:
  std::function<void(XmppEngine*, const XmlElement&)> on_features;
  std::function<void(XmppEngine*, const XmlElement&)> on_element;
  Jid bound{"me@localhost/Rummy"};

  void OnStreamFeatures(XmppEngine* engine, const XmlElement& features) override {
    if (on_features) {
      on_features(engine, features);
    } else {
      engine->LoginSucceeded(bound);
    }
  }
  void OnElement(XmppEngine* engine, const XmlElement& element) override {
    // Without a function the element is ignored.
    if (on_element) on_element(engine, element);
  }
};

}  // namespace testing
}  // namespace buzz

#endif  // TESTS_PLATFORM_JINGLE_BUZZ_XMPPENGINETESTUTIL_H_
