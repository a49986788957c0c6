#pragma once
// The incoming-messages popup's decisions as plain functions over plain
// values: the message button's badge, the shown title, a row's height and
// text width, and the box's and list's heights as the list grows.
//
// Static members without state; any thread.

#include <string>

#include "engine/core/Types.h"

class MessagePopupLayout {
 public:
  // The badge on the message button: the count, "9+" from 10 on; "" for none.
  static std::string badgeText(int unreadCount);
  // A title of 19 or more characters shows as its first 16 and "...".
  static std::string shownTitle(const std::string& title);
  // The text's wrapping width in a row: 0.99 of the list's width less the
  // reply, delete and avatar widths and 40 of margins (never below 0).
  static float rowTextWidth(float tableWidth, float replyWidth, float deleteWidth, float avatarWidth);
  // A row: text + title + 30, at least the avatar's height + 20.
  static float rowHeight(float textHeight, float titleHeight, float avatarHeight);
  // The largest box height: 0.625 of the visible height, 0.55 for the arrow
  // directions 2 and 3 (sideways).
  static float maxBoxHeight(float visibleHeight, int arrowDirection);
  // The box: the "Clear All" menu's height + 30 + the rows, at most maxHeight.
  static float boxHeight(float menuHeight, float rowsHeight, float maxHeight);
  // The list: the rows' height, or what the box leaves under the menu once
  // the rows would make it taller than maxHeight (the list then scrolls).
  static float listHeight(float menuHeight, float rowsHeight, float maxHeight);
  // A button face: 110 x 40, or label width + 20 by twice its height when the
  // label leaves less than 20 of the 110.
  static engine::Size buttonFaceSize(const engine::Size& label);
};
