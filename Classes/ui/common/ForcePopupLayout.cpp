/*
 * Cuts a popup's body into lines, sorts those lines, maps a record's type to the button's action,
 * and builds and judges the claim request. The functions share no state; ForcePopupLayer calls
 * them while building its panel and handling a press.
 */
#include "ForcePopupLayout.h"

#include "velmo/UrlPlaceholders.h"

std::vector<std::string> ForcePopupLayout::getruleinfo(const std::string& text, char delimiter) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  // With '#', "a##b#" gives "a", "" and "b": after the last delimiter start equals the size and
  // the loop ends.
  while (start < text.size()) {
    const std::string::size_type end = text.find(delimiter, start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool ForcePopupLayout::isHeadingLine(const std::string& line) {
  return line.find(':') != std::string::npos || line == " ";
}

bool ForcePopupLayout::isLinkLine(const std::string& line) {
  return line.find("Upgrade now") != std::string::npos || line.find("Claim now") != std::string::npos;
}

ForcePopupLayout::Press ForcePopupLayout::pressFor(const std::string& type, bool storeBuild) {
  if (type == "Missions") return Press::kClaim;
  // Both spellings are matched exactly, case included, so "app update" falls through to kNothing.
  if (type == "App Update" || type == "App update") return storeBuild ? Press::kDeepLink : Press::kDownload;
  return Press::kNothing;
}

std::string ForcePopupLayout::claimBody(const std::string& userId, const std::string& typeKey,
                                        const std::string& missionIds) {
  using velmo::UrlPlaceholders;
  return "userid=" + UrlPlaceholders::urlEncode(userId) + "&type=" + UrlPlaceholders::urlEncode(typeKey) +
         "&missionIds=" + UrlPlaceholders::urlEncode(missionIds);
}

bool ForcePopupLayout::claimSucceeded(bool transferOk, long responseCode, const std::string& reply) {
  return transferOk && responseCode == 200 && reply == "success";
}
