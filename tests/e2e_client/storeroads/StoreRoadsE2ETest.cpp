// The lobby's store and page roads of the launched app, through its screens
// on the test driver's clock: the app launched as on a phone with a stored
// login (its deployment's settings point at a Prosody set-up of tools/peers
// playing storeroads.json and at the web server of storeroads_web.json, which
// also takes the journey events), the lobby with the configuration's pages,
// and each page button's road: the page in the in-app web view with the
// configuration's title and header colours, its journey event at the web
// server, and the close picture back to the lobby with its close event; and
// a points join the server refuses for want of chips: the question's
// "Add Funds" opens the add-cash page, its cross only tells analytics; and the
// settings drawer's switches, flipped, stored and drawn so again once the
// stored settings are read afresh from their file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/SoundOptionLayer.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/WebView.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

constexpr char kUser[] = "storeasha";
constexpr char kToken[] = "vtok-storeasha";
constexpr char kArea[] = "storeroads";
constexpr char kEvents[] = "/qndlo_events.php";

e2e_client::WebServerEnvironment* g_environment = nullptr;

class StoreRoadsE2ETest : public e2e_client::LaunchedAppFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, "storeroads-device-1");
    storeValidLogin();
  }

  static void storeValidLogin() {
    storeLogin(kUser, kToken);
    engine::UserDefault* plain = engine::UserDefault::getInstance();
    plain->setBoolForKey("HasSeenTutorial", true);
    // A player who keeps the game lying, as the window of the desktop host is.
    plain->setStringForKey("userOrientation", "landscape");
  }


  // Launched; true once the lobby shows with the configuration's buttons.
  bool launchToLobby() {
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play(
        [&] {
          MainScene* shown = lobby();
          engine::Node* box = shown ? shown->getChildByTag(MainScene::kMoneyBoxTag) : nullptr;
          return jabber() && jabber()->IsLoggedIn() && app_->getGameStuff() != nullptr && box &&
                 box->getChildByTag(MainScene::kAddFundsButtonTag) != nullptr &&
                 shown->getChildByTag(MainScene::kNotificationsButtonTag) != nullptr;
        },
        40);
  }

  // The journey events the web server received, their names in order.
  std::vector<std::string> events() const {
    std::vector<std::string> names;
    for (const velmo_test::HttpPeer::Record& record : web().records(kEvents)) {
      auto name = record.form.find("event_name");
      if (name != record.form.end()) names.push_back(name->second);
    }
    return names;
  }
  // The form of the first journey event of that name, empty when none came.
  std::map<std::string, std::string> eventForm(const std::string& name) const {
    for (const velmo_test::HttpPeer::Record& record : web().records(kEvents)) {
      auto found = record.form.find("event_name");
      if (found != record.form.end() && found->second == name) return record.form;
    }
    return {};
  }
  bool eventArrived(const std::string& name) const {
    for (const std::string& seen : events()) {
      if (seen == name) return true;
    }
    return false;
  }
  // Taps the row of the table view with that text at a third of its width.
  void tapRow(engine::extension::TableView* table, const std::vector<std::string>& rows, const std::string& text,
              int backgroundTag) {
    int index = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == text) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0) << "no row " << text;
    // A row low on the screen (where the drawer's banner strip lies) or below
    // it is first brought up by a finger's drag on the list.
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    auto rowBackground = [&]() -> engine::Node* {
      engine::extension::TableViewCell* cell = table->cellAtIndex(index);
      return cell ? cell->getChildByTag(backgroundTag) : nullptr;
    };
    for (int drag = 0; drag < 4 && (!rowBackground() || rowBackground()->convertToWorldSpace(engine::Vec2::ZERO).y < 220);
         ++drag) {
      driver_->drag(engine::Vec2(width / 2, 250), engine::Vec2(width / 2, 450), 10);
      e2e_client::playFor(*driver_, 1.5);
    }
    engine::Node* background = rowBackground();
    ASSERT_NE(background, nullptr) << text;
    driver_->tap(background->convertToWorldSpace(engine::Vec2(background->getContentSize().width / 3, 20)));
  }
  SettingLayer* sideMenu() const { return dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag)); }
  CommonSettingLayer* drawer() const {
    SettingLayer* menu = sideMenu();
    return menu ? dynamic_cast<CommonSettingLayer*>(menu->getChildByTag(CommonSettingLayer::kTag)) : nullptr;
  }
  // The lobby's menu button, then the side menu's row (SETTINGS by default): the drawer.
  CommonSettingLayer* openSettingsDrawer(const std::string& section = "SETTINGS") {
    driver_->tap(lobby()->getChildByTag(MainScene::kMenuButtonTag));
    if (!play([&] { return sideMenu() != nullptr; })) return nullptr;
    e2e_client::playFor(*driver_, 0.5);
    tapRow(sideMenu()->table(), sideMenu()->rows(), section, SettingLayer::kRowBackgroundTag);
    CommonSettingLayer* shown = nullptr;
    play([&] { return (shown = drawer()) != nullptr; });
    e2e_client::playFor(*driver_, 0.5);
    return shown;
  }
  // The drawer row's switch picture: "on.png" or "off.png".
  static std::string switchPicture(CommonSettingLayer* shown, const std::string& text) {
    for (std::size_t i = 0; i < shown->rows().size(); ++i) {
      if (shown->rows()[i] != text) continue;
      engine::extension::TableViewCell* cell = shown->table()->cellAtIndex(static_cast<int>(i));
      engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
      auto* toggle = background ? dynamic_cast<engine::Sprite*>(background->getChildByTag(CommonSettingLayer::kToggleTag))
                                : nullptr;
      if (!toggle || !toggle->getTexture()) return "";
      const std::string path = toggle->getTexture()->getPath();
      return path.substr(path.find_last_of('/') + 1);
    }
    return "";
  }
  static bool stored(const char* key, bool otherwise) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, otherwise);
  }
  std::size_t requests(const std::string& ns) const {
    return e2e_client::serviceRequestCount(env().service_log, ns);
  }
};

// One page button of the lobby and what its page shows.
struct PageRoad {
  const char* name;
  std::function<engine::Node*(MainScene*)> button;
  const char* title;    // the configuration's title of the page
  const char* address;  // the configuration's address the web view is sent to
  const char* opened;   // the journey event of the button
  const char* closed;   // the journey event of the page's close picture
};

engine::Node* child(MainScene* lobby, int tag) { return lobby->getChildByTag(tag); }

const PageRoad kPages[] = {
    {"add_cash",
     [](MainScene* lobby) {
       engine::Node* box = lobby->getChildByTag(MainScene::kMoneyBoxTag);
       return box ? box->getChildByTag(MainScene::kAddFundsButtonTag) : nullptr;
     },
     "Add Cash", "https://pages.rummy.test/addcash.php", "Lobby_Add_Money", "Add_Cash_Cancel"},
    {"my_account", [](MainScene* lobby) { return child(lobby, MainScene::kMyAccountButtonTag); }, "My Account",
     "https://pages.rummy.test/account.php", "Lobby_My_Account", "My_Account_Cancel"},
    {"profile", [](MainScene* lobby) { return child(lobby, MainScene::kProfileButtonTag); }, "My Profile",
     "https://pages.rummy.test/profile.php", "Lobby_Profile", "My_Profile_Cancel"},
    {"rewards", [](MainScene* lobby) { return child(lobby, MainScene::kRewardsButtonTag); }, "Rewards",
     "https://pages.rummy.test/rewards.php", "Lobby_Rewards", "Rewards_Cancel"},
    {"notifications", [](MainScene* lobby) { return child(lobby, MainScene::kNotificationsButtonTag); },
     "Notifications", "https://pages.rummy.test/notices.php", "Lobby_Inbox", "Notifications_Cancel"},
};

TEST_F(StoreRoadsE2ETest, EveryLobbyPageOpensWithItsTitleAndColoursAndClosesBackToTheLobby) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 1.0);
  e2e_client::screenshot(kArea, "lobby");
  for (const PageRoad& road : kPages) {
    SCOPED_TRACE(road.name);
    MainScene* shown = lobby();
    ASSERT_NE(shown, nullptr);
    engine::Node* button = road.button(shown);
    ASSERT_NE(button, nullptr) << driver_->printTree(shown);
    ASSERT_TRUE(driver_->tap(button));
    WebViewLayer* page = nullptr;
    ASSERT_TRUE(play([&] {
      page = web::getRunninWebView();
      return page && page->webView() && !page->webView()->getURL().empty();
    })) << "the button opened no page\n"
        << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, std::string(road.name) + "_page");
    EXPECT_EQ(page->webView()->getURL().rfind(road.address, 0), 0u) << page->webView()->getURL();
    auto* bar = dynamic_cast<engine::LayerColor*>(page->header());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getColor(), engine::Color3B(200, 30, 40));
    auto* title = dynamic_cast<engine::Label*>(bar->getChildByTag(WebViewLayer::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), road.title);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_TRUE(play([&] { return eventArrived(road.opened); }))
        << road.opened << " never reached the web server";
    // The event names the player, the time, the build and the package (the
    // web session id stays empty: a stored login asks the web server for none).
    const std::map<std::string, std::string> form = eventForm(road.opened);
    EXPECT_EQ(form.count("user_id") ? form.at("user_id") : "", kUser);
    for (const char* field : {"event_time", "build", "token", "p_n"}) {
      EXPECT_FALSE(form.count(field) == 0 || form.at(field).empty()) << field << " of " << road.opened;
    }

    engine::Node* close = bar->getChildByTag(WebViewLayer::kCloseTag);
    ASSERT_NE(close, nullptr) << driver_->printTree(bar);
    ASSERT_TRUE(driver_->tap(close));
    ASSERT_TRUE(play([&] { return web::getRunninWebView() == nullptr; })) << "the close picture left the page up";
    EXPECT_NE(lobby(), nullptr);
    EXPECT_TRUE(play([&] { return eventArrived(road.closed); })) << road.closed << " never reached the web server";
    e2e_client::playFor(*driver_, 0.3);
  }
  e2e_client::screenshot(kArea, "lobby_after_pages");
}

// A page row of the side menu's drawer and the page it opens.
struct DrawerPage {
  const char* section;  // the side menu's row
  const char* row;
  const char* title;
  const char* address;
  const char* event;
};
const DrawerPage kDrawerPages[] = {
    {"USER MANUAL", "Learn Rummy", "Game Tutorial", "https://pages.rummy.test/learn.php", "Lobby_Settings_Learn_Rules"},
    {"USER MANUAL", "How do we protect the game?", "How do we protect the game?", "https://pages.rummy.test/protect.php",
     "Lobby_Rules_Video_Protect_Game"},
    {"USER MANUAL", "How do we shuffle the deck?", "How do we shuffle the deck?", "https://pages.rummy.test/shuffle.php",
     "Lobby_Rules_Video_Shuffle_Deck"},
    {"ABOUT", "Privacy & Legal", "Privacy & Legal", "https://pages.rummy.test/privacy.php",
     "Lobby_Settings_Privacy_And_Legal"},
};

TEST_F(StoreRoadsE2ETest, TheSideMenuPagesOpenWithTheirTitlesAndCloseBackToTheLobby) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  for (const DrawerPage& road : kDrawerPages) {
    SCOPED_TRACE(road.row);
    CommonSettingLayer* shown = openSettingsDrawer(road.section);
    ASSERT_NE(shown, nullptr) << driver_->printTree(scene());
    e2e_client::screenshot(kArea, std::string("drawer_") + road.section);
    tapRow(shown->table(), shown->rows(), road.row, CommonSettingLayer::kRowBackgroundTag);
    WebViewLayer* page = nullptr;
    ASSERT_TRUE(play([&] {
      page = web::getRunninWebView();
      return page && page->webView() && !page->webView()->getURL().empty();
    })) << "the row opened no page\n"
        << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, std::string("drawer_page_") + road.event);
    EXPECT_EQ(page->webView()->getURL().rfind(road.address, 0), 0u) << page->webView()->getURL();
    auto* title = dynamic_cast<engine::Label*>(page->header()->getChildByTag(WebViewLayer::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), road.title);
    EXPECT_TRUE(play([&] { return eventArrived(road.event); })) << road.event << " never reached the web server";
    engine::Node* close = page->header()->getChildByTag(WebViewLayer::kCloseTag);
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(driver_->tap(close));
    ASSERT_TRUE(play([&] { return web::getRunninWebView() == nullptr; })) << "the close picture left the page up";
    // Whatever of the menu the page left open goes with the back key.
    for (int i = 0; i < 3 && sideMenu(); ++i) {
      driver_->pressBack();
      e2e_client::playFor(*driver_, 0.6);
    }
    ASSERT_TRUE(play([&] { return sideMenu() == nullptr; })) << driver_->printTree(scene());
    EXPECT_NE(lobby(), nullptr);
  }
}

// One switch of the sound options: its row and its stored key.
struct SoundSwitchRow {
  int tag;
  const char* key;
};
const SoundSwitchRow kSoundSwitches[] = {
    {10106, "game_effects_sound"},
    {10107, "player_turn_notification_sound"},
    {10108, "time_over_notification_sound"},
    {10109, "player_turn_notification_vibrate"},
};

TEST_F(StoreRoadsE2ETest, TheSettingsSwitchesAreStoredAndDrawnSoAfterTheStoreIsReadAgain) {
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  CommonSettingLayer* shown = openSettingsDrawer();
  ASSERT_NE(shown, nullptr) << driver_->printTree(scene());
  EXPECT_TRUE(eventArrived("Lobby_Settings") || play([&] { return eventArrived("Lobby_Settings"); }));
  const std::vector<std::string> rows = shown->rows();
  e2e_client::screenshot(kArea, "settings_drawer");
  // The activity notices: on since the first launch, turned off by a tap.
  ASSERT_TRUE(stored("player_notification_activity", false));
  EXPECT_EQ(switchPicture(shown, "Activity Notification Messages"), "on.png");
  tapRow(shown->table(), rows, "Activity Notification Messages", CommonSettingLayer::kRowBackgroundTag);
  e2e_client::playFor(*driver_, 0.3);
  EXPECT_FALSE(stored("player_notification_activity", true));
  EXPECT_FALSE(app_->isActivityNotificationEnabled());
  EXPECT_EQ(switchPicture(shown, "Activity Notification Messages"), "off.png");
  EXPECT_TRUE(play([&] { return eventArrived("Lobby_Settings_Activity_Notification_Messages_Off"); }));

  // The sound options: every switch on since the first launch, each flipped off.
  tapRow(shown->table(), rows, "Sound Options", CommonSettingLayer::kRowBackgroundTag);
  SoundOptionLayer* sounds = nullptr;
  ASSERT_TRUE(play([&] { return (sounds = e2e_client::findFirst<SoundOptionLayer>(shown)) != nullptr; }))
      << driver_->printTree(shown);
  e2e_client::playFor(*driver_, 0.5);
  EXPECT_TRUE(play([&] { return eventArrived("Lobby_Settings_Sound_Options"); }));
  e2e_client::screenshot(kArea, "sound_options_on");
  for (const SoundSwitchRow& row : kSoundSwitches) {
    SCOPED_TRACE(row.key);
    engine::MenuItemToggle* toggle = sounds->toggle(row.tag);
    ASSERT_NE(toggle, nullptr) << driver_->printTree(sounds);
    ASSERT_TRUE(stored(row.key, false));
    const unsigned before = toggle->getSelectedIndex();
    ASSERT_TRUE(driver_->tap(toggle));
    EXPECT_FALSE(stored(row.key, true));
    EXPECT_NE(toggle->getSelectedIndex(), before);
  }
  e2e_client::screenshot(kArea, "sound_options_off");
  sounds->closeDialog();
  e2e_client::playFor(*driver_, 0.3);
  driver_->pressBack();  // the drawer
  e2e_client::playFor(*driver_, 0.5);
  driver_->pressBack();  // the side menu
  ASSERT_TRUE(play([&] { return sideMenu() == nullptr; })) << driver_->printTree(scene());

  // The store read afresh from its file, as after a restart: the drawer and
  // the sound options draw the switches off.
  engine::UserDefault::getInstance()->reloadForTesting();
  shown = openSettingsDrawer();
  ASSERT_NE(shown, nullptr) << driver_->printTree(scene());
  EXPECT_EQ(switchPicture(shown, "Activity Notification Messages"), "off.png");
  tapRow(shown->table(), shown->rows(), "Sound Options", CommonSettingLayer::kRowBackgroundTag);
  ASSERT_TRUE(play([&] { return (sounds = e2e_client::findFirst<SoundOptionLayer>(shown)) != nullptr; }));
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, "sound_options_read_again");
  for (const SoundSwitchRow& row : kSoundSwitches) {
    SCOPED_TRACE(row.key);
    EXPECT_FALSE(stored(row.key, true));
    engine::MenuItemToggle* toggle = sounds->toggle(row.tag);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u) << "drawn as on";
  }
}

// The answer to the not-enough-money question and where it leads.
struct FundsAnswer {
  const char* name;
  int button;                // the question's button the player taps
  const char* event;         // the journey event of that answer
  bool addCashPageOpens;
};

const FundsAnswer kFundsAnswers[] = {
    {"add_funds", PopUpDialog::kPositiveButtonTag, "Point_Table_Insufficient_Funds", true},
    {"cross", PopUpDialog::kCrossButtonTag, "Point_Table_Insufficient_Funds_Cancel", false},
};

class StoreRoadsFundsE2ETest : public StoreRoadsE2ETest, public ::testing::WithParamInterface<FundsAnswer> {};

TEST_P(StoreRoadsFundsE2ETest, ARefusedJoinForWantOfChipsAsksToAddFunds) {
  const FundsAnswer& answer = GetParam();
  const std::string shot = answer.name;
  ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
  // The stakes are in; the configuration and the money pushes may still
  // rebuild the game buttons, and a tap on a button that was replaced is
  // lost, so the points button is tapped again until the chooser shows.
  ASSERT_TRUE(play([&] { return !app_->getPublic21CardTableLevelArray().empty(); })) << "no stakes";
  TableSelectionLayer* chooser = nullptr;
  for (int attempt = 0; attempt < 3 && !chooser; ++attempt) {
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(tagged(lobby(), MainScene::kGameScrollViewTag));
    ASSERT_NE(scroll, nullptr);
    ASSERT_FALSE(scroll->getChildren().empty());
    driver_->tap(scroll->getChildren().front());
    play([&] {
      return (chooser = dynamic_cast<TableSelectionLayer*>(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)));
    });
  }
  ASSERT_NE(chooser, nullptr) << "no stake chooser";
  engine::Node* stake = nullptr;
  ASSERT_TRUE(play([&] { return (stake = driver_->findByName("0", chooser)) != nullptr; }))
      << driver_->printTree(chooser);
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot + "_stakes");
  const std::size_t joins = requests("rummy:iq:jointable");
  const std::size_t asked = requests("rummy:iq:tablejoinconfirm");
  driver_->tap(stake);
  engine::Node* question = nullptr;
  ASSERT_TRUE(play([&] {
    return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
  })) << "no stake question; asked " << requests("rummy:iq:tablejoinconfirm") - asked << "\n"
      << driver_->printTree(scene());
  ASSERT_TRUE(driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag)));
  ASSERT_TRUE(play([&] { return requests("rummy:iq:jointable") > joins; })) << "no join asked";

  // The refusal: the not-enough-money question over the lobby.
  PopUpDialog* refusal = nullptr;
  ASSERT_TRUE(play([&] {
    refusal = dynamic_cast<PopUpDialog*>(tagged(scene(), 3211));
    return refusal != nullptr;
  })) << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.5);
  e2e_client::screenshot(kArea, shot + "_no_money_question");
  engine::Node* button = tagged(refusal, answer.button);
  ASSERT_NE(button, nullptr) << driver_->printTree(refusal);
  if (answer.button == PopUpDialog::kPositiveButtonTag) {
    auto* label = dynamic_cast<engine::Label*>(e2e_client::findFirst<engine::Label>(button));
    ASSERT_NE(label, nullptr) << driver_->printTree(button);
    EXPECT_EQ(label->getString(), "Add Funds");
  }
  ASSERT_TRUE(driver_->tap(button));
  ASSERT_TRUE(play([&] { return tagged(scene(), 3211) == nullptr; })) << "the question stayed";
  EXPECT_TRUE(play([&] { return eventArrived(answer.event); })) << answer.event << " never reached the web server";
  if (answer.addCashPageOpens) {
    WebViewLayer* page = nullptr;
    ASSERT_TRUE(play([&] {
      page = web::getRunninWebView();
      return page && page->webView() && !page->webView()->getURL().empty();
    })) << "Add Funds opened no page\n"
        << driver_->printTree(scene());
    EXPECT_EQ(page->webView()->getURL().rfind("https://pages.rummy.test/addcash.php", 0), 0u)
        << page->webView()->getURL();
    auto* title = dynamic_cast<engine::Label*>(page->header()->getChildByTag(WebViewLayer::kTitleTag));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Add Cash");
    EXPECT_TRUE(play([&] { return eventArrived("Lobby_Add_Money"); }));
    e2e_client::playFor(*driver_, 0.5);
    e2e_client::screenshot(kArea, shot + "_add_cash_page");
  } else {
    e2e_client::playFor(*driver_, 1.0);
    EXPECT_EQ(web::getRunninWebView(), nullptr);
    e2e_client::screenshot(kArea, shot + "_after");
  }
  EXPECT_NE(lobby(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, StoreRoadsFundsE2ETest, ::testing::ValuesIn(kFundsAnswers),
                         [](const ::testing::TestParamInfo<FundsAnswer>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new e2e_client::WebServerEnvironment("storeroads-e2e", RUMMY_STOREROADS_WEB_SCENARIO,
                                                        {std::string(kUser) + ":" + kToken},
                                                        RUMMY_STOREROADS_GAME_SCENARIO);
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
