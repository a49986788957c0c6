#include "jingle/buzz/QName.h"

#include <cstddef>
#include <functional>
#include <mutex>

namespace buzz {

namespace {

// The name table: open addressing over a fixed array, filled at most to
// half, never shrunk. Readers probe without a lock (entries are published
// with release stores and never change or go away); inserts take the lock.
constexpr size_t kMaxInterned = 4096;
constexpr size_t kSlots = 2 * kMaxInterned;  // a power of two
static_assert((kSlots & (kSlots - 1)) == 0, "the slot count must be a power of two");

template <class Entry>
struct Table {
  std::atomic<const Entry*> slots[kSlots] = {};
  size_t count = 0;  // guarded by mutex
  std::mutex mutex;
};

size_t HashOf(std::string_view ns, std::string_view local) {
  const std::hash<std::string_view> hash;
  return hash(local) * 31 + hash(ns);
}

}  // namespace

const QName::Entry* QName::Intern(std::string_view ns, std::string_view local) {
  if (ns.empty() && local.empty()) return Empty();
  // A function-local static: ready for names built in other files' static
  // initialisers, whatever their order.
  static Table<Entry> table;
  const size_t start = HashOf(ns, local) & (kSlots - 1);
  const auto matches = [&](const Entry* entry) { return entry->local == local && entry->ns == ns; };
  size_t slot = start;
  for (const Entry* entry; (entry = table.slots[slot].load(std::memory_order_acquire));
       slot = (slot + 1) & (kSlots - 1)) {
    if (matches(entry)) return entry;
  }
  std::lock_guard<std::mutex> lock(table.mutex);
  // Another thread may have added it, or taken the free slot, meanwhile.
  for (slot = start;; slot = (slot + 1) & (kSlots - 1)) {
    const Entry* entry = table.slots[slot].load(std::memory_order_relaxed);
    if (!entry) break;
    if (matches(entry)) return entry;
  }
  if (table.count >= kMaxInterned) return new Entry(ns, local, false);
  const Entry* entry = new Entry(ns, local, true);
  ++table.count;
  table.slots[slot].store(entry, std::memory_order_release);
  return entry;
}

std::string QName::Merged() const {
  const std::string& ns = Namespace();
  if (ns.empty()) return LocalPart();
  std::string merged;
  merged.reserve(ns.size() + 1 + LocalPart().size());
  merged.append(ns).append(1, ':').append(LocalPart());
  return merged;
}

int QName::Compare(const QName& other) const {
  if (entry_ == other.entry_) return 0;
  int result = Namespace().compare(other.Namespace());
  if (result != 0) return result;
  return LocalPart().compare(other.LocalPart());
}

}  // namespace buzz
