#pragma once
// OwnedRecord<T>: a record on its way to another thread or a later tick,
// inside a function that must be copyable (std::function). The record is
// owned until Take() hands it over; when the last copy goes without anyone
// taking it (a queue emptied at reset or exit, a receiver that is gone), it
// is freed. Copies share the one record: the first Take() gets it, later
// ones get null.
//
// Take() and the destructor may run on any thread, but one record is taken
// on one thread only (the one the function runs on). A void record carries
// nothing and frees nothing.

#include <memory>
#include <type_traits>
#include <utility>

namespace talk_base {

template <typename T>
class OwnedRecord {
 public:
  OwnedRecord() = default;
  // Takes ownership of `record` (null carries nothing).
  explicit OwnedRecord(T* record) : slot_(std::make_shared<Slot>(record)) {}
  template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
  explicit OwnedRecord(std::unique_ptr<U> record) : OwnedRecord(record.release()) {}

  // Hands the record over (null once taken or when empty). Const so that a
  // function holding a copy by value can hand it over.
  T* Take() const { return slot_ ? slot_->Take() : nullptr; }
  // Hands it over owned.
  template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
  std::unique_ptr<U> TakeOwned() const {
    return std::unique_ptr<U>(Take());
  }
  // Borrows it while it is still held.
  T* get() const { return slot_ ? slot_->get() : nullptr; }

 private:
  class Slot {
   public:
    explicit Slot(T* record) : record_(record) {}
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot() {
      if constexpr (!std::is_void_v<T>) delete record_;
    }
    T* Take() { return std::exchange(record_, nullptr); }
    T* get() const { return record_; }

   private:
    T* record_;
  };

  std::shared_ptr<Slot> slot_;
};

}  // namespace talk_base
