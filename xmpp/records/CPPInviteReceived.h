#pragma once
// An invitation to a private table, as the application's invitation handler
// gets it (same fields and defaults as Zuver_Ediriz::InviteReceivedStruct).

#include <string>

// Main-thread record; the handler that receives it owns it.
struct CPPInviteReceived {
  std::string tableid;  // the inviting table's bare address
  std::string tabletype;
  std::string sender;
  std::string name;
  std::string pointvalue;
  double time = 0;
  bool destroy = false;  // withdraws the earlier invitation

  CPPInviteReceived() = default;
  // Copies every field; a null source gives the defaults.
  explicit CPPInviteReceived(const CPPInviteReceived* other) {
    if (other) *this = *other;
  }
};
