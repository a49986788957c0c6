/*
 * Turns counts, texts and measured sizes into what the popup shows, touching no node and keeping
 * no state. boxHeight and listHeight take the same three inputs and switch at the same limit, so a
 * change to the 30 of spacing must be made in both.
 */
#include "MessagePopupLayout.h"

#include <algorithm>

std::string MessagePopupLayout::badgeText(int unreadCount) {
  if (unreadCount <= 0) return "";
  return unreadCount >= 10 ? "9+" : std::to_string(unreadCount);
}

std::string MessagePopupLayout::shownTitle(const std::string& title) {
  return title.size() >= 19 ? title.substr(0, 16) + "..." : title;
}

float MessagePopupLayout::rowTextWidth(float tableWidth, float replyWidth, float deleteWidth, float avatarWidth) {
  return std::max(0.0f, 0.99f * tableWidth - (replyWidth + deleteWidth + avatarWidth + 40));
}

float MessagePopupLayout::rowHeight(float textHeight, float titleHeight, float avatarHeight) {
  return std::max(textHeight + titleHeight + 30, avatarHeight + 20);
}

float MessagePopupLayout::maxBoxHeight(float visibleHeight, int arrowDirection) {
  return (arrowDirection == 2 || arrowDirection == 3 ? 0.55f : 0.625f) * visibleHeight;
}

float MessagePopupLayout::boxHeight(float menuHeight, float rowsHeight, float maxHeight) {
  return std::min(menuHeight + 30 + rowsHeight, maxHeight);
}

float MessagePopupLayout::listHeight(float menuHeight, float rowsHeight, float maxHeight) {
  // With menu 40, rows 500 and maxHeight 400 the sum is 570, so the list gets 400 - 70 = 330; with
  // rows 200 it keeps 200.
  return menuHeight + 30 + rowsHeight > maxHeight ? maxHeight - (menuHeight + 30) : rowsHeight;
}

engine::Size MessagePopupLayout::buttonFaceSize(const engine::Size& label) {
  if (110 - label.width < 20) return engine::Size(label.width + 20, 2 * label.height);
  return engine::Size(110, 40);
}
