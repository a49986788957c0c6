#pragma once
// A message for the table centre ("rummy:iq:tablenotification").

#include <string>

namespace Zuver_Ediriz {

struct TableNotificationStruct {
  std::string table_jid;
  bool position = false;  // true: centre of the table; false: the table-shuffle notice
  std::string text;
  double delay = 0;
  double timeout = 0;
};

}  // namespace Zuver_Ediriz
