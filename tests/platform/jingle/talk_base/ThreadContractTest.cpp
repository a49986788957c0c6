// Runs the message-queue contract against talk_base::Thread, pumped on the
// test thread with a fake clock. It offers every part of the contract.
#include <map>
#include <memory>
#include <mutex>

#include "MessageQueueContract.h"
#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/Thread.h"

namespace {

using talk_base::Message;
using talk_base::TypedMessageData;

using Closure = std::function<void()>;

// One handler per tag, so that Clear(tag) is Clear(handler).
class ClosureHandler : public talk_base::MessageHandler {
 public:
  // The handler owns the payload, and the unique_ptr frees it after the closure has run. The cast
  // is valid because the adapter posts and sends nothing but TypedMessageData<Closure>.
  void OnMessage(Message* msg) override {
    std::unique_ptr<TypedMessageData<Closure>> data(
        static_cast<TypedMessageData<Closure>*>(msg->pdata));
    data->data()();
  }
};

class ThreadAdapter {
 public:
  static constexpr const char* kName = "Thread";

  // Makes the test thread the current thread of thread_, which lets Pump run the queue right here.
  // The destructor undoes this on the same thread, before thread_ itself is destroyed.
  ThreadAdapter() : scoped_clock_(&clock_) { thread_.WrapCurrent(); }
  ~ThreadAdapter() { thread_.UnwrapCurrent(); }

  void Post(Closure f, int tag) { thread_.Post(Handler(tag), 0, new TypedMessageData<Closure>(f)); }
  void PostDelayed(int ms, Closure f, int tag) {
    thread_.PostDelayed(ms, Handler(tag), 0, new TypedMessageData<Closure>(f));
  }
  void Clear(int tag) { thread_.Clear(Handler(tag)); }
  void Send(Closure f) { thread_.Send(&send_handler_, 0, new TypedMessageData<Closure>(f)); }
  void Pump() { thread_.ProcessMessages(0); }
  void PumpFor(int real_ms) { thread_.ProcessMessages(real_ms); }
  // Moving the fake clock runs nothing by itself; the pump afterwards handles what has become due.
  void AdvanceMs(int ms) {
    clock_.AdvanceMs(ms);
    Pump();
  }
  bool OnQueueThread() const { return thread_.IsCurrent(); }

 private:
  // Posters on other threads ask for handlers too.
  ClosureHandler* Handler(int tag) {
    // The lock protects the map only. The returned pointer stays good after it is released,
    // because handlers are held by unique_ptr and no entry is erased while the adapter lives.
    std::lock_guard<std::mutex> lock(handlers_mutex_);
    auto& h = handlers_[tag];
    if (!h) h = std::make_unique<ClosureHandler>();
    return h.get();
  }

  talk_base::FakeClock clock_;
  talk_base::ScopedClockForTesting scoped_clock_;
  std::mutex handlers_mutex_;
  std::map<int, std::unique_ptr<ClosureHandler>> handlers_;
  // Kept outside the tag map, so no Clear(tag) can match a sent closure.
  ClosureHandler send_handler_;
  talk_base::Thread thread_;  // declared last: goes first, before the handlers
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(TalkBase, MessageQueueContractTest, ::testing::Types<ThreadAdapter>,
                               QueueAdapterName);
INSTANTIATE_TYPED_TEST_SUITE_P(TalkBase, DelayedMessageQueueContractTest,
                               ::testing::Types<ThreadAdapter>, QueueAdapterName);
INSTANTIATE_TYPED_TEST_SUITE_P(TalkBase, ClearMessageQueueContractTest,
                               ::testing::Types<ThreadAdapter>, QueueAdapterName);
INSTANTIATE_TYPED_TEST_SUITE_P(TalkBase, SendMessageQueueContractTest,
                               ::testing::Types<ThreadAdapter>, QueueAdapterName);
