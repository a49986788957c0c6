/*
 * Feeds one pumping thread from three stores guarded by crit_: a peeked message, a first-in
 * first-out list and a heap of delayed messages. Posting adds to a store and then wakes the socket
 * server; Get moves due entries from the heap to the list, and returns the front one or sleeps in
 * Wait. Due times follow the replaceable clock, while the caller's time-outs are measured in real
 * time by RealNowMs. A process-wide registry lets a dying handler be cleared from the queues and
 * lets waiters be woken together.
 */
#include "jingle/talk_base/MessageQueue.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <mutex>

#include "jingle/talk_base/Clock.h"
#include "jingle/talk_base/MessageQueueManager_internal.h"
#include "jingle/talk_base/PhysicalSocketServer.h"

namespace talk_base {

namespace {

// Both never destroyed: a thread that outlives main still adds and removes
// its queue after static objects have gone.
std::recursive_mutex& ManagerMutex() {
  // Recursive because MessageQueueManager::Clear holds it while payload destructors run, and those
  // may re-enter Add or Remove on the same thread.
  static auto* const m = new std::recursive_mutex();
  return *m;
}
std::vector<MessageQueue*>& Queues() {
  static auto* const queues = new std::vector<MessageQueue*>();
  return *queues;
}

int64_t RealNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int ClampMs(int64_t ms) {
  // An overdue interval must not stay negative: -1 would read as kForever and block instead of
  // returning at once.
  if (ms < 0) return 0;
  return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

void DeletePayloads(MessageList* list) {
  for (Message& m : *list) delete m.pdata;
  list->clear();
}

}  // namespace

namespace internal {

void MessageQueueManager::Add(MessageQueue* queue) {
  std::lock_guard<std::recursive_mutex> lock(ManagerMutex());
  Queues().push_back(queue);
}

void MessageQueueManager::Remove(MessageQueue* queue) {
  std::lock_guard<std::recursive_mutex> lock(ManagerMutex());
  auto& qs = Queues();
  qs.erase(std::remove(qs.begin(), qs.end(), queue), qs.end());
}

void MessageQueueManager::Clear(MessageHandler* handler) {
  std::lock_guard<std::recursive_mutex> lock(ManagerMutex());
  // Copy: a payload destructor may create or destroy queues.
  std::vector<MessageQueue*> qs = Queues();
  for (MessageQueue* q : qs) {
    auto& live = Queues();
    // Skips a queue that an earlier payload destructor destroyed. Only the pointer value is
    // compared, so a stale q is not dereferenced.
    if (std::find(live.begin(), live.end(), q) != live.end()) q->Clear(handler);
  }
}

void MessageQueueManager::WakeAll() {
  std::lock_guard<std::recursive_mutex> lock(ManagerMutex());
  for (MessageQueue* q : Queues()) {
    if (q->socketserver()) q->socketserver()->WakeUp();
  }
}

}  // namespace internal

MessageHandler::~MessageHandler() { internal::MessageQueueManager::Clear(this); }

MessageQueue::MessageQueue(SocketServer* ss) : ss_(ss) {
  if (!ss_) {
    owned_ss_ = std::make_unique<PhysicalSocketServer>();
    ss_ = owned_ss_.get();
  }
  internal::MessageQueueManager::Add(this);
}

MessageQueue::~MessageQueue() {
  // Unregistering first waits out a Clear or WakeAll running on another thread and keeps later
  // ones away from the dying queue.
  internal::MessageQueueManager::Remove(this);
  MessageList removed;
  Clear(nullptr, MQID_ANY, &removed);
  DeletePayloads(&removed);
}

void MessageQueue::Quit() {
  {
    CritScope cs(&crit_);
    fStop_ = true;
  }
  // The flag is set before the wake-up, so the woken Get finds fStop_ true instead of going back
  // to sleep.
  WakeUpSocketServer();
}

bool MessageQueue::IsQuitting() {
  CritScope cs(&crit_);
  return fStop_;
}

void MessageQueue::Restart() {
  CritScope cs(&crit_);
  fStop_ = false;
}

void MessageQueue::WakeUpSocketServer() {
  if (ss_) ss_->WakeUp();
}

void MessageQueue::MoveDueDelayedLocked(int64_t now) {
  // The caller holds crit_. Entries leave by due time, then sequence: with due times 20, 10, 10
  // posted as sequence 0, 1, 2 and now at 20, they join msgq_ as 1, 2, 0.
  while (!dmsgq_.empty() && dmsgq_.front().due_ms <= now) {
    std::pop_heap(dmsgq_.begin(), dmsgq_.end());
    msgq_.push_back(dmsgq_.back().msg);
    dmsgq_.pop_back();
  }
}

int MessageQueue::GetDelay() {
  CritScope cs(&crit_);
  if (fPeekKeep_ || !msgq_.empty()) return 0;
  if (dmsgq_.empty()) return kForever;
  return ClampMs(dmsgq_.front().due_ms - TimeMs());
}

bool MessageQueue::Peek(Message* pmsg, int cms) {
  {
    CritScope cs(&crit_);
    if (fPeekKeep_) {
      *pmsg = msgPeek_;
      return true;
    }
  }
  // Called without crit_, since Get may sleep and other threads must be able to post meanwhile.
  if (!Get(pmsg, cms)) return false;
  CritScope cs(&crit_);
  // Get has taken the message out of msgq_, so it is parked here. The next Get or Peek returns it
  // before anything else, even after Quit.
  msgPeek_ = *pmsg;
  fPeekKeep_ = true;
  return true;
}

bool MessageQueue::Get(Message* pmsg, int cms, bool process_io) {
  {
    CritScope cs(&crit_);
    if (fPeekKeep_) {
      *pmsg = msgPeek_;
      fPeekKeep_ = false;
      return true;
    }
  }
  const int64_t start = RealNowMs();
  bool waited = false;
  while (true) {
    ReceiveSends();
    int delay = kForever;
    {
      CritScope cs(&crit_);
      // Tested before msgq_, so quitting leaves pending messages queued; they can still be handled
      // after Restart.
      if (fStop_) return false;
      MoveDueDelayedLocked(TimeMs());
      if (!msgq_.empty()) {
        *pmsg = msgq_.front();
        msgq_.pop_front();
        if (pmsg->message_id == MQID_DISPOSE && pmsg->phandler == nullptr) {
          // Deleting the payload deletes the doomed object on the pumping thread; the loop then
          // looks for a real message, so callers of Get do not see disposals.
          delete pmsg->pdata;  // the disposal itself
          continue;
        }
        return true;
      }
      if (!dmsgq_.empty()) delay = ClampMs(dmsgq_.front().due_ms - TimeMs());
    }
    const int64_t elapsed = RealNowMs() - start;
    // Requiring one wait first means that even cms = 0 polls the socket server once and then
    // rechecks the messages before giving up.
    if (cms != kForever && waited && elapsed >= cms) return false;
    int wait = delay;
    if (cms != kForever) {
      const int left = ClampMs(cms - elapsed);
      // kForever is -1, so a plain min would pick it: with no delayed message and 50 ms left, the
      // wait must be 50.
      wait = (wait == kForever) ? left : std::min(wait, left);
    }
    if (!ss_->Wait(wait, process_io)) return false;
    waited = true;
  }
}

void MessageQueue::Post(MessageHandler* phandler, uint32_t id, MessageData* pdata,
                        bool time_sensitive) {
  Message msg;
  msg.phandler = phandler;
  msg.message_id = id;
  msg.pdata = pdata;
  if (time_sensitive) msg.ts_sensitive = TimeMs();
  {
    CritScope cs(&crit_);
    msgq_.push_back(msg);
  }
  WakeUpSocketServer();
}

void MessageQueue::PostDelayed(int cms, MessageHandler* phandler, uint32_t id,
                               MessageData* pdata) {
  // Even a zero delay goes through the heap, so a message sent with Post before the next Get runs
  // ahead of this one.
  PostAt(TimeMs() + std::max(cms, 0), phandler, id, pdata);
}

void MessageQueue::PostAt(int64_t time_ms, MessageHandler* phandler, uint32_t id,
                          MessageData* pdata) {
  Message msg;
  msg.phandler = phandler;
  msg.message_id = id;
  msg.pdata = pdata;
  {
    CritScope cs(&crit_);
    dmsgq_.push_back(Delayed{time_ms, dmsgq_next_seq_++, msg});
    std::push_heap(dmsgq_.begin(), dmsgq_.end());
  }
  WakeUpSocketServer();
}

void MessageQueue::ClearDelayedLocked(MessageHandler* phandler, uint32_t id,
                                      MessageList* removed) {
  // Keep the posting order of what is removed: sort the victims by sequence.
  std::vector<Delayed> victims;
  auto keep_end = std::partition(dmsgq_.begin(), dmsgq_.end(), [&](const Delayed& d) {
    return !d.msg.Match(phandler, id);
  });
  victims.assign(keep_end, dmsgq_.end());
  dmsgq_.erase(keep_end, dmsgq_.end());
  // Partitioning and erasing break the heap order that dmsgq_.front() depends on, so it is
  // rebuilt.
  std::make_heap(dmsgq_.begin(), dmsgq_.end());
  std::sort(victims.begin(), victims.end(),
            [](const Delayed& a, const Delayed& b) { return a.seq < b.seq; });
  for (Delayed& d : victims) removed->push_back(d.msg);
}

void MessageQueue::Clear(MessageHandler* phandler, uint32_t id, MessageList* removed) {
  // Victims are gathered as peeked, then posted, then delayed in posting order, and `removed`
  // receives them in that order.
  MessageList victims;
  {
    CritScope cs(&crit_);
    if (fPeekKeep_ && msgPeek_.Match(phandler, id)) {
      victims.push_back(msgPeek_);
      fPeekKeep_ = false;
    }
    for (auto it = msgq_.begin(); it != msgq_.end();) {
      if (it->Match(phandler, id)) {
        victims.push_back(*it);
        it = msgq_.erase(it);
      } else {
        ++it;
      }
    }
    ClearDelayedLocked(phandler, id, &victims);
  }
  // Payloads are deleted outside the lock: their destructors may post.
  if (removed) {
    removed->splice(removed->end(), victims);
  } else {
    DeletePayloads(&victims);
  }
}

void MessageQueue::Dispatch(Message* pmsg) {
  if (pmsg->phandler) pmsg->phandler->OnMessage(pmsg);
}

bool MessageQueue::ProcessMessages(int cms) {
  const int64_t end = RealNowMs() + (cms == kForever ? 0 : cms);
  int next = cms;
  while (true) {
    Message msg;
    // Get returns false for a time-out and for quitting alike; IsQuitting tells them apart.
    if (!Get(&msg, next)) return !IsQuitting();
    Dispatch(&msg);
    // Once time is up this becomes 0, so messages already due are still handled and the loop ends
    // when none is ready. With cms = 100 and a handler taking 130 ms, ClampMs(-30) gives 0.
    if (cms != kForever) next = ClampMs(end - RealNowMs());
  }
}

size_t MessageQueue::size() {
  CritScope cs(&crit_);
  // A peeked message is no longer in msgq_, so it is counted separately.
  return msgq_.size() + dmsgq_.size() + (fPeekKeep_ ? 1u : 0u);
}

}  // namespace talk_base
