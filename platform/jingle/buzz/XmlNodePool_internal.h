#ifndef JINGLE_BUZZ_XMLNODEPOOL_INTERNAL_H_
#define JINGLE_BUZZ_XMLNODEPOOL_INTERNAL_H_

// The memory of XML nodes: per-thread free lists by size, behind XmlChild's
// operator new and delete and XmlNodeAllocator. A stanza is dozens of nodes
// made and freed together, so the common case (this thread's list of the
// size has a block, or room for one) is inline here; everything else (the
// first use on a thread, an empty or full list, sizes not pooled) is in
// XmlNodePool.cpp.
//
// A node freed on another thread than the one that made it joins that
// thread's lists. Each thread keeps a bounded number of free blocks of each
// size (about 32 KB of the smaller ones, 128 KB of the larger) and gives them
// back when it ends. Sanitizer builds take every node from the heap, so that
// a use after free is still caught.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define JINGLE_XML_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JINGLE_XML_NODE_POOL 0
#endif
#endif
#ifndef JINGLE_XML_NODE_POOL
#define JINGLE_XML_NODE_POOL 1
#endif

namespace buzz {
namespace internal {

class XmlNodePool {
 public:
  static constexpr size_t kGrain = 16;
  static constexpr size_t kSizes = 16;  // blocks up to 256 bytes are pooled

  static void* Allocate(size_t size) {
    const size_t cls = SizeClass(size);
    FreeLists* lists = t_lists_;
    if (cls < kSizes && lists && lists->head[cls]) return Pop(lists, cls);
    return AllocateSlow(size);
  }

  static void Free(void* block, size_t size) noexcept {
    const size_t cls = SizeClass(size);
    FreeLists* lists = t_lists_;
    if (block && cls < kSizes && lists && lists->room[cls] != 0) {
      Push(lists, cls, block);
      return;
    }
    FreeSlow(block, size);
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  struct FreeLists {
    FreeBlock* head[kSizes] = {};
    size_t room[kSizes] = {};  // free blocks this list may still take
  };

  // The size class of `size`; kSizes or more when it is not pooled (a
  // size of 0 wraps round to a huge class).
  static size_t SizeClass(size_t size) {
    return JINGLE_XML_NODE_POOL ? (size - 1) / kGrain : kSizes;
  }
  static void* Pop(FreeLists* lists, size_t cls) {
    FreeBlock* block = lists->head[cls];
    lists->head[cls] = block->next;
    ++lists->room[cls];
    return block;
  }
  static void Push(FreeLists* lists, size_t cls, void* block) {
    FreeBlock* free_block = static_cast<FreeBlock*>(block);
    free_block->next = lists->head[cls];
    lists->head[cls] = free_block;
    --lists->room[cls];
  }
  static void* AllocateSlow(size_t size);
  static void FreeSlow(void* block, size_t size) noexcept;
  static FreeLists* MakeLists();

  // This thread's lists, made on first use; null before and after the
  // thread's life. A plain thread-local pointer: no guard on each use.
  static inline thread_local FreeLists* t_lists_ = nullptr;
  friend struct XmlNodePoolOwner;
};

}  // namespace internal
}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLNODEPOOL_INTERNAL_H_
