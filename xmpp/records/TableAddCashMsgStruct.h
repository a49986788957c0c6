#pragma once
// A low-money notice of a table ("rummy:iq:lowmoneynotification").

#include <string>

namespace Zuver_Ediriz {

struct TableAddCashMsgStruct {
  std::string table_jid;
  std::string text;
  double delay = 0;    // seconds before showing
  double timeout = 0;  // seconds shown
};

}  // namespace Zuver_Ediriz
