// The splash ads package and the lobby button packages against a real HTTPS
// server, with zip archives made at set-up (fixtures/pictures/make_packages.py):
// a good package unpacked into the writable folder, one with a "../" entry
// refused whole, and completions after the logout that install nothing; and
// the single pictures of the lobby and the settings screen.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/app/RummyApplication.h"
#include "tests/velmo/HttpPeer.h"
#include "tests/velmo/VelmoHostFixture.h"
#include "tests/velmo/VelmoNetTestHelpers.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/net/HttpClient.h"

namespace {

namespace fs = std::filesystem;

// Exercises the application's picture downloads from address to installed file, with real requests
// and real unpacking. The application reports through PictureHooks, and the lambdas set in SetUp
// turn those calls into strings in events, which the tests count or compare. Work finishes while
// the driver ticks, so a test starts an action, pumps until its sign appears, and pumps a little
// longer where nothing more should happen. The peer and the archives are shared by the suite,
// while the application is made anew for each test.
std::string stored(const char* key) { return engine::UserDefault::getInstance()->getStringForKey(key); }

// The hash is derived from the type, and the type is also the name of the folder the package
// unpacks into, so two buttons in one test need different types.
Zuver_Ediriz::ButtonOrderStruct button(const std::string& type, const std::string& url) {
  Zuver_Ediriz::ButtonOrderStruct b;
  b.type = type;
  b.btnimageurl = url;
  b.btnhash = "h-" + type;
  return b;
}

// Splits its state by cost: the archives and the server process are made once for the suite and
// held in static pointers, while the application, the events and the hook answers belong to one
// test.
class PicturePackagesTest : public velmo_host_test::HostFixture {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the chosen name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/rummy-picture-packages-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    packages_ = new std::string(pattern);
    const std::string command = "/usr/bin/python3 " + std::string(RUMMY_SOURCE_ROOT) +
                                "/tests/Classes/app/fixtures/pictures/make_packages.py " + *packages_;
    // The script has to succeed before the peer starts, because the peer reads scenario.json from
    // the folder that was empty until now.
    ASSERT_EQ(std::system(command.c_str()), 0);
    peer_ = new velmo_test::HttpPeer(*packages_ + "/scenario.json");
  }
  static void TearDownTestSuite() {
    // The peer goes before the folder it was started on is removed.
    delete peer_;
    peer_ = nullptr;
    // With an error_code, remove_all reports a failure here instead of throwing out of the
    // teardown.
    std::error_code ignored;
    fs::remove_all(*packages_, ignored);
    delete packages_;
    packages_ = nullptr;
  }

  void SetUp() override {
    HostFixture::SetUp();
    ASSERT_TRUE(peer_->ok()) << peer_->error();
    // The peer outlives each test, so requests recorded earlier are skipped; otherwise a check
    // such as "one request for /ads_good.zip" would depend on which tests ran before.
    peer_->skipExistingRecords();
    // Both download clients need the peer's certificate authority, or verification would refuse
    // its https addresses.
    velmo::VHttpClient::getInstance()->setCertificateAuthorityFile(peer_->caFile());
    engine::network::HttpClient::getInstance()->setSSLVerification(peer_->caFile());
    app = std::make_unique<RummyApplication>();
    PictureHooks hooks;
    hooks.updateButtonsOfMainScene = [this] { events.push_back("update buttons"); };
    hooks.retryButtonDownload = [this] { events.push_back("retry"); };
    hooks.removeMessageDialogForced = [this] { events.push_back("remove dialog"); };
    hooks.splashAdsInstalled = [this] { events.push_back("ads installed"); };
    hooks.isLobbyRunning = [this] { return lobbyRunning; };
    // The size of a promotion set: its end is reported once three pictures have arrived or failed.
    hooks.promotionPictureCount = [] { return 3; };
    // A missing sprite is written into the event, so an expected "promotion act 0" also proves
    // that a sprite was handed over.
    hooks.showPromotionBtn = [this](engine::Sprite* sprite, const std::string& action, int index) {
      if (sprite) promotionSizes.push_back(sprite->getContentSize());
      events.push_back("promotion " + action + " " + std::to_string(index) + (sprite ? "" : " no sprite"));
    };
    hooks.allPromotionalSpriteDownloaded = [this](int n) { events.push_back("all promotions " + std::to_string(n)); };
    // Reads the member when the hook runs, so a test can set the avatar after the application has
    // been made.
    hooks.lobbyAvatarSprite = [this] { return avatar; };
    hooks.isSettingsOpen = [this] { return settingsOpen; };
    hooks.settingsBannerCount = [this] { return bannerCount; };
    hooks.showSettingsBanner = [this](engine::Sprite* sprite, const std::string& link, int index) {
      events.push_back("banner " + link + " " + std::to_string(index) + (sprite ? "" : " no sprite"));
    };
    hooks.allSettingsBannersDownloaded = [this](int n) { events.push_back("all banners " + std::to_string(n)); };
    app->setPictureHooks(hooks);
    // Where a "../" entry would land, beside the writable folder. With a folder_ of "/t/w/", the
    // first parent_path drops just the trailing slash and gives "/t/w", the second gives "/t".
    escaped_ = fs::path(folder_).parent_path().parent_path() / "escaped-from-package.png";
  }

  void TearDown() override {
    // The application goes first, since its hooks capture this test and its downloads run on the
    // clients destroyed next. The base fixture is taken down last.
    app.reset();
    velmo::WebManager::destroyInstanceForTesting();
    velmo::VHttpClient::destroyInstance();
    engine::network::HttpClient::destroyInstance();
    HostFixture::TearDown();
  }

  void useSplashFolder(const std::string& prefix) {
    ServerContentHosts hosts;
    // The prefix picks which splash text the peer serves, so this has to be called before
    // readBannerDownloadModifiedDate asks for it.
    hosts.staticContentUrl = peer_->httpsUrl() + prefix;
    app->setServerContentHosts(hosts);
  }

  // The result has to be asserted: false means that the condition was not met in the time allowed.
  bool pump(const std::function<bool()>& done) { return velmo_net_test::pumpUntil(*driver_, done); }
  // Ticks for a while, for completions that must not change anything.
  void pumpFor(double seconds) {
    // The condition is never true, so the full time is spent ticking.
    velmo_net_test::pumpUntil(*driver_, [] { return false; }, seconds);
  }
  // Compares whole strings, so the index or count at the end of an event has to match as well.
  int count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event ? 1 : 0;
    return n;
  }
  // An empty list means that no download is outstanding. Unpacking may still be under way, so
  // tests go on pumping after it.
  static bool downloadsSettled() { return velmo::WebManager::getInstance()->getAllRequestedUrls().empty(); }

  static velmo_test::HttpPeer* peer_;
  static std::string* packages_;
  std::unique_ptr<RummyApplication> app;
  std::vector<std::string> events;
  std::vector<engine::Size> promotionSizes;
  fs::path escaped_;
  bool lobbyRunning = true;
  int bannerCount = 1;
  bool settingsOpen = true;
  // Null until a test sets it; the test that does so also holds the reference.
  engine::Sprite* avatar = nullptr;
};

velmo_test::HttpPeer* PicturePackagesTest::peer_ = nullptr;
std::string* PicturePackagesTest::packages_ = nullptr;

TEST_F(PicturePackagesTest, AGoodSplashPackageIsUnpackedIntoTheWritableFolderOncePerText) {
  useSplashFolder("/good");
  app->readBannerDownloadModifiedDate();
  ASSERT_TRUE(pump([&] { return count("ads installed") == 1; }));
  // The date and hour stand joined because the text is kept without white space, and it is this
  // form that the next start compares.
  const std::string text = peer_->httpsUrl() + "/ads_good.zip|2024-05-0110:00";
  EXPECT_EQ(stored("banner_ads_date_modified"), text);
  EXPECT_EQ(stored("banner_ads_local_path"), folder_ + "adsPics/");
  EXPECT_TRUE(fs::exists(folder_ + "adsPics/page1.png"));
  EXPECT_TRUE(fs::exists(folder_ + "adsPics/page2.png"));
  EXPECT_EQ(peer_->records("/ads_good.zip").size(), 1u);
  EXPECT_EQ(count("remove dialog"), 1);

  // The same text on a later start, with the folder in place, fetches nothing.
  app->readBannerDownloadModifiedDate();
  // When nothing is fetched, the second "remove dialog" is the one sign that the text has been
  // handled. The extra 0.3 s then gives an unwanted install time to show.
  ASSERT_TRUE(pump([&] { return count("remove dialog") == 2; }));
  pumpFor(0.3);
  EXPECT_EQ(count("ads installed"), 1);
  EXPECT_EQ(peer_->records("/ads_good.zip").size(), 1u);

  // Without the folder the package is put in place again.
  fs::remove_all(folder_ + "adsPics");
  // The stored text still matches, so the missing folder alone brings the package back.
  app->readBannerDownloadModifiedDate();
  ASSERT_TRUE(pump([&] { return count("ads installed") == 2; }));
  EXPECT_TRUE(fs::exists(folder_ + "adsPics/page1.png"));
}

TEST_F(PicturePackagesTest, APackageWithAParentEntryIsRefusedWholeAndItsCachedCopyDeleted) {
  useSplashFolder("/evil");
  app->readBannerDownloadModifiedDate();
  const std::string address = peer_->httpsUrl() + "/ads_evil.zip";
  // The request and the empty list show that the download is over; the refusal comes later, in
  // unpacking, and is awaited through the removal of the cached copy.
  ASSERT_TRUE(pump([&] { return peer_->records("/ads_evil.zip").size() == 1 && downloadsSettled(); }));
  ASSERT_TRUE(pump([&] { return !velmo::WebManager::getInstance()->isFileExist(address); }));
  pumpFor(0.2);
  EXPECT_EQ(count("ads installed"), 0);
  EXPECT_EQ(stored("banner_ads_local_path"), "");
  EXPECT_FALSE(fs::exists(escaped_));
  // An ordinary page is absent too, so no part of the archive was put in place before the "../"
  // entry was met.
  EXPECT_FALSE(fs::exists(folder_ + "adsPics/page1.png"));

  // The next start fetches it again.
  app->readBannerDownloadModifiedDate();
  // A second request shows both that the text was not remembered as installed and that no cached
  // copy was used.
  ASSERT_TRUE(pump([&] { return peer_->records("/ads_evil.zip").size() == 2; }));
}

TEST_F(PicturePackagesTest, ANewPackageThatCannotBeUnpackedKeepsTheOldOneAndIsFetchedAgain) {
  useSplashFolder("/good");
  app->readBannerDownloadModifiedDate();
  ASSERT_TRUE(pump([&] { return count("ads installed") == 1; }));
  // Kept for comparison, because the refused package must not replace it.
  const std::string goodText = stored("banner_ads_date_modified");
  const std::string evilText = peer_->httpsUrl() + "/ads_evil.zip|2";
  const std::string evilAddress = peer_->httpsUrl() + "/ads_evil.zip";

  // Hands the text straight to the completion method, skipping the request for it. The line break
  // stands for the end of a served file and must not disturb the address.
  app->onAddsImageHttpRequestCompleted(evilText + "\n");
  ASSERT_TRUE(pump([&] { return peer_->records("/ads_evil.zip").size() == 1 && downloadsSettled(); }));
  ASSERT_TRUE(pump([&] { return !velmo::WebManager::getInstance()->isFileExist(evilAddress); }));
  // The text of the package in place is kept, so the refused one is not
  // taken as in place on the next start.
  EXPECT_EQ(stored("banner_ads_date_modified"), goodText);
  // The path still points to the first package, so the old pages remain usable after the refusal.
  EXPECT_EQ(stored("banner_ads_local_path"), folder_ + "adsPics/");
  EXPECT_FALSE(fs::exists(escaped_));

  app->onAddsImageHttpRequestCompleted(evilText);
  ASSERT_TRUE(pump([&] { return peer_->records("/ads_evil.zip").size() == 2; }));
}

TEST_F(PicturePackagesTest, ATextNamingNoZipFetchesNothing) {
  useSplashFolder("/nozip");
  app->readBannerDownloadModifiedDate();
  ASSERT_TRUE(pump([&] { return count("remove dialog") == 1; }));
  pumpFor(0.2);
  EXPECT_TRUE(peer_->records("/ads_good.png").empty());
  // The text is stored although it leads to no package, while the local path stays empty.
  EXPECT_EQ(stored("banner_ads_date_modified"), peer_->httpsUrl() + "/ads_good.png|1");
  EXPECT_EQ(stored("banner_ads_local_path"), "");
}

TEST_F(PicturePackagesTest, ASplashPackageArrivingAfterTheLogoutInstallsNothing) {
  app->downloadAddsZipImageFile(peer_->httpsUrl() + "/ads_good.zip|late");
  // Called before any tick, so the completion is certain to come after the logout.
  app->dropPictureDownloadsAtLogout();
  // The request still reaches the server: the logout does not stop the transfer, it makes the
  // application ignore the result.
  ASSERT_TRUE(pump([&] { return peer_->records("/ads_good.zip").size() == 1 && downloadsSettled(); }));
  pumpFor(0.3);
  EXPECT_EQ(count("ads installed"), 0);
  EXPECT_EQ(stored("banner_ads_local_path"), "");
  EXPECT_EQ(stored("banner_ads_date_modified"), "");
  EXPECT_FALSE(fs::exists(folder_ + "adsPics"));
}

// Packages are unpacked into the writable folder, so they are fetched over
// verified https only: a plain address is never asked for, and a lobby
// button's package there counts as failed at once.
TEST_F(PicturePackagesTest, PackagesComeOnlyOverHttps) {
  app->onAddsImageHttpRequestCompleted(peer_->httpUrl() + "/ads_good.zip|plain");
  const Zuver_Ediriz::ButtonOrderStruct pool = button("pool", peer_->httpsUrl() + "/button_pool.zip");
  // Same file as the pool button but over plain http, so the address scheme is the one thing that
  // can make it fail.
  const Zuver_Ediriz::ButtonOrderStruct deals = button("deals", peer_->httpUrl() + "/button_pool.zip");
  app->onButtonOrderSuccess(new std::vector<Zuver_Ediriz::ButtonOrderStruct>{pool, deals});
  // One package unpacked and one failed make 1 + 1 = 2 ended, which is enough to switch the
  // buttons.
  ASSERT_TRUE(pump([&] { return count("update buttons") == 1; }));
  pumpFor(0.2);
  const auto shown = app->getButtonOrder();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, "pool");
  EXPECT_TRUE(app->isCorruptedBtnUrl(deals));
  // Both buttons name this path, so a second record would mean that the plain address had been
  // asked for.
  EXPECT_EQ(peer_->records("/button_pool.zip").size(), 1u);  // the https one only
  EXPECT_TRUE(peer_->records("/ads_good.zip").empty());
  EXPECT_EQ(count("ads installed"), 0);
  EXPECT_EQ(stored("banner_ads_local_path"), "");
}

TEST_F(PicturePackagesTest, LobbyButtonsSwitchWhenEveryPackageEndedLeavingTheFailedOneOut) {
  const Zuver_Ediriz::ButtonOrderStruct pool = button("pool", "https://s/button_pool.zip");
  const Zuver_Ediriz::ButtonOrderStruct deals = button("deals", "https://s/ads_evil.zip");
  // Set beforehand to show that a new pending order clears the issue left by an earlier one.
  app->setButtonWhichHaveIssue("pool::btn_bg.png");
  app->setPendingButtonOrder({pool, deals});
  EXPECT_TRUE(app->getButtonWhichHaveIssue().empty());
  EXPECT_FALSE(app->isUnZipCompleated());

  // Unpacks an archive already on disk, so the button's address is never fetched and serves just
  // to identify the button.
  app->unpackButtonPackage(pool, *packages_ + "/button_pool.zip");
  ASSERT_TRUE(pump([&] { return !app->getImagePathForKey("pool").empty(); }));
  EXPECT_EQ(app->getImagePathForKey("pool"), folder_ + "pool/");
  EXPECT_TRUE(fs::exists(folder_ + "pool/btn_bg.png"));
  // One of the two packages has ended, which is not enough to tell the lobby.
  EXPECT_EQ(count("update buttons"), 0);
  // Still the built-in button only: the new order waits for every package.
  ASSERT_EQ(app->getButtonOrder().size(), 1u);
  EXPECT_FALSE(app->getButtonOrder()[0].fromServer);

  // With this flag set, the end of the last package also asks for a retry, and that has to come
  // before the button update.
  app->setRetryButtonDownloadNeeded(true);
  app->unpackButtonPackage(deals, *packages_ + "/ads_evil.zip");
  ASSERT_TRUE(pump([&] { return count("update buttons") == 1; }));
  // Compares the complete list, so order and repetition count: the retry comes first and each
  // event happens once.
  EXPECT_EQ(events, (std::vector<std::string>{"retry", "update buttons"}));
  const auto shown = app->getButtonOrder();
  // The failed button is left out of the new order instead of holding the other one back.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, "pool");
  EXPECT_TRUE(app->isCorruptedBtnUrl(deals));
  EXPECT_FALSE(app->isCorruptedBtnUrl(pool));
  EXPECT_FALSE(fs::exists(escaped_));
  EXPECT_TRUE(app->isUnZipCompleated());
  // A type without a folder answers empty and changes nothing.
  EXPECT_EQ(app->getImagePathForKey("deals"), "");
  // A separate lookup from getImagePathForKey: it stays empty even though "pool" has a folder
  // there.
  EXPECT_EQ(app->getPoolImagePathForKey("pool"), "");
  EXPECT_TRUE(app->isUnZipCompleated());
}

TEST_F(PicturePackagesTest, AButtonPackageEndingAfterTheLogoutRecordsNothing) {
  const Zuver_Ediriz::ButtonOrderStruct pool = button("pool", "https://s/button_pool.zip");
  app->setPendingButtonOrder({pool});
  app->unpackButtonPackage(pool, *packages_ + "/button_pool.zip");
  app->dropPictureDownloadsAtLogout();
  // Unpacking that has begun runs on and writes its files. Waiting for one of them makes sure that
  // the completion has something to report when it is ignored.
  ASSERT_TRUE(pump([&] { return fs::exists(folder_ + "pool/btn_bg.png"); }));
  pumpFor(0.3);
  // The folder exists on disk, but its path is not recorded, so the lobby will not use it.
  EXPECT_EQ(app->getImagePathForKey("pool"), "");
  EXPECT_EQ(count("update buttons"), 0);
  // Still the built-in button only: the new order waits for every package.
  ASSERT_EQ(app->getButtonOrder().size(), 1u);
  EXPECT_FALSE(app->getButtonOrder()[0].fromServer);
}

TEST_F(PicturePackagesTest, PromotionPagesAreIndexedByArrivalAndTheLobbyIsToldOnceTheSetIsComplete) {
  for (const char* name : {"/pic1.png", "/pic2.png", "/pic3.png"}) app->downloadImage(peer_->httpsUrl() + name, "act");
  ASSERT_TRUE(pump([&] { return count("all promotions 3") == 1; }));
  // The indexes run 0, 1, 2 in order of arrival, and the end of the set comes after the last page,
  // not between pages.
  EXPECT_EQ(events, (std::vector<std::string>{"promotion act 0", "promotion act 1", "promotion act 2",
                                              "all promotions 3"}));
  // The count starts again once the set is reported, so the next set also begins at index 0.
  EXPECT_EQ(app->getPromotionImagesArrived(), 0);

  // While the lobby is not running arrivals only count; undecodable bytes count not at all.
  events.clear();
  lobbyRunning = false;
  app->downloadImage(peer_->httpsUrl() + "/pic1.png", "act");
  app->downloadImage(peer_->httpsUrl() + "/notpic.png", "act");
  ASSERT_TRUE(pump([&] { return peer_->records("/notpic.png").size() == 1 && downloadsSettled(); }));
  // One arrival and one failure make 2 of the 3 that a set needs, so the arrival is still counted
  // and has not been reset.
  EXPECT_EQ(app->getPromotionImagesArrived(), 1);
  EXPECT_TRUE(events.empty());
}

// A picture that fails (not there, not a picture) ends its set as well: the
// screen is told how many pages came, once, and the counts start again.
TEST_F(PicturePackagesTest, FailedPicturesEndTheirSetSoThePagesThatCameAreShown) {
  // Makes the banner set as large as the promotion set, so one good picture and two failures, 1 +
  // 2 = 3, end both.
  bannerCount = 3;
  for (const char* name : {"/pic1.png", "/no-such-picture.png", "/notpic.png"}) {
    app->downloadImage(peer_->httpsUrl() + name, "act");
    app->downloadBanner(peer_->httpsUrl() + name, "link");
  }
  // The number reported is that of the pages that came, 1, not the size of the set.
  ASSERT_TRUE(pump([&] { return count("all promotions 1") == 1 && count("all banners 1") == 1; }));
  pumpFor(0.3);
  // Checked after the extra ticks, so a page shown twice would be noticed.
  EXPECT_EQ(count("promotion act 0"), 1);
  EXPECT_EQ(count("banner link 0"), 1);
  EXPECT_EQ(app->getPromotionImagesArrived(), 0);
  EXPECT_EQ(app->getSettingBannersArrived(), 0);
  // The bytes that are not a picture left the cache: the next ask fetches them again.
  EXPECT_FALSE(velmo::WebManager::getInstance()->isFileExist(peer_->httpsUrl() + "/notpic.png"));
  // The good picture stays cached, so just the undecodable one is dropped.
  EXPECT_TRUE(velmo::WebManager::getInstance()->isFileExist(peer_->httpsUrl() + "/pic1.png"));
}

// The banner lands in the shipped 96 x 96 placeholder and shows whole.
TEST_F(PicturePackagesTest, APromotionBannerShowsWholeAtItsOwnSize) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::vector<std::string> paths = files->getSearchPaths();
  // Lets the application find the shipped placeholder picture.
  files->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
  app->downloadImage(peer_->httpsUrl() + "/banner.png", "act");
  // Put back before the first tick, so the placeholder has to be found during the downloadImage
  // call itself.
  files->setSearchPaths(paths);
  ASSERT_TRUE(pump([&] { return count("promotion act 0") == 1; }));
  ASSERT_EQ(promotionSizes.size(), 1u);
  // The size the hook saw is the banner's own 480 x 120. If the sprite kept the placeholder's
  // size, just a 96 x 96 part would show.
  EXPECT_EQ(promotionSizes[0].width, 480);
  EXPECT_EQ(promotionSizes[0].height, 120);
}

TEST_F(PicturePackagesTest, APictureGoesIntoTheGivenSpriteAndANullSpriteOrEmptyAddressFetchesNothing) {
  engine::Sprite* target = engine::Sprite::create();
  // The extra reference keeps the sprite alive over the ticks that follow and is given back at the
  // end.
  target->retain();
  // Hidden at first, so that becoming visible marks the arrival of a picture.
  target->setVisible(false);
  app->downloadImageAndChangeTextureOnComplete("", target);
  app->downloadImageAndChangeTextureOnComplete(peer_->httpsUrl() + "/pic2.png", nullptr);
  app->downloadSpriteForRefreshPlayerAvtar("", target);
  app->downloadSpriteForRefreshPlayerAvtar(peer_->httpsUrl() + "/pic2.png", nullptr);
  // Looked at before any tick, so a request made by one of the four calls would still be listed.
  EXPECT_TRUE(velmo::WebManager::getInstance()->getAllRequestedUrls().empty());

  app->downloadImageAndChangeTextureOnComplete(peer_->httpsUrl() + "/notpic.png", target);
  ASSERT_TRUE(pump([&] { return peer_->records("/notpic.png").size() == 1 && downloadsSettled(); }));
  // Undecodable bytes leave the sprite hidden, as it was before the call.
  EXPECT_FALSE(target->isVisible());

  app->downloadImageAndChangeTextureOnComplete(peer_->httpsUrl() + "/pic2.png", target);
  ASSERT_TRUE(pump([&] { return target->isVisible(); }));
  ASSERT_NE(target->getTexture(), nullptr);
  // The one request belongs to the call just above, which confirms that the calls with a null
  // sprite sent nothing.
  EXPECT_EQ(peer_->records("/pic2.png").size(), 1u);

  // The avatar goes into the lobby's own avatar sprite.
  avatar = engine::Sprite::create();
  avatar->retain();
  // A non-null sprite is passed, but the picture has to show up in the one the lobbyAvatarSprite
  // hook returns. The passed one already has a texture, so the wait looks at avatar.
  app->downloadSpriteForRefreshPlayerAvtar(peer_->httpsUrl() + "/pic3.png", target);
  ASSERT_TRUE(pump([&] { return avatar->getTexture() != nullptr; }));
  avatar->release();
  target->release();
}

TEST_F(PicturePackagesTest, ASettingsBannerIsShownWhileTheSettingsScreenIsOpen) {
  app->downloadBanner(peer_->httpsUrl() + "/pic1.png", "https://example.invalid/offer");
  // bannerCount is 1 by default, so a single arrival completes the set and the count returns to 0.
  ASSERT_TRUE(pump([&] { return count("all banners 1") == 1; }));
  EXPECT_EQ(events, (std::vector<std::string>{"banner https://example.invalid/offer 0", "all banners 1"}));
  EXPECT_EQ(app->getSettingBannersArrived(), 0);
}

}  // namespace
