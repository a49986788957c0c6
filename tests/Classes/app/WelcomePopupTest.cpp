// The welcome popup kept by the application object: its pictures fetched
// from a real HTTP peer (tests/Classes/app/fixtures/social-pictures-scenario.json)
// and counted, the popup shown once all arrived and no web view is in the
// way, failed pictures taking their page; the settings banners and the
// player-info update.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/app/DialogRules.h"
#include "engine/core/UserDefault.h"
#include "tests/Classes/app/SocialTestSupport.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

namespace social_test {
namespace {

// The screens' makers with the welcome popup recorded.
class WelcomeScreens : public session_test::RecordingScreens {
 public:
  // The one log is passed to the base and kept here as well, so the popup's line goes into the log
  // that the tests read.
  explicit WelcomeScreens(Log* log) : RecordingScreens(log), log_(log) {}
  void createAndShowWelcomePopup() override {
    // The pages are read from the application at the moment of the call, so the number logged is
    // what is left after failed pictures have taken their pages. Having no application or no page
    // data logs 0 instead of crashing.
    const RummyApplication* app = RummyApplication::getDelegate();
    const Zuver_Ediriz::WelcomePopupDataStruct* pages = app ? app->getWelcomePopupDataStruct() : nullptr;
    log_->push_back("welcome popup " + std::to_string(pages ? pages->popups.size() : 0));
  }

 private:
  // Not owned: it points at the fixture's log, which must outlive these screens.
  Log* log_;
};

class WelcomePopupTest : public SocialPicturesFixture {
 protected:
  void SetUp() override {
    // The base set-up runs first; the recording screens go in after it, before the test body can
    // trigger a popup.
    SocialPicturesFixture::SetUp();
    app_->setScreens(&welcomeScreens_);
  }
  Zuver_Ediriz::WelcomePopupData page(const std::string& type, const std::string& header,
                                      const std::string& main = "", const std::string& portrait = "") const {
    Zuver_Ediriz::WelcomePopupData data;
    data.datatype = type;
    data.top_header_url = at(header);
    // An empty main or portrait leaves its field as constructed. Passing the empty path through
    // at() could give the page a picture address that it is not meant to have.
    if (!main.empty()) data.image_url = at(main);
    if (!portrait.empty()) data.portrait_image_url = at(portrait);
    return data;
  }
  // Returns a raw pointer that the fixture neither keeps nor deletes; the tests hand it straight
  // to welcomePopupDataInfoRecived.
  Zuver_Ediriz::WelcomePopupDataStruct* pages(std::vector<Zuver_Ediriz::WelcomePopupData> list) const {
    auto* holder = new Zuver_Ediriz::WelcomePopupDataStruct();
    holder->popups = std::move(list);
    return holder;
  }

  // log_ is inherited, so it is already constructed when its address is taken here.
  WelcomeScreens welcomeScreens_{&log_};
};

// Three headers and one main picture make four. The portrait picture is named on the page but not
// counted, because one main picture is chosen by the screen's orientation.
TEST_F(WelcomePopupTest, TwoTextPagesAndAPicturePageExpectFourPicturesAndShowAfterTheFourth) {
  peer_->skipExistingRecords();
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  app_->welcomePopupDataInfoRecived(
      pages({page("text", "/w/header1.png"), page("image", "/w/header2.png", "/w/main.png", "/w/main-portrait.png"),
             page("webpage", "/w/header3.png")}),
      true);
  EXPECT_EQ(app_->getWelcomePopupAssetsExpected(), 4);
  // The pages are in and the lobby is up, yet nothing may show before the pictures have arrived.
  EXPECT_TRUE(logOf("welcome").empty());
  ASSERT_TRUE(settled());
  EXPECT_EQ(app_->getWelcomePopupAssetsArrived(), 4);
  EXPECT_EQ(logOf("welcome"), Log{"welcome popup 3"});
  Log paths = fetched();
  // The fetches may reach the peer in any order, so the paths are sorted before they are compared.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (Log{"/w/header1.png", "/w/header2.png", "/w/header3.png", "/w/main.png"}));  // landscape
}

TEST_F(WelcomePopupTest, InPortraitThePortraitPictureIsFetched) {
  peer_->skipExistingRecords();
  // The frame is made taller than it is wide before the pages come in, so the choice of picture
  // already sees portrait.
  engine::Director::getInstance()->setFrameSize(720, 1280);
  app_->welcomePopupDataInfoRecived(pages({page("image", "/w/header1.png", "/w/main.png", "/w/main-portrait.png")}),
                                    false);
  // The pages came in with false, so the test starts the download itself, and the arrival of the
  // last picture must not open the popup.
  app_->downloadWelcomePopupAssests(false);
  ASSERT_TRUE(settled());
  Log paths = fetched();
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (Log{"/w/header1.png", "/w/main-portrait.png"}));
  // Not asked to show: nothing until showWelcomePopup, which needs no new fetch.
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  EXPECT_TRUE(logOf("welcome").empty());
  // Moves past the two fetches above, so the final check sees only requests caused by
  // showWelcomePopup.
  peer_->skipExistingRecords();
  app_->showWelcomePopup();
  EXPECT_EQ(logOf("welcome"), Log{"welcome popup 1"});
  EXPECT_TRUE(fetched().empty());
}

TEST_F(WelcomePopupTest, PagesPushedWhileAWebViewIsOpenWaitForItToClose) {
  SocialScreen* lobby = showSocialScreen(appcore::SceneLayerKind::kLobby);
  engine::Node* webView = engine::Node::create();
  // A plain node is enough to hold the popup back: it stands for a web view through the tag it is
  // added with.
  lobby->addChild(webView, 1, appcore::kWebViewLayerTag);
  app_->welcomePopupDataInfoRecived(pages({page("text", "/w/header1.png")}), true);
  EXPECT_TRUE(app_->isWelcomePopupPendingAfterWebview());
  EXPECT_EQ(app_->getWelcomePopupAssetsExpected(), 0);  // nothing fetched yet
  webView->removeFromParent();
  // Resumes the held pages: their picture is fetched now, and the popup follows once it has
  // arrived.
  app_->showWelcomePopupAfterWebview();
  ASSERT_TRUE(settled());
  EXPECT_EQ(logOf("welcome"), Log{"welcome popup 1"});
  app_->showWelcomePopupAfterWebview();  // only once
  EXPECT_EQ(logOf("welcome").size(), 1u);
}

// Three pictures are named and two of them fail, so the expected count falls from 3 to 1 and meets
// the single arrival, header1. The second page goes although its header did arrive: one failed
// picture is enough to drop a page.
TEST_F(WelcomePopupTest, FailedPicturesTakeTheirPages) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  app_->welcomePopupDataInfoRecived(
      pages({page("text", "/w/missing/header.png"), page("image", "/w/header1.png", "/w/missing/main.png")}), true);
  ASSERT_TRUE(settled());
  EXPECT_EQ(app_->getWelcomePopupAssetsExpected(), 1);
  EXPECT_EQ(app_->getWelcomePopupAssetsArrived(), 1);
  EXPECT_EQ(app_->getWelcomePopupDataStruct()->popups.size(), 0u);  // both pages lost a picture
  EXPECT_TRUE(logOf("welcome").empty());                           // nothing left to show

  // New pages count their own pictures: the counts of the old set do not show them early.
  app_->welcomePopupDataInfoRecived(pages({page("text", "/w/header2.png"), page("text", "/w/header3.png")}), false);
  app_->downloadWelcomePopupAssests(false);
  ASSERT_TRUE(settled());
  // Empties the log so that the checks below see only what the last set of pages causes.
  log_.clear();
  // This replaces a set whose two pictures have already arrived. Were those counts carried over,
  // the single new picture could look complete before its fetch had ended.
  app_->welcomePopupDataInfoRecived(pages({page("text", "/w/main-portrait.png")}), true);  // not in the cache
  EXPECT_TRUE(logOf("welcome").empty());
  ASSERT_TRUE(settled());
  EXPECT_EQ(logOf("welcome"), Log{"welcome popup 1"});
}

TEST_F(WelcomePopupTest, TheSettingsBannerIsKeptWhileTheSettingsScreenIsClosed) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  EXPECT_EQ(app_->getCommonSettingLayer(), nullptr);
  auto* banners = new Zuver_Ediriz::SettingBannerStruct();
  banners->image_cta.push_back("rummy://store");
  app_->onBannerDataReceived(banners);
  // Compares pointers: the application keeps the very object it was given, not a copy.
  EXPECT_EQ(app_->getBannerData(), banners);
}

TEST_F(WelcomePopupTest, APlayerInfoUpdateRenamesThePlayerAndKeepsTheFirstExpiry) {
  showSocialScreen(appcore::SceneLayerKind::kLobby);
  ownRecord();
  // Key "0" holds the stored expiry. It is filled beforehand so that an update with an empty token
  // can be seen to leave it alone.
  engine::UserDefault::getInstance()->setStringForKey("0", "1900000000");
  auto* first = new Zuver_Ediriz::PlayerInfoUpdateStruct();
  first->name = "Asha";
  first->image = "https://pics.test/a.png";
  first->imageChanged = true;
  first->expiry_token = "";
  app_->updatePlayerInfoReceived(first);
  EXPECT_EQ(app_->getMineInfo()->GetFriendName(), "Asha");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("UserScreenName"), "Asha");
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("0"), "1900000000");  // empty: kept
  EXPECT_EQ(logOf("screen"), Log{"screen avatar"});

  // Only the name and the token are set here. The kept record must still take over the empty
  // picture and the cleared imageChanged, so nothing of the first picture stays behind.
  auto* second = new Zuver_Ediriz::PlayerInfoUpdateStruct();
  second->name = "Asha K";
  second->expiry_token = "1950000000";
  app_->updatePlayerInfoReceived(second);
  const Zuver_Ediriz::PlayerInfoUpdateStruct* kept = app_->getPlayerInfoUpdateStruct();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->name, "Asha K");
  EXPECT_EQ(kept->image, "");
  EXPECT_FALSE(kept->imageChanged);
  EXPECT_EQ(kept->expiry_token, "");  // the kept copy's token is the first one's
  // The new token goes to the stored setting, although the kept record's own token stays empty.
  // Read the current expiry from the setting, not from the record.
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("0"), "1950000000");
}

}  // namespace
}  // namespace social_test
