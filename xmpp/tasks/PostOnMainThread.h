#pragma once
// The one road from the XMPP thread to the main thread: functions queued on
// the engine scheduler's main-thread queue, run there in posting order.
//
// Any thread may post. A posted function holds copies of the callback and its
// values, never the poster, so it runs safely after the poster is gone. A
// record travels owned: a function dropped unrun (a queue emptied at reset or
// exit) frees it.
//
// Posted while the XMPP thread works on a server's stanza, a function holds
// that stanza's buzz::HandOverBudget charge until it has run or is dropped:
// a burst from the server waits in the socket, not in the queue.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "jingle/talk_base/OwnedRecord.h"

namespace buzz {

class PostOnMainThread {
 public:
  // Queues `function` unconditionally (an empty one is dropped).
  static void PostToMain(std::function<void()> function);

  // Request form: on the main thread calls callback(ok, record). With an
  // empty callback nothing is queued and the record is freed here.
  template <typename T>
  static void PostToMain(const std::function<void(bool, T*)>& callback, bool ok, T* record) {
    if (!callback) {
      DeleteRecord(record);
      return;
    }
    const talk_base::OwnedRecord<T> held(record);
    PostToMain(std::function<void()>([callback, ok, held] { callback(ok, held.Take()); }));
  }

  // Push form: on the main thread calls callback(record); as above.
  template <typename T>
  static void PostToMain(const std::function<void(T*)>& callback, T* record) {
    if (!callback) {
      DeleteRecord(record);
      return;
    }
    const talk_base::OwnedRecord<T> held(record);
    PostToMain(std::function<void()>([callback, held] { callback(held.Take()); }));
  }

  // Frees a record nobody will receive (nothing for a void payload).
  template <typename T>
  static void DeleteRecord(T* record) {
    if constexpr (!std::is_void_v<T>) delete record;
  }
};

}  // namespace buzz
