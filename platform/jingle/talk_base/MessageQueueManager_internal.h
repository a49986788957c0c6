// The process-wide list of message queues, so that a dying handler can be
// cleared from all of them and a fake clock can wake all of them.
#ifndef JINGLE_TALK_BASE_MESSAGEQUEUEMANAGER_INTERNAL_H_
#define JINGLE_TALK_BASE_MESSAGEQUEUEMANAGER_INTERNAL_H_

namespace talk_base {

class MessageHandler;
class MessageQueue;

namespace internal {

class MessageQueueManager {
 public:
  static void Add(MessageQueue* queue);
  static void Remove(MessageQueue* queue);
  // Removes the handler's messages (and sends) from every queue.
  static void Clear(MessageHandler* handler);
  // Wakes every queue's waiter so it re-reads the clock.
  static void WakeAll();
};

}  // namespace internal
}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_MESSAGEQUEUEMANAGER_INTERNAL_H_
