#ifndef JINGLE_BUZZ_XMLPARSERMEMORY_INTERNAL_H_
#define JINGLE_BUZZ_XMLPARSERMEMORY_INTERNAL_H_

#include <cstddef>

namespace buzz {
namespace internal {

// The memory one XML parser library instance holds, counted and capped.
//
// Why: expat copies a name's namespace into every expanded name it makes (a
// start tag's prefixed attributes all at once, each open element's name), so
// a stanza within every byte limit that declares a 64 KiB namespace can make
// it take gigabytes. Its allocations go through these functions; past the
// cap they fail, expat reports "out of memory", and the stream parser drops
// the stanza (or fails the stream when it is the stream's own framing).
//
// The functions have no user pointer (the library's memory suite has none):
// each block carries its account in a small header, and a block is charged
// to the account made current on this thread by a Scope. One thread at a
// time per account.
class XmlParserMemory {
 public:
  explicit XmlParserMemory(size_t cap) : cap_(cap) {}
  XmlParserMemory(const XmlParserMemory&) = delete;
  XmlParserMemory& operator=(const XmlParserMemory&) = delete;

  // Bytes the library holds now (headers included), and the most since
  // ResetPeak.
  size_t used() const { return used_; }
  size_t peak() const { return peak_; }
  void ResetPeak() { peak_ = used_; }
  size_t cap() const { return cap_; }
  void set_cap(size_t cap) { cap_ = cap; }
  // Whether an allocation was refused since the last call.
  bool TakeRefused() {
    const bool refused = refused_;
    refused_ = false;
    return refused;
  }

  // Makes `memory` this thread's current account for its life.
  class Scope {
   public:
    explicit Scope(XmlParserMemory* memory);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    XmlParserMemory* outer_;
  };

  // The library's memory functions.
  static void* Malloc(size_t size);
  static void* Realloc(void* block, size_t size);
  static void Free(void* block);

 private:
  bool Charge(size_t bytes);
  void Refund(size_t bytes) { used_ -= bytes; }

  size_t cap_;
  size_t used_ = 0;
  size_t peak_ = 0;
  bool refused_ = false;
};

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLPARSERMEMORY_INTERNAL_H_
