#pragma once
// A picked card: the pick reply ("rummy:iq:cardpick") and the pick push.

#include <string>

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver.
struct PickCardStruct {
  std::string table_jid;
  std::string player;  // push only
  std::string card;
  std::string cardshash;  // the server's checksum of the picker's hand
  bool cardfromtable = false;
  bool cardfromdeck = false;  // push only
  std::string error;
};

}  // namespace Zuver_Ediriz
