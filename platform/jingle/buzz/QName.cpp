#include "jingle/buzz/QName.h"

#include <cstddef>
#include <functional>
#include <mutex>

namespace buzz {

namespace {

// The name table: open addressing over a fixed array, filled at most to
// half, never shrunk. Readers probe without a lock (entries are published
// with release stores and never change or go away); inserts take the lock.
// Its memory is budgeted in bytes, each entry counted with both its texts:
// the program's own names and the game's fit many times over, and no text
// from outside can make it keep more.
constexpr size_t kMaxInterned = 4096;
constexpr size_t kMaxInternedBytes = QName::kInternedBytesBudget;
// A longer name (namespace and local part together) is never kept for
// good: the names XMPP and the game use are far shorter.
constexpr size_t kMaxInternedNameBytes = 256;
constexpr size_t kSlots = 2 * kMaxInterned;  // a power of two
static_assert((kSlots & (kSlots - 1)) == 0, "the slot count must be a power of two");

size_t HashOf(std::string_view ns, std::string_view local) {
  const std::hash<std::string_view> hash;
  return hash(local) * 31 + hash(ns);
}

}  // namespace

struct QName::Table {
  std::atomic<const Entry*> slots[kSlots] = {};
  size_t count = 0;  // guarded by mutex
  size_t bytes = 0;  // guarded by mutex
  std::mutex mutex;
};

QName::Table& QName::TheTable() {
  // A function-local static: ready for names built in other files' static
  // initialisers, whatever their order.
  static Table table;
  return table;
}

size_t QName::InternedBytes() {
  Table& table = TheTable();
  std::lock_guard<std::mutex> lock(table.mutex);
  return table.bytes;
}

const QName::Entry* QName::Intern(std::string_view ns, std::string_view local) {
  if (ns.empty() && local.empty()) return Empty();
  Table& table = TheTable();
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
  const size_t cost = QName::InternedCost(ns, local);
  if (table.count >= kMaxInterned || ns.size() + local.size() > kMaxInternedNameBytes ||
      table.bytes + cost > kMaxInternedBytes) {
    return new Entry(ns, local, false);
  }
  const Entry* entry = new Entry(ns, local, true);
  ++table.count;
  table.bytes += cost;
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

size_t QName::InternedCost(std::string_view ns, std::string_view local) {
  // The entry, and each text's heap block when it does not fit in the string.
  const auto text = [](std::string_view part) {
    return part.size() < sizeof(std::string) ? size_t{0} : part.size() + 1;
  };
  return sizeof(Entry) + text(ns) + text(local);
}

int QName::Compare(const QName& other) const {
  if (entry_ == other.entry_) return 0;
  int result = Namespace().compare(other.Namespace());
  if (result != 0) return result;
  return LocalPart().compare(other.LocalPart());
}

}  // namespace buzz
