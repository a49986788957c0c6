// The player notices' texts: names shortened by characters to each notice's limit.

#include <gtest/gtest.h>

#include <string>

#include "Classes/ui/table/PlayerNoticeRules.h"

using table_hud::PlayerNotice;
using table_hud::playerNoticeText;

namespace {

// Builds names of known length and checks that a name within its notice's limit stays whole and a
// longer one is cut, counting characters and not bytes.
std::string repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

}  // namespace

TEST(PlayerNoticeRulesTest, NamesAreShortenedToTheNoticesLimit) {
  const std::string name28 = "abcdefghijklmnopqrstuvwxyz01";
  const std::string name25 = name28.substr(0, 25);
  const std::string name35 = repeat("n", 35);
  const std::string hindi25 = repeat("\u0905", 25);  // 25 characters, 75 bytes
  // The three dots count towards the limit. Joining allows 25, so 28 characters become 22 plus
  // dots; dropping cuts the same name to 17 plus dots. Leaving allows 35, so 28 stay whole and 36
  // become 32 plus dots. The Hindi names prove the unit: 25 characters fit despite their 75 bytes.
  struct Case {
    PlayerNotice notice;
    std::string name;
    std::string line;
  } const cases[] = {
      {PlayerNotice::kJoined, name28, name28.substr(0, 22) + "... has joined the table."},
      {PlayerNotice::kDropped, name28, name28.substr(0, 17) + "... has dropped the cards for this round."},
      {PlayerNotice::kJoined, name25, name25 + " has joined the table."},
      {PlayerNotice::kWatching, name28, name28.substr(0, 22) + "... is watching the game."},
      {PlayerNotice::kAway, name25, name25 + " is now away from the game."},
      {PlayerNotice::kLeft, name28, name28 + " has left the table."},
      {PlayerNotice::kLeft, name35 + "x", repeat("n", 32) + "... has left the table."},
      {PlayerNotice::kJoined, hindi25, hindi25 + " has joined the table."},
      {PlayerNotice::kJoined, hindi25 + "\u0906", repeat("\u0905", 22) + "... has joined the table."},
      {PlayerNotice::kJoined, "", " has joined the table."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(playerNoticeText(c.notice, c.name), c.line) << c.name;
  }
}
