// The node pool's slow paths: a thread's first use, an empty or full free
// list, and sizes that are not pooled. The fast paths and the pool's rules
// are in XmlNodePool_internal.h.

#include <new>
#include <utility>

#include "jingle/buzz/XmlNodePool_internal.h"

namespace buzz {
namespace internal {

namespace {

constexpr size_t kMaxFreeSmall = 2048;

// Free blocks kept of class `cls`: 2048 up to 128 bytes (nodes), then as
// many as fit in 128 KB (arrays of attributes).
constexpr size_t MaxFree(size_t cls) {
  return cls < 8 ? kMaxFreeSmall : (size_t{128} * 1024) / ((cls + 1) * XmlNodePool::kGrain);
}

// Set once this thread's lists are given back: nodes freed later (by other
// thread-local objects' destructors) go straight to the heap.
thread_local bool t_lists_gone = false;

}  // namespace

// Gives the thread's lists back when the thread ends.
struct XmlNodePoolOwner {
  ~XmlNodePoolOwner() {
    XmlNodePool::FreeLists* lists = std::exchange(XmlNodePool::t_lists_, nullptr);
    t_lists_gone = true;
    if (!lists) return;
    for (XmlNodePool::FreeBlock*& head : lists->head) {
      while (head) ::operator delete(std::exchange(head, head->next));
    }
    delete lists;
  }
};

XmlNodePool::FreeLists* XmlNodePool::MakeLists() {
  if (t_lists_gone) return nullptr;
  thread_local XmlNodePoolOwner owner;  // destroyed when the thread ends
  FreeLists* lists = new FreeLists();
  for (size_t cls = 0; cls < kSizes; ++cls) lists->room[cls] = MaxFree(cls);
  t_lists_ = lists;
  return lists;
}

void* XmlNodePool::AllocateSlow(size_t size) {
  const size_t cls = SizeClass(size);
  if (cls >= kSizes) return ::operator new(size);
  FreeLists* lists = t_lists_ ? t_lists_ : MakeLists();
  if (lists && lists->head[cls]) return Pop(lists, cls);
  // Every block of a class gets the class's full size, so that any thread's
  // lists can hand it out again for any node of that class.
  return ::operator new((cls + 1) * kGrain);
}

void XmlNodePool::FreeSlow(void* block, size_t size) noexcept {
  if (!block) return;
  const size_t cls = SizeClass(size);
  // A thread that frees nodes made elsewhere gets its lists here.
  FreeLists* lists = cls < kSizes ? (t_lists_ ? t_lists_ : MakeLists()) : nullptr;
  if (!lists || lists->room[cls] == 0) {
    ::operator delete(block);
    return;
  }
  Push(lists, cls, block);
}

}  // namespace internal
}  // namespace buzz
