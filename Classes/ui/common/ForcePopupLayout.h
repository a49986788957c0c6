#pragma once
// The forced popup's decisions as plain functions: the rules lines of its
// body, which lines are headings and links, and what the button does for a
// record's kind.
//
// Static members without state; any thread.

#include <string>
#include <vector>

class ForcePopupLayout {
 public:
  // The text cut at every `delimiter` as successive line reads cut it: ""
  // gives no line, two delimiters in a row an empty line, a delimiter at the
  // very end no empty last line.
  static std::vector<std::string> getruleinfo(const std::string& text, char delimiter);
  // A heading (bold, no bullet): a line holding ':' or exactly " ".
  static bool isHeadingLine(const std::string& line);
  // A link (green, tappable): a line holding "Upgrade now" or "Claim now".
  static bool isLinkLine(const std::string& line);

  // What the button does for the record's type text.
  enum class Press { kNothing, kClaim, kDeepLink, kDownload };
  // "Missions" claims; "App Update" or "App update" follows the action link
  // on the store build, else downloads the update; any other type nothing.
  static Press pressFor(const std::string& type, bool storeBuild);

  // The claim's form body: "userid", "type" and "missionIds", each value
  // percent-encoded (ids and keys from the server never split the form).
  static std::string claimBody(const std::string& userId, const std::string& typeKey, const std::string& missionIds);
  // A claim succeeded when the server answered 200 with the reply "success"
  // exactly; anything else (another code, no reply, another text) keeps the popup.
  static bool claimSucceeded(bool transferOk, long responseCode, const std::string& reply);
};
