// The settings roads of the launched app, through its screens on the test
// driver's clock: the app launched as on a phone with a stored login (its
// deployment's settings point at a Prosody set-up of tools/peers playing
// settingsroads.json), and from the lobby the player's steps: the side menu
// opened by the lobby's menu button and closed by its close button, the back
// key and a tap beside it; each of its drawer sections with its rows, closed
// by the drawer's back button and the back key; the sound options, the
// activity notices and card grouping switched, then the app ended and
// launched again over the same stored files, the switches drawn as they were
// left and the button sound silent; the logout question; and at a 13-card
// table the table's settings panel: card grouping, all sound off, a tap
// beside the panel and its close picture. Each road is a row of steps; rows
// share the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "TableHand.h"
#include "LaunchedAppFixture.h"
#include "ServerSetup.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/common/CustomsPageView.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginController.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/settings/CommonSettingLayer.h"
#include "Classes/ui/settings/SettingLayer.h"
#include "Classes/ui/settings/SoundOptionLayer.h"
#include "Classes/ui/settings/TableSettingLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "engine/ui/extension/TableView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/records/UpdateGameVersionStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

// The same name and token go to the server set-up, joined by a colon, and into the app's stored
// login through storeReturningLogin, so the two sides agree as long as both read these constants.
constexpr char kUser[] = "player";
constexpr char kToken[] = "vtok-session";
constexpr char kArea[] = "settingsroads";
// Compared character for character with the file recorded for a playEffect call, so it has to be
// the path exactly as the app passes it.
constexpr char kButtonSound[] = "Sounds/rummymenu.mp3";
// The tag under which a question popup is looked up directly in the scene. The logout steps wait
// for it to appear and go, and expectMenuGone requires that nothing carries it.
constexpr int kPopupTag = 3211;

// The sound options' rows: tag and stored key.
struct SoundRow {
  // Finds the row's toggle in the drawer's sound popup and also in the table panel's sound box, as
  // the two screens share these tags.
  int tag;
  const char* key;
};
// Runs opposite to the other rows: a stored true means silence. Its toggle therefore stands at
// index 1 while sound is allowed and at index 0 once everything is disabled.
constexpr SoundRow kDisableAll{10104, "game_sound"};
// For these rows a stored true means the sound is on, drawn as index 0, and false is index 1. The
// effects row has to stay first, because the steps that switch effects reach it as
// kOtherSounds[0].
constexpr SoundRow kOtherSounds[] = {
    {10106, "game_effects_sound"},
    {10107, "player_turn_notification_sound"},
    {10108, "time_over_notification_sound"},
    {10109, "player_turn_notification_vibrate"},
};

// The program's servers, the game scenario's web addresses filled in with
// the web server's once it listens.
class SettingsRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  SettingsRoadsEnvironment()
      : WebServerEnvironment("settings-roads-e2e", RUMMY_SETTINGSROADS_WEB_SCENARIO,
                             {std::string(kUser) + ":" + kToken}, RUMMY_SETTINGSROADS_GAME_SCENARIO, "{{HTTP_URL}}") {}
};

// Set in main before the tests run and handed over to gtest, which deletes it after the last test.
// The tests borrow the pointer and must not free it.
SettingsRoadsEnvironment* g_environment = nullptr;

// Each step expects the screen that the step before it left behind, and leaves one the next can
// start from. The switch in run() has no default, so a new step needs its own case there; without
// one it would do nothing and its road would still pass.
enum class Step {
  kLobby,              // the stored login opens the lobby with its configuration
  kOpenMenu,           // the menu button: the side menu, its rows and foot line; the button sound as switched
  kHeaderTap,          // a tap on the menu's header away from its close button keeps it
  kCloseByButton,      // the menu's close button
  kCloseByBack,        // the back key closes the menu and goes no further
  kCloseByTapBeside,   // a tap on the dimmed lobby left of the panel
  kUserManual,         // the USER MANUAL row: the drawer on its section
  kSettings,           // the SETTINGS row
  kAbout,              // the ABOUT row
  kBanners,            // the drawer's strip: the server's two banners in place of the placeholder, turning every 4 s
  kBannerWithoutAction,  // the banner without an action: nothing happens
  kBannerWithAction,   // the banner with an action: its page opens, the menu and the drawer go
  kPageClosed,         // the page's close picture: the lobby, nothing of the menu left
  kGameUpdate,         // the About section's "Game Update" with an update on offer: its "Version" row, twice
  kHelpAndSupport,     // "Help & Support" with the configuration's heading: the help desk page, closed again
  kDrawerBackButton,   // the drawer's back button: the side menu stays
  kDrawerBackKey,      // the back key on the drawer: the side menu stays
  kSoundsOff,          // the sound options: effects off, then all off, closed by a tap beside its panel
  kActivityOff,        // the activity notices switched off
  kGroupingSwitched,   // the drawer's card grouping, away from a table, shows the configuration's flag as
                       // last left and switches it: the server is told each choice
  kRelaunch,           // the app ends and is launched again over the same stored files
  kSwitchesAsLeft,     // the settings drawer and its sound options show the switches as they were left
  kLogoutBackKey,      // LOGOUT, the question, the back key: the question goes, the menu stays
  kLogoutCancel,       // LOGOUT, the question, Cancel: still logged in, the menu open
  kLogoutConfirm,      // LOGOUT, the question, Confirm: the login screen
  kAwayAndBack,        // the home key and back: the lobby built again, what was open of the menu at once
  kTurnUpright,        // the phone turned upright: the same, laid out upright
  kTurnSideways,       // and turned back
  kJoinTable,          // the play-now button, the first stake, Confirm: the deal
  kTableSettings,      // the table's settings button: the panel slides in with its rows
  kTableGroupingOff,   // the panel's card grouping switched off: the server is told, the table shown again
  kTableAllSoundOff,   // the panel's "Disable All": the box shrinks to its one row
  kTableEffectsOff,    // the panel's "Effect Sound" switched off
  kPlayATurn,          // the deck card picked, it thrown, the others' moves, my turn again: the sounds as switched
  kTableTapBeside,     // a tap left of the open panel closes it and reaches nothing under it
  kTableCloseButton,   // the panel's close picture
};

// One parameter of the suite, giving one test with a freshly built fixture.
struct Road {
  // Ends up in the gtest parameter name, the device name and the screenshot names. gtest accepts
  // only letters, digits and underscores here, and two roads may not share a name.
  const char* name;
  std::vector<Step> steps;
};

// Each road starts with kLobby, since that step starts the app that the later ones act on. Steps
// may repeat because they compare with the fixture's switch members and not with fixed values:
// three kGroupingSwitched in one road expect on, off, on before the tap and leave off, on, off.
const Road kRoads[] = {
    {"menu_closes",
     {Step::kLobby, Step::kOpenMenu, Step::kHeaderTap, Step::kCloseByButton, Step::kOpenMenu, Step::kCloseByBack,
      Step::kOpenMenu, Step::kCloseByTapBeside}},
    {"drawer_sections",
     {Step::kLobby, Step::kOpenMenu, Step::kUserManual, Step::kDrawerBackButton, Step::kSettings,
      Step::kDrawerBackKey, Step::kAbout, Step::kGameUpdate, Step::kHelpAndSupport, Step::kDrawerBackKey,
      Step::kCloseByBack}},
    {"lobby_grouping_off_and_on",
     {Step::kLobby, Step::kOpenMenu, Step::kSettings, Step::kGroupingSwitched, Step::kDrawerBackKey,
      Step::kSettings, Step::kGroupingSwitched, Step::kDrawerBackKey, Step::kSettings, Step::kGroupingSwitched,
      Step::kDrawerBackKey, Step::kCloseByBack}},
    {"switches_across_a_relaunch",
     {Step::kLobby, Step::kOpenMenu, Step::kSettings, Step::kSoundsOff, Step::kActivityOff, Step::kGroupingSwitched,
      Step::kDrawerBackKey, Step::kCloseByBack, Step::kRelaunch, Step::kOpenMenu, Step::kSettings,
      Step::kSwitchesAsLeft, Step::kDrawerBackKey, Step::kCloseByBack}},
    {"banners",
     {Step::kLobby, Step::kOpenMenu, Step::kSettings, Step::kBanners, Step::kBannerWithoutAction,
      Step::kBannerWithAction, Step::kPageClosed, Step::kAwayAndBack, Step::kOpenMenu, Step::kCloseByBack}},
    {"logout", {Step::kLobby, Step::kOpenMenu, Step::kLogoutBackKey, Step::kLogoutCancel, Step::kLogoutConfirm}},
    {"away_and_back",
     {Step::kLobby, Step::kOpenMenu, Step::kAwayAndBack, Step::kSettings, Step::kAwayAndBack, Step::kDrawerBackKey,
      Step::kCloseByBack, Step::kAwayAndBack}},
    {"turned",
     {Step::kLobby, Step::kOpenMenu, Step::kAbout, Step::kTurnUpright, Step::kDrawerBackButton, Step::kSettings,
      Step::kSoundsOff, Step::kTurnSideways, Step::kDrawerBackKey, Step::kCloseByTapBeside}},
    {"table_settings",
     {Step::kLobby, Step::kJoinTable, Step::kTableSettings, Step::kTableEffectsOff, Step::kTableCloseButton,
      Step::kPlayATurn, Step::kTableSettings, Step::kTableGroupingOff, Step::kTableSettings, Step::kTableAllSoundOff,
      Step::kTableTapBeside, Step::kPlayATurn, Step::kTableSettings, Step::kTableCloseButton, Step::kRelaunch, Step::kOpenMenu,
      Step::kSettings, Step::kSwitchesAsLeft}},
};

// Holds the look-ups, waits and shared checks that the steps are built from, plus the switch
// positions the player is supposed to have left. gtest builds a new fixture per road, so those
// positions start afresh while the servers are shared between roads.
class SettingsRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  // A web server that is not ok fails the test, while a game server that could not be started
  // skips it. Both checks come before the launch set-up, which reads from these servers. The
  // device name carries the road's name, for example settings-device-logout.
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    // The journey events go to the web server, which records them.
    deployedExtraSettings_ = "[tracking]\nhost = " + g_environment->web->httpsUrl() + "\n";
    launchReady(g_environment->server.env(), *g_environment->web, std::string("settings-device-") + GetParam().name);
    // The host's pause and resume reach the launched app as on a phone.
    engine::HostLifecycle::install();
    // The app itself is started later, by the road's first step, so the login is already in place
    // when it looks for one.
    storeReturningLogin(kUser, kToken);
  }

  // gtest calls this also after a skipped or failed SetUp, so the uninstall can run without an
  // install before it. The host's lifecycle link is cut before the base fixture takes down what it
  // leads to.
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  // The step's index keeps repeated steps apart: in menu_closes the side menu is pictured as
  // menu_closes_1_side_menu, menu_closes_4_side_menu and menu_closes_6_side_menu.
  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  // Searched afresh on each call, because a rebuilt lobby brings a new menu object. Null means
  // that no side menu is up, which the closing checks wait for.
  SettingLayer* sideMenu() const { return dynamic_cast<SettingLayer*>(tagged(scene(), SettingLayer::kTag)); }
  // The drawer is a child of the side menu, so this is also null when the menu itself is gone. A
  // check that the drawer alone closed has to ask for sideMenu() as well.
  CommonSettingLayer* drawer() const {
    SettingLayer* menu = sideMenu();
    return menu ? dynamic_cast<CommonSettingLayer*>(menu->getChildByTag(SettingLayer::kDrawerTag)) : nullptr;
  }
  SoundOptionLayer* soundOptions() const { return e2e_client::findFirst<SoundOptionLayer>(scene()); }
  // Finding the panel does not mean it is open: it can stay on the table while parked beyond the
  // right edge. Use tablePanelOpen or tablePanelShut for its state.
  TableSettingLayer* tablePanel() const {
    return table() ? dynamic_cast<TableSettingLayer*>(table()->getChildByTag(TableSettingLayer::kTag)) : nullptr;
  }
  // A key that was never written reads as false, the same as one switched off. A check for true
  // therefore also proves that the app wrote the key.
  static bool stored(const char* key) { return engine::UserDefault::getInstance()->getBoolForKey(key, false); }
  // Counts the requests in the service log so far. Callers take the count before a tap and wait
  // for it to grow, so earlier requests do not matter.
  std::size_t requests(const std::string& ns) const {
    return e2e_client::serviceRequestCount(env().service_log, ns);
  }
  // Counts recorded calls since the record was last cleared, and relaunch() clears it. A count to
  // compare with must be taken after any relaunch, which the steps ensure by taking it within the
  // same step.
  static std::size_t played(const std::string& file) {
    std::size_t count = 0;
    for (const auto& call : engine::SimpleAudioEngine::getInstance()->callsForTesting()) {
      if (call.op == "playEffect" && call.file == file) ++count;
    }
    return count;
  }
  static std::size_t buttonSounds() { return played(kButtonSound); }
  // Waits until the desktop host has worked off its calls before counting, so a vibration still on
  // its way is included. EXPECT is used because ASSERT returns without a value and cannot stand in
  // a function that returns one.
  std::size_t vibrations() const {
    EXPECT_TRUE(desktop_->waitIdleForTesting());
    return desktop_->calls(host::classes::kSoundUtil, "vibrate").size();
  }
  // The table's queue of animation events played to its end.
  bool playedAll() const {
    RummyViewController* controller = app_->getTableController();
    // A missing controller or queue counts as not finished, so a wait on this cannot succeed
    // before there is a table.
    return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
  }
  // Gives -1 when there is no game, so that waits can ask for it on each frame without checking
  // first.
  int gameState() const { return app_->getRummyGame() ? app_->getRummyGame()->getGameState() : -1; }
  // The hand as base values, empty without a game or player. kPlayATurn compares two such lists to
  // find out which card was picked.
  std::vector<int> handCodes() const {
    std::vector<int> codes;
    RummyGame* game = app_->getRummyGame();
    if (!game || !game->myPlayer()) return codes;
    for (const auto& card : game->myPlayer()->gethandCards()) codes.push_back(card->getbaseVal());
    return codes;
  }
  // A toggle of the table panel's sound box.
  engine::MenuItemToggle* tableSoundToggle(int tag) const {
    // The search stays inside the "Sound Options" row and matches both tag and type, so another
    // node with the same number is not taken for the toggle. Null when the panel or its row is not
    // there.
    engine::Node* box = tableRowBackground("Sound Options");
    return box ? dynamic_cast<engine::MenuItemToggle*>(e2e_client::findNode(box, [tag](engine::Node* node) {
      return node->getTag() == tag && dynamic_cast<engine::MenuItemToggle*>(node) != nullptr;
    }))
               : nullptr;
  }
  // The file name of a sprite's texture: a path ending in /on.png gives on.png. Without a slash
  // find_last_of returns npos, and adding 1 wraps to 0, so the whole path is returned. Anything
  // that is not a sprite with a texture gives an empty string.
  static std::string picture(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return "";
    const std::string path = sprite->getTexture()->getPath();
    return path.substr(path.find_last_of('/') + 1);
  }
  // A journey event of that name reached the web server since the test began.
  bool eventArrived(const std::string& name) const {
    for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
      auto found = record.form.find("event_name");
      if (found != record.form.end() && found->second == name) return true;
    }
    return false;
  }
  // Used where an event must have been sent exactly once; eventArrived is enough where one arrival
  // will do.
  std::size_t eventCount(const std::string& name) const {
    std::size_t count = 0;
    for (const velmo_test::HttpPeer::Record& record : web().records("/qndlo_events.php")) {
      auto found = record.form.find("event_name");
      if (found != record.form.end() && found->second == name) ++count;
    }
    return count;
  }
  // The app's layer state as a number. The checks here expect 0 with no menu open, 6 with the side
  // menu, and 7, 8 or 9 with the drawer on its user manual, settings or about section.
  int layerState() const { return static_cast<int>(app_->getLayerState()); }

  // Launched; true once the lobby shows with its configuration.
  bool launchToLobby() {
    // Gives false at once when the app refuses to start. Otherwise it waits for the lobby and also
    // for the menu button in it, since most roads tap that button next.
    if (!static_cast<engine::Application*>(engine::Application::getInstance())->start()) return false;
    driver_->tick();
    return play([&] { return inLobby() && lobby()->getChildByTag(MainScene::kMenuButtonTag) != nullptr; }, 40);
  }

  // The phone ends the app, as when the player swipes it away: the process
  // goes with its session and whatever it kept in memory, nothing logged out;
  // then the app is launched again, reading its stores from their files.
  void relaunch() {
    // The game is let go first and three frames of 0.1 follow, so that whatever this sets off can
    // still run while the app object exists.
    app_->setRummyGame(nullptr);
    for (int i = 0; i < 3; ++i) driver_->tick(0.1);
    LoginController::deleteLoginControllerInstance();
    // Needs the living app object, so it has to come before the reset that destroys it.
    Screens::uninstall(app_->get());
    app_.reset();
    // These singletons live as long as the test process and would carry their values over into the
    // new app. Dropping the sound manager and reloading both stores makes the next launch depend
    // on the files, which is what kSwitchesAsLeft sets out to prove.
    GameSoundManager::resetForTesting();
    engine::SimpleAudioEngine::getInstance()->clearCallsForTesting();
    engine::UserDefault::getInstance()->reloadForTesting();
    engine::SecureStore::getInstance()->reloadForTesting();
    // A new app object with its screens installed, but not yet started; the caller does that
    // through launchToLobby.
    app_ = rummy_test::AppUnderTest::make();
    Screens::install(app_->get());
  }

  // The toggle picture of a drawer row, "" when it has none.
  std::string drawerSwitch(const std::string& text) const {
    // A row's position in rows() is also its cell's index in the table. A missing drawer, row,
    // cell or toggle ends in an empty string, so a comparison with on.png fails with a readable
    // message and nothing null is followed.
    CommonSettingLayer* shown = drawer();
    if (!shown) return "";
    for (std::size_t i = 0; i < shown->rows().size(); ++i) {
      if (shown->rows()[i] != text) continue;
      engine::extension::TableViewCell* cell = shown->table()->cellAtIndex(static_cast<int>(i));
      engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
      return background ? picture(background->getChildByTag(CommonSettingLayer::kToggleTag)) : "";
    }
    return "";
  }
  // Returns nothing because it uses ASSERT, which leaves only this function. Callers wrap the call
  // in ASSERT_NO_FATAL_FAILURE; otherwise they would go on and use a popup that is not there.
  void openSoundOptions() {
    ASSERT_NE(drawer(), nullptr);
    tapRow(drawer()->table(), drawer()->rows(), "Sound Options", CommonSettingLayer::kRowBackgroundTag);
    ASSERT_TRUE(play([&] { return soundOptions() != nullptr; })) << driver_->printTree(drawer());
    e2e_client::playFor(*driver_, 0.3);
  }
  // `node` and every parent of it up to `root` are visible.
  static bool shownUnder(engine::Node* node, engine::Node* root) {
    // A toggle that was removed counts as not shown, just like one that is hidden. The walk starts
    // at the node and stops before `root`, whose own flag is not looked at.
    if (!node) return false;
    for (; node && node != root; node = node->getParent()) {
      if (!node->isVisible()) return false;
    }
    return true;
  }
  // A sound row is shown (its own flag and its parents').
  bool soundRowShown(int tag) const {
    // Without a popup or toggle the loop does not run and the answer is false. The popup's own
    // visible flag is left out; only what lies between it and the toggle counts.
    SoundOptionLayer* popup = soundOptions();
    engine::MenuItemToggle* toggle = popup ? popup->toggle(tag) : nullptr;
    for (engine::Node* node = toggle; node && node != popup; node = node->getParent()) {
      if (!node->isVisible()) return false;
    }
    return toggle != nullptr;
  }
  // The drawer opened on a section from the side menu's row.
  void openSection(const std::string& row, const std::string& title, const std::vector<std::string>& expected,
                   const std::string& name) {
    // Taps the row, waits for the drawer to exist, then lets 0.6 of the clock pass so that its
    // slide is over before positions are measured. `expected` must list the rows in the order they
    // are drawn, as the vectors are compared whole.
    ASSERT_NE(sideMenu(), nullptr);
    tapRow(sideMenu()->table(), sideMenu()->rows(), row, SettingLayer::kRowBackgroundTag);
    ASSERT_TRUE(play([&] { return drawer() != nullptr; })) << driver_->printTree(sideMenu());
    e2e_client::playFor(*driver_, 0.6);
    e2e_client::screenshot(kArea, name);
    EXPECT_EQ(drawer()->rows(), expected);
    EXPECT_NE(labelSaying(title, drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag)), nullptr)
        << "no title " << title;
    // The drawer lies over the whole screen.
    const engine::Vec2 at = drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag)->convertToWorldSpace(
        engine::Vec2::ZERO);
    // World coordinates are used because the drawer hangs under the side menu, whose own place on
    // the screen would otherwise have to be added.
    EXPECT_NEAR(at.x, 0, 1);
    EXPECT_TRUE(stored(CommonSettingLayer::kOpenKey));
    // Any row other than USER MANUAL and SETTINGS is expected to give 9, so a further section
    // opened through this helper would need its own number here.
    EXPECT_EQ(layerState(), row == "USER MANUAL" ? 7 : row == "SETTINGS" ? 8 : 9);
  }
  void expectMenuGone(const std::string& name) {
    // Called right after the tap or key that should close the menu. The extra 0.2 after the menu
    // is gone gives a popup raised by the same back key time to show before its absence is
    // checked.
    ASSERT_TRUE(play([&] { return sideMenu() == nullptr; })) << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.2);
    e2e_client::screenshot(kArea, name);
    EXPECT_FALSE(stored(SettingLayer::kOpenKey));
    EXPECT_EQ(layerState(), 0);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(tagged(scene(), kPopupTag), nullptr) << "the back key went on to the lobby";
  }
  void expectDrawerGone(const std::string& name) {
    // The section name is read from the drawer before the wait, so the drawer must still exist
    // when this is called. The event name is built from it with the space removed: "User Manual"
    // gives BackButton_UserManual_Menu, while "About" gives BackButton_About_Menu.
    ASSERT_NE(drawer(), nullptr);
    const std::string section = drawer()->section();
    const std::string event = "BackButton_" + std::string(section == "User Manual" ? "UserManual" : section) + "_Menu";
    ASSERT_TRUE(play([&] { return drawer() == nullptr; })) << driver_->printTree(scene());
    EXPECT_TRUE(play([&] { return eventArrived(event); })) << event << " never reached the web server";
    e2e_client::playFor(*driver_, 0.2);
    e2e_client::screenshot(kArea, name);
    EXPECT_NE(sideMenu(), nullptr) << "the drawer's back closed the side menu too";
    EXPECT_FALSE(stored(CommonSettingLayer::kOpenKey));
    // Back at the side menu's own state, not at 0: one back step closes one layer.
    EXPECT_EQ(layerState(), 6);
  }
  // Finds a row of the table panel by its text, the row's position serving as its cell index. It
  // is asked again after each switch, as the cells may have been built anew.
  engine::Node* tableRowBackground(const std::string& text) const {
    TableSettingLayer* panel = tablePanel();
    if (!panel) return nullptr;
    for (std::size_t i = 0; i < panel->rows().size(); ++i) {
      if (panel->rows()[i] != text) continue;
      engine::extension::TableViewCell* cell = panel->table()->cellAtIndex(static_cast<int>(i));
      return cell ? cell->getChildByTag(TableSettingLayer::kBackgroundTag) : nullptr;
    }
    return nullptr;
  }
  bool tablePanelOpen() const {
    TableSettingLayer* panel = tablePanel();
    // The open flag alone may be set while the panel is still sliding, so running actions and the
    // position are checked as well. On a width of 960 the left edge has to stand within 1 of
    // 595.2.
    if (!panel || !panel->getTableSettingOpenStatus() || panel->getNumberOfRunningActions() > 0) return false;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return std::abs(panel->convertToWorldSpace(engine::Vec2::ZERO).x - 0.62f * width) < 1;
  }
  bool tablePanelShut() const {
    TableSettingLayer* panel = tablePanel();
    // No panel at all counts as shut, because showing the table again after the grouping switch
    // can take the panel away. One that is still there must be flagged closed, be at rest and lie
    // past the right edge, from 959 on for a width of 960.
    if (!panel) return true;
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    return !panel->getTableSettingOpenStatus() && panel->getNumberOfRunningActions() == 0 &&
           panel->convertToWorldSpace(engine::Vec2::ZERO).x >= width - 1;
  }

  // The lobby built again (after `rebuild`), the side menu and the drawer
  // section that were open back at once, at their places, without sliding.
  void expectRebuiltWithMenu(const std::function<void()>& rebuild, const std::string& name) {
    // The old lobby, the state and the section are noted before the rebuild, as they belong to the
    // screens that it replaces.
    MainScene* before = lobby();
    const int state = layerState();
    const std::string section = drawer() ? drawer()->section() : "";
    // The rebuild steps contain ASSERTs of their own, which leave only the lambda. Without this
    // wrapper a failed pause or resume would be followed by a wait for a lobby that never changes.
    ASSERT_NO_FATAL_FAILURE(rebuild());
    ASSERT_TRUE(play([&] { return lobby() != nullptr && lobby() != before; })) << driver_->printTree(scene());
    // Only two frames, about 0.03 s, pass before the positions are measured. A menu or drawer that
    // slid in again would still be on its way then; a longer wait here would hide exactly that.
    driver_->tick(1 / 60.0);
    driver_->tick(1 / 60.0);
    // State 0 means that the menu was closed before the rebuild, so it must not reappear. Any
    // other state requires the menu, and the drawer too if a section was noted.
    if (state == 0) {
      EXPECT_EQ(sideMenu(), nullptr) << "a closed menu came back";
    } else {
      ASSERT_NE(sideMenu(), nullptr) << "the side menu did not come back\n" << driver_->printTree(scene());
      const float width = engine::Director::getInstance()->getVisibleSize().width;
      engine::Node* panel = sideMenu()->panel();
      // The width is read after the rebuild, so the check also holds when a turn of the phone has
      // changed it.
      EXPECT_NEAR(panel->convertToWorldSpace(engine::Vec2::ZERO).x + panel->getContentSize().width, width, 1)
          << "the menu slid in again";
      if (section.empty()) {
        EXPECT_EQ(drawer(), nullptr) << "a closed drawer came back";
      } else {
        ASSERT_NE(drawer(), nullptr) << "the drawer did not come back";
        EXPECT_EQ(drawer()->section(), section);
        const engine::Vec2 at = drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag)->convertToWorldSpace(
            engine::Vec2::ZERO);
        EXPECT_NEAR(at.x, 0, 1) << "the drawer slid in again";
      }
    }
    EXPECT_EQ(soundOptions(), nullptr) << "the sound options came back";
    // The sound popup is not restored, yet the layer state has to equal the one before, down to
    // the drawer section.
    EXPECT_EQ(layerState(), state);
    ASSERT_TRUE(play([&] { return inLobby(); })) << driver_->printTree(scene());
    e2e_client::playFor(*driver_, 0.6);
    e2e_client::screenshot(kArea, name);
  }

  void run(int index, Step step);

  // The switches as the player left them.
  bool effectsOn_ = true;
  // No step switches this one or the vibration, so both stay true and the turn's sound and buzz
  // are silenced by allSoundOff_ alone.
  bool turnSoundOn_ = true;
  bool vibrateOn_ = true;
  // Kept apart from the single switches, because "Disable All" hides their rows without changing
  // what is stored for them.
  bool allSoundOff_ = false;
  bool activityOn_ = true;
  bool groupingOn_ = true;  // the configuration's grouping flag
};

// Plays one step and checks its outcome. A failed ASSERT returns from here, and the test body
// stops the road on it. Steps that switch something also update the matching member, so that later
// steps, even after a relaunch, know what to expect.
void SettingsRoadsE2ETest::run(int index, Step step) {
  switch (step) {
    case Step::kLobby: {
      ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      return;
    }
    case Step::kOpenMenu: {
      ASSERT_NE(lobby(), nullptr);
      const std::size_t before = buttonSounds();
      ASSERT_TRUE(driver_->tap(lobby()->getChildByTag(MainScene::kMenuButtonTag)));
      ASSERT_TRUE(play([&] { return sideMenu() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.6);
      e2e_client::screenshot(kArea, shot(index, "side_menu"));
      // One tap gives exactly one button sound, or none once effects or all sound are off. After
      // kSoundsOff both conditions are against it, so the menu opened after the relaunch must be
      // silent, which shows that the stored switches reached the sound manager.
      EXPECT_EQ(buttonSounds() - before, effectsOn_ && !allSoundOff_ ? 1u : 0u) << "the button sound";
      EXPECT_TRUE(stored(SettingLayer::kOpenKey));
      EXPECT_EQ(layerState(), 6);
      EXPECT_EQ(sideMenu()->rows(),
                (std::vector<std::string>{"USER MANUAL", "SETTINGS", "ABOUT", "JOIN TELEGRAM", "LOGOUT"}));
      // The panel stands flush with the screen's right edge.
      const float width = engine::Director::getInstance()->getVisibleSize().width;
      engine::Node* panel = sideMenu()->panel();
      ASSERT_NE(panel, nullptr);
      EXPECT_NEAR(panel->convertToWorldSpace(engine::Vec2::ZERO).x + panel->getContentSize().width, width, 1);
      // The foot line: the player's id and the version's first four characters.
      const std::string id = std::string(kUser) + "@" + env().host;
      auto* foot = dynamic_cast<engine::Label*>(e2e_client::findNode(panel, [](engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        // rfind with position 0 tests whether the text starts with the prefix.
        return label && label->getString().rfind("User ID:", 0) == 0;
      }));
      ASSERT_NE(foot, nullptr) << driver_->printTree(panel);
      const std::string text = foot->getString();
      EXPECT_EQ(text.substr(0, text.find('\n')), "User ID:" + id);
      // 14 is the length of the searched text, its line break included, so what remains is the
      // version alone, up to the end of the label.
      const std::string version = text.substr(text.find("\nApp Version: ") + 14);
      EXPECT_FALSE(version.empty());
      EXPECT_LE(version.size(), 4u) << version;
      return;
    }
    case Step::kHeaderTap: {
      engine::Node* header = sideMenu()->panel()->getChildByTag(SettingLayer::kHeaderTag);
      ASSERT_NE(header, nullptr);
      // A point 20 from the header's left end at half its height, given in the header's own space
      // and turned into a screen position for the driver. The 0.6 that follows would let a wrongly
      // started closing finish and be noticed.
      driver_->tap(header->convertToWorldSpace(engine::Vec2(20, header->getContentSize().height / 2)));
      e2e_client::playFor(*driver_, 0.6);
      EXPECT_NE(sideMenu(), nullptr) << "a tap on the header closed the menu";
      EXPECT_TRUE(stored(SettingLayer::kOpenKey));
      return;
    }
    case Step::kCloseByButton: {
      engine::Node* header = sideMenu()->panel()->getChildByTag(SettingLayer::kHeaderTag);
      engine::Node* close = header ? header->getChildByTag(SettingLayer::kCloseTag) : nullptr;
      ASSERT_TRUE(close && !close->getChildren().empty()) << driver_->printTree(sideMenu());
      // The picture inside the close node is what gets tapped, not the node holding it, so the
      // children are checked for being present first.
      ASSERT_TRUE(driver_->tap(close->getChildren().front()));
      expectMenuGone(shot(index, "closed_by_button"));
      return;
    }
    case Step::kCloseByBack: {
      ASSERT_NE(sideMenu(), nullptr);
      driver_->pressBack();
      expectMenuGone(shot(index, "closed_by_back_key"));
      return;
    }
    case Step::kCloseByTapBeside: {
      ASSERT_NE(sideMenu(), nullptr);
      // The panel stands flush with the right edge, so a point 100 from the left lies on the
      // dimmed lobby.
      driver_->tap(engine::Vec2(100, 300));
      expectMenuGone(shot(index, "closed_by_tap_beside"));
      return;
    }
    case Step::kUserManual:
      openSection("USER MANUAL", "User Manual",
                  {"Quandrelo Rules", "Learn Rummy", "Quandrelo FAQ", "Safe & Secure Platform",
                   "How do we protect the game?", "How do we shuffle the deck?"},
                  shot(index, "user_manual"));
      return;
    case Step::kSettings:
      openSection("SETTINGS", "Settings", {"Game Options", "Card Grouping", "Sound Options", "Activity Notification Messages"},
                  shot(index, "settings"));
      return;
    case Step::kAbout: {
      std::vector<std::string> rows{"Game Update", "Help & Support", "Privacy & Legal"};
      // The extra row comes last in a Play Store build; the order matters, since openSection
      // compares the whole list.
      if (app_->isgooglePlayStoreBuild()) rows.push_back("Responsible Gaming");
      openSection("ABOUT", "About", rows, shot(index, "about"));
      return;
    }
    case Step::kBanners: {
      ASSERT_NE(drawer(), nullptr);
      engine::Node* strip = drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag);
      engine::ui::PageView* pages = nullptr;
      // `pages` is set inside the condition on each try and holds the page view once the wait
      // succeeds. A visible page view is not enough: the placeholder must be gone too, or both
      // would lie in the strip.
      ASSERT_TRUE(play([&] {
        pages = dynamic_cast<engine::ui::PageView*>(strip->getChildByTag(CommonSettingLayer::kPageViewTag));
        return pages && pages->isVisible() && strip->getChildByTag(CommonSettingLayer::kPlaceholderTag) == nullptr;
      }, 30)) << "the banners never replaced the placeholder\n"
              << driver_->printTree(strip);
      e2e_client::screenshot(kArea, shot(index, "banners"));
      EXPECT_EQ(pages->getPageCount(), 2u);
      EXPECT_EQ(drawer()->bannerActions().size(), 2u);
      EXPECT_NE(CustomsPageView::pageDots(pages), nullptr) << "two banners without page dots";
      // Each banner fills the strip, whatever the size of its picture.
      const float width = engine::Director::getInstance()->getVisibleSize().width;
      for (int i = 0; i < 2; ++i) {
        engine::Node* item = tagged(pages, CommonSettingLayer::kBannerItemTag + i);
        ASSERT_NE(item, nullptr) << driver_->printTree(pages);
        EXPECT_NEAR(item->getContentSize().width, width, 1) << "banner " << i;
        // 137.5, with a tolerance of 1.
        EXPECT_NEAR(item->getContentSize().height, 125 * 1.1f, 1) << "banner " << i;
      }
      EXPECT_NEAR(pages->getContentSize().width, width, 1);
      // The strip turns every 4 s of the clock from its first page: the
      // first turn seen (within 4 s), then nothing for the next 3.5 s, then
      // the turn back to the first banner.
      const ssize_t first = pages->getCurrentPageIndex();
      double waited = 0;
      // Steps frame by frame to catch the turn close to the moment it happens, since the checks
      // after it are timed from there. The limit of 4.2 leaves a little room beyond the 4 s.
      while (pages->getCurrentPageIndex() == first && waited < 4.2) {
        driver_->tick(1 / 60.0);
        waited += 1 / 60.0;
      }
      // With two pages the remainder swaps them: from page 0 it gives 1, from page 1 it gives 0.
      EXPECT_EQ(pages->getCurrentPageIndex(), (first + 1) % 2) << "the strip did not turn within 4 s";
      // 3.4 after the turn the page must still be the same; with the 1.0 that follows, 4.4 have
      // passed, so the next turn at 4 falls in between and the one after that at 8 is still far
      // off.
      e2e_client::playFor(*driver_, 3.4);
      EXPECT_EQ(pages->getCurrentPageIndex(), (first + 1) % 2) << "the strip turned again before 4 s";
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(pages->getCurrentPageIndex(), first) << "the strip did not turn back to the first banner";
      return;
    }
    case Step::kBannerWithoutAction:
    case Step::kBannerWithAction: {
      ASSERT_NE(drawer(), nullptr);
      engine::Node* strip = drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag);
      auto* pages = dynamic_cast<engine::ui::PageView*>(strip->getChildByTag(CommonSettingLayer::kPageViewTag));
      ASSERT_NE(pages, nullptr);
      // The banner with an action arrived in either order: the page whose action is set.
      const std::vector<std::string>& actions = drawer()->bannerActions();
      ssize_t wanted = -1;
      for (std::size_t i = 0; i < actions.size(); ++i) {
        // Compares "has no action" with "the step wants none": for actions {"", "offer"} the step
        // without an action picks 0 and the other picks 1. With no match `wanted` stays -1 and the
        // next check fails.
        if (actions[i].empty() == (step == Step::kBannerWithoutAction)) wanted = static_cast<ssize_t>(i);
      }
      ASSERT_GE(wanted, 0);
      // The strip stops while the finger is on it only by the page's own
      // touch; the page is brought up first, then tapped between turns.
      pages->setCurrentPageIndex(wanted);
      e2e_client::playFor(*driver_, 0.1);
      // Makes sure that the strip has not turned in the meantime, as the tap would then land on
      // the other banner.
      ASSERT_EQ(pages->getCurrentPageIndex(), wanted);
      engine::Node* item = tagged(pages, CommonSettingLayer::kBannerItemTag + static_cast<int>(wanted));
      ASSERT_NE(item, nullptr) << driver_->printTree(pages);
      ASSERT_TRUE(driver_->tap(item));
      if (step == Step::kBannerWithoutAction) {
        // Nothing should happen here, which cannot be waited for; a full 1.0 passes so that a page
        // opened or a drawer closed by mistake would show.
        e2e_client::playFor(*driver_, 1.0);
        EXPECT_NE(drawer(), nullptr) << "a banner without an action closed the drawer";
        EXPECT_EQ(web::getRunninWebView(), nullptr) << "a banner without an action opened a page";
        return;
      }
      WebViewLayer* page = nullptr;
      // The web layer and its view can be there before an address is set, so the wait ends only
      // when the address is not empty; the check below would otherwise read too early.
      ASSERT_TRUE(play([&] {
        page = web::getRunninWebView();
        return page && page->webView() && !page->webView()->getURL().empty();
      })) << "the banner opened no page\n"
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "banner_page"));
      // Only the beginning of the address is compared, so that parameters after it may vary.
      EXPECT_EQ(page->webView()->getURL().rfind("https://pages.rummy.test/offers.php", 0), 0u)
          << page->webView()->getURL();
      EXPECT_EQ(sideMenu(), nullptr) << "the banner left the side menu";
      return;
    }
    case Step::kPageClosed: {
      // Needs the page that kBannerWithAction left open, so it follows that step directly in a
      // road.
      WebViewLayer* page = web::getRunninWebView();
      ASSERT_NE(page, nullptr);
      engine::Node* close = page->header()->getChildByTag(WebViewLayer::kCloseTag);
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(driver_->tap(close));
      ASSERT_TRUE(play([&] { return web::getRunninWebView() == nullptr; })) << "the close picture left the page up";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "page_closed"));
      EXPECT_EQ(sideMenu(), nullptr);
      EXPECT_NE(lobby(), nullptr);
      return;
    }
    case Step::kGameUpdate: {
      ASSERT_NE(drawer(), nullptr);
      ASSERT_TRUE(app_->getGameUpdateRelatedInfo().update_available) << "no update on offer";
      // A copy of the rows before the tap, against which the collapsed list is compared at the
      // end.
      const std::vector<std::string> rows = drawer()->rows();
      // Looks through the pictures laid on the first row and keeps the last one that has a
      // texture; an empty string means that the row has none.
      auto badge = [&]() {
        engine::extension::TableViewCell* cell = drawer()->table()->cellAtIndex(0);
        engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
        std::string found;
        if (background) {
          for (engine::Node* child : background->getChildren()) {
            const std::string name = picture(child);
            if (!name.empty()) found = name;
          }
        }
        return found;
      };
      EXPECT_EQ(badge(), "available.png");
      tapRow(drawer()->table(), drawer()->rows(), "Game Update", CommonSettingLayer::kRowBackgroundTag);
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "version_row"));
      ASSERT_GE(drawer()->rows().size(), 2u);
      // The added row comes directly under "Game Update", which is why cell 1 is examined below.
      EXPECT_EQ(drawer()->rows()[1], "Version");
      engine::extension::TableViewCell* cell = drawer()->table()->cellAtIndex(1);
      engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
      ASSERT_NE(background, nullptr);
      EXPECT_NE(labelSaying("Version 2.1.0", background), nullptr) << driver_->printTree(background);
      EXPECT_NE(e2e_client::findFirst<engine::ui::Button>(background), nullptr) << "no update button";
      EXPECT_TRUE(play([&] { return eventArrived("GameUpdate_Available_AboutPage"); }));
      tapRow(drawer()->table(), drawer()->rows(), "Game Update", CommonSettingLayer::kRowBackgroundTag);
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(drawer()->rows(), rows) << "the Version row stayed";
      // The server gets another 1.0 to receive an event that the second tap may have sent.
      // Counting straight after the tap could still see one and miss a late second.
      e2e_client::playFor(*driver_, 1.0);
      EXPECT_EQ(eventCount("GameUpdate_Available_AboutPage"), 1u) << "the collapse was reported as an expansion";
      return;
    }
    case Step::kHelpAndSupport: {
      ASSERT_NE(drawer(), nullptr);
      std::size_t at = 0;
      while (at < drawer()->rows().size() && drawer()->rows()[at] != "Help & Support") ++at;
      // When the row is not in the list the search stops at its size, and this check fails before
      // that index is used.
      ASSERT_LT(at, drawer()->rows().size());
      engine::extension::TableViewCell* cell = drawer()->table()->cellAtIndex(static_cast<int>(at));
      engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
      ASSERT_NE(background, nullptr);
      // The text drawn differs from the row's name: the list still says "Help & Support", by which
      // the row is found and tapped, while the label shows the heading from the configuration.
      EXPECT_NE(labelSaying("Help & Support : 24 x 7", background), nullptr) << driver_->printTree(background);
      tapRow(drawer()->table(), drawer()->rows(), "Help & Support", CommonSettingLayer::kRowBackgroundTag);
      WebViewLayer* page = nullptr;
      ASSERT_TRUE(play([&] {
        page = web::getRunninWebView();
        return page && page->webView() && !page->webView()->getURL().empty();
      })) << "the row opened no page\n"
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "help_desk"));
      EXPECT_EQ(page->webView()->getURL().rfind("https://pages.rummy.test/helpdesk.php", 0), 0u)
          << page->webView()->getURL();
      auto* title = dynamic_cast<engine::Label*>(page->header()->getChildByTag(WebViewLayer::kTitleTag));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->getString(), "Quandrelo Help Desk");
      EXPECT_TRUE(play([&] { return eventArrived("Lobby_Settings_Help_And_Support"); }));
      engine::Node* close = page->header()->getChildByTag(WebViewLayer::kCloseTag);
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(driver_->tap(close));
      ASSERT_TRUE(play([&] { return web::getRunninWebView() == nullptr; })) << "the close picture left the page up";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "help_desk_closed"));
      // Unlike the banner's page, which takes the menu and drawer away, this one lies over the
      // drawer and uncovers it again when closed.
      EXPECT_NE(drawer(), nullptr) << "the page took the drawer with it";
      return;
    }
    case Step::kDrawerBackButton: {
      ASSERT_NE(drawer(), nullptr);
      engine::Node* header = drawer()->getChildByTag(CommonSettingLayer::kBackgroundTag)->getChildByTag(
          CommonSettingLayer::kHeaderTag);
      ASSERT_NE(header, nullptr);
      // The first button found in the header is taken to be the back button, so another button
      // placed before it there would be tapped in its stead.
      engine::Node* back = e2e_client::findFirst<engine::ui::Button>(header);
      ASSERT_NE(back, nullptr) << driver_->printTree(header);
      ASSERT_TRUE(driver_->tap(back));
      expectDrawerGone(shot(index, "drawer_back_button"));
      return;
    }
    case Step::kDrawerBackKey: {
      ASSERT_NE(drawer(), nullptr);
      driver_->pressBack();
      expectDrawerGone(shot(index, "drawer_back_key"));
      return;
    }
    case Step::kSoundsOff: {
      ASSERT_NO_FATAL_FAILURE(openSoundOptions());
      e2e_client::screenshot(kArea, shot(index, "sound_options"));
      // Starting position: index 1 here means that sound is not disabled, and index 0 on the rows
      // below means that each is on.
      EXPECT_EQ(soundOptions()->toggle(kDisableAll.tag)->getSelectedIndex(), 1u) << "all sound off at first";
      for (const SoundRow& row : kOtherSounds) {
        EXPECT_TRUE(soundRowShown(row.tag)) << row.key;
        EXPECT_EQ(soundOptions()->toggle(row.tag)->getSelectedIndex(), 0u) << row.key;
      }
      // Effects are switched first, since "Disable All" hides the row and it could not be tapped
      // afterwards.
      ASSERT_TRUE(driver_->tap(soundOptions()->toggle(kOtherSounds[0].tag)));
      EXPECT_FALSE(stored(kOtherSounds[0].key));
      effectsOn_ = false;
      ASSERT_TRUE(driver_->tap(soundOptions()->toggle(kDisableAll.tag)));
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "sound_all_off"));
      EXPECT_TRUE(stored(kDisableAll.key));
      allSoundOff_ = true;
      // The rows are hidden, but their stored values remain; kSwitchesAsLeft relies on that when
      // it brings them back.
      for (const SoundRow& row : kOtherSounds) EXPECT_FALSE(soundRowShown(row.tag)) << row.key;
      // A tap inside the panel keeps it; one beside it closes it.
      { const engine::Size size = engine::Director::getInstance()->getVisibleSize(); driver_->tap(engine::Vec2(size.width / 2, size.height / 2)); }
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_NE(soundOptions(), nullptr) << "a tap on the panel closed it";
      // A point near the corner is outside the popup but over the drawer. The drawer has to
      // survive it, so the popup must keep the tap to itself.
      driver_->tap(engine::Vec2(20, 20));
      ASSERT_TRUE(play([&] { return soundOptions() == nullptr; })) << "a tap beside the panel left it";
      EXPECT_NE(drawer(), nullptr) << "the tap went on to the drawer";
      return;
    }
    case Step::kActivityOff: {
      ASSERT_NE(drawer(), nullptr);
      // Fails at once if the row is missing, because drawerSwitch then gives an empty string.
      EXPECT_EQ(drawerSwitch("Activity Notification Messages"), "on.png");
      tapRow(drawer()->table(), drawer()->rows(), "Activity Notification Messages",
             CommonSettingLayer::kRowBackgroundTag);
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(drawerSwitch("Activity Notification Messages"), "off.png");
      EXPECT_FALSE(stored("player_notification_activity"));
      activityOn_ = false;
      return;
    }
    case Step::kGroupingSwitched: {
      ASSERT_NE(drawer(), nullptr);
      // No table: the switch is the configuration's flag (on), as last switched.
      EXPECT_EQ(drawerSwitch("Card Grouping"), groupingOn_ ? "on.png" : "off.png");
      // Taken before the tap, so that only a request caused by this switch ends the wait below.
      const std::size_t told = requests("rummy:iq:groupinginfo");
      tapRow(drawer()->table(), drawer()->rows(), "Card Grouping", CommonSettingLayer::kRowBackgroundTag);
      // Flipped before the request is examined, because the server is told the new choice: the
      // first switch goes from on to off and must send 0.
      groupingOn_ = !groupingOn_;
      ASSERT_TRUE(play([&] { return requests("rummy:iq:groupinginfo") > told; })) << "the server was not told";
      const std::string sent = e2e_client::serviceLastReceived(env().service_log, "rummy:iq:groupinginfo").xml;
      EXPECT_NE(sent.find(groupingOn_ ? ">1</grouping_status>" : ">0</grouping_status>"), std::string::npos) << sent;
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, groupingOn_ ? "settings_grouping_on" : "settings_grouping_off"));
      EXPECT_EQ(drawerSwitch("Card Grouping"), groupingOn_ ? "on.png" : "off.png");
      return;
    }
    case Step::kRelaunch: {
      // Takes the old app down and builds the new one without starting it; the launch follows on
      // the next line.
      ASSERT_NO_FATAL_FAILURE(relaunch());
      ASSERT_TRUE(launchToLobby()) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "relaunched"));
      EXPECT_EQ(sideMenu(), nullptr) << "the side menu came back by itself";
      return;
    }
    case Step::kSwitchesAsLeft: {
      EXPECT_EQ(drawerSwitch("Activity Notification Messages"), activityOn_ ? "on.png" : "off.png");
      // In the table_settings road this switch is never touched, and true is still expected. As an
      // absent key reads as false, the app must have stored its starting value.
      EXPECT_EQ(stored("player_notification_activity"), activityOn_);
      ASSERT_NO_FATAL_FAILURE(openSoundOptions());
      e2e_client::screenshot(kArea, shot(index, "sound_options_as_left"));
      EXPECT_EQ(stored(kDisableAll.key), allSoundOff_);
      // Index 0 is "all sound off" here, the reverse of what index 0 means on the other rows.
      EXPECT_EQ(soundOptions()->toggle(kDisableAll.tag)->getSelectedIndex(), allSoundOff_ ? 0u : 1u);
      EXPECT_EQ(stored(kOtherSounds[0].key), effectsOn_);
      for (const SoundRow& row : kOtherSounds) EXPECT_EQ(soundRowShown(row.tag), !allSoundOff_) << row.key;
      // "Disable All" off again shows the others as they were stored.
      ASSERT_TRUE(driver_->tap(soundOptions()->toggle(kDisableAll.tag)));
      // Follows the tap just made, so that any later step expects sound again, as far as the
      // single switches allow it.
      allSoundOff_ = false;
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "sound_options_on_again"));
      for (const SoundRow& row : kOtherSounds) {
        EXPECT_TRUE(soundRowShown(row.tag)) << row.key;
        // A stored true is drawn as index 0. In the roads that reach this step effects were
        // switched off, so that row must show index 1 while the untouched ones show 0.
        EXPECT_EQ(soundOptions()->toggle(row.tag)->getSelectedIndex(), stored(row.key) ? 0u : 1u) << row.key;
      }
      EXPECT_EQ(stored(kOtherSounds[0].key), effectsOn_);
      // The back key must close the topmost layer alone, here the popup, and leave the drawer
      // under it open.
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return soundOptions() == nullptr; })) << "the back key left the sound options";
      EXPECT_NE(drawer(), nullptr) << "the back key went on to the drawer";
      return;
    }
    case Step::kAwayAndBack:
      expectRebuiltWithMenu(
          [&] {
            // The pause comes in through the host's native entry point, the way the platform
            // delivers it. The app must report itself in the background before the time away
            // begins; coming back too early would not be a return at all.
            host::native::engineView::onPause();
            ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
            whileAway();
            ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
          },
          shot(index, "back_from_background"));
      return;
    case Step::kTurnUpright:
    case Step::kTurnSideways: {
      const bool upright = step == Step::kTurnUpright;
      expectRebuiltWithMenu(
          [&] {
            // Width and height change places. expectRebuiltWithMenu reads the visible size
            // afterwards, so its edge checks apply to the new layout.
            if (upright) {
              app_->applicationScreenSizeChanged(640, 960);
            } else {
              app_->applicationScreenSizeChanged(960, 640);
            }
          },
          shot(index, upright ? "upright" : "sideways"));
      EXPECT_EQ(app_->isPortraitMode(), upright);
      return;
    }
    case Step::kLogoutBackKey: {
      ASSERT_NE(sideMenu(), nullptr);
      tapRow(sideMenu()->table(), sideMenu()->rows(), "LOGOUT", SettingLayer::kRowBackgroundTag);
      ASSERT_TRUE(play([&] { return tagged(scene(), kPopupTag) != nullptr; })) << "no question";
      e2e_client::playFor(*driver_, 0.5);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return tagged(scene(), kPopupTag) == nullptr; })) << "the back key left the question";
      // A full 1.0 after the question has gone, so that a menu closing late or a logout under way
      // would be seen by the two checks below.
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "logout_question_back_key"));
      EXPECT_NE(sideMenu(), nullptr) << "the back key on the question closed the menu";
      EXPECT_TRUE(inLobby()) << "the back key on the question logged out";
      return;
    }
    case Step::kLogoutCancel:
    case Step::kLogoutConfirm: {
      ASSERT_NE(sideMenu(), nullptr);
      tapRow(sideMenu()->table(), sideMenu()->rows(), "LOGOUT", SettingLayer::kRowBackgroundTag);
      engine::Node* question = nullptr;
      // The assignment inside the condition keeps the node found on the last try for the checks
      // that follow.
      ASSERT_TRUE(play([&] { return (question = tagged(scene(), kPopupTag)) != nullptr; })) << "no question";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "logout_question"));
      EXPECT_NE(labelSaying("Are you sure you want to logout?", question), nullptr) << driver_->printTree(question);
      const bool confirm = step == Step::kLogoutConfirm;
      engine::Node* button =
          tagged(question, confirm ? PopUpDialog::kPositiveButtonTag : PopUpDialog::kNegativeButtonTag);
      ASSERT_NE(button, nullptr) << driver_->printTree(question);
      // The button is found by its tag and its text is checked as well, so that swapped captions
      // would not go unnoticed.
      EXPECT_NE(labelSaying(confirm ? "Confirm" : "Cancel", button), nullptr) << driver_->printTree(button);
      ASSERT_TRUE(driver_->tap(button));
      ASSERT_TRUE(play([&] { return tagged(scene(), kPopupTag) == nullptr; })) << "the question stayed";
      if (!confirm) {
        e2e_client::playFor(*driver_, 1.0);
        EXPECT_NE(sideMenu(), nullptr) << "Cancel closed the menu";
        EXPECT_TRUE(inLobby()) << "Cancel logged out";
        return;
      }
      // A longer limit than the default, as the logout leads through to another scene.
      ASSERT_TRUE(play([&] { return dynamic_cast<LoginScene*>(app_->getSceneLayer()) != nullptr; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "logged_out"));
      // The empty default lets an erased key and an emptied value both pass; what counts is that
      // no token is left for the next launch.
      EXPECT_EQ(engine::SecureStore::getInstance()->getStringForKey("Velmo_access_token_key", ""), "");
      EXPECT_FALSE(stored(SettingLayer::kOpenKey));
      return;
    }
    case Step::kJoinTable: {
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      engine::Node* stakes = nullptr;
      // The first tap may not open the chooser, so up to three are made, each followed by a wait.
      // The result of the wait is not needed, since the loop itself looks at `stakes`.
      for (int attempt = 0; attempt < 3 && !stakes; ++attempt) {
        driver_->tap(scroll->getChildren().front());
        play([&] { return (stakes = tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)) != nullptr; });
      }
      ASSERT_NE(stakes, nullptr) << "no stake chooser";
      engine::Node* stake = nullptr;
      // The stakes are named by their position, so "0" is the first one.
      ASSERT_TRUE(play([&] { return (stake = driver_->findByName("0", stakes)) != nullptr; }))
          << driver_->printTree(stakes);
      e2e_client::playFor(*driver_, 0.5);
      driver_->tap(stake);
      engine::Node* question = nullptr;
      ASSERT_TRUE(play([&] {
        return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
      })) << "no confirmation";
      driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
      // Thirteen cards on the table mean that the deal is complete; the table alone exists earlier
      // than that.
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.5);
      e2e_client::screenshot(kArea, shot(index, "table"));
      return;
    }
    case Step::kTableSettings: {
      ASSERT_NE(table(), nullptr);
      engine::Node* menu = table()->getChildByTag(GamePlayLayer::kSettingsButtonTag);
      ASSERT_TRUE(menu && !menu->getChildren().empty()) << driver_->printTree(table());
      // The picture inside the settings button is tapped, and the wait that follows ends only when
      // the panel has come to rest.
      ASSERT_TRUE(driver_->tap(menu->getChildren().front()));
      ASSERT_TRUE(play([&] { return tablePanelOpen(); })) << driver_->printTree(table());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "table_settings"));
      EXPECT_EQ(tablePanel()->rows(), (std::vector<std::string>{"Card Grouping", "Sound Settings", "Sound Options"}));
      EXPECT_NE(labelSaying("Table Settings", tablePanel()), nullptr);
      engine::Node* grouping = tableRowBackground("Card Grouping");
      ASSERT_NE(grouping, nullptr);
      // This panel draws its "on" with another picture than the drawer does, onbtn_dark.png in
      // place of on.png. The expectation comes from the app's table flag, not from groupingOn_,
      // which follows the lobby's switch.
      EXPECT_EQ(picture(grouping->getChildByTag(TableSettingLayer::kGroupingTag)),
                app_->isGroupingEnabledOnTable() ? "onbtn_dark.png" : "off.png");
      return;
    }
    case Step::kTableGroupingOff: {
      // The step only switches off, so it needs grouping on and can be used once per table.
      ASSERT_TRUE(app_->isGroupingEnabledOnTable()) << "the configuration has grouping on";
      engine::Node* grouping = tableRowBackground("Card Grouping");
      ASSERT_NE(grouping, nullptr);
      const std::size_t told = requests("rummy:iq:groupinginfo");
      // Taps the row itself, a third of the way across and 20 up from its lower left corner.
      driver_->tap(grouping->convertToWorldSpace(engine::Vec2(grouping->getContentSize().width / 3, 20)));
      ASSERT_TRUE(play([&] { return requests("rummy:iq:groupinginfo") > told; })) << "the server was not told";
      EXPECT_FALSE(app_->isGroupingEnabledOnTable());
      // The table is shown again from the model, with the switch's notice;
      // the panel goes with the old showing.
      ASSERT_TRUE(play([&] { return labelSaying("Grouping Disabled", scene()) != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::screenshot(kArea, shot(index, "table_grouping_off"));
      // Waits for the whole hand of 13 to be back, so that the next step finds a complete table
      // and a closed panel to open again.
      ASSERT_TRUE(play([&] { return tablePanelShut() && table() && table()->getRummyCardCount() == 13; }))
          << driver_->printTree(scene());
      return;
    }
    case Step::kTableAllSoundOff: {
      engine::Node* box = tableRowBackground("Sound Options");
      ASSERT_NE(box, nullptr);
      // The height before the switch; the comparison further down needs no fixed numbers, only
      // that the box became lower.
      const float tall = box->getContentSize().height;
      engine::MenuItemToggle* all = tableSoundToggle(kDisableAll.tag);
      ASSERT_NE(all, nullptr) << driver_->printTree(box);
      ASSERT_TRUE(driver_->tap(all));
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "table_all_sound_off"));
      EXPECT_TRUE(stored(kDisableAll.key));
      allSoundOff_ = true;
      // Looked up again, because the row may have been built anew with its new height and the old
      // pointer would then be stale.
      box = tableRowBackground("Sound Options");
      ASSERT_NE(box, nullptr);
      EXPECT_LT(box->getContentSize().height, tall) << "the sound box kept its height";
      for (const SoundRow& row : kOtherSounds) {
        // A toggle that no longer exists gives null and counts as not shown, so removing the rows
        // and hiding them are both accepted.
        EXPECT_FALSE(shownUnder(tableSoundToggle(row.tag), box)) << row.key << " stayed with all sound off";
      }
      return;
    }
    case Step::kTableEffectsOff: {
      engine::MenuItemToggle* effects = tableSoundToggle(kOtherSounds[0].tag);
      ASSERT_NE(effects, nullptr) << driver_->printTree(tablePanel());
      EXPECT_EQ(effects->getSelectedIndex(), 0u) << "effects on at first";
      ASSERT_TRUE(driver_->tap(effects));
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "table_effects_off"));
      EXPECT_FALSE(stored(kOtherSounds[0].key));
      effectsOn_ = false;
      // The toggle is fetched again after the switch, as the panel may have replaced it. Index 1
      // is the off position.
      effects = tableSoundToggle(kOtherSounds[0].tag);
      ASSERT_NE(effects, nullptr);
      EXPECT_EQ(effects->getSelectedIndex(), 1u);
      return;
    }
    case Step::kPlayATurn: {
      // The turn may still be with the others when the step begins, so it first waits for mine;
      // the counts are taken after that, so that sounds from before do not enter into them.
      ASSERT_TRUE(play([&] { return gameState() == RummyGame::GAME_STATE_MY_PICK; }, 30)) << "not my turn";
      const std::size_t turnSounds = played("Sounds/rummymyturnsound.mp3");
      const std::size_t pickSounds = played("Sounds/rummycardflip.mp3");
      const std::size_t buzzes = vibrations();
      const std::vector<int> before = handCodes();
      engine::Node* deck = nullptr;
      ASSERT_TRUE(play([&] { return (deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag)) != nullptr; }))
          << driver_->printTree(table());
      ASSERT_TRUE(e2e_client::dragIntoHand(*driver_, table(), deck));
      // The 13 cards of the hand and the one just picked make 14; the state alone could change
      // before the hand does.
      ASSERT_TRUE(play([&] { return gameState() == RummyGame::GAME_STATE_MY_THROW && handCodes().size() == 14; }))
          << "the pick was not taken";
      int picked = -1;
      for (int code : handCodes()) {
        // The picked card is the one whose value was not in the hand before: from {5, 18} to {5,
        // 18, 40} it is 40. The pick must therefore differ in value from the cards held, or
        // `picked` stays -1 and the check below stops the step.
        if (std::find(before.begin(), before.end(), code) == before.end()) picked = code;
      }
      ASSERT_GE(picked, 0);
      RummyCard* card = nullptr;
      ASSERT_TRUE(play([&] { return (card = e2e_client::cardInHand(table(), Card(picked))) != nullptr; }));
      e2e_client::playFor(*driver_, 1.0);
      // Fetched a second time, because the hand may have been laid out again during the 1.0 just
      // played and the first pointer might no longer be part of it.
      card = e2e_client::cardInHand(table(), Card(picked));
      engine::Node* faceup = table()->getChildByTag(GamePlayLayer::kFaceupCardTag);
      ASSERT_TRUE(card && faceup) << driver_->printTree(table());
      driver_->drag(card->convertToWorldSpace(engine::Vec2(20, 40)), e2e_client::centreOf(faceup), 8);
      ASSERT_TRUE(play([&] { return gameState() != RummyGame::GAME_STATE_MY_THROW; })) << "the throw was not taken";
      // The others pick and throw; then the turn is mine again.
      ASSERT_TRUE(play([&] { return gameState() == RummyGame::GAME_STATE_MY_PICK && playedAll(); }, 30))
          << "the turn never came back";
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "turn_again"));
      const bool silent = allSoundOff_;
      // Each line compares "was heard at least once" with "should be heard", so a sound too many
      // fails just as a missing one does. With effects off, the turn sound and vibration are
      // expected and the card sounds are not; after "Disable All" none of the three may grow.
      EXPECT_EQ(played("Sounds/rummymyturnsound.mp3") > turnSounds, !silent && turnSoundOn_) << "the turn sound";
      EXPECT_EQ(played("Sounds/rummycardflip.mp3") > pickSounds, !silent && effectsOn_) << "the card sounds";
      EXPECT_EQ(vibrations() > buzzes, !silent && vibrateOn_) << "the turn's vibration";
      return;
    }
    case Step::kTableTapBeside: {
      ASSERT_TRUE(tablePanelOpen());
      // The count before the tap; a tap that reached the cards or the deck under the panel could
      // change it.
      const int cards = table()->getRummyCardCount();
      // On a width of 960 the open panel begins at about 595, so 150 lies well to its left, over
      // the table.
      driver_->tap(engine::Vec2(150, 320));
      ASSERT_TRUE(play([&] { return tablePanelShut(); })) << "a tap beside the panel left it open";
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "table_settings_closed"));
      EXPECT_EQ(table()->getRummyCardCount(), cards);
      return;
    }
    case Step::kTableCloseButton: {
      ASSERT_TRUE(tablePanelOpen());
      // Header and close node are looked up step by step, with null passed along, so a missing
      // part fails with the panel's tree printed.
      engine::Node* header = tablePanel()->getChildByTag(TableSettingLayer::kHeaderTag);
      engine::Node* close = header ? header->getChildByTag(TableSettingLayer::kCloseTag) : nullptr;
      ASSERT_TRUE(close && !close->getChildren().empty()) << driver_->printTree(tablePanel());
      ASSERT_TRUE(driver_->tap(close->getChildren().front()));
      ASSERT_TRUE(play([&] { return tablePanelShut(); })) << "the close picture left the panel open";
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "table_settings_closed_by_button"));
      return;
    }
  }
}

// Plays the road's steps in order, with the step's number attached to any failure message.
TEST_P(SettingsRoadsE2ETest, EveryRoadEndsOnAScreenThatWorks) {
  const Road& road = GetParam();
  for (std::size_t i = 0; i < road.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(run(static_cast<int>(i), road.steps[i]));
    // An EXPECT that failed does not return from run(), but the screen is then no longer what the
    // next step assumes. Stopping here keeps the first failure from being buried under those it
    // would cause.
    if (HasFailure()) break;
  }
}

// The road's name replaces gtest's running number in the test name, so a single road can be chosen
// by filter, for example with *logout.
INSTANTIATE_TEST_SUITE_P(Roads, SettingsRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

// The environment has to be registered before RUN_ALL_TESTS, which sets it up before the first
// test. g_environment keeps a plain pointer to it, as the tests need the servers behind it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new SettingsRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
