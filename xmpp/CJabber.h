#pragma once
// The one XMPP client of the process: session state, the user's address, the
// contact store and the queue of jobs that the main thread hands to the XMPP
// thread.
//
// Threads: StartNotifierTask may be called from any thread (the main thread in
// practice); jobs run on the XMPP thread, which takes them one at a time with
// RunNextJob_x. The session state is written by the XMPP thread and read by
// both, so it is atomic. Everything else is main-thread state.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "CFriendStore.h"

class CJabber {
 public:
  // Session states (the XMPP engine's numbers).
  enum State { kStateNone = 0, kStateConnecting = 1, kStateLoggingIn = 2, kStateOpen = 3, kStateClosed = 4 };

  // The single client, or none before createInstance / after destroyInstance.
  static CJabber* getInstance();
  static bool isJabberInitialised() { return getInstance() != nullptr; }
  // Creates the single client (replacing nothing when one exists) and returns it.
  static CJabber* createInstance();
  // Destroys the single client; queued jobs are dropped unrun.
  static void destroyInstance();

  virtual ~CJabber();

  // Queues a job for the XMPP thread. Accepted only while the session is open
  // (state 3); otherwise the job is dropped without a trace, and then no reply
  // ever comes back.
  virtual void StartNotifierTask(const std::function<void()>& job);

  // XMPP thread: takes the oldest job off the queue and runs it outside the
  // lock. Returns false when the queue was empty.
  bool RunNextJob_x();
  // Number of jobs waiting; any thread.
  std::size_t PendingJobCount() const;

  int GetJabberState() const { return m_state.load(); }
  // The login road sets the state; tests drive it through this door.
  void SetStateForTesting(int state) { m_state.store(state); }

  // The logged-in user's full address; empty when there is none.
  virtual std::string GetMyJid() const;
  virtual void SetMyJid(const std::string& jid);

  CFriendStore* GetFriendStore() { return m_friendStore.get(); }

 protected:
  CJabber();

 private:
  static CJabber* m_jabber;

  std::atomic<int> m_state{kStateNone};
  mutable std::recursive_mutex m_jobLock;  // guards m_jobQueue
  std::deque<std::function<void()>> m_jobQueue;
  mutable std::mutex m_jidLock;  // guards m_myJid
  std::string m_myJid;
  std::unique_ptr<CFriendStore> m_friendStore;
};
