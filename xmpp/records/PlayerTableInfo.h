#pragma once
// The table at which a leaderboard friend plays ("rummy:iq:playertableinfo").

#include <string>

namespace Zuver_Ediriz {

struct PlayerTableInfo {
  bool join = false;
  std::string tableid;
  std::string tabletype;
  std::string text;
  std::string player;  // the requested player when the reply names none
  std::string error;
};

}  // namespace Zuver_Ediriz
