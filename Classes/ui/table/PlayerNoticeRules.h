#pragma once
// The one-line notices about other players at the table (GamePlayLayer_Notices.cpp):
// the player's name shortened to the notice's limit (characters, not bytes;
// "..." in place of the tail) followed by the notice's text.

#include <string>

namespace table_hud {

enum class PlayerNotice { kJoined, kWatching, kDropped, kLeft, kAway };

// The notice's whole line for a player of that name.
std::string playerNoticeText(PlayerNotice notice, const std::string& name);
// The name limit of the notice, in characters.
int playerNoticeNameLimit(PlayerNotice notice);

}  // namespace table_hud
