// The memory of XML nodes: per-thread free lists by size, for XmlChild's
// operator new and delete and the arrays of XmlNodeAllocator.
//
// A node freed on another thread than the one that made it joins that
// thread's lists. Each thread keeps at most MaxFree(class) free blocks of
// each size (about 32 KB of the smaller ones, 128 KB of the larger) and
// gives them back when it ends. Sanitizer builds take every
// node from the heap, so that a use after free is still caught.

#include <new>
#include <utility>

#include "jingle/buzz/XmlChild.h"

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

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kSizes = 16;  // blocks up to 256 bytes are pooled
constexpr size_t kMaxFreeSmall = 2048;

// Free blocks kept of class `cls`: 2048 up to 128 bytes (nodes), then as
// many as fit in 128 KB (arrays of attributes). A table: no division when
// a block is freed.
struct MaxFreeTable {
  size_t counts[kSizes];
  constexpr MaxFreeTable() : counts() {
    for (size_t cls = 0; cls < kSizes; ++cls) {
      counts[cls] = cls < 8 ? kMaxFreeSmall : (size_t{128} * 1024) / ((cls + 1) * kGrain);
    }
  }
};
constexpr MaxFreeTable kMaxFree;
constexpr size_t MaxFree(size_t cls) { return kMaxFree.counts[cls]; }

struct FreeNode {
  FreeNode* next;
};

struct NodePool {
  FreeNode* free[kSizes] = {};
  size_t count[kSizes] = {};
};

// This thread's pool, made on first use. The pointer is a plain thread-local
// (no guard on each use); a second thread-local object gives the pool back
// when the thread ends, after which nodes go straight to the heap.
thread_local NodePool* t_pool = nullptr;
thread_local bool t_pool_gone = false;

struct PoolOwner {
  ~PoolOwner() {
    NodePool* pool = std::exchange(t_pool, nullptr);
    t_pool_gone = true;
    if (!pool) return;
    for (FreeNode*& head : pool->free) {
      while (head) ::operator delete(std::exchange(head, head->next));
    }
    delete pool;
  }
};

NodePool* MakePool() {
  if (t_pool_gone) return nullptr;
  thread_local PoolOwner owner;  // destroyed when the thread ends
  t_pool = new NodePool();
  return t_pool;
}

// The size class of `size`, or kSizes when it is not pooled.
size_t SizeClass(size_t size) {
  return !JINGLE_XML_NODE_POOL || size == 0 ? kSizes : (size - 1) / kGrain;
}

}  // namespace

void* XmlChild::operator new(size_t size) {
  const size_t cls = SizeClass(size);
  if (cls >= kSizes) return ::operator new(size);
  NodePool* pool = t_pool ? t_pool : MakePool();
  if (FreeNode* node = pool ? pool->free[cls] : nullptr) {
    pool->free[cls] = node->next;
    --pool->count[cls];
    return node;
  }
  // Every node of a class gets the class's full size, so that any thread's
  // pool can hand it out again for any node of that class.
  return ::operator new((cls + 1) * kGrain);
}

void XmlChild::operator delete(void* node, size_t size) noexcept {
  if (!node) return;
  const size_t cls = SizeClass(size);
  // A thread that frees nodes made elsewhere gets its pool here.
  NodePool* pool = cls < kSizes ? (t_pool ? t_pool : MakePool()) : nullptr;
  if (!pool || pool->count[cls] >= MaxFree(cls)) {
    ::operator delete(node);
    return;
  }
  FreeNode* free_node = static_cast<FreeNode*>(node);
  free_node->next = pool->free[cls];
  pool->free[cls] = free_node;
  ++pool->count[cls];
}

}  // namespace buzz
