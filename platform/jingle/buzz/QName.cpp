#include "jingle/buzz/QName.h"

#include <cstddef>
#include <functional>
#include <mutex>

namespace buzz {

namespace {

// The name table: open addressing over fixed arrays (names and
// namespaces), filled at most to half, never shrunk. Readers probe without
// a lock (entries are published with release stores and never change or go
// away); inserts take the lock. Its memory is budgeted in bytes, each name
// counted with its local name and each namespace once with its text: the
// program's own names and the game's fit many times over, and no text from
// outside can make it keep more. The slot arrays themselves take a fixed
// 80 KiB.
constexpr size_t kMaxInterned = 4096;
constexpr size_t kMaxInternedNs = 1024;
constexpr size_t kMaxInternedBytes = QName::kInternedBytesBudget;
// A longer name (namespace and local part together) is never kept for
// good: the names XMPP and the game use are far shorter.
constexpr size_t kMaxInternedNameBytes = 256;
constexpr size_t kSlots = 2 * kMaxInterned;  // powers of two
constexpr size_t kNsSlots = 2 * kMaxInternedNs;
static_assert((kSlots & (kSlots - 1)) == 0, "the slot count must be a power of two");
static_assert((kNsSlots & (kNsSlots - 1)) == 0, "the slot count must be a power of two");

size_t HashOf(std::string_view ns, std::string_view local) {
  const std::hash<std::string_view> hash;
  return hash(local) * 31 + hash(ns);
}

// Bytes a text takes beside its string: its heap block, unless it fits in
// the string itself.
size_t TextCost(std::string_view text) { return text.size() < sizeof(std::string) ? 0 : text.size() + 1; }

std::atomic<size_t> counted_bytes{0};

}  // namespace

struct QName::Table {
  std::atomic<const Entry*> slots[kSlots] = {};
  std::atomic<const Ns*> ns_slots[kNsSlots] = {};
  size_t count = 0;     // guarded by mutex
  size_t ns_count = 0;  // guarded by mutex
  size_t bytes = 0;     // guarded by mutex
  std::mutex mutex;

  // The interned namespace `ns`, or null; `*free_slot` is where it would go.
  const Ns* FindNs(std::string_view ns, size_t* free_slot) const {
    size_t slot = std::hash<std::string_view>()(ns) & (kNsSlots - 1);
    for (const Ns* entry; (entry = ns_slots[slot].load(std::memory_order_acquire));
         slot = (slot + 1) & (kNsSlots - 1)) {
      if (entry->text == ns) return entry;
    }
    if (free_slot) *free_slot = slot;
    return nullptr;
  }
  // The entry (ns, local), or null; `*free_slot` is where it
  // would go. Lock-free.
  const Entry* Find(std::string_view ns, std::string_view local, size_t* free_slot) const {
    size_t slot = HashOf(ns, local) & (kSlots - 1);
    for (const Entry* entry; (entry = slots[slot].load(std::memory_order_acquire));
         slot = (slot + 1) & (kSlots - 1)) {
      if (entry->local == local && entry->ns->text == ns) return entry;
    }
    if (free_slot) *free_slot = slot;
    return nullptr;
  }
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

size_t QName::CountedBytes() { return counted_bytes.load(std::memory_order_relaxed); }

size_t QName::EntryCost(std::string_view local) { return sizeof(Entry) + TextCost(local); }

size_t QName::NsCost(std::string_view ns) { return sizeof(Ns) + TextCost(ns); }

const QName::Entry* QName::Intern(std::string_view ns, std::string_view local) {
  if (ns.empty() && local.empty()) return Empty();
  Table& table = TheTable();
  if (const Entry* entry = table.Find(ns, local, nullptr)) return entry;
  std::lock_guard<std::mutex> lock(table.mutex);
  // Another thread may have added it, or taken the free slot, meanwhile.
  size_t slot = 0;
  if (const Entry* entry = table.Find(ns, local, &slot)) return entry;
  size_t ns_slot = 0;
  const Ns* interned_ns = ns.empty() ? EmptyNs() : table.FindNs(ns, &ns_slot);
  const size_t cost = EntryCost(local) + (interned_ns ? 0 : NsCost(ns));
  if (table.count >= kMaxInterned || ns.size() + local.size() > kMaxInternedNameBytes ||
      table.bytes + cost > kMaxInternedBytes || (!interned_ns && table.ns_count >= kMaxInternedNs)) {
    return NewCounted(interned_ns, ns, local);
  }
  if (!interned_ns) {
    interned_ns = new Ns(ns, true);
    ++table.ns_count;
    table.ns_slots[ns_slot].store(interned_ns, std::memory_order_release);
  }
  const Entry* entry = new Entry(interned_ns, local, true);
  ++table.count;
  table.bytes += cost;
  table.slots[slot].store(entry, std::memory_order_release);
  return entry;
}

const QName::Entry* QName::InternIn(const Ns* ns, std::string_view local) {
  // A namespace the table holds is looked up as any other; a counted one is
  // too long or came past the budget, and so does a name in it.
  if (ns->interned) return Intern(ns->text, local);
  ns->refs.fetch_add(1, std::memory_order_relaxed);
  return NewCounted(ns, ns->text, local);
}

const QName::Entry* QName::NewCounted(const Ns* ns, std::string_view ns_text, std::string_view local) {
  size_t cost = EntryCost(local);
  if (!ns) {
    ns = new Ns(ns_text, false);
    cost += NsCost(ns_text);
  }
  counted_bytes.fetch_add(cost, std::memory_order_relaxed);
  return new Entry(ns, local, false);
}

void QName::DeleteCounted(const Entry* entry) {
  const Ns* ns = entry->ns;
  counted_bytes.fetch_sub(EntryCost(entry->local), std::memory_order_relaxed);
  delete entry;
  if (!ns->interned && ns->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    counted_bytes.fetch_sub(NsCost(ns->text), std::memory_order_relaxed);
    delete ns;
  }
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
  int result = entry_->ns == other.entry_->ns ? 0 : Namespace().compare(other.Namespace());
  if (result != 0) return result;
  return LocalPart().compare(other.LocalPart());
}

}  // namespace buzz
