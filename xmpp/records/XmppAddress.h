#pragma once
// Parts of an XMPP address given as text ("node@domain/resource").
//
// The game compares players by their bare address and by its user part. These
// helpers read the text form only; they keep the case and validate nothing.

#include <string>

class XmppAddress {
 public:
  // "node@domain/resource" -> "node@domain"; an address without resource is returned unchanged.
  static std::string bare(const std::string& address);
  // The user part before '@'; empty when there is no '@' before the resource.
  static std::string node(const std::string& address);
  // The part after the first '/'; empty when there is none.
  static std::string resource(const std::string& address);
};
