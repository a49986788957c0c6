/*
 * Parses, normalises and compares XMPP addresses. Both parsing constructors end in one assignment
 * step that checks all three parts before storing any, so a rejected text leaves the object empty
 * and thus invalid. Since stored parts are already normalised, comparing and printing work on
 * plain bytes.
 */
#include "jingle/buzz/Jid.h"

#include <cstring>

namespace buzz {

// The extern declaration in Jid.h gives this const external linkage; without it the name would be
// private to this unit.
const Jid JID_EMPTY;

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Takes unsigned char because UTF-8 bytes would be negative in a signed char and pass for
// controls.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Lower-cases and checks a node; false when it breaks the rules.
bool PrepareNode(std::string_view node, std::string* out) {
  if (node.size() > Jid::kMaxPartLength) return false;
  out->clear();
  for (char c : node) {
    // An empty node skips this loop and is accepted as absent.
    if (IsControl(static_cast<unsigned char>(c)) || c == ' ' ||
        std::strchr("\"&'/:<>@", c) != nullptr) {
      return false;
    }
    out->push_back(LowerAscii(c));
  }
  return true;
}

// Checks characters, not address structure. The caller has seen '[' and cleared the output; three
// bytes is the least that leaves something between the brackets.
bool PrepareIpv6Literal(std::string_view domain, std::string* out) {
  if (domain.size() < 3 || domain.back() != ']') return false;
  for (char c : domain.substr(1, domain.size() - 2)) {
    char lower = LowerAscii(c);
    bool hex = (lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'f');
    if (!hex && lower != ':' && lower != '.') return false;
    out->push_back(lower);
  }
  out->insert(out->begin(), '[');
  out->push_back(']');
  return true;
}

bool PrepareDomain(std::string_view domain, std::string* out) {
  out->clear();
  if (domain.empty() || domain.size() > Jid::kMaxPartLength) return false;
  if (domain.front() == '[') return PrepareIpv6Literal(domain, out);
  size_t label_length = 0;
  for (char c : domain) {
    char lower = LowerAscii(c);
    if (lower == '.') {
      // An empty label: "a..b" stops here, "a." at the final return.
      if (label_length == 0) return false;
      label_length = 0;
    } else {
      bool ok = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') ||
                lower == '-' || lower == '_';
      // 63 bytes pass, the 64th fails.
      if (!ok || ++label_length > 63) return false;
    }
    out->push_back(lower);
  }
  return label_length > 0;
}

bool CheckResource(std::string_view resource) {
  if (resource.size() > Jid::kMaxPartLength) return false;
  for (char c : resource) {
    if (IsControl(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

Jid::Jid(std::string_view jid) {
  // Cut at the first slash before seeking '@', as a resource may hold both: "n@d/a@b/c" has
  // resource "a@b/c".
  size_t slash = jid.find('/');
  std::string_view bare = jid.substr(0, slash);
  std::string_view resource;
  if (slash != std::string_view::npos) {
    resource = jid.substr(slash + 1);
    if (resource.empty()) return;  // "n@d/" names no resource
  }
  size_t at = bare.find('@');
  std::string_view node;
  std::string_view domain = bare;
  if (at != std::string_view::npos) {
    node = bare.substr(0, at);
    domain = bare.substr(at + 1);
    if (node.empty()) return;  // "@d"
  }
  Assign(node, domain, resource);
}

Jid::Jid(std::string_view node, std::string_view domain, std::string_view resource) {
  Assign(node, domain, resource);
}

void Jid::Assign(std::string_view node, std::string_view domain, std::string_view resource) {
  std::string prepared_node;
  std::string prepared_domain;
  // Works on locals, so a failure in a later part leaves no half-filled address.
  if (!PrepareNode(node, &prepared_node) || !PrepareDomain(domain, &prepared_domain) ||
      !CheckResource(resource)) {
    return;
  }
  node_ = std::move(prepared_node);
  domain_ = std::move(prepared_domain);
  resource_ = std::string(resource);
}

std::string Jid::Str() const {
  if (!IsValid()) return std::string();
  std::string text;
  // The extra 2 covers '@' and '/'.
  text.reserve(node_.size() + domain_.size() + resource_.size() + 2);
  if (!node_.empty()) text.append(node_).append(1, '@');
  text.append(domain_);
  if (!resource_.empty()) text.append(1, '/').append(resource_);
  return text;
}

// Copies without new checks; an invalid address stays invalid.
Jid Jid::BareJid() const {
  Jid bare;
  bare.node_ = node_;
  bare.domain_ = domain_;
  return bare;
}

// Invalid addresses equal each other and sort first, their domain being empty.
int Jid::Compare(const Jid& other) const {
  int result = domain_.compare(other.domain_);
  if (result == 0) result = node_.compare(other.node_);
  if (result == 0) result = resource_.compare(other.resource_);
  return result;
}

bool Jid::BareEquals(const Jid& other) const {
  return domain_ == other.domain_ && node_ == other.node_;
}

}  // namespace buzz
