#pragma once
// The byte vector of downloaded and cached content (VResponse::data, the
// web manager's memory and disk caches).
//
// A std::vector whose allocator default-initialises: resize(n) and
// Bytes(n) leave the new bytes unset instead of zeroing them, so a whole
// file read into it is written once, by read(), not twice. Everything else
// is the std::vector you know (the copy and range constructors, assign,
// insert and push_back set every byte they make). Code that grows one
// with resize must write the bytes it added before reading them.
//
// Not a std::vector<unsigned char>: to hand the content to code that takes
// one, copy it (std::vector<unsigned char>(bytes.begin(), bytes.end())) or
// pass data() and size().

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmo {

template <class T>
class DefaultInitAllocator {
 public:
  using value_type = T;

  DefaultInitAllocator() noexcept = default;
  template <class U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}  // NOLINT: rebinding converts implicitly

  T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }

  // Default-initialises: for bytes, leaves the memory as it is.
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible<U>::value) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const DefaultInitAllocator&, const DefaultInitAllocator&) noexcept { return true; }
  friend bool operator!=(const DefaultInitAllocator&, const DefaultInitAllocator&) noexcept { return false; }
};

using Bytes = std::vector<unsigned char, DefaultInitAllocator<unsigned char>>;

}  // namespace velmo
