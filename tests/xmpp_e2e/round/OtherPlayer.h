#pragma once
// Another player on the same XMPP server: a plain kit client logged in on
// the calling thread (the test's main thread), which sends one raw stanza and
// notes the type of the answer that comes back with the stanza's id.
//
// Main thread only: the client, its tasks and its socket live on the thread
// that made this object; Pump runs them for a while.

#include <chrono>
#include <string>

#include "XmppClientConnection.h"
#include "jingle/buzz/Constants.h"
#include "jingle/buzz/XmppClientSettings.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/buzz/XmppSocket.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/talk_base/PhysicalSocketServer.h"
#include "jingle/talk_base/Thread.h"

namespace rummy_test {

class OtherPlayer {
 public:
  OtherPlayer() { buzz::XmppClientConnection::Configure(pump_.client()); }

  // Logs in over STARTTLS (the test authority must already be trusted);
  // true once the session is open.
  bool LogIn(const std::string& user, const std::string& password, const std::string& domain,
             const std::string& serverHost, int port) {
    buzz::XmppClientSettings s;
    s.user = user;
    s.host = domain;
    s.pass = talk_base::CryptString(talk_base::InsecureCryptStringImpl(password));
    s.resource = "Rummy";
    s.useTls = true;
    s.server = talk_base::SocketAddress(serverHost, port);
    pump_.DoLogin(s, new buzz::XmppSocket(s), nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (state() != buzz::XmppEngine::STATE_OPEN && state() != buzz::XmppEngine::STATE_CLOSED &&
           std::chrono::steady_clock::now() < deadline) {
      Pump();
    }
    if (state() != buzz::XmppEngine::STATE_OPEN) return false;
    watcher_ = new AnswerWatcher(pump_.client(), &answer_type_);
    watcher_->Start();  // the runner owns it from here
    return true;
  }

  // Sends `stanza` as it is; the answer to `id` is noted by answerType().
  bool Send(const std::string& stanza, const std::string& id) {
    watcher_->id = id;
    return pump_.client()->SendRaw(stanza) == buzz::XMPP_RETURN_OK;
  }

  // The "type" of the answer with the watched id; empty until it came.
  const std::string& answerType() const { return answer_type_; }

  // Runs the client's socket and tasks for up to 5 ms.
  void Pump() { thread_.ProcessMessages(5); }

  void LogOut() {
    pump_.DoDisconnect();
    Pump();
  }

  buzz::XmppEngine::State state() { return pump_.client()->GetState(); }
  std::string jid() { return pump_.client()->jid().Str(); }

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

  std::string answer_type_;  // written by the watcher, which the pump deletes first
  talk_base::PhysicalSocketServer socket_server_;
  talk_base::AutoThread thread_{&socket_server_};
  buzz::XmppPump pump_;
  AnswerWatcher* watcher_ = nullptr;  // owned by the client's task runner
};

}  // namespace rummy_test
