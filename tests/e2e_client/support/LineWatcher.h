#pragma once
// The chat lines another player's client receives, as {from, body}: a task
// that peeks at every message stanza and lets it pass on. Started on that
// client (its runner owns it), on the test's thread.

#include <string>
#include <utility>
#include <vector>

#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"

namespace e2e_client {

class LineWatcher : public buzz::XmppTask {
 public:
  LineWatcher(buzz::XmppTaskParentInterface* parent, std::vector<std::pair<std::string, std::string>>* lines)
      : XmppTask(parent, buzz::XmppEngine::HL_PEEK), lines_(lines) {}
  bool HandleStanza(const buzz::XmlElement* stanza) override {
    if (stanza->Name() != buzz::QN_MESSAGE) return false;
    if (const buzz::XmlElement* body = stanza->FirstNamed(buzz::QN_BODY)) {
      lines_->push_back({stanza->Attr(buzz::QN_FROM), body->BodyText()});
    }
    return false;
  }
  int ProcessStart() override { return STATE_BLOCKED; }

 private:
  std::vector<std::pair<std::string, std::string>>* lines_;
};

}  // namespace e2e_client
