/*
 * Puts a header before each block naming the account charged for it, so resizing and freeing
 * settle with that account whichever one is current by then. Malloc charges the thread's current
 * account, which Scope objects set and restore. Sizes charged and refunded include the header.
 */
#include "jingle/buzz/XmlParserMemory_internal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace buzz {
namespace internal {

namespace {

// Before each block: its account and its size, padded to keep the block
// aligned as malloc's are.
struct alignas(std::max_align_t) Header {
  XmlParserMemory* account;
  size_t size;
};

thread_local XmlParserMemory* current = nullptr;

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

}  // namespace

XmlParserMemory::Scope::Scope(XmlParserMemory* memory) : outer_(current) { current = memory; }

// Scopes nest, so they must end in reverse order on the thread that made them.
XmlParserMemory::Scope::~Scope() { current = outer_; }

bool XmlParserMemory::Charge(size_t bytes) {
  // Subtracting avoids the overflow that used_ + bytes could hit. With cap_ 100 and used_ 90, 10
  // bytes pass, but 11 fail because 90 > 89.
  if (bytes > cap_ || used_ > cap_ - bytes) {
    refused_ = true;
    return false;
  }
  used_ += bytes;
  if (used_ > peak_) peak_ = used_;
  return true;
}

void* XmlParserMemory::Malloc(size_t size) {
  if (size > SIZE_MAX - sizeof(Header)) return nullptr;
  const size_t total = size + sizeof(Header);
  XmlParserMemory* account = current;
  if (account && !account->Charge(total)) return nullptr;
  void* raw = std::malloc(total);
  if (!raw) {
    if (account) account->Refund(total);
    return nullptr;
  }
  Header* header = static_cast<Header*>(raw);
  header->account = account;
  header->size = total;
  return header + 1;
}

void* XmlParserMemory::Realloc(void* block, size_t size) {
  if (!block) return Malloc(size);
  if (size > SIZE_MAX - sizeof(Header)) return nullptr;
  Header* header = HeaderOf(block);
  XmlParserMemory* account = header->account;
  const size_t old_total = header->size;
  const size_t total = size + sizeof(Header);
  // Growth is charged before realloc and shrinkage refunded after it, so a failure leaves block,
  // header and used_ unchanged.
  if (account && total > old_total && !account->Charge(total - old_total)) return nullptr;
  void* raw = std::realloc(header, total);
  if (!raw) {
    if (account && total > old_total) account->Refund(total - old_total);
    return nullptr;
  }
  if (account && total < old_total) account->Refund(old_total - total);
  header = static_cast<Header*>(raw);
  header->size = total;
  return header + 1;
}

void XmlParserMemory::Free(void* block) {
  if (!block) return;
  Header* header = HeaderOf(block);
  if (header->account) header->account->Refund(header->size);
  std::free(header);
}

}  // namespace internal
}  // namespace buzz
