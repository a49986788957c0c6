#pragma once
// The session's friends as the screens read them: the friend store belongs to
// the session object, which the screens do not reach. Main thread.

#include <string>
#include <vector>

namespace appcore {

struct SessionFriend {
  std::string name;
  std::string id;           // the friend's social-network id
  std::string address;      // the bare address; "" for a friend who does not play
  std::string pictureLink;
  bool online = false;
};

// The application's store's friends whose name holds the search text (ASCII
// case ignored; "" matches all), in the store's order; none without an
// application or a session.
std::vector<SessionFriend> sessionFriendsMatching(const std::string& search);

}  // namespace appcore
