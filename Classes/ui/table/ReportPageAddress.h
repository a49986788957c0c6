#pragma once
// The report-a-problem page's address (GamePlayLayer_Report.cpp): the
// controller's report address followed by the reporter, the platform, the
// table and round, and the other seated players, "::" between the groups.
//
// Every id is cut at its first "@" and percent-encoded (letters, digits and
// "_.~" stay), so an id can neither break the address nor be mistaken for
// the "-" and "::" separators. Device placeholders are filled only when the
// address's host is one of the game's own hosts (velmo::UrlPlaceholders).

#include <functional>
#include <string>
#include <vector>

namespace table_hud {

struct ReportFacts {
  std::string baseAddress;              // RummyViewController::getReportUrl
  std::string reporter;                 // my XMPP address or its node
  std::function<bool(const std::string& id)> isMe;  // none: nobody is me
  std::string platform;                 // GameHelper::getPlatform
  std::string tableId;
  int roundCount = 0;
  std::vector<std::string> seatedIds;   // the occupied seats' player ids, in seat order
};

// The text before the first "@" (the whole text without one).
std::string beforeAt(const std::string& id);
// The address before placeholders are filled.
std::string reportPageAddress(const ReportFacts& facts);

}  // namespace table_hud
