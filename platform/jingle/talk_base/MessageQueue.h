// Messages, their handlers and the queue that dispatches them.
//
// A `Message` names a handler, an id and an optional payload. A
// `MessageQueue` hands out messages in this order:
//   1. messages posted with `Post`, first in first out;
//   2. delayed messages (`PostDelayed`, `PostAt`) join the back of that line
//      when they fall due on the clock of Clock.h; several due at the same
//      time join in the order they were posted.
// A message posted while another is being handled runs after it.
//
// Ownership: a message owns its payload. Whoever handles the message
// (`MessageHandler::OnMessage`) deletes `pdata` when done with it. `Clear`
// deletes the payloads of the messages it removes, unless the caller asks
// for them in `removed` (then the caller owns them).
//
// Handler lifetime: destroying a `MessageHandler` removes its messages from
// every queue (their payloads are deleted). Destroy a handler on the thread
// that dispatches its messages, or when no message of it is being handled.
//
// Threading: `Post`, `PostDelayed`, `Clear`, `Quit` and `IsQuitting` may be
// called from any thread. `Get`, `Dispatch` and `ProcessMessages` run on the
// one thread that pumps the queue. Waiting happens in the queue's socket
// server, so socket events and messages interleave on that thread.
#ifndef JINGLE_TALK_BASE_MESSAGEQUEUE_H_
#define JINGLE_TALK_BASE_MESSAGEQUEUE_H_

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "jingle/talk_base/CriticalSection.h"

namespace talk_base {

class SocketServer;
struct Message;

// Base of every message payload.
class MessageData {
 public:
  MessageData() = default;
  virtual ~MessageData() = default;
};

// A payload holding a copy of a value.
template <class T>
class TypedMessageData : public MessageData {
 public:
  explicit TypedMessageData(const T& data) : data_(data) {}
  const T& data() const { return data_; }
  T& data() { return data_; }

 private:
  T data_;
};

// A payload owning a heap object, deleted with the payload.
template <class T>
class ScopedMessageData : public MessageData {
 public:
  explicit ScopedMessageData(T* data) : data_(data) {}
  const std::unique_ptr<T>& data() const { return data_; }
  std::unique_ptr<T>& data() { return data_; }
  T* release() { return data_.release(); }

 private:
  std::unique_ptr<T> data_;
};

// Receives messages. Destroying it removes its pending messages everywhere.
class MessageHandler {
 public:
  virtual ~MessageHandler();
  // Runs on the thread that pumps the queue. Owns msg->pdata.
  virtual void OnMessage(Message* msg) = 0;

 protected:
  MessageHandler() = default;
};

// Matches any message id in `Clear` and `Message::Match`.
constexpr uint32_t MQID_ANY = static_cast<uint32_t>(-1);
// Id of the messages `MessageQueue::Dispose` posts.
constexpr uint32_t MQID_DISPOSE = static_cast<uint32_t>(-2);

struct Message {
  MessageHandler* phandler = nullptr;
  uint32_t message_id = 0;
  MessageData* pdata = nullptr;
  // Clock time of posting for time-sensitive messages, else 0. Informational.
  int64_t ts_sensitive = 0;

  // A null handler matches every handler; MQID_ANY matches every id.
  bool Match(MessageHandler* handler, uint32_t id) const {
    return (handler == nullptr || handler == phandler) && (id == MQID_ANY || id == message_id);
  }
};

using MessageList = std::list<Message>;

class MessageQueue {
 public:
  static constexpr int kForever = -1;

  // Waits in `ss` (borrowed; must outlive the queue). With nullptr the queue
  // creates and owns a PhysicalSocketServer.
  explicit MessageQueue(SocketServer* ss = nullptr);
  virtual ~MessageQueue();
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  SocketServer* socketserver() { return ss_; }

  // Makes Get/ProcessMessages return false from now on and wakes the waiter.
  virtual void Quit();
  virtual bool IsQuitting();
  // Undoes Quit, so the queue can be pumped again.
  virtual void Restart();

  // Waits up to `cms` ms (kForever: until a message or Quit) for the next
  // message. Handles socket events meanwhile when `process_io` is true.
  // Returns false on time-out or when quitting.
  virtual bool Get(Message* pmsg, int cms = kForever, bool process_io = true);
  // Like Get but leaves the message at the front of the queue.
  virtual bool Peek(Message* pmsg, int cms = 0);

  virtual void Post(MessageHandler* phandler, uint32_t id = 0, MessageData* pdata = nullptr,
                    bool time_sensitive = false);
  // Posts to run `cms` ms from now (by the clock of Clock.h).
  virtual void PostDelayed(int cms, MessageHandler* phandler, uint32_t id = 0,
                           MessageData* pdata = nullptr);
  // Posts to run at clock time `time_ms`.
  virtual void PostAt(int64_t time_ms, MessageHandler* phandler, uint32_t id = 0,
                      MessageData* pdata = nullptr);

  // Removes the queued and delayed messages that match (null handler: any
  // handler; MQID_ANY: any id). Removed messages go to `removed` (payloads
  // then belong to the caller), else their payloads are deleted.
  virtual void Clear(MessageHandler* phandler, uint32_t id = MQID_ANY,
                     MessageList* removed = nullptr);

  // Calls the message's handler.
  virtual void Dispatch(Message* pmsg);

  // Handles messages for `cms` ms (kForever: until Quit). Returns false when
  // the queue is quitting. With cms = 0 it handles what is already due.
  bool ProcessMessages(int cms);

  // Milliseconds until the next delayed message falls due; 0 when a message
  // is ready; kForever when there is none.
  int GetDelay();

  // Number of queued plus delayed messages.
  size_t size();
  bool empty() { return size() == 0; }

  // Deletes `doomed` on this queue's thread, after the messages already
  // queued.
  template <class T>
  void Dispose(T* doomed);

  // Runs between waits, before the queue looks at its posted messages.
  // Thread overrides it to handle synchronous sends first.
  virtual void ReceiveSends() {}

 protected:
  // Wakes the waiter without posting (for subclasses with their own lists).
  void WakeUpSocketServer();
  CriticalSection crit_;

 private:
  struct Delayed {
    int64_t due_ms;
    uint64_t seq;
    Message msg;
    bool operator<(const Delayed& o) const {  // min-heap on (due, seq)
      return due_ms != o.due_ms ? due_ms > o.due_ms : seq > o.seq;
    }
  };
  void MoveDueDelayedLocked(int64_t now);
  void ClearDelayedLocked(MessageHandler* phandler, uint32_t id, MessageList* removed);

  SocketServer* ss_;
  std::unique_ptr<SocketServer> owned_ss_;
  bool fStop_ = false;
  bool fPeekKeep_ = false;
  Message msgPeek_;
  MessageList msgq_;
  std::vector<Delayed> dmsgq_;  // a heap, earliest due on top
  uint64_t dmsgq_next_seq_ = 0;
};

namespace internal {
template <class T>
class DisposeData : public MessageData {
 public:
  explicit DisposeData(T* data) : data_(data) {}
  ~DisposeData() override { delete data_; }

 private:
  T* data_;
};
}  // namespace internal

template <class T>
void MessageQueue::Dispose(T* doomed) {
  if (doomed) Post(nullptr, MQID_DISPOSE, new internal::DisposeData<T>(doomed));
}

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_MESSAGEQUEUE_H_
