#pragma once
// Where a chat message goes (RummyApplication_Messages.cpp): the table's chat
// list and a seat bubble, the open chat window, the chat store and its unread
// list, the top notification bar, the Android notification. Plain functions
// over plain facts, main thread; the application gathers the facts and acts.

#include <string>

namespace appcore {

constexpr const char* kSaysSeparator = " says: ";
constexpr const char* kUnknownTablePlayerName = "player";
constexpr const char* kUnknownSenderName = "Someone";
constexpr const char* kPlayerChatActivityKey = "player_chat_activity";
constexpr int kChatWindowTag = 2205;
constexpr int kMessageSent = 3;
constexpr int kMessageReceived = 4;
constexpr int kMessageUnread = 1;
constexpr int kMessageRead = 2;

// "<name> says: <text>": the line as stored and shown.
std::string saidBy(const std::string& name, const std::string& text);

// ---- A table chat push ----
struct TableChatFacts {
  bool chatActivity = true;      // the session's chat-activity flag
  bool forShownTable = false;    // a table is shown and the push came from its table
  bool notifications = true;     // the session's activity-notification flag
};
enum class TableChatRoute {
  kIgnored,  // chat activity off
  kTable,    // a seat bubble and a line in the table's chat list
  kBanner,   // the top notification bar only
  kDropped,  // neither: another table's (or no table's) message with notices off
};
TableChatRoute routeTableChat(const TableChatFacts& facts);

// ---- A private message ----
struct PrivateMessageFacts {
  bool chatActivity = true;   // the stored "player_chat_activity"
  bool tableTook = false;     // the table shown took it (the sender plays there)
  bool fromFriend = false;    // the sender is in the friend store
  bool windowTook = false;    // the open chat window is for the sender and took it
  bool notifications = true;  // the session's activity-notification flag
  bool inBackground = false;
};
struct PrivateMessageRoute {
  bool handled = false;        // false: no sound, nothing stored, nothing shown
  bool store = false;          // written to the chat database (a friend's message only)
  int readState = kMessageUnread;
  bool pushUnread = false;     // first in the unread list; the buttons and list refresh
  bool strangerBanner = false; // "Someone says: " + text in the top notification bar
  bool deviceNotification = false;
};
PrivateMessageRoute routePrivateMessage(const PrivateMessageFacts& facts);

}  // namespace appcore
