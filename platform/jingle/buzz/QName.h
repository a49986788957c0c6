#ifndef JINGLE_BUZZ_QNAME_H_
#define JINGLE_BUZZ_QNAME_H_

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace buzz {

// A qualified XML name: a namespace URI and a local name. Elements and
// attributes are looked up by QName, never by prefix. Plain value type; any
// thread.
//
// Names are interned: a QName is one pointer to a shared, immutable entry
// holding its local name and a pointer to its namespace's text, which all
// names in that namespace share. Copying one copies a pointer and comparing
// two equal-or-not interned names compares pointers. The first distinct
// names and namespaces the program meets are interned for its whole life
// (the constants and the names of the game's stanzas are among them),
// within one budget: at most 4096 names and 1024 namespaces, and 256 KiB
// counted in bytes (each entry with its texts, a namespace once), and only
// names of up to 256 bytes with their namespace. Names met past the budget,
// and longer ones, get a reference-counted entry of their own that dies
// with its last QName; so does a namespace that is not interned, with the
// last name in it. Hostile input can fill the table, never grow it, and a
// name built in the namespace of another (QName(in_namespace_of, local))
// shares that namespace's text instead of copying it.
class QName {
 public:
  QName() : entry_(Empty()) {}
  QName(std::string_view ns, std::string_view local) : entry_(Intern(ns, local)) {}
  // `local` in the namespace of `in_namespace_of`, sharing its namespace's
  // text: however long the namespace, the new name costs only its own
  // entry.
  QName(const QName& in_namespace_of, std::string_view local)
      : entry_(InternIn(in_namespace_of.entry_->ns, local)) {}

  QName(const QName& other) : entry_(Retain(other.entry_)) {}
  // Moving copies: a moved-from name keeps its value.
  QName(QName&& other) noexcept : entry_(Retain(other.entry_)) {}
  QName& operator=(const QName& other) {
    Release(std::exchange(entry_, Retain(other.entry_)));
    return *this;
  }
  QName& operator=(QName&& other) noexcept {
    Release(std::exchange(entry_, Retain(other.entry_)));
    return *this;
  }
  ~QName() { Release(entry_); }

  const std::string& Namespace() const { return entry_->ns->text; }
  const std::string& LocalPart() const { return entry_->local; }

  // "ns:local", or just "local" when the namespace is empty.
  std::string Merged() const;

  // Orders by namespace, then local name; 0 when equal.
  int Compare(const QName& other) const;
  bool operator==(const QName& other) const {
    if (entry_ == other.entry_) return true;
    // Two interned names are equal only when they are one entry.
    if (entry_->interned && other.entry_->interned) return false;
    return entry_->local == other.entry_->local &&
           (entry_->ns == other.entry_->ns || entry_->ns->text == other.entry_->ns->text);
  }
  bool operator!=(const QName& other) const { return !(*this == other); }
  bool operator<(const QName& other) const { return Compare(other) < 0; }

  // Bytes the table of interned names holds, as its budget counts them.
  static size_t InternedBytes();
  // The budget (256 KiB).
  static constexpr size_t kInternedBytesBudget = size_t{256} << 10;
  // Bytes held now by the names and namespaces outside the table (entries
  // and their texts, each namespace once): what names built from outside
  // input cost beyond the budget. They go with the last QName holding them.
  static size_t CountedBytes();

 private:
  // A namespace's text, shared by every entry in it.
  struct Ns {
    Ns(std::string_view ns_text, bool in_table) : text(ns_text), interned(in_table) {}
    const std::string text;
    mutable std::atomic<long> refs{1};  // counted only when not interned
    const bool interned;                // lives in the table until the program ends
  };
  struct Entry {
    Entry(const Ns* ns_text, std::string_view local_text, bool in_table)
        : ns(ns_text), local(local_text), interned(in_table) {}
    const Ns* const ns;  // never null; held by a counted entry
    const std::string local;
    mutable std::atomic<long> refs{1};  // counted only when not interned
    const bool interned;                // lives in the table until the program ends
  };

  // The entry for (ns, local): the interned one when it is or can be, else
  // a new counted one.
  static const Entry* Intern(std::string_view ns, std::string_view local);
  // The same with the namespace given as one already held.
  static const Entry* InternIn(const Ns* ns, std::string_view local);
  struct Table;
  static Table& TheTable();
  // A counted entry (and, when `ns` is null, a counted namespace of its own).
  static const Entry* NewCounted(const Ns* ns, std::string_view ns_text, std::string_view local);
  static void DeleteCounted(const Entry* entry);
  static size_t EntryCost(std::string_view local);
  static size_t NsCost(std::string_view ns);
  static const Ns* EmptyNs() {
    static const Ns* const empty = new Ns({}, true);
    return empty;
  }
  static const Entry* Empty() {
    static const Entry* const empty = new Entry(EmptyNs(), {}, true);
    return empty;
  }
  static const Entry* Retain(const Entry* entry) {
    if (!entry->interned) entry->refs.fetch_add(1, std::memory_order_relaxed);
    return entry;
  }
  static void Release(const Entry* entry) {
    if (!entry->interned && entry->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      DeleteCounted(entry);
    }
  }

  const Entry* entry_;  // never null
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_QNAME_H_
