#pragma once
// One of our clients, logged in through the session object (CMainApp and its
// CJabber) over TLS with the set-up's test authority, with a recording push
// listener registered with CMainApp::SetPushListener (the game's own push
// listener tasks deliver to it), and a way to run one request task and wait
// for its callback.
//
// Main thread: build, log in, start requests and tick here. Only one exists
// per process (there is one CJabber per process); the invited friend runs as
// a second process. The client makes no push listener tasks of its own: the
// session object makes the game's for every session on the XMPP thread, and
// their records reach pushes() on the main thread while TickUntil() runs the
// engine loop.

#include <functional>
#include <memory>
#include <string>

#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/session/CMainAppListener.h"
#include "EngineSandbox.h"
#include "MainThread.h"
#include "RecordingPushListener.h"
#include "XmppTestEnv.h"

namespace lobby_e2e {

// What a request task's callback handed over (main thread only).
template <typename T>
struct Reply {
  std::string id;  // the request's iq id
  bool done = false;
  bool ok = false;
  std::unique_ptr<T> record;
};

class LobbyClient : public CMainAppListener {
 public:
  // Points the engine's stores at `folder` (fresh, the caller's) and trusts
  // only the set-up's authority.
  LobbyClient(const rummy_test::XmppTestEnv& server, const std::string& folder);
  ~LobbyClient() override;

  // Logs in with the Facebook account "fb_<id>"; true once the session is open.
  bool LogIn(const std::string& facebookId, const std::string& token);
  // Closes the session and waits until it is closed.
  void LogOut();

  // Runs the engine loop until `done` or `seconds` of wall time have passed.
  bool TickUntil(const std::function<bool()>& done, int seconds = 20) {
    return rummy_test::TickUntil(done, seconds);
  }

  // Creates a request task on the XMPP thread, lets `send` build its iq and
  // starts it; the reply lands in the returned record.
  template <typename Task, typename T>
  std::shared_ptr<Reply<T>> StartRequest(std::function<void(Task&)> send) {
    auto reply = std::make_shared<Reply<T>>();
    jabber()->StartNotifierTask([reply, send] {
      auto* task = new Task();
      send(*task);
      reply->id = task->packet_id();  // read on the main thread only after the callback ran
      task->callback = [reply](bool ok, T* record) {
        reply->ok = ok;
        reply->record.reset(record);
        reply->done = true;
      };
      task->Start();  // the task runner owns it from here
    });
    return reply;
  }
  // StartRequest, then ticks until its callback ran; null when it did not.
  template <typename Task, typename T>
  std::shared_ptr<Reply<T>> Request(std::function<void(Task&)> send) {
    auto reply = StartRequest<Task, T>(std::move(send));
    return TickUntil([&] { return reply->done; }) ? reply : nullptr;
  }

  // What the game's push callbacks handed over, by handler (main thread).
  const rummy_test::RecordingPushListener& pushes() const { return pushes_; }
  CJabber* jabber() const { return app_->GetJabber(); }
  // The session's own full address ("fb_3101@rummy.test/Rummy").
  std::string MyJid() const;
  // The game service's address, where requests outside a table go.
  const std::string& service() const { return server_.service_domain; }
  // A line on the session's state for failure messages.
  std::string Trace() const;

  // CMainAppListener
  void OnLoggedIn() override { ++loggedIn_; }
  void OnLoggedOut(int error, int subcode, bool actualLogout, bool noServerLeft) override;

 private:
  rummy_test::XmppTestEnv server_;
  rummy_test::EngineSandbox sandbox_;  // the caller's folder; closed after the session
  rummy_test::RecordingPushListener pushes_;  // registered with app_, which goes first
  std::unique_ptr<CMainApp> app_;
  int loggedIn_ = 0;
  int loggedOut_ = 0;
  int lastError_ = -1;
};

}  // namespace lobby_e2e
