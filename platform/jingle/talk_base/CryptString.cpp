/*
 * Keeps each secret in its own heap-allocated impl, which CryptString duplicates through the
 * virtual Copy, so two holders never share bytes. impl_ is never null: an empty value points to an
 * EmptyCryptStringImpl, which is why the forwarding calls need no null check. Wiping is done by
 * the InsecureCryptStringImpl destructor, so Clear, assignment and destruction trigger it by
 * dropping the old impl.
 */
#include "jingle/talk_base/CryptString.h"

#include <cstring>

namespace talk_base {

namespace {
// Overwrites a string's bytes in a way the optimiser keeps.
void Wipe(std::string* s) {
  volatile char* p = s->empty() ? nullptr : &(*s)[0];
  for (size_t i = 0; i < s->size(); ++i) p[i] = 0;
  s->clear();
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '_' || c == '.' || c == '~';
}
}  // namespace

void EmptyCryptStringImpl::CopyTo(char* dest, bool nullterminate) const {
  if (nullterminate) *dest = '\0';
}

CryptString::CryptString() : impl_(new EmptyCryptStringImpl()) {}

CryptString::CryptString(const CryptStringImpl& impl) : impl_(impl.Copy()) {}

CryptString::CryptString(const CryptString& other) : impl_(other.impl_->Copy()) {}

CryptString& CryptString::operator=(const CryptString& other) {
  // Copy runs before reset deletes the old impl, so if the allocation throws, this value keeps its
  // old secret.
  if (this != &other) impl_.reset(other.impl_->Copy());
  return *this;
}

CryptString::~CryptString() = default;

void CryptString::Clear() { impl_.reset(new EmptyCryptStringImpl()); }

InsecureCryptStringImpl::~InsecureCryptStringImpl() { Wipe(&password_); }

void InsecureCryptStringImpl::CopyTo(char* dest, bool nullterminate) const {
  if (!password_.empty()) std::memcpy(dest, password_.data(), password_.size());
  // The terminator goes one past the secret, so dest needs GetLength() + 1 bytes here.
  if (nullterminate) dest[password_.size()] = '\0';
}

std::string InsecureCryptStringImpl::UrlEncode() const {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(password_.size() * 3);
  // Reading bytes as unsigned keeps c >> 4 within 0 to 15 for values from 0x80 up: 0xE9 becomes
  // %E9.
  for (unsigned char c : password_) {
    if (IsUnreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

CryptStringImpl* InsecureCryptStringImpl::Copy() const {
  return new InsecureCryptStringImpl(password_);
}

void InsecureCryptStringImpl::CopyRawTo(std::vector<unsigned char>* dest) const {
  dest->insert(dest->end(), password_.begin(), password_.end());
}

}  // namespace talk_base
