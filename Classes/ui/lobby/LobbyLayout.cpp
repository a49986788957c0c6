/*
 * Answers the lobby's layout questions from the arguments alone, so the same input gives the same
 * answer in any order of calls. An empty optional from the scroll functions means that the arrow
 * has nothing to do. The longest part cuts a notice's markup into text and link pieces, and it
 * keeps markup it can't read as plain text.
 */
#include "LobbyLayout.h"

#include <algorithm>
#include <cmath>

#include "Classes/ui/common/SessionStateText.h"

std::optional<float> LobbyLayout::scrollDownTarget(float scrolledPercent) {
  const float whole = std::trunc(scrolledPercent);
  // The negated comparison also sends a NaN percent to the empty answer. Because the fraction is
  // cut first, 99.7 counts as 99 and still scrolls to 100.
  if (!(whole <= 99)) return std::nullopt;
  return std::min(whole + 50, 100.0f);
}

std::optional<float> LobbyLayout::scrollUpTarget(float scrolledPercent) {
  const float whole = std::trunc(scrolledPercent);
  if (!(whole >= 1)) return std::nullopt;
  return std::max(whole - 50, 0.0f);
}

float LobbyLayout::nameWidth(bool portrait, float headerHeight) {
  if (!portrait) return 150;
  return headerHeight > 300 ? 210 : 190;
}

float LobbyLayout::profileButtonX(float leftInset) { return leftInset > 0 ? 40 : 20; }

std::string LobbyLayout::sessionText(int clientState, bool networkAvailable) {
  return screen_text::sessionStateText(clientState, networkAvailable);
}

LobbyLayout::AddFunds LobbyLayout::addFundsAction(bool hasRecord, const std::string& status) {
  if (!hasRecord) return AddFunds::kNothing;
  if (status == "active") return AddFunds::kOpenPage;
  if (status == "inactive") return AddFunds::kShowMessage;
  return AddFunds::kNothing;
}

std::string LobbyLayout::lastAddressPart(const std::string& address) {
  const std::size_t cut = address.find_last_of("/\\");
  // An address that ends in a separator gives an empty string.
  return cut == std::string::npos ? address : address.substr(cut + 1);
}

std::vector<LobbyLayout::NoticePiece> LobbyLayout::noticePieces(const std::string& message) {
  std::vector<NoticePiece> pieces;
  std::size_t at = 0;
  while (at < message.size()) {
    // Each search starts where the one before it ended, and a miss is passed down the chain, so
    // one test of the last position covers a missing part anywhere. "Hi <a href='x'>y</a>!" gives
    // "Hi ", then "y" with the address x, then "!".
    const std::size_t open = message.find("<a ", at);
    const std::size_t href = open == std::string::npos ? open : message.find("href=", open);
    const std::size_t tagEnd = href == std::string::npos ? href : message.find('>', href);
    const std::size_t close = tagEnd == std::string::npos ? tagEnd : message.find("</a>", tagEnd);
    // "href=" is 5 characters long, so this also asks for at least one character of address before
    // the bracket. Otherwise the whole rest becomes one plain piece and the loop ends.
    if (close == std::string::npos || href + 6 > tagEnd) {
      pieces.push_back({message.substr(at), ""});
      break;
    }
    if (open > at) pieces.push_back({message.substr(at, open - at), ""});
    std::string url = message.substr(href + 5, tagEnd - href - 5);
    if (!url.empty() && (url.front() == '\'' || url.front() == '"')) url.erase(0, 1);
    if (!url.empty() && (url.back() == '\'' || url.back() == '"')) url.pop_back();
    pieces.push_back({message.substr(tagEnd + 1, close - tagEnd - 1), url});
    // Skips the 4 characters of the closing tag, so the position grows with each link and the loop
    // must end.
    at = close + 4;
  }
  return pieces;
}
