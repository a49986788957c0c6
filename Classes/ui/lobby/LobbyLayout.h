#pragma once
// The lobby's layout decisions as plain functions over plain values: where
// the portrait scroll arrows scroll to, how wide the player's name may be,
// where the profile button stands, and which panels go when the connection
// is lost. MainScene asks here, then builds.
//
// Static members without state; any thread.

#include <optional>
#include <string>
#include <vector>

class LobbyLayout {
 public:
  // The scroll-down arrow: the vertical scroll percent cut to a whole
  // number; above 99 nothing, otherwise that number + 50, at most 100.
  static std::optional<float> scrollDownTarget(float scrolledPercent);
  // The scroll-up arrow: below 1 nothing, otherwise the number - 50, at least 0.
  static std::optional<float> scrollUpTarget(float scrolledPercent);

  // The width the player's name is cut to: 150 in landscape; in portrait
  // 190, or 210 when the header is taller than 300.
  static float nameWidth(bool portrait, float headerHeight);

  // The landscape profile button's x: 40 beside a left safe-area inset, else 20.
  static float profileButtonX(float leftInset);

  // The session text shown when the lobby enters, by the XMPP client's state:
  // 1 "Connecting...", 2 "Logging In...", 0 and 4 "Logged Out" with a network
  // and "Waiting for network..." without, 3 and any other "".
  static std::string sessionText(int clientState, bool networkAvailable);
  // The store build announces the lobby only after the notice was accepted.
  static bool announcesLobby(bool storeBuild, bool confirmationAccepted) { return !storeBuild || confirmationAccepted; }

  // The notifications badge: hidden at build for "" and "0", on an update only for "0".
  static bool badgeHiddenAtBuild(const std::string& count) { return count.empty() || count == "0"; }
  static bool badgeHiddenOnUpdate(const std::string& count) { return count == "0"; }
  // Two or more characters take the bigger circle.
  static bool bigBadge(const std::string& count) { return count.size() >= 2; }

  // The add-funds "+" shows unless the status is empty or "hidden".
  static bool addFundsButtonShown(const std::string& status) { return !status.empty() && status != "hidden"; }
  // A tap on add funds by the record's status: "active" opens the page,
  // "inactive" shows the record's message, anything else does nothing.
  enum class AddFunds { kNothing, kOpenPage, kShowMessage };
  static AddFunds addFundsAction(bool hasRecord, const std::string& status);

  // The promotions' page view pages to (current + 1) modulo the pages.
  static int nextPromotionPage(int current, int pages) { return pages > 0 ? (current + 1) % pages : 0; }
  // The important notice's text in pieces: plain text, and links written as
  // <a href='address'>text</a> (either quote), in order.
  struct NoticePiece {
    std::string text;
    std::string url;  // empty for plain text
  };
  static std::vector<NoticePiece> noticePieces(const std::string& message);
  // The part of an address after its last "/" or "\" (all of it without one).
  static std::string lastAddressPart(const std::string& address);
};
