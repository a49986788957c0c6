// Secrets (passwords, tokens) held so that they are not copied around as
// plain strings and never printed.
//
// `CryptString` is a copyable holder of a `CryptStringImpl`. The bytes leave
// it only through CopyTo / CopyRawTo / UrlEncode, into a buffer the caller
// controls. There is deliberately no stream operator and no ToString: a
// secret cannot reach a log line by accident. Copies and cleared values are
// wiped from memory.
#ifndef JINGLE_TALK_BASE_CRYPTSTRING_H_
#define JINGLE_TALK_BASE_CRYPTSTRING_H_

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace talk_base {

class CryptStringImpl {
 public:
  virtual ~CryptStringImpl() = default;
  virtual size_t GetLength() const = 0;
  // Writes the bytes to `dest` (GetLength() bytes, plus a terminating zero
  // when `nullterminate`).
  virtual void CopyTo(char* dest, bool nullterminate) const = 0;
  // The bytes percent-encoded for a form body or query string.
  virtual std::string UrlEncode() const = 0;
  virtual CryptStringImpl* Copy() const = 0;
  // Appends the bytes to `dest`.
  virtual void CopyRawTo(std::vector<unsigned char>* dest) const = 0;
};

class EmptyCryptStringImpl : public CryptStringImpl {
 public:
  size_t GetLength() const override { return 0; }
  void CopyTo(char* dest, bool nullterminate) const override;
  std::string UrlEncode() const override { return std::string(); }
  CryptStringImpl* Copy() const override { return new EmptyCryptStringImpl(); }
  void CopyRawTo(std::vector<unsigned char>*) const override {}
};

class CryptString {
 public:
  CryptString();  // empty
  // Takes a copy of `impl`.
  explicit CryptString(const CryptStringImpl& impl);
  CryptString(const CryptString& other);
  CryptString& operator=(const CryptString& other);
  ~CryptString();

  size_t GetLength() const { return impl_->GetLength(); }
  bool empty() const { return GetLength() == 0; }
  void CopyTo(char* dest, bool nullterminate) const { impl_->CopyTo(dest, nullterminate); }
  std::string UrlEncode() const { return impl_->UrlEncode(); }
  void CopyRawTo(std::vector<unsigned char>* dest) const { impl_->CopyRawTo(dest); }
  // Forgets (and wipes) the secret; the value becomes empty.
  void Clear();

 private:
  std::unique_ptr<const CryptStringImpl> impl_;
};

// Holds the secret as plain bytes in memory (wiped on destruction). The
// name says what it is: fine on a phone's process, not a vault.
class InsecureCryptStringImpl : public CryptStringImpl {
 public:
  InsecureCryptStringImpl() = default;
  explicit InsecureCryptStringImpl(const std::string& password) : password_(password) {}
  ~InsecureCryptStringImpl() override;

  std::string& password() { return password_; }
  const std::string& password() const { return password_; }

  size_t GetLength() const override { return password_.size(); }
  void CopyTo(char* dest, bool nullterminate) const override;
  std::string UrlEncode() const override;
  CryptStringImpl* Copy() const override;
  void CopyRawTo(std::vector<unsigned char>* dest) const override;

 private:
  std::string password_;
};

}  // namespace talk_base

#endif  // JINGLE_TALK_BASE_CRYPTSTRING_H_
