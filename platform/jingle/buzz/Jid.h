#ifndef JINGLE_BUZZ_JID_H_
#define JINGLE_BUZZ_JID_H_

#include <string>
#include <string_view>

namespace buzz {

// An XMPP address, node@domain/resource. Parsing prepares the parts the way
// the server compares them: node and domain in ASCII lower case, resource
// as given. A text that breaks the rules gives an invalid Jid, all parts
// empty. Plain value type; any thread.
//
// Rules: the domain is required (dot-separated labels of letters, digits,
// '-' and '_', each 1 to 63 bytes, or a bracketed IPv6 literal); the node
// and resource are optional but never empty when their separator is there
// ("@d" and "n@d/" are invalid); the node may not hold blanks, control
// characters or any of " & ' / : < > @; the resource may not hold control
// characters; each part is at most 1023 bytes.
class Jid {
 public:
  static constexpr size_t kMaxPartLength = 1023;

  Jid() = default;
  explicit Jid(std::string_view jid);
  Jid(std::string_view node, std::string_view domain, std::string_view resource);

  const std::string& node() const { return node_; }
  const std::string& domain() const { return domain_; }
  const std::string& resource() const { return resource_; }

  // "node@domain/resource" with absent parts left out; empty when invalid.
  std::string Str() const;
  Jid BareJid() const;

  bool IsValid() const { return !domain_.empty(); }
  bool IsBare() const { return IsValid() && resource_.empty(); }
  bool IsFull() const { return IsValid() && !resource_.empty(); }

  // Orders by domain, node, then resource; 0 when equal.
  int Compare(const Jid& other) const;
  bool operator==(const Jid& other) const { return Compare(other) == 0; }
  bool operator!=(const Jid& other) const { return Compare(other) != 0; }
  bool operator<(const Jid& other) const { return Compare(other) < 0; }
  // Same node and domain, whatever the resources.
  bool BareEquals(const Jid& other) const;

 private:
  void Assign(std::string_view node, std::string_view domain, std::string_view resource);

  std::string node_;
  std::string domain_;
  std::string resource_;
};

// The invalid, empty Jid.
extern const Jid JID_EMPTY;

}  // namespace buzz

#endif  // JINGLE_BUZZ_JID_H_
