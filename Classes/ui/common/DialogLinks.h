#pragma once
// The dialogs' decisions about addresses that come from the server (welcome
// pages, join-error buttons, the tournament-winner page), as plain functions.
//
// Static members without state; any thread.

#include <string>

class DialogLinks {
 public:
  // The game's own scheme; only an address that starts with it is a deep
  // link (anywhere else in an address it is just text of a foreign page).
  static constexpr const char* kOwnScheme = "fennolixquandrelo://";

  // True when the address starts with the game's own scheme (any case).
  static bool isOwnDeepLink(const std::string& address);

  // True when the address may open in an in-app web view: an http(s)
  // address whose host is one of the game's own hosts, since such pages are
  // given the player's device facts.
  static bool mayOpenInApp(const std::string& address);

  // Percent-decoding of an address: "%41" becomes "A"; a "+" stays a "+"; a
  // "%" not followed by two hexadecimal digits stays as it is.
  static std::string percentDecode(const std::string& address);

  // What of an action address may reach a crash breadcrumb: everything
  // before its query or fragment, which carry ids and tokens.
  static std::string breadcrumbText(const std::string& address);
};
