#include "LeaderboardRows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "xmpp/records/LeaderInfoStruct.h"
#include "xmpp/records/XmppAddress.h"

namespace appcore {

std::string leaderboardFriendId(const std::string& address) {
  const std::size_t underscore = address.find('_');
  const std::size_t at = address.find('@');
  const std::size_t start = underscore == std::string::npos ? 0 : underscore + 1;
  const std::size_t end = at == std::string::npos ? address.size() : at;
  if (end > start) return address.substr(start, end - start);
  return at == std::string::npos ? std::string() : address.substr(0, at);
}

bool setOwnLeaderboardMoney(LeaderRows& rows, const std::string& ownAddress, const std::string& money) {
  // The session's own address carries the resource it is bound to, while the
  // server ranks players by their bare address: a row naming the address
  // exactly comes first, then the first row naming the same account.
  auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row && row->user == ownAddress; });
  if (found == rows.end()) {
    const std::string own = XmppAddress::bare(ownAddress);
    found = std::find_if(rows.begin(), rows.end(),
                         [&](const auto& row) { return row && !own.empty() && XmppAddress::bare(row->user) == own; });
  }
  if (found == rows.end()) return false;
  (*found)->money = money;
  return true;
}

void sortAndRankLeaderboard(LeaderRows& rows) {
  rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
  // A money text reading as "nan" counts as 0: a NaN would break the
  // ordering the sort relies on.
  const auto value = [](const Zuver_Ediriz::LeaderInfoStruct& row) {
    const float money = static_cast<float>(std::strtod(row.money.c_str(), nullptr));
    return std::isnan(money) ? 0.0f : money;
  };
  std::sort(rows.begin(), rows.end(), [&value](const auto& a, const auto& b) { return value(*a) > value(*b); });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->rank = std::to_string(i + 1);
}

}  // namespace appcore
