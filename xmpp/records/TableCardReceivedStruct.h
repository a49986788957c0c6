#pragma once
// A thrown card: the throw reply ("rummy:iq:cardthrow") and the throw push.

#include <string>

namespace Zuver_Ediriz {

// Plain record, owned by the callback's receiver.
struct TableCardReceivedStruct {
  std::string table_jid;
  std::string player;  // push only
  std::string card;
  std::string cardshash;
  std::string error;
};

}  // namespace Zuver_Ediriz
