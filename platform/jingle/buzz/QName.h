#ifndef JINGLE_BUZZ_QNAME_H_
#define JINGLE_BUZZ_QNAME_H_

#include <string>

namespace buzz {

// A qualified XML name: a namespace URI and a local name. Elements and
// attributes are looked up by QName, never by prefix. Plain value type; any
// thread.
class QName {
 public:
  QName() = default;
  QName(std::string ns, std::string local)
      : namespace_(std::move(ns)), local_(std::move(local)) {}

  const std::string& Namespace() const { return namespace_; }
  const std::string& LocalPart() const { return local_; }

  // "ns:local", or just "local" when the namespace is empty.
  std::string Merged() const;

  // Orders by namespace, then local name; 0 when equal.
  int Compare(const QName& other) const;
  bool operator==(const QName& other) const {
    return local_ == other.local_ && namespace_ == other.namespace_;
  }
  bool operator!=(const QName& other) const { return !(*this == other); }
  bool operator<(const QName& other) const { return Compare(other) < 0; }

 private:
  std::string namespace_;
  std::string local_;
};

}  // namespace buzz

#endif  // JINGLE_BUZZ_QNAME_H_
