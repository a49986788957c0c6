#pragma once
// The new state of one ladder widget ("widinfo" of "rummy:iq:ladderevent").

#include <map>
#include <string>

namespace Zuver_Ediriz {

struct updatedInfoOfWidget {
  std::string wid = "-1";
  std::string timerid = "-1";
  std::string text;
  std::string click;
  double timer_deadline = 0;  // seconds since 1970; 0 without a timer
  std::map<std::string, std::string> subwid_texts;  // sub-widget name to text
};

}  // namespace Zuver_Ediriz
