#pragma once
// The invitation's share texts by channel, the support mail's body and the
// fixed reasons for reporting a player, as plain functions; and the share
// operations that hand those texts to Facebook, WhatsApp, a text message or
// the system share sheet.
//
// Main thread (the share operations); the text builders are pure.

#include <string>
#include <vector>

namespace Zuver_Ediriz {
struct GameStuffStruct;
}

namespace web {

struct InviteShareTexts {
  std::string facebookLink;  // the Facebook "deep_link" (its "msg" is not used)
  std::string messageText;   // WhatsApp and text message: "msg", a blank, "deep_link"
  std::string sheetSubject;  // the share sheet's "subject"
  std::string sheetText;     // the share sheet's "msg", a blank, "deep_link"
};
// From the configuration's invitation texts; without a configuration every text part is empty.
InviteShareTexts inviteShareTexts(const Zuver_Ediriz::GameStuffStruct* configuration);

// The marker line, the install parameters, the closing line of 35 asterisks and two newlines.
std::string supportEmailMessageBody(const std::string& installParameters);

// "Using Vulgar Language", "Colluding with others", " Disturbing on Chat", "Dropping every game", "other".
const std::vector<std::string>& reportIssueReasons();

class WebShares {
 public:
  static void shareViaFacebook();
  static void shareViaWhatsApp();
  static void shareViaSmsMessage();
  static void shareViaOtherSharingOptions();
  // With the install tracker's parameters for a login.
  static std::string getSupportEmailMessageBody();
  // The platform's in-app review; false when it could not be shown.
  static bool openInAppReview();
};

}  // namespace web
