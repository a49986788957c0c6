#pragma once
// One game of the games list ("game:iq:list" reply).

#include <string>

namespace Zuver_Ediriz {

struct GamesListItemStruct {
  std::string fb_id;
  std::string jabber_id;
  std::string name;
  std::string gameid;    // attribute "gameid" of "game"
  std::string gameName;  // attribute "name" of "game"
  std::string state;
  std::string time;
  bool dealer = false;  // a "dealer" child is present
  bool baazi = false;   // a "baazi" child is present
};

}  // namespace Zuver_Ediriz
