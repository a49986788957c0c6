/*
 * Builds the invitation and support texts and passes them on to the platform's handlers. Each
 * share operation calls heldTexts() anew, so it uses the configuration held at that moment, and
 * inviteShareTexts lays the texts out by channel. The text builders work from their arguments
 * alone and need no running application.
 */
#include "WebShares.h"

#include "Classes/app/WebFace.h"
#include "velmo/FacebookHandler.h"
#include "velmo/GameHelper.h"
#include "velmo/InstallTracker.h"
#include "velmo/ShareViaHandler.h"
#include "xmpp/records/GameStuffStruct.h"

namespace web {

namespace {

InviteShareTexts heldTexts() {
  WebFace* app = WebFace::current();
  return inviteShareTexts(app ? app->getGameStuff() : nullptr);
}

}  // namespace

InviteShareTexts inviteShareTexts(const Zuver_Ediriz::GameStuffStruct* configuration) {
  // Takes the place of a missing configuration, so that the texts below are built on one path.
  Zuver_Ediriz::InviteFeatureInfoStruct none;
  const Zuver_Ediriz::InviteFeatureInfoStruct& info = configuration ? configuration->invite_feature_info : none;
  InviteShareTexts texts;
  texts.facebookLink = info.fbSharingDeepLink;
  // The blank is added unconditionally: with both parts empty the text is a single blank, not "".
  texts.messageText = info.watsappSharingMsg + " " + info.watsappSharingDeepLink;
  texts.sheetSubject = info.subject;
  texts.sheetText = info.otherSharingMsg + " " + info.otherSharingDeepLink;
  return texts;
}

std::string supportEmailMessageBody(const std::string& installParameters) {
  // The marker line is 35 characters long (10 + 1 + 13 + 1 + 10), as wide as the closing row of
  // asterisks.
  return std::string("********** DO NOT DELETE **********") + "\n" + installParameters + "\n" +
         std::string(35, '*') + "\n\n";
}

const std::vector<std::string>& reportIssueReasons() {
  static const std::vector<std::string> reasons{"Using Vulgar Language", "Colluding with others", " Disturbing on Chat",
                                                "Dropping every game", "other"};
  return reasons;
}

void WebShares::shareViaFacebook() {
  FacebookHandler::getInstance()->appRequest([](bool) {}, heldTexts().facebookLink, "");
}

void WebShares::shareViaWhatsApp() { ShareViaHandler::getInstance()->shareViaWhatsApp(heldTexts().messageText); }

void WebShares::shareViaSmsMessage() { GameHelper::WriteMessage(heldTexts().messageText); }

void WebShares::shareViaOtherSharingOptions() {
  const InviteShareTexts texts = heldTexts();
  ShareViaHandler::getInstance()->share(texts.sheetSubject, texts.sheetText, "");
}

std::string WebShares::getSupportEmailMessageBody() {
  return supportEmailMessageBody(velmo::InstallTracker::getInstance()->getAllParams(velmo::InstallTracker::LOGIN, false));
}

bool WebShares::openInAppReview() { return GameHelper::showInAppReview(); }

}  // namespace web
