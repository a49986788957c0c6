#pragma once
// The answer to "does the player still have a table in play?"
// ("game:iq:activetable" reply).

#include <string>

#include "jingle/buzz/Jid.h"

namespace talk_common {

struct ActiveGameCheckStruct {
  buzz::Jid table;       // the active table of a result; invalid (empty text) when none
  std::string error;     // the "error" text of a failed reply
  std::string bodyText;  // the text of whichever of the two the reply carries
};

}  // namespace talk_common
