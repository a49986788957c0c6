#pragma once
// The kind of a received chat message, as MessagePushTask reports it.

namespace buzz {

enum MessageReceivedType : int {
  MESSAGE_TYPE_CHAT = 1,                 // a "chat" (or untyped) body
  MESSAGE_TYPE_CHAT_BOT = 5,             // a "chat" body carrying a "bot" element
  MESSAGE_TYPE_GROUPCHAT_BODY = 6,       // a "groupchat" body
  MESSAGE_TYPE_GROUPCHAT_SUBJECT = 7,    // a "groupchat" subject
  MESSAGE_TYPE_GROUPCHAT_BODY_SUBJECT = 8,
  MESSAGE_TYPE_ERROR = 9,                // an error message
  MESSAGE_TYPE_ERROR_BOT = 10,           // an error message carrying a "bot" element
};

}  // namespace buzz
