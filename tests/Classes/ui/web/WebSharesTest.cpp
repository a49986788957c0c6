// The invitation's share texts by channel, the support mail's body and the
// report reasons.

#include <gtest/gtest.h>

#include "Classes/ui/web/WebShares.h"
#include "xmpp/records/GameStuffStruct.h"

TEST(WebSharesTest, InvitationTextsByChannel) {
  const web::InviteShareTexts none = web::inviteShareTexts(nullptr);
  // The same single blank stands between message and link in the filled case below, so with both
  // parts empty it is all that remains.
  EXPECT_EQ(none.messageText, " ") << "no configuration: a single blank";
  EXPECT_EQ(none.sheetText, " ");
  EXPECT_EQ(none.facebookLink, "");

  Zuver_Ediriz::GameStuffStruct stuff;
  stuff.invite_feature_info.fbSharingMsg = "unused";
  stuff.invite_feature_info.fbSharingDeepLink = "https://fb.link/x";
  stuff.invite_feature_info.watsappSharingMsg = "Play with me";
  stuff.invite_feature_info.watsappSharingDeepLink = "https://wa.link/y";
  stuff.invite_feature_info.otherSharingMsg = "Join";
  stuff.invite_feature_info.otherSharingDeepLink = "https://o.link/z";
  stuff.invite_feature_info.subject = "Rummy night";
  const web::InviteShareTexts texts = web::inviteShareTexts(&stuff);
  EXPECT_EQ(texts.facebookLink, "https://fb.link/x");
  EXPECT_EQ(texts.messageText, "Play with me https://wa.link/y");
  EXPECT_EQ(texts.sheetSubject, "Rummy night");
  EXPECT_EQ(texts.sheetText, "Join https://o.link/z");
}

TEST(WebSharesTest, SupportMailBodyAndReportReasons) {
  // The data goes in unchanged between the two marker lines, and an empty line follows the closing
  // one.
  EXPECT_EQ(web::supportEmailMessageBody("a=1&b=2"),
            "********** DO NOT DELETE **********\na=1&b=2\n***********************************\n\n");
  // The comparison is exact, so the order of the reasons and the leading blank in " Disturbing on
  // Chat" count too.
  EXPECT_EQ(web::reportIssueReasons(), (std::vector<std::string>{"Using Vulgar Language", "Colluding with others",
                                                                  " Disturbing on Chat", "Dropping every game", "other"}));
}
