#pragma once
// The account list the login web server sends when a number or an e-mail
// address already belongs to accounts ("AlreadyPresent"): one entry per
// account, grouped by kind ("email", "fb", "message"). Built by the reply
// handlers (LoginReplyClassifier's parseAccountList) and handed to the OTP
// panel, which shows the entries as options.
//
// Plain values; any thread.

#include <map>
#include <string>
#include <vector>

namespace Zuver_Ediriz {

struct EmailIDStruct {
  EmailIDStruct() = default;
  // Copies the four texts of the source; the source is not changed or released.
  explicit EmailIDStruct(const EmailIDStruct* other) {
    if (other) *this = *other;
  }
  std::string id;      // the e-mail address, or the Facebook id
  std::string image;   // a Facebook account's picture address; empty for e-mail accounts
  std::string userId;  // the account's user id
  std::string text;    // what the OTP panel shows: the address, the name or the server's message
};

}  // namespace Zuver_Ediriz

// Kind key ("email", "fb", "message") to its entries, in the server's order.
using LoginAccountList = std::map<std::string, std::vector<Zuver_Ediriz::EmailIDStruct>>;
