// The server's in-app review push against the desktop host: the record is
// kept unless a null push comes in the background; the platform's review is
// asked for, and only when it declines does the lobby's rate action run.

#include <gtest/gtest.h>

#include <string>

#include "Classes/app/RummyApplication.h"
#include "StoreTestSupport.h"
#include "host/HostClasses.h"
#include "xmpp/records/ShowInAppReviewStruct.h"

namespace {

class InAppReviewTest : public store_test::StoreFixture {};

TEST_F(InAppReviewTest, ThePlatformIsAskedAndADeclineFallsBackToTheLobbysRateAction) {
  const struct {
    const char* name;
    bool background;
    bool record;
    bool platformReviews;
    bool kept;
    int platformAsked;
    int rated;
  } rows[] = {
      {"the platform reviews", false, true, true, true, 1, 0},
      {"the platform declines", false, true, false, true, 1, 1},
      {"null push in the foreground", false, false, false, false, 1, 1},
      {"null push in the background: ignored", true, false, false, false, 0, 0},
      {"a push in the background", true, true, true, true, 1, 0},
      {"null push in the background keeps the record", true, false, false, true, 0, 0},
  };
  // The rows run in order: each starts from the record the one before left.
  showScreen(appcore::SceneLayerKind::kLobby);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    int rated = 0;
    app_->setLobbyRateAction([&rated] { ++rated; });
    app_->setApplicationRunningInBackground(r.background);
    desktop_->setAnswer(host::classes::kActivity, "showInAppReview", host::Value(r.platformReviews));
    const size_t baseline = desktop_->calls(host::classes::kActivity, "showInAppReview").size();
    app_->onShowInAppReviewListenerReceived(r.record ? new Zuver_Ediriz::ShowInAppReviewStruct() : nullptr);
    EXPECT_EQ(app_->getInAppReview() != nullptr, r.kept);
    EXPECT_EQ(desktop_->calls(host::classes::kActivity, "showInAppReview").size() - baseline,
              static_cast<size_t>(r.platformAsked));
    EXPECT_EQ(rated, r.rated);
  }
  app_->setApplicationRunningInBackground(false);
}

}  // namespace
