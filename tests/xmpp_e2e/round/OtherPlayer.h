#pragma once
// Another player on the same XMPP server: a kit-level login (LoginSession)
// on the calling thread (the test's main thread), which sends one raw stanza
// and notes the type of the answer that comes back with the stanza's id.
//
// Main thread only: the client, its tasks and its socket live on the thread
// that made this object; Pump runs them for a while.

#include <string>

#include "LoginSession.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppTask.h"

namespace rummy_test {

class OtherPlayer {
 public:
  // Logs in over STARTTLS (the test authority must already be trusted);
  // true once the session is open.
  bool LogIn(const XmppTestEnv& env, const std::string& user, const std::string& password) {
    if (session_.Run(LoginSession::Settings(env, user, password, env.host)) != buzz::XmppEngine::STATE_OPEN)
      return false;
    watcher_ = new AnswerWatcher(session_.client(), &answer_type_);
    watcher_->Start();  // the runner owns it from here
    return true;
  }

  // Sends `stanza` as it is; the answer to `id` is noted by answerType().
  bool Send(const std::string& stanza, const std::string& id) {
    watcher_->id = id;
    return session_.client()->SendRaw(stanza) == buzz::XMPP_RETURN_OK;
  }

  // The "type" of the answer with the watched id; empty until it came.
  const std::string& answerType() const { return answer_type_; }

  // Runs the client's socket and tasks for up to 5 ms.
  void Pump() { session_.Pump(); }

  void LogOut() { session_.Disconnect(); }

  buzz::XmppEngine::State state() { return session_.state(); }
  std::string jid() { return session_.client()->jid().Str(); }

 private:
  // Sees every stanza (peek level) and notes the answer to `id`.
  class AnswerWatcher : public buzz::XmppTask {
   public:
    AnswerWatcher(buzz::XmppTaskParentInterface* parent, std::string* type)
        : XmppTask(parent, buzz::XmppEngine::HL_PEEK), type_(type) {}
    bool HandleStanza(const buzz::XmlElement* stanza) override {
      if (!id.empty() && stanza->Name() == buzz::QN_IQ && stanza->Attr(buzz::QN_ID) == id) {
        *type_ = stanza->Attr(buzz::QN_TYPE);
      }
      return false;
    }
    int ProcessStart() override { return STATE_BLOCKED; }
    std::string id;

   private:
    std::string* type_;
  };

  std::string answer_type_;  // written by the watcher, which the session deletes first
  LoginSession session_;
  AnswerWatcher* watcher_ = nullptr;  // owned by the client's task runner
};

}  // namespace rummy_test
