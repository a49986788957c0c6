/*
 * Turns facts gathered beforehand into a route and has no side effects of its own; both routing
 * functions test the chat-activity flag first, so it outranks every other fact.
 */
#include "ChatRouting.h"

namespace appcore {

std::string saidBy(const std::string& name, const std::string& text) { return name + kSaysSeparator + text; }

TableChatRoute routeTableChat(const TableChatFacts& facts) {
  if (!facts.chatActivity) return TableChatRoute::kIgnored;
  if (facts.forShownTable) return TableChatRoute::kTable;
  return facts.notifications ? TableChatRoute::kBanner : TableChatRoute::kDropped;
}

PrivateMessageRoute routePrivateMessage(const PrivateMessageFacts& facts) {
  PrivateMessageRoute route;
  if (!facts.chatActivity) return route;
  route.handled = true;
  if (facts.fromFriend) {
    route.store = true;
    route.readState = facts.windowTook ? kMessageRead : kMessageUnread;
    route.pushUnread = !facts.windowTook;
  } else if (!facts.tableTook) {
    // A stranger's message that the table did not take keeps store and pushUnread false, so a
    // banner is its only in-app trace.
    route.strangerBanner = facts.notifications;
  }
  route.deviceNotification = facts.inBackground;
  return route;
}

}  // namespace appcore
