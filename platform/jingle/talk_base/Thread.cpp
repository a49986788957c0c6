#include "jingle/talk_base/Thread.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "jingle/talk_base/Logging.h"
#include "jingle/talk_base/SocketServer.h"

namespace talk_base {

namespace {
thread_local Thread* t_current = nullptr;
}  // namespace

// A Send waiting to be handled. `done` turns true when it was handled or
// dropped; the sender waits for that.
struct Thread::PendingSend {
  Message msg;
  Thread* source = nullptr;  // the sender's Thread, when it has one
  std::mutex mutex;
  std::condition_variable cv;
  bool done = false;

  void Finish() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      done = true;
    }
    cv.notify_all();
    if (source) source->WakeUpSocketServer();
  }
  bool IsDone() {
    std::lock_guard<std::mutex> lock(mutex);
    return done;
  }
};

Thread::Thread() : MessageQueue(nullptr) {}

Thread::Thread(SocketServer* ss) : MessageQueue(ss) {}

Thread::~Thread() {
  Stop();
  if (t_current == this) t_current = nullptr;
  // Also for a thread that never ran: refuse new sends, release waiting ones.
  Quit();
}

Thread* Thread::Current() { return t_current; }

bool Thread::Start(Runnable* runnable) {
  if (running_.load() || thread_.joinable()) return false;
  Restart();
  running_.store(true);
  thread_ = std::thread([this, runnable] { ThreadMain(runnable); });
  return true;
}

void Thread::ThreadMain(Runnable* runnable) {
  t_current = this;
  if (runnable) {
    runnable->Run(this);
  } else {
    Run();
  }
  t_current = nullptr;
  // Nobody will handle what is still waiting: refuse new sends and release
  // the waiting senders.
  Quit();
}

void Thread::Run() { ProcessMessages(kForever); }

void Thread::Stop() {
  if (!thread_.joinable()) return;
  if (std::this_thread::get_id() == thread_.get_id()) {
    LOG(LS_ERROR) << "Thread::Stop called on the thread itself; use Quit";
    Quit();
    return;
  }
  Quit();
  Join();
}

void Thread::Join() {
  if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) {
    thread_.join();
    running_.store(false);
  }
}

void Thread::Send(MessageHandler* phandler, uint32_t id, MessageData* pdata) {
  Message msg;
  msg.phandler = phandler;
  msg.message_id = id;
  msg.pdata = pdata;
  if (IsCurrent()) {
    Dispatch(&msg);
    return;
  }
  auto pending = std::make_shared<PendingSend>();
  pending->msg = msg;
  Thread* current = Current();
  pending->source = current;
  {
    CritScope cs(&crit_);
    if (IsQuitting()) {
      delete pdata;  // nobody will handle it
      return;
    }
    sendlist_.push_back(pending);
  }
  WakeUpSocketServer();

  if (current) {
    // Keep handling sends made to us meanwhile, so that two threads sending
    // to each other cannot deadlock.
    while (true) {
      current->ReceiveSends();
      if (pending->IsDone()) break;
      current->socketserver()->Wait(kForever, false);
    }
  } else {
    std::unique_lock<std::mutex> lock(pending->mutex);
    pending->cv.wait(lock, [&] { return pending->done; });
  }
}

bool Thread::HandleOneSend() {
  std::shared_ptr<PendingSend> pending;
  {
    CritScope cs(&crit_);
    if (sendlist_.empty()) return false;
    pending = sendlist_.front();
    sendlist_.pop_front();
  }
  Dispatch(&pending->msg);
  pending->Finish();
  return true;
}

void Thread::ReceiveSends() {
  while (HandleOneSend()) {
  }
}

void Thread::ReleaseAllSends() {
  std::list<std::shared_ptr<PendingSend>> dropped;
  {
    CritScope cs(&crit_);
    dropped.swap(sendlist_);
  }
  for (auto& p : dropped) {
    delete p->msg.pdata;
    p->Finish();
  }
}

void Thread::Clear(MessageHandler* phandler, uint32_t id, MessageList* removed) {
  std::list<std::shared_ptr<PendingSend>> dropped;
  {
    CritScope cs(&crit_);
    for (auto it = sendlist_.begin(); it != sendlist_.end();) {
      if ((*it)->msg.Match(phandler, id)) {
        dropped.push_back(*it);
        it = sendlist_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& p : dropped) {
    if (removed) {
      removed->push_back(p->msg);
    } else {
      delete p->msg.pdata;
    }
    p->Finish();
  }
  MessageQueue::Clear(phandler, id, removed);
}

void Thread::Quit() {
  MessageQueue::Quit();
  ReleaseAllSends();
}

size_t Thread::PendingSendCountForTesting() {
  CritScope cs(&crit_);
  return sendlist_.size();
}

bool Thread::WrapCurrent() {
  if (t_current != nullptr) return false;
  t_current = this;
  return true;
}

void Thread::UnwrapCurrent() {
  if (t_current == this) t_current = nullptr;
}

namespace internal {

namespace {
std::string Describe(const Thread* thread) {
  if (thread == nullptr) return "a thread without a talk_base::Thread";
  return thread->name().empty() ? "an unnamed Thread" : "thread \"" + thread->name() + "\"";
}
}  // namespace

void ThreadCheckFailed(const char* file, int line, const char* function, const Thread* expected,
                       const char* fix) {
  const std::string want = Describe(expected);
  const std::string fallback =
      std::string(function) + " called off " + want +
      "; post it to that thread with Thread::Post, Thread::Send or Thread::Invoke";
  // Straight to stderr, in one write: the log may be filtered or redirected.
  std::fprintf(stderr, "%s:%d: thread check failed in %s: must run on %s, ran on %s. %s\n", file,
               line, function, want.c_str(), Describe(Thread::Current()).c_str(),
               fix != nullptr ? fix : fallback.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace internal

AutoThread::AutoThread() : Thread() { WrapCurrent(); }

AutoThread::AutoThread(SocketServer* ss) : Thread(ss) { WrapCurrent(); }

AutoThread::~AutoThread() { UnwrapCurrent(); }

}  // namespace talk_base
