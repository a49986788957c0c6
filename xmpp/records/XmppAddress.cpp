/*
 * Cuts address text at its first '/'; node then searches only the bare part, so an '@' inside a
 * resource is not taken for the separator.
 */
#include "XmppAddress.h"

std::string XmppAddress::bare(const std::string& address) {
  return address.substr(0, address.find('/'));
}

std::string XmppAddress::node(const std::string& address) {
  const std::string bareText = bare(address);
  const std::size_t at = bareText.find('@');
  return at == std::string::npos ? std::string() : bareText.substr(0, at);
}

std::string XmppAddress::resource(const std::string& address) {
  const std::size_t slash = address.find('/');
  return slash == std::string::npos ? std::string() : address.substr(slash + 1);
}
