#ifndef JINGLE_BUZZ_XMLCHILD_H_
#define JINGLE_BUZZ_XMLCHILD_H_

#include <cstddef>

#include "jingle/buzz/XmlNodePool_internal.h"

namespace buzz {

class XmlElement;
class XmlText;

// A node in an element's child list: an element or a run of text. Children
// are owned by their parent element; a child belongs to at most one parent.
//
// Nodes take their memory from a small per-thread pool (XmlNodePool_internal.h): a
// parsed stanza is dozens of small nodes dropped together soon after, and
// recycling them spares the heap two calls per node. Use new and delete (or
// unique_ptr) as for any class. The small arrays inside nodes (an element's
// attributes) come from the same pool through XmlNodeAllocator.
class XmlChild {
 public:
  virtual ~XmlChild() = default;

  static void* operator new(size_t size) { return internal::XmlNodePool::Allocate(size); }
  static void operator delete(void* node, size_t size) noexcept {
    internal::XmlNodePool::Free(node, size);
  }

  // The next sibling, or null at the end of the parent's list.
  XmlChild* NextChild() { return next_; }
  const XmlChild* NextChild() const { return next_; }

  bool IsText() const { return is_text_; }
  XmlElement* AsElement();
  const XmlElement* AsElement() const;
  XmlText* AsText();
  const XmlText* AsText() const;

 protected:
  explicit XmlChild(bool is_text) : is_text_(is_text) {}
  XmlChild(const XmlChild& other) : is_text_(other.is_text_) {}
  XmlChild& operator=(const XmlChild&) = delete;

 private:
  friend class XmlElement;
  XmlChild* next_ = nullptr;
  const bool is_text_;
};

// A standard allocator over the node pool, for containers held by nodes.
// Stateless: any two compare equal, so containers move and swap freely.
template <class T>
struct XmlNodeAllocator {
  using value_type = T;
  XmlNodeAllocator() = default;
  template <class U>
  XmlNodeAllocator(const XmlNodeAllocator<U>&) noexcept {}  // NOLINT: implicit by design
  T* allocate(size_t n) { return static_cast<T*>(internal::XmlNodePool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { internal::XmlNodePool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const XmlNodeAllocator<U>&) const noexcept { return true; }
  template <class U>
  bool operator!=(const XmlNodeAllocator<U>&) const noexcept { return false; }
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_XMLCHILD_H_
