#include "jingle/buzz/XmlNameCache_internal.h"

#include <utility>

namespace buzz {
namespace internal {

// The namespace `ns` (not empty) as a name with an empty local part,
// shared with the names built in it since the last ForgetLong.
const QName& XmlNameCache::Namespace(std::string_view ns) {
  auto found = namespaces_.find(ns);
  if (found != namespaces_.end()) return found->second;
  if (namespaces_.size() >= kMaxNamespaces) namespaces_.clear();
  QName name(ns, std::string_view());
  const std::string_view key = name.Namespace();  // lives as long as the name
  return namespaces_.emplace(key, std::move(name)).first->second;
}

QName XmlNameCache::Split(const char* name, size_t len, size_t* sent) {
  const void* separator = std::memchr(name, kXmlNsSeparator, len);
  if (!separator) {
    *sent = len;
    return QName(std::string_view(), std::string_view(name, len));
  }
  const size_t ns_len = static_cast<size_t>(static_cast<const char*>(separator) - name);
  std::string_view local(name + ns_len + 1, len - ns_len - 1);
  *sent = local.size();
  const size_t prefix_at = local.find(kXmlNsSeparator);
  if (prefix_at != std::string_view::npos) {
    *sent = local.size();  // the prefix, its ':' and the local name
    local = local.substr(0, prefix_at);
  }
  if (ns_len == 0) return QName(std::string_view(), local);
  return QName(Namespace(std::string_view(name, ns_len)), local);
}

}  // namespace internal
}  // namespace buzz
