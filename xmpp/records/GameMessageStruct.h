#pragma once
// One chat line ("velmo:game:message"), also a line of a table's chat list
// and a private message of the chat message store.

#include <string>

namespace Zuver_Ediriz {

struct GameMessageStruct {
  static constexpr int kTableChat = 4;

  std::string sender;       // bare address of the sender
  std::string sender_id;    // resource of the sender, or the player's address
  std::string sender_name;
  std::string text;         // the line as shown (the chat store's "content")
  int message_type = 0;  // kTableChat for a table chat line
  // As the "velmo:game:message" push and the "velmo:game:sendmessage" reply carry it:
  std::string table_jid;    // bare sender of the push: the table
  std::string chat;         // the message text
  int msgReceivedType = 0;  // 3 for the reply to a sent message (or a line sent from a chat
                            // window), 4 an incoming private message, 0 for a push
  // Kept by the chat message store:
  double time = 0;  // seconds since 1970
  int msgType = 0;  // read state: 1 unread, 2 read
};

}  // namespace Zuver_Ediriz
