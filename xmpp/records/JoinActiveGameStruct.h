#pragma once
// The answer of a table to a rejoin request ("game:iq:joinactivetable").

#include <string>

#include "jingle/buzz/Jid.h"

namespace talk_common {

struct JoinActiveGameStruct {
  buzz::Jid from;      // the table, bare
  std::string choice;  // the "choice" in "query", also on failure
  std::string error;   // a failed reply's "error" directly under the iq
};

}  // namespace talk_common
