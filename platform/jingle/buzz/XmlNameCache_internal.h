#ifndef JINGLE_BUZZ_XMLNAMECACHE_INTERNAL_H_
#define JINGLE_BUZZ_XMLNAMECACHE_INTERNAL_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "jingle/buzz/QName.h"

namespace buzz {
namespace internal {

// Separates namespace URI and local name in the names expat reports. A
// control character cannot appear in a well-formed document, and expat
// refuses URIs that contain the separator.
inline constexpr char kXmlNsSeparator = '\x01';

// Turns expat's "uri<sep>local" names (kXmlNsSeparator between them) into
// QNames; lives with its stream parser, one thread. A stream repeats a few
// dozen names: a small direct-mapped cache of expat's texts keeps the ones
// seen last, so most names cost a length, a comparison and a pointer copy.
// Only names of up to kMaxCachedText bytes are cached, so the cache keeps
// at most 64 KiB of text. The namespaces of the names built in the current
// stanza are kept apart, and a new name shares its namespace's text with
// them: a namespace is copied once however many names are in it (a stanza
// may declare 64 KiB ones), and nothing long is kept past the stanza.
class XmlNameCache {
 public:
  // The name, valid until the next call. expat reports "uri<sep>local" or
  // "uri<sep>local<sep>prefix"; `*sent` is set to the bytes of the name as
  // sent ("prefix:local").
  const QName& Get(const char* name, size_t* sent) {
    const size_t len = std::strlen(name);
    bytes_ += len;
    if (len > kMaxCachedText) {
      ++misses_;
      long_name_ = Split(name, len, sent);
      return long_name_;
    }
    const uint64_t tail = TailOf(name, len);
    Slot& slot = slots_[SlotOf(tail, len)];
    // The last (up to) eight bytes and the length are compared in registers;
    // only a longer name's bytes before them need a memcmp.
    if (slot.len != len || slot.tail != tail ||
        (len > sizeof(tail) && std::memcmp(slot.text.data(), name, len - sizeof(tail)) != 0)) {
      slot.name = Split(name, len, &slot.sent);
      slot.text.assign(name, len);
      slot.len = len;
      slot.tail = tail;
      ++misses_;
    }
    *sent = slot.sent;
    return slot.name;
  }
  // Names not found in the cache so far: an upper bound of the new ones.
  size_t misses() const { return misses_; }
  // Bytes of the names expat reported so far, namespaces included: what it
  // spent expanding them.
  uint64_t bytes() const { return bytes_; }
  // Lets go of the namespaces and the long name kept for the stanza just
  // handled; the cached short names stay.
  void ForgetLong() {
    if (!namespaces_.empty()) namespaces_.clear();
    long_name_ = QName();
  }

 private:
  static constexpr size_t kMaxCachedText = 256;
  struct Slot {
    std::string text;  // expat's name
    size_t len = SIZE_MAX;  // no name yet
    uint64_t tail = 0;
    QName name;
    size_t sent = 0;
  };
  static constexpr size_t kSlots = 256;
  // Namespaces kept at once for sharing; past it they are forgotten.
  static constexpr size_t kMaxNamespaces = 4096;

  // The last eight bytes, or all of a shorter name: the local part ends the
  // text, so they tell names of one namespace apart. With the length they
  // tell names of up to eight bytes apart exactly. Short names (attribute
  // names mostly) are read in two overlapping loads rather than byte by byte.
  static uint64_t TailOf(const char* name, size_t len) {
    if (len >= 8) return Load<uint64_t>(name + len - 8);
    if (len >= 4) {
      return uint64_t{Load<uint32_t>(name + len - 4)} << 32 | Load<uint32_t>(name);
    }
    if (len == 0) return 0;
    const auto byte = [name](size_t i) { return uint64_t{static_cast<unsigned char>(name[i])}; };
    return byte(0) | byte(len / 2) << 8 | byte(len - 1) << 16;
  }
  template <class Word>
  static Word Load(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
  }
  static size_t SlotOf(uint64_t tail, size_t len) {
    return static_cast<size_t>(((tail + len) * 0x9E3779B97F4A7C15ull) >> 56) & (kSlots - 1);
  }
  // The namespace `ns` (not empty) as a name with an empty local part,
  // shared with the names built in it since the last ForgetLong.
  const QName& Namespace(std::string_view ns);
  // expat's name split into a QName; `*sent` is set as for Get.
  QName Split(const char* name, size_t len, size_t* sent);

  Slot slots_[kSlots];
  // The namespaces of the names built since the last ForgetLong, by text.
  std::unordered_map<std::string_view, QName> namespaces_;
  QName long_name_;  // the last name too long for the cache
  size_t misses_ = 0;
  uint64_t bytes_ = 0;
};

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLNAMECACHE_INTERNAL_H_
