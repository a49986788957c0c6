/*
 * Keeps each notice's text and name limit together in one table row, so the line and the limit
 * reported for it cannot drift apart.
 */
#include "PlayerNoticeRules.h"

#include "Classes/app/TextFormats.h"

namespace table_hud {

namespace {

struct NoticeRow {
  PlayerNotice notice;
  int nameLimit;
  const char* text;
};

constexpr NoticeRow kNotices[] = {
    {PlayerNotice::kJoined, 25, " has joined the table."},
    {PlayerNotice::kWatching, 25, " is watching the game."},
    {PlayerNotice::kDropped, 20, " has dropped the cards for this round."},
    {PlayerNotice::kLeft, 35, " has left the table."},
    {PlayerNotice::kAway, 25, " is now away from the game."},
};

// Finds the row by its notice value, so the order of the table is free. A value without a row gets
// the first one, and the reference stays valid because the table is static.
const NoticeRow& rowOf(PlayerNotice notice) {
  for (const NoticeRow& row : kNotices) {
    if (row.notice == notice) return row;
  }
  return kNotices[0];
}

}  // namespace

int playerNoticeNameLimit(PlayerNotice notice) { return rowOf(notice).nameLimit; }

std::string playerNoticeText(PlayerNotice notice, const std::string& name) {
  const NoticeRow& row = rowOf(notice);
  return appcore::getTrimmedStringWithRange(name, static_cast<float>(row.nameLimit)) + row.text;
}

}  // namespace table_hud
