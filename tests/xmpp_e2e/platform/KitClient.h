#pragma once
// A kit-level logged-in client for the end-to-end tests: one buzz::XmppPump
// with the game's login (STARTTLS checked against the test authority, SASL
// PLAIN with device fields) on a talk_base::Thread of its own, so several of
// them can run beside the process's one CJabber.
//
// Threads: the pump, its client and every task created through Run() live on
// the client's own thread; Run() blocks the caller until the function ran
// there. What arrives is kept in Received(), a copy of every stanza's text
// (guarded); WaitFor() blocks the caller until a condition over it holds.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "xmpp/tasks/platform/PresenceOutTask.h"
#include "RecordingSocket.h"
#include "xmpp/login/XmppClientConnection.h"
#include "jingle/buzz/Status.h"
#include "jingle/buzz/XmppPump.h"
#include "jingle/buzz/XmppTask.h"
#include "jingle/talk_base/Thread.h"

namespace rummy_test {

class KitClient : public sigslot::has_slots<> {
 public:
  KitClient() {
    thread_.SetName("kit-client");
    thread_.Start();
  }
  ~KitClient() {
    thread_.Invoke([this] {
      if (pump_ && state_ == buzz::XmppEngine::STATE_OPEN) pump_->DoDisconnect();
      peek_ = nullptr;
      pump_.reset();  // deletes the client and every task on their thread
    });
    thread_.Stop();
  }
  KitClient(const KitClient&) = delete;
  KitClient& operator=(const KitClient&) = delete;

  // Logs in and waits until the session is open or closed (20 s at most).
  bool LogIn(const buzz::XmppClientSettings& settings) {
    thread_.Invoke([this, settings] {
      pump_ = std::make_unique<buzz::XmppPump>();
      buzz::XmppClientConnection::Configure(pump_->client());
      pump_->client()->SignalStateChange.connect(this, &KitClient::OnState);
      peek_ = new Peek(pump_->client(), this);
      peek_->Start();
      RecordingSocket::Taps taps;
      taps.onWrite = [this](const char* data, size_t len) { return OnWrite(data, len); };
      pump_->DoLogin(settings, new RecordingSocket(settings, std::move(taps)), nullptr);
    });
    bool open = false;
    WaitFor([this, &open] {
      open = state_ == buzz::XmppEngine::STATE_OPEN;
      return open || state_ == buzz::XmppEngine::STATE_CLOSED;
    });
    return open;
  }

  // Runs `f` on the client's thread and returns its result.
  template <class F>
  auto Run(F&& f) -> decltype(f()) {
    return thread_.Invoke(std::forward<F>(f));
  }
  // The kit client; use it only inside Run().
  buzz::XmppClient* client() { return pump_ ? pump_->client() : nullptr; }
  // Wakes the tasks whose time-out has passed (the kit's runner does not
  // poll by itself). Inside Run() only.
  void PollTasks() {
    if (pump_) pump_->PollTasks();
  }

  // Waits (20 s at most) until `done` holds; `done` runs with the lock held.
  bool WaitFor(const std::function<bool()>& done) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), done);
  }
  // Waits for one received stanza holding every one of `parts`.
  bool WaitForStanza(const std::vector<std::string>& parts) {
    return WaitFor([this, &parts] {
      for (const std::string& text : received_) {
        bool all = true;
        for (const std::string& part : parts) all = all && text.find(part) != std::string::npos;
        if (all) return true;
      }
      return false;
    });
  }
  // Waits for a note containing `part`.
  bool WaitForNote(const std::string& part) {
    return WaitFor([this, &part] {
      for (const std::string& note : notes_) {
        if (note.find(part) != std::string::npos) return true;
      }
      return false;
    });
  }
  // Sends available presence ("Available") and waits until the server
  // echoed it back: from then on it routes messages to the bare address here.
  bool GoAvailable() {
    const std::string me = Run([this] {
      auto* task = new buzz::PresenceOutTask(client());
      buzz::Status status;
      status.set_available(true);
      status.set_show(buzz::Status::SHOW_ONLINE);
      status.set_status("Available");
      task->Send(status);
      task->Start();
      return client()->jid().Str();
    });
    return WaitForStanza({"<presence", "from=\"" + me + "\""});
  }

  // Records a note from a slot (any thread) and wakes the waiters.
  void Note(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    notes_.push_back(text);
    changed_.notify_all();
  }
  // Guarded copies (call without holding the lock, or read the members
  // directly inside a WaitFor condition).
  std::vector<std::string> Received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  std::vector<std::string> Notes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return notes_;
  }
  // Inside a WaitFor condition only (the lock is held there).
  const std::vector<std::string>& received_locked() const { return received_; }
  const std::vector<std::string>& notes_locked() const { return notes_; }

  // While set, the stream text the client writes that contains `text` is
  // dropped before it reaches the socket (a request the server never sees).
  void DropWritesContaining(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    drop_ = text;
  }
  // Inside a WaitFor condition only: how many writes were dropped.
  int dropped_locked() const { return dropped_; }
  std::string written() {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
  }

 private:
  // Sees every stanza first (handler level peek) and keeps its text.
  class Peek : public buzz::XmppTask {
   public:
    Peek(buzz::XmppTaskParentInterface* parent, KitClient* owner)
        : buzz::XmppTask(parent, buzz::XmppEngine::HL_PEEK), owner_(owner) {}
    bool HandleStanza(const buzz::XmlElement* stanza) override {
      std::lock_guard<std::mutex> lock(owner_->mutex_);
      owner_->received_.push_back(stanza->Str());
      owner_->changed_.notify_all();
      return false;
    }

   protected:
    int ProcessStart() override { return STATE_BLOCKED; }

   private:
    KitClient* owner_;
  };

  // The socket's tap (kit thread): keeps the plain text written and drops
  // what DropWritesContaining names.
  bool OnWrite(const char* data, size_t len) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string text(data, len);
    if (!drop_.empty() && text.find(drop_) != std::string::npos) {
      ++dropped_;
      changed_.notify_all();
      return false;
    }
    written_ += text;
    return true;
  }

  void OnState(buzz::XmppEngine::State state) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = state;
    changed_.notify_all();
  }

  talk_base::Thread thread_;
  std::unique_ptr<buzz::XmppPump> pump_;  // created, used and deleted on thread_
  Peek* peek_ = nullptr;                  // a task of the pump's client

  std::mutex mutex_;
  std::condition_variable changed_;
  buzz::XmppEngine::State state_ = buzz::XmppEngine::STATE_NONE;  // guarded
  std::vector<std::string> received_;                              // guarded
  std::vector<std::string> notes_;                                 // guarded
  std::string drop_;                                               // guarded
  int dropped_ = 0;                                                // guarded
  std::string written_;                                            // guarded
};

}  // namespace rummy_test
