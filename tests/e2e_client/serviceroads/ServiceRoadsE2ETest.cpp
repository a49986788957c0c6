// The platform services behind the launched app, through its screens on the
// test driver's clock: the app launched as on a phone with a stored login
// (its deployment's settings point at a Prosody set-up of tools/peers playing
// serviceroads.json), whose configuration names six promotion pictures on
// the web server: one served, one missing (404), one the server fails on
// (500), one that is not a picture, one too wide to draw and one served after
// a wait. The lobby
// shows the pictures that came, each fetched once; the lobby built again
// takes them from memory; the app ended and launched again over the same
// files takes them from disk, and fetches again what failed and what went
// stale. The stored settings the app wrote are there after the relaunch, also
// when the store file it finds at its launch is damaged. Each road is a row of
// steps; rows share the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ServerSetup.h"
#include "WebServerEnvironment.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/PageView.h"
#include "engine/ui/extension/TableView.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "velmo/VHttpClient.h"
#include "velmo/WebManager.h"

namespace {

constexpr char kUser[] = "player";
constexpr char kToken[] = "vtok-session";
constexpr char kArea[] = "serviceroads";

// The promotion pictures of the configuration, by the web server's path.
constexpr char kServed[] = "/promo/ok.png";
constexpr char kMissing[] = "/promo/missing.png";
constexpr char kBroken[] = "/promo/broken.png";
constexpr char kGarbage[] = "/promo/garbage.png";
constexpr char kSlow[] = "/promo/slow.png";
constexpr char kHuge[] = "/promo/huge.png";
const char* const kPictures[] = {kServed, kMissing, kBroken, kGarbage, kSlow, kHuge};
// The ones that reach the lobby as pages.
constexpr std::size_t kPagesShown = 2;

class ServiceRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  ServiceRoadsEnvironment()
      : WebServerEnvironment("service-roads-e2e", RUMMY_SERVICEROADS_WEB_SCENARIO, {std::string(kUser) + ":" + kToken},
                             RUMMY_SERVICEROADS_GAME_SCENARIO, "{{HTTP_URL}}") {}
};

ServiceRoadsEnvironment* g_environment = nullptr;

enum class Step {
  kDamageStore,    // the plain store file half-written and mixed with lines that do not parse, a stale .tmp beside it
  kLobby,          // the stored login opens the lobby with its configuration
  kPromotions,     // the pictures that came shown as promotion pages, each address fetched once
  kAwayAndBack,    // the home key and back: the lobby built again, its pictures from memory, nothing fetched
  kAwayWhileFetching,  // the home key while the slow picture is on its way, back once it came: the strip as before
  kRelaunch,       // the app ends and is launched again over the same files, to the lobby
  kFromDisk,       // the pictures shown again from disk; only the failed ones fetched again
  kAgeCache,       // the disk cache's records gone past their time (as a day later)
  kDamageCache,    // the disk cache's records followed by bytes that are no record and a record cut short
  kRefetched,      // every picture fetched once more, and shown
  kBanners,        // the side menu's SETTINGS: the drawer's banner strip shows the two that came, the failed ones fetched again
  kSettingsKept,   // what the app stored (login kind, orientation, sound, device id) read back as written
};

struct Road {
  const char* name;
  std::vector<Step> steps;
};

const Road kRoads[] = {
    {"memory_then_disk",
     {Step::kLobby, Step::kPromotions, Step::kAwayAndBack, Step::kRelaunch, Step::kFromDisk, Step::kAwayAndBack}},
    {"stale_after_a_day", {Step::kLobby, Step::kPromotions, Step::kAgeCache, Step::kRelaunch, Step::kRefetched}},
    {"away_while_fetching", {Step::kLobby, Step::kAwayWhileFetching, Step::kAwayAndBack}},
    {"settings_banners", {Step::kLobby, Step::kPromotions, Step::kBanners}},
    {"damaged_store",
     {Step::kDamageStore, Step::kLobby, Step::kPromotions, Step::kDamageCache, Step::kRelaunch, Step::kSettingsKept,
      Step::kFromDisk}},
};

class ServiceRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    g_environment->web->skipExistingRecords();
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, std::string("service-device-") + GetParam().name);
    engine::HostLifecycle::install();
    storeReturningLogin(kUser, kToken);
  }

  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }

  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play([&] { return inLobby() && lobby()->getChildByTag(MainScene::kMenuButtonTag) != nullptr; }, 40);
  }


  engine::ui::PageView* promotions() const {
    MainScene* shown = lobby();
    return shown ? dynamic_cast<engine::ui::PageView*>(shown->getChildByTag(MainScene::kPromotionViewTag)) : nullptr;
  }
  // The lobby's promotion strip shows the pages of the pictures that came.
  bool promotionsShown() const {
    engine::ui::PageView* view = promotions();
    return view && view->isVisible() && view->getPageCount() == kPagesShown;
  }

  std::string promotionState() const {
    engine::ui::PageView* view = promotions();
    if (!view) return "no promotion strip";
    return std::string(view->isVisible() ? "shown" : "hidden") + " with " + std::to_string(view->getPageCount()) +
           " pages, " + std::to_string(app_->getPromotionImagesArrived()) + " pictures counted";
  }

  // How often the web server was asked for each promotion picture.
  std::map<std::string, std::size_t> fetches() const {
    std::map<std::string, std::size_t> counts;
    for (const char* path : kPictures) counts[path] = web().records(path).size();
    return counts;
  }
  void expectFetches(const std::map<std::string, std::size_t>& expected, const std::string& when) const {
    EXPECT_EQ(fetches(), expected) << when;
  }
  // Waits until every picture that goes to the network has been answered and
  // the lobby had time to take it in.
  void awaitFetches(const std::map<std::string, std::size_t>& expected) {
    if (!play([&] { return fetches() == expected; }, 40)) {
      ASSERT_EQ(fetches(), expected) << "the pictures fetched";
    }
    // The slow one's answer is on its way once the server recorded the request.
    ASSERT_TRUE(play([&] { return promotionsShown(); }, 30)) << promotionState();
  }

  std::string writable(const std::string& name) const { return folder_ + name; }

  void run(int index, Step step);

  std::map<std::string, std::size_t> expected_;
};

void ServiceRoadsE2ETest::run(int index, Step step) {
  switch (step) {
    case Step::kDamageStore: {
      // What a phone may leave behind when the app dies while saving: lines
      // that do not parse among the good ones, a last line cut short, and the
      // half-written file of the save that never finished.
      engine::UserDefault::getInstance()->flush();
      const std::string path = writable("UserDefault.txt");
      std::ifstream in(path, std::ios::binary);
      std::stringstream good;
      good << in.rdbuf();
      in.close();
      std::ofstream(path, std::ios::binary | std::ios::trunc)
          << "no tab on this line\n" << good.str() << "bad\\escape\tvalue\n\x01\x02\xff\n" << "HasSeenTuto";
      std::ofstream(path + ".tmp", std::ios::binary) << "# rummy key-value store v1\nLoginKey\tVel";
      engine::UserDefault::getInstance()->reloadForTesting();
      EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("LoginKey"), "VelmoLogin");
      return;
    }
    case Step::kLobby: {
      ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      return;
    }
    case Step::kPromotions: {
      expected_ = {{kServed, 1}, {kMissing, 1}, {kBroken, 1}, {kGarbage, 1}, {kSlow, 1}, {kHuge, 1}};
      ASSERT_NO_FATAL_FAILURE(awaitFetches(expected_));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "promotions"));
      // Each page is the served banner, whole (480 x 120).
      engine::ui::PageView* view = promotions();
      EXPECT_EQ(view->getContentSize().width, 480);
      EXPECT_EQ(view->getContentSize().height, 120);
      // The strip pages by itself between its two pictures.
      const auto first = view->getCurrentPageIndex();
      e2e_client::playFor(*driver_, 4.5);
      EXPECT_NE(view->getCurrentPageIndex(), first) << "the strip stands still";
      expectFetches(expected_, "after the pictures were shown");
      EXPECT_EQ(app_->getPromotionImagesArrived(), 0) << "the set was not closed";
      return;
    }
    case Step::kAwayAndBack: {
      host::native::engineView::onPause();
      ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
      whileAway();
      ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
      ASSERT_TRUE(play([&] { return inLobby(); }, 20));
      // Whatever the lobby asks the network for again (the failed ones) is
      // answered before the strip shows again.
      for (const char* failed : {kMissing, kBroken, kGarbage, kHuge}) expected_[failed] += 1;
      ASSERT_NO_FATAL_FAILURE(awaitFetches(expected_));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "back_from_background"));
      expectFetches(expected_, "the served pictures come from memory");
      return;
    }
    case Step::kAwayWhileFetching: {
      // The lobby has asked for its pictures; the slow one's answer comes
      // while the app is away, and is dropped there.
      host::native::engineView::onPause();
      ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
      expected_ = {{kServed, 1}, {kMissing, 1}, {kBroken, 1}, {kGarbage, 1}, {kSlow, 1}, {kHuge, 1}};
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
      while (fetches() != expected_ && std::chrono::steady_clock::now() < deadline) whileAway();
      ASSERT_EQ(fetches(), expected_);
      // Its answer (1.5 s after the request) lands while away.
      for (int i = 0; i < 40; ++i) whileAway();
      ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
      ASSERT_TRUE(play([&] { return inLobby(); }, 20));
      // The rebuilt lobby asks again; what came while away (the slow one and
      // the one after it) is in memory, the rest of the failed ones go out again.
      ASSERT_TRUE(play([&] { return promotionsShown(); }, 30)) << promotionState();
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "back_after_the_slow_picture"));
      expected_ = fetches();
      EXPECT_EQ(expected_[kServed], 1u);
      EXPECT_EQ(expected_[kSlow], 1u) << "the slow picture, which came while away, from memory";
      for (const char* failed : {kMissing, kBroken, kGarbage, kHuge}) EXPECT_LE(expected_[failed], 2u) << failed;
      return;
    }
    case Step::kRelaunch: {
      ASSERT_NO_FATAL_FAILURE(endAndMakeAgain());
      ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
      return;
    }
    case Step::kFromDisk: {
      for (const char* failed : {kMissing, kBroken, kGarbage, kHuge}) expected_[failed] += 1;
      ASSERT_NO_FATAL_FAILURE(awaitFetches(expected_));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "relaunched"));
      expectFetches(expected_, "the served pictures come from disk");
      return;
    }
    case Step::kAgeCache: {
      // Every record a day old: its time is in the past.
      const std::string records = writable(velmo::WebManager::kRecordsFileName);
      std::ifstream in(records);
      std::string key;
      std::string expiry;
      std::stringstream aged;
      int count = 0;
      while (in >> key >> expiry) {
        aged << key << " " << (std::stoll(expiry) - 2 * 86400) << "\n";
        ++count;
      }
      in.close();
      EXPECT_GE(count, static_cast<int>(kPagesShown));
      // Only the pictures that came are kept on disk.
      for (const char* path : kPictures) {
        const bool kept = std::string(path) == kServed || std::string(path) == kSlow;
        EXPECT_EQ(velmo::WebManager::getInstance()->getCompleteFileName(web().httpsUrl() + path, "").empty(), !kept)
            << path;
      }
      std::ofstream(records, std::ios::trunc) << aged.str();
      return;
    }
    case Step::kDamageCache: {
      std::ofstream(writable(velmo::WebManager::kRecordsFileName), std::ios::binary | std::ios::app)
          << "\x01\xff\xfe not-a-number\n../../outside 99999999999999999999\n" << web().httpsUrl() << kServed;
      return;
    }
    case Step::kRefetched: {
      for (auto& entry : expected_) entry.second += 1;
      ASSERT_NO_FATAL_FAILURE(awaitFetches(expected_));
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "refetched"));
      expectFetches(expected_, "each stale picture fetched once more");
      return;
    }
    case Step::kBanners: {
      ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMenuButtonTag)));
      auto sideMenu = [&] { return dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag)); };
      ASSERT_TRUE(play([&] { return sideMenu() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.6);
      const std::vector<std::string>& rows = sideMenu()->rows();
      const auto row = std::find(rows.begin(), rows.end(), "SETTINGS");
      ASSERT_NE(row, rows.end());
      engine::extension::TableViewCell* cell = sideMenu()->table()->cellAtIndex(static_cast<long>(row - rows.begin()));
      engine::Node* background = cell ? cell->getChildByTag(SettingLayer::kRowBackgroundTag) : nullptr;
      ASSERT_NE(background, nullptr) << driver_->printTree(sideMenu());
      driver_->tap(background->convertToWorldSpace(engine::Vec2(background->getContentSize().width / 3, 20)));
      auto drawer = [&] {
        SettingLayer* menu = sideMenu();
        return menu ? dynamic_cast<CommonSettingLayer*>(menu->getChildByTag(SettingLayer::kDrawerTag)) : nullptr;
      };
      ASSERT_TRUE(play([&] { return drawer() != nullptr; })) << driver_->printTree(sideMenu());
      // The served two come from memory, the missing one and the one that
      // is not a picture from the network again.
      expected_[kMissing] += 1;
      expected_[kGarbage] += 1;
      if (!play([&] { return fetches() == expected_; }, 40)) {
        ASSERT_EQ(fetches(), expected_) << "the pictures fetched";
      }
      engine::Node* strip = drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag);
      engine::ui::PageView* pages = nullptr;
      ASSERT_TRUE(play([&] {
        pages = dynamic_cast<engine::ui::PageView*>(strip->getChildByTag(CommonSettingLayer::kPageViewTag));
        return pages && pages->isVisible() && strip->getChildByTag(CommonSettingLayer::kPlaceholderTag) == nullptr;
      }, 30)) << "the banners never replaced the placeholder (" << app_->getSettingBannersArrived() << " counted)\n"
              << driver_->printTree(strip);
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "settings_banners"));
      EXPECT_EQ(pages->getPageCount(), kPagesShown);
      EXPECT_EQ(app_->getSettingBannersArrived(), 0) << "the set was not closed";
      expectFetches(expected_, "after the banners were shown");
      return;
    }
    case Step::kSettingsKept: {
      engine::UserDefault* plain = engine::UserDefault::getInstance();
      EXPECT_EQ(plain->getStringForKey("LoginKey"), "VelmoLogin");
      EXPECT_EQ(plain->getStringForKey(""), kUser);
      EXPECT_EQ(plain->getStringForKey("userOrientation"), "landscape");
      EXPECT_EQ(plain->getStringForKey("unique_identifier"), std::string("service-device-") + GetParam().name);
      EXPECT_TRUE(plain->getBoolForKey("HasSeenTutorial", false));
      EXPECT_TRUE(plain->getBoolForKey("App_Installed_Key", false));
      EXPECT_EQ(plain->getIntegerForKey("NoOfTimesAppOpenedClosedAppsflyerCountKey"), 2) << "two launches";
      EXPECT_EQ(plain->getStringForKey("cohortkey"), "new_player") << "the last configuration's cohorts";
      EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key"), kToken);
      // The store file is whole again: every line parses.
      std::ifstream in(writable("UserDefault.txt"), std::ios::binary);
      std::string line;
      std::getline(in, line);
      EXPECT_EQ(line, "# rummy key-value store v1");
      while (std::getline(in, line)) EXPECT_NE(line.find('\t'), std::string::npos) << line;
      return;
    }
  }
}

TEST_P(ServiceRoadsE2ETest, Road) {
  const Road& road = GetParam();
  int index = 0;
  for (Step step : road.steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(index, step));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, ServiceRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& row) { return std::string(row.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new ServiceRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
