#pragma once
// What the chat screens read of the application object and its session that
// their face (SocialFace) does not offer: the names and the address a chat
// line carries, a friend's name for the window's title, the session's chat
// flag and clock. Main thread.

#include <string>

class SocialFace;

namespace chat_facts {

// The name the player's chat lines carry: the stored screen name; else the
// own record's name; else, after an account login, its user id; else
// getMyName() ("Guest").
std::string myChatName(const SocialFace& app);
// The own full address as the own friend record holds it ("" before login).
std::string myChatAddress(const SocialFace& app);
// The friend's name when the running application's friend store knows this
// address, else "".
std::string friendNameFor(const std::string& address);
// Turns the running application's session chat flag on or off (table chat is
// taken only while it is on); nothing without a session.
void setSessionChatEnabled(bool enabled);
// The session's clock (seconds since 1970), the time a chat line is stamped with.
double now();

}  // namespace chat_facts
