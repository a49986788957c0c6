// The app's life on the roads a player meets, through the launched app on the
// test driver's clock (the deployment's settings point at the program's
// Prosody set-up through a loopback relay the test can cut, and at one of two
// login web servers: the normal one, or one of a game in maintenance). One
// table row of shared steps each: maintenance at the sign-in and when the
// connection goes at the lobby or at a table (its popup, its one button that
// ends the app, no login tried again); the launch from a push notification
// before the start with and without a stored login, while the phone is away,
// a second one replacing the first, and the kept one sent again by the next
// session; the code panel put away and brought back mid-countdown; the sounds
// of a friend's game request and chat line as the stored switches say, also
// while the phone is away; the results board across the home key; the
// server's predefined chat lines after the player's own. lifemeera is a
// kit-level login: a friend of mine who invites me (the service pushes the
// invitation when she asks in a test namespace) and writes to me.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "ServiceRequests.h"
#include "TableHand.h"
#include "TcpRelay.h"
#include "Classes/model/Card.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/MessagePopupLayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/login/LoginScene.h"
#include "Classes/ui/login/OtpLayer.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/lifecycle/HostLifecycle.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/session/CJabber.h"

namespace {

constexpr char kArea[] = "lifecycleroads";
constexpr char kUser[] = "player";
constexpr char kToken[] = "vtok-session";
constexpr char kNumber[] = "9000000001";
constexpr char kCode[] = "424242";
constexpr char kFriend[] = "lifemeera";
constexpr char kFriendPassword[] = "lifemeera-pw";
constexpr int kPopupTag = 3211;
constexpr int kChatWindowTag = 2205;
constexpr char kPushInfo[] = "game:iq:push_info";
constexpr char kMaintenanceAtSignIn[] = "Sign-in is closed for upgrades until 10 pm.";
constexpr char kMaintenanceInPlay[] = "Rummy tables are being upgraded. Back at 10 pm.";
constexpr char kRequestSound[] = "Sounds/Game_phone.mp3";
constexpr char kMessageSound[] = "Sounds/Game.mp3";
constexpr char kTurnSound[] = "Sounds/rummymyturnsound.mp3";

// The login web servers and the set-up, once for the program.
class LifecycleRoadsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    web = std::make_unique<velmo_test::HttpPeer>(RUMMY_LIFECYCLE_ROADS_WEB_SCENARIO);
    maintenance = std::make_unique<velmo_test::HttpPeer>(RUMMY_LIFECYCLE_ROADS_MAINTENANCE_WEB_SCENARIO);
    if (!web->ok() || !maintenance->ok()) return;
    server.Start("lifecycle-roads-e2e",
                 {std::string(kUser) + ":" + kToken, std::string(kFriend) + ":" + kFriendPassword},
                 RUMMY_LIFECYCLE_ROADS_SCENARIO);
  }
  void TearDown() override {
    server.Stop();
    maintenance.reset();
    web.reset();
  }
  std::unique_ptr<velmo_test::HttpPeer> web;
  std::unique_ptr<velmo_test::HttpPeer> maintenance;
  rummy_test::ServerSetup server;
};
LifecycleRoadsEnvironment* g_environment = nullptr;

// The four texts of a push that launched the app, as the host hands them over.
struct PushLaunch {
  const char* payload;
  const char* messageId;
  const char* timer;
  const char* imageError;
};
constexpr PushLaunch kFirstPush{"{\"screen\":\"lobby\",\"offer\":\"weekend\"}", "msg-first", "45", ""};
constexpr PushLaunch kSecondPush{"{\"screen\":\"table\",\"level\":\"1\"}", "msg-second", "10", "image_404"};

enum class Step {
  kLoginScreen,           // the login screen, no stored login
  kSignInInMaintenance,   // the number and CONTINUE: the server's maintenance words in the popup, no code panel
  kLobby,                 // the stored login opens the lobby
  kJoinTable,             // the play-now button, the first stake, Confirm: the deal
  kCutInMaintenance,      // the connection cut: the maintenance page asked once, its popup, no login again
  kExitMaintenance,       // the popup's back key and a tap beside it keep it; "Exit" ends the app
  kFirstPushSent,         // the push the app was launched from reaches the server once, after the login
  kNoPushSent,            // nothing of a push reaches the server before a login
  kSecondPushAtLobby,     // a second push while logged in: sent at once with its own texts
  kSecondPushWhileAway,   // a push tapped while the phone is away: sent; the lobby back
  kNewSessionSendsKept,   // the connection cut and made again: the kept push sent again by the new session
  kNumberAndCode,         // the number, the code panel, the code: the lobby
  kNumber,                // the number: the code panel with its countdown
  kCodePanelAway,         // the home key over the code panel: the time stored; back: the same panel counting on
  kCode,                  // the code: the lobby
  kInvitation,            // her invitation: the request sound and the vibration, as the switches say
  kChatLine,              // her chat line: the message sound and the vibration, as the switches say
  kInvitationWhileAway,   // her invitation while the phone is away: the phone notification, the sound as switched
  kResultsBoard,          // the round's results pushed: the board
  kBoardAway,             // the home key and back over the board: the table re-synchronised, the next deal plays
  kTurnWhileAway,         // my pick and throw, then away while the others play and my turn comes: the turn sound, my pick
  kTurnThenAway,          // my turn sounded, then the home key and back: my pick offered again, no second sound
  kDeclarationBox,        // my pick and throw, the others' turns, my pick, the four of hearts onto the declare deck, Yes
  kDeclarationBoxAway,    // the home key and back over the declaration box: a box to declare with, my thirteen cards
  kDeclare,               // the box's Declare: the declaration sent once, the results board
  kSessionGoneWhileAway,  // long away: the server drops the session; back: one new session and a working lobby
  kPdmsInChat,            // her line, the inbox's reply: the chat window's lines, mine first, the server's after
  kServerSignUpFile,      // the local information file read: "signUpInfo.json" with its welcome and first six lines
  kDefaultSignUpFile,     // no document taken: "signUpInfo.json" with the default welcome and lines
  kRelaunchToLogin,       // the app ended and launched again over the same files: the login screen
  kNetworkBlip,           // the host reports the network gone, then back: the screen as it was, working
  kAwayAtLogin,           // the home key at once on the login screen, away past the document's arrival, and back
};

enum class Web { kNormal, kMaintenance };

// The stored sound switches a road launches with (a later run's, not a first run's).
struct SoundSwitches {
  bool stored = false;  // false: the first run's defaults
  bool disableAll = false;
  bool gameRequest = true;
  bool effects = true;
};

struct Road {
  const char* name;
  Web web;
  const char* staticContent;  // the static content server's path on the web server, or none
  bool storedLogin;
  const PushLaunch* pushBeforeStart;
  SoundSwitches sounds;
  std::vector<Step> steps;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

const Road kRoads[] = {
    {"maintenance_at_sign_in", Web::kMaintenance, nullptr, false, nullptr, {},
     {Step::kLoginScreen, Step::kSignInInMaintenance, Step::kExitMaintenance}},
    {"maintenance_at_lobby", Web::kMaintenance, nullptr, true, nullptr, {},
     {Step::kLobby, Step::kCutInMaintenance, Step::kExitMaintenance}},
    {"maintenance_at_table", Web::kMaintenance, nullptr, true, nullptr, {},
     {Step::kLobby, Step::kJoinTable, Step::kCutInMaintenance, Step::kExitMaintenance}},
    {"push_before_start", Web::kNormal, nullptr, true, &kFirstPush, {},
     {Step::kLobby, Step::kFirstPushSent, Step::kSecondPushAtLobby, Step::kNewSessionSendsKept}},
    {"push_while_away", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kNoPushSent, Step::kSecondPushWhileAway}},
    {"push_without_login", Web::kNormal, nullptr, false, &kFirstPush, {},
     {Step::kLoginScreen, Step::kNoPushSent, Step::kNumberAndCode, Step::kFirstPushSent}},
    {"code_panel_away", Web::kNormal, nullptr, false, nullptr, {},
     {Step::kLoginScreen, Step::kNumber, Step::kCodePanelAway, Step::kCode}},
    {"sounds_first_run", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kInvitation, Step::kChatLine}},
    {"sounds_all_off", Web::kNormal, nullptr, true, nullptr, {true, true, true, true},
     {Step::kLobby, Step::kInvitation, Step::kChatLine}},
    {"sounds_request_off", Web::kNormal, nullptr, true, nullptr, {true, false, false, true},
     {Step::kLobby, Step::kInvitation, Step::kChatLine}},
    {"sounds_effects_off", Web::kNormal, nullptr, true, nullptr, {true, false, true, false},
     {Step::kLobby, Step::kInvitation, Step::kChatLine}},
    {"sounds_while_away", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kInvitationWhileAway}},
    {"sounds_off_while_away", Web::kNormal, nullptr, true, nullptr, {true, true, true, true},
     {Step::kLobby, Step::kInvitationWhileAway}},
    {"results_board_away", Web::kNormal, nullptr, true, nullptr, {},
     {Step::kLobby, Step::kJoinTable, Step::kResultsBoard, Step::kBoardAway}},
    {"server_pdms", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kPdmsInChat}},
    {"local_info_written", Web::kNormal, "/good", false, nullptr, {},
     {Step::kLoginScreen, Step::kServerSignUpFile, Step::kRelaunchToLogin, Step::kServerSignUpFile}},
    {"local_info_missing", Web::kNormal, "/gone", false, nullptr, {}, {Step::kLoginScreen, Step::kDefaultSignUpFile}},
    {"local_info_then_corrupt", Web::kNormal, "/relaunch", false, nullptr, {},
     {Step::kLoginScreen, Step::kServerSignUpFile, Step::kRelaunchToLogin, Step::kDefaultSignUpFile}},
    {"local_info_while_away", Web::kNormal, "/late", false, nullptr, {},
     {Step::kAwayAtLogin, Step::kDefaultSignUpFile, Step::kRelaunchToLogin, Step::kServerSignUpFile}},
    {"network_blip_at_code_panel", Web::kNormal, nullptr, false, nullptr, {},
     {Step::kLoginScreen, Step::kNumber, Step::kNetworkBlip, Step::kCode}},
    {"network_blip_at_lobby", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kNetworkBlip}},
    {"declaration_box_away", Web::kNormal, nullptr, true, nullptr, {},
     {Step::kLobby, Step::kJoinTable, Step::kDeclarationBox, Step::kDeclarationBoxAway, Step::kDeclare}},
    {"session_gone_while_away", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kSessionGoneWhileAway}},
    {"turn_while_away", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kJoinTable, Step::kTurnWhileAway}},
    {"turn_then_away", Web::kNormal, nullptr, true, nullptr, {}, {Step::kLobby, Step::kJoinTable, Step::kTurnThenAway}},
};

class LifecycleRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web && g_environment->web->ok()) << g_environment->web->error();
    ASSERT_TRUE(g_environment->maintenance && g_environment->maintenance->ok())
        << g_environment->maintenance->error();
    if (!g_environment->server.started()) GTEST_SKIP() << g_environment->server.why();
    ASSERT_TRUE(relay_.start(g_environment->server.env().port));
    deployedXmppPort_ = relay_.port();
    velmo_test::HttpPeer& web =
        GetParam().web == Web::kMaintenance ? *g_environment->maintenance : *g_environment->web;
    web.skipExistingRecords();
    if (GetParam().staticContent) deployedStaticContentUrl_ = web.httpsUrl() + GetParam().staticContent;
    launchReady(g_environment->server.env(), web, std::string("life-device-") + GetParam().name);
    // The host's pause and resume reach the launched app as on a phone.
    engine::HostLifecycle::install();
    pushesBefore_ = pushInfos().size();
    engine::SimpleAudioEngine::getInstance()->clearCallsForTesting();
  }
  void TearDown() override {
    engine::HostLifecycle::uninstall();
    LaunchedAppFixture::TearDown();
  }

  void shot(int index, const std::string& what) {
    e2e_client::screenshot(kArea, std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what);
  }
  bool playOn(const std::function<bool()>& done, double seconds = 20) { return playWithPeer(done, seconds); }
  void playFor(double seconds) {
    playOn([] { return false; }, seconds);
  }
  void friendAsks(const std::string& ns) { ASSERT_NO_FATAL_FAILURE(peerAsks(kFriend, kFriendPassword, ns)); }

  const std::string& serviceLog() const { return g_environment->server.env().service_log; }
  // The push details the service received in this road, oldest first.
  std::vector<std::string> pushInfos() const {
    std::vector<std::string> all = e2e_client::serviceReceivedAll(serviceLog(), kPushInfo);
    if (all.size() < pushesBefore_) return {};
    return std::vector<std::string>(all.begin() + static_cast<long>(pushesBefore_), all.end());
  }
  static bool carries(const std::string& xml, const PushLaunch& push) {
    auto has = [&](const std::string& name, const std::string& value) {
      return xml.find("<" + name + ">" + value + "</" + name + ">") != std::string::npos;
    };
    // The payload's quotes are escaped on the wire.
    std::string payload = push.payload;
    for (std::size_t at = payload.find('"'); at != std::string::npos; at = payload.find('"', at + 6)) {
      payload.replace(at, 1, "&quot;");
    }
    const bool image = std::string(push.imageError).empty()
                           ? xml.find("push_image_error") == std::string::npos
                           : has("push_image_error", push.imageError);
    return (has("payload", payload) || has("payload", push.payload)) && has("g_msg_id", push.messageId) &&
           has("notification_timer", push.timer) && has("platform", "android") && image;
  }
  static void launchFromPush(const PushLaunch& push) {
    host::native::activity::sendPushDetailsToSer(push.payload, push.messageId, push.timer, push.imageError);
  }

  LoginScene* loginScreen() const { return dynamic_cast<LoginScene*>(app_->getSceneLayer()); }
  OtpLayer* codePanel() const { return dynamic_cast<OtpLayer*>(tagged(scene(), LoginScene::kOtpPanelTag)); }
  engine::Node* popup() const { return tagged(scene(), kPopupTag); }
  engine::Node* board() const {
    auto* tableScene = dynamic_cast<RummyGameScene*>(app_->getSceneLayer());
    return tableScene ? tableScene->getChildByTag(RummyGameScene::kResultBoardTag) : nullptr;
  }
  std::size_t closes() const { return desktop_->calls(host::classes::kActivity, "closeApplication").size(); }
  static std::size_t played(const std::string& file) {
    std::size_t count = 0;
    for (const auto& call : engine::SimpleAudioEngine::getInstance()->callsForTesting()) {
      if (call.op == "playEffect" && call.file == file) ++count;
    }
    return count;
  }
  std::size_t vibrations() const { return desktop_->calls(host::classes::kSoundUtil, "vibrate").size(); }

  void storeSounds(const SoundSwitches& sounds) {
    if (!sounds.stored) return;
    engine::UserDefault* s = engine::UserDefault::getInstance();
    // A later run: the first run's defaults were written long ago.
    for (const char* key : {"AppConfigured", "android_push", "player_notification_activity", "player_chat_activity"}) {
      s->setBoolForKey(key, true);
    }
    s->setBoolForKey("game_sound", sounds.disableAll);
    s->setBoolForKey("game_notification_sound", sounds.gameRequest);
    s->setBoolForKey("game_effects_sound", sounds.effects);
    s->setBoolForKey("player_turn_notification_sound", true);
    s->setBoolForKey("time_over_notification_sound", true);
    s->setBoolForKey("player_turn_notification_vibrate", true);
    s->flush();
  }
  bool soundOn(bool own) const {
    const SoundSwitches& sounds = GetParam().sounds;
    return !sounds.stored || (!sounds.disableAll && own);
  }

  void awayAndBack(const std::function<void()>& whileAwayToo = {}) {
    host::native::engineView::onPause();
    ASSERT_TRUE(play([&] { return app_->IsApplicationRunningInBackground(); }));
    if (whileAwayToo) whileAwayToo();
    whileAway();
    ASSERT_NO_FATAL_FAILURE(backFromTheBackground());
  }

  // Away: the host's background tick runs the main thread's work (the peer
  // pumped too) until `done` holds or `seconds` of real time have passed.
  void stayAway(const std::function<bool()>& done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
      if (peer_) peer_->Pump(1);
      velmo::BackgroundRunner::HandlerCallback();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // The login screen's field, the number typed and CONTINUE.
  void submitNumber() {
    LoginScene* login = loginScreen();
    ASSERT_NE(login, nullptr) << driver_->printTree(scene());
    engine::Node* background = login->getChildByTag(LoginScene::kBackgroundTag);
    auto* field = dynamic_cast<engine::ui::EditBox*>(tagged(background, LoginScene::kFieldTag));
    ASSERT_NE(field, nullptr) << driver_->printTree(login);
    driver_->tap(field);
    field->openKeyboard();
    while (!std::string(field->getText()).empty()) field->deleteBackward();
    for (char c : std::string(kNumber)) field->insertText(std::string(1, c));
    field->pressReturn();
    e2e_client::playFor(*driver_, 0.2);
    driver_->tap(tagged(background, LoginScene::kContinueButtonTag));
  }
  engine::ui::EditBox* codeBox() const {
    OtpLayer* otp = codePanel();
    return otp ? dynamic_cast<engine::ui::EditBox*>(tagged(otp, OtpLayer::kCodeBoxTag)) : nullptr;
  }
  void submitCode() {
    engine::ui::EditBox* box = codeBox();
    ASSERT_NE(box, nullptr) << driver_->printTree(scene());
    driver_->tap(box);
    box->openKeyboard();
    while (!std::string(box->getText()).empty()) box->deleteBackward();
    for (char c : std::string(kCode)) box->insertText(std::string(1, c));
    box->pressReturn();
    driver_->tap(tagged(codePanel(), OtpLayer::kSubmitTag));
  }
  // The stored countdown's seconds (-1 once it ended).
  static int countdown() {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(OtpLayer::kTimerKey, "");
    return text.empty() ? -1 : std::atoi(text.c_str());
  }

  ChatLayer* chatWindow() const {
    engine::Node* layer = app_->getSceneLayer();
    return layer ? dynamic_cast<ChatLayer*>(layer->getChildByTag(kChatWindowTag)) : nullptr;
  }
  void friendSays(const std::string& body) {
    ASSERT_NE(peer_, nullptr);
    ASSERT_EQ(peer_->client()->SendRaw("<message to='" + jabber()->GetMyJid().Str() + "' type='chat' id='m" +
                                       std::to_string(++sent_) + "'><body>" + body + "</body></message>"),
              buzz::XMPP_RETURN_OK);
  }
  // The texts of the chat window's predefined lines, top first.
  std::vector<std::string> pdmRows() const {
    std::vector<std::pair<float, std::string>> rows;
    engine::Node* background = chatWindow() ? chatWindow()->getChildByTag(ChatLayer::kBackgroundTag) : nullptr;
    engine::Node* list = background ? background->getChildByTag(ChatLayer::kPdmListTag) : nullptr;
    e2e_client::findNode(list, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (label && !label->getString().empty()) {
        rows.emplace_back(label->convertToWorldSpace(engine::Vec2::ZERO).y, label->getString());
      }
      return false;
    });
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(row.second);
    return texts;
  }

  // "signUpInfo.json" of the writable folder, "" when there is none.
  std::string signUpFile() const {
    std::ifstream in(folder_ + "signUpInfo.json");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static std::string signUpJson(const std::string& welcome, const std::vector<std::pair<std::string, std::string>>& lines) {
    std::string json = "{\"m_welcomeMsg\":\"" + welcome + "\",\"m_arrayOfInfo\":[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      json += std::string(i ? "," : "") + "{\"m_info\":\"" + lines[i].first + "\",\"m_image\":\"" + lines[i].second + "\"}";
    }
    return json + "]}";
  }
  static std::string serverSignUp() {
    std::vector<std::pair<std::string, std::string>> lines;
    for (int i = 1; i <= 6; ++i) {
      lines.emplace_back("SERVER LINE " + std::to_string(i), "srv_icon" + std::to_string(i) + ".png");
    }
    return signUpJson("Welcome from the server", lines);
  }
  static std::string defaultSignUp() {
    return signUpJson("Welcome to Quandrelo!-You are one step away to get-Rs75 cash.",
                      {{"FASTEST MOBILE RUMMY GAME", "qd_login_icon1.png"},
                       {"ULTIMATE SIGNUP BONUS", "qd_login_icon2.png"},
                       {"LOWEST PROCESSING FEE", "qd_login_icon3.png"},
                       {"24*7 CUSTOMER SUPPORT", "qd_login_icon4.png"},
                       {"100% LEGAL AND SECURE", "qd_login_icon5.png"},
                       {"VIP SERVICES", "qd_login_icon6.png"}});
  }
  std::size_t documentsAsked() const {
    return web().records(std::string(GetParam().staticContent) + "/tutorial/localinfo.json").size();
  }

  RummyCard* inHand(int code) const { return e2e_client::cardInHand(table(), Card(code)); }
  static engine::Vec2 grip(RummyCard* card) { return card->convertToWorldSpace(engine::Vec2(20, 40)); }
  bool playedAll() {
    return playOn([&] {
      RummyViewController* controller = app_->getTableController();
      return controller && controller->getanimationArray() && controller->getanimationArray()->empty();
    });
  }
  // The deck card offered on my turn dragged into my hand.
  void pickFromDeck() {
    ASSERT_TRUE(playOn([&] {
      return app_->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_PICK &&
             table()->getChildByTag(GamePlayLayer::kTemporaryTag) != nullptr;
    }, 30)) << "no deck card offered";
    ASSERT_TRUE(playedAll());
    playFor(0.5);
    engine::Node* deck = table()->getChildByTag(GamePlayLayer::kTemporaryTag);
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(e2e_client::dragIntoHand(*driver_, table(), deck));
    const bool picked =
        playOn([&] { return table()->getRummyCardCount() == 14 && app_->getRummyGame()->getPendingKind() == 0; });
    if (!picked) shot(90, "pick_not_taken");
    ASSERT_TRUE(picked) << table()->getRummyCardCount() << " cards, pending " << app_->getRummyGame()->getPendingKind()
                        << ", state " << app_->getRummyGame()->getGameState();
    ASSERT_TRUE(playedAll());
    ASSERT_TRUE(playOn([&] { return app_->getTableController()->isThrowState(); }));
  }
  DeclarationDialogBox* declarationBox() const {
    return table() ? dynamic_cast<DeclarationDialogBox*>(table()->getChildByTag(GamePlayLayer::kDeclarationDialogTag))
                   : nullptr;
  }
  std::size_t requests(const std::string& ns) const { return e2e_client::serviceRequestCount(serviceLog(), ns); }
  // The money my seat shows, "" without my seat or its money line.
  std::string mySeatMoney() const {
    auto* mine = table() ? e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite()) : nullptr;
    return mine && mine->getMoneyLabel() ? mine->getMoneyLabel()->getString() : "";
  }

  void joinTable(int index);
  void cutInMaintenance(int index);
  void run(Step step, int index);

  rummy_test::TcpRelay relay_;
  std::size_t pushesBefore_ = 0;
  std::string moneyAtBoard_;  // my seat's money once the results credited it
  int sent_ = 0;
};

void LifecycleRoadsE2ETest::joinTable(int index) {
  ASSERT_NO_FATAL_FAILURE(joinFromLobby([&](const std::function<bool()>& done) { return playOn(done); }));
  ASSERT_TRUE(playOn([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
      << driver_->printTree(scene());
  playFor(1.0);
  shot(index, "table");
  // The shipped rules scripts, found as the program finds them, name the
  // dealt groups and count my points (card grouping is on at this table).
  auto* mine = e2e_client::findFirst<MyPlayerSprite>(table()->getTableSprite());
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(playOn([&] {
    return mine->getDeclarationPointsLabel() && mine->getDeclarationPointsLabel()->getString() == "Points : 20";
  }, 10)) << "no points on my seat";
  EXPECT_NE(labelSaying("1st Life", table()), nullptr);
}

void LifecycleRoadsE2ETest::cutInMaintenance(int index) {
  const std::size_t pages = web().records("/quandreloprod/scheduled_maintenance.php").size();
  const int accepted = relay_.accepted();
  relay_.setRefusing(true);
  ASSERT_GE(relay_.cutAll(), 1);
  ASSERT_TRUE(playOn([&] { return messageShown().find(kMaintenanceInPlay) != std::string::npos; }, 30))
      << messageShown() << driver_->printTree(scene());
  playFor(0.5);
  shot(index, "maintenance_popup");
  EXPECT_NE(labelSaying("Quandrelo", popup()), nullptr) << messageShown();
  EXPECT_NE(shownLabel("Exit"), nullptr) << messageShown();
  EXPECT_EQ(web().records("/quandreloprod/scheduled_maintenance.php").size(), pages + 1);
  EXPECT_EQ(loadingBox(), nullptr) << "the check's loading box stayed under the popup";
  // The game is closed: the app does not knock again.
  const int refused = relay_.refused();
  relay_.setRefusing(false);
  playFor(8.0);
  EXPECT_EQ(relay_.accepted(), accepted) << "a login was tried during maintenance";
  EXPECT_EQ(relay_.refused(), refused) << "a login was tried during maintenance";
  EXPECT_EQ(web().records("/quandreloprod/scheduled_maintenance.php").size(), pages + 1);
}

void LifecycleRoadsE2ETest::run(Step step, int index) {
  switch (step) {
    case Step::kLoginScreen: {
      ASSERT_TRUE(play([&] { return loginScreen() != nullptr && loadingBox() == nullptr; }, 30))
          << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "login");
      return;
    }
    case Step::kSignInInMaintenance: {
      ASSERT_NO_FATAL_FAILURE(submitNumber());
      ASSERT_TRUE(play([&] { return messageShown().find(kMaintenanceAtSignIn) != std::string::npos; }))
          << messageShown() << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "maintenance_popup");
      EXPECT_NE(labelSaying("Quandrelo", popup()), nullptr) << messageShown();
      EXPECT_EQ(codePanel(), nullptr);
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      return;
    }
    case Step::kLobby: {
      ASSERT_TRUE(playOn([&] { return inLobby() && loadingBox() == nullptr; }, 30)) << driver_->printTree(scene());
      playFor(1.0);
      shot(index, "lobby");
      return;
    }
    case Step::kJoinTable:
      ASSERT_NO_FATAL_FAILURE(joinTable(index));
      return;
    case Step::kCutInMaintenance:
      ASSERT_NO_FATAL_FAILURE(cutInMaintenance(index));
      return;
    case Step::kExitMaintenance: {
      ASSERT_NE(popup(), nullptr);
      driver_->pressBack();
      playFor(0.3);
      EXPECT_NE(popup(), nullptr) << "the back key took the maintenance popup away";
      driver_->tap(engine::Vec2(20, 20));
      playFor(0.3);
      EXPECT_NE(popup(), nullptr) << "a tap beside it took the maintenance popup away";
      EXPECT_EQ(closes(), 0u);
      engine::Label* exit = shownLabel("Exit");
      ASSERT_NE(exit, nullptr) << messageShown();
      driver_->tap(e2e_client::centreOf(exit));
      ASSERT_TRUE(play([&] { return closes() == 1; })) << driver_->printTree(scene());
      shot(index, "exit_tapped");
      return;
    }
    case Step::kFirstPushSent: {
      ASSERT_TRUE(playOn([&] { return !pushInfos().empty(); })) << "the launch's push never reached the server";
      playFor(2.0);
      const std::vector<std::string> sent = pushInfos();
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_TRUE(carries(sent.front(), kFirstPush)) << sent.front();
      return;
    }
    case Step::kNoPushSent:
      playFor(1.0);
      EXPECT_TRUE(pushInfos().empty()) << pushInfos().front();
      return;
    case Step::kSecondPushAtLobby: {
      const std::size_t before = pushInfos().size();
      launchFromPush(kSecondPush);
      ASSERT_TRUE(playOn([&] { return pushInfos().size() > before; }));
      playFor(1.0);
      ASSERT_EQ(pushInfos().size(), before + 1);
      EXPECT_TRUE(carries(pushInfos().back(), kSecondPush)) << pushInfos().back();
      EXPECT_TRUE(inLobby());
      return;
    }
    case Step::kSecondPushWhileAway: {
      MainScene* before = lobby();
      ASSERT_NO_FATAL_FAILURE(awayAndBack([&] { launchFromPush(kSecondPush); }));
      ASSERT_TRUE(playOn([&] { return !pushInfos().empty(); }));
      ASSERT_TRUE(playOn([&] { return inLobby() && lobby() != before && loadingBox() == nullptr; }))
          << driver_->printTree(scene());
      playFor(1.0);
      shot(index, "lobby_after_push");
      ASSERT_EQ(pushInfos().size(), 1u);
      EXPECT_TRUE(carries(pushInfos().front(), kSecondPush)) << pushInfos().front();
      EXPECT_EQ(relay_.accepted(), 1) << "the session was made again rather than kept";
      return;
    }
    case Step::kNewSessionSendsKept: {
      const std::size_t before = pushInfos().size();
      const int accepted = relay_.accepted();
      ASSERT_GE(relay_.cutAll(), 1);
      ASSERT_TRUE(playOn([&] { return relay_.accepted() > accepted && inLobby(); }, 30)) << driver_->printTree(scene());
      ASSERT_TRUE(playOn([&] { return pushInfos().size() > before; }));
      playFor(1.0);
      ASSERT_EQ(pushInfos().size(), before + 1);
      EXPECT_TRUE(carries(pushInfos().back(), kSecondPush)) << pushInfos().back();
      shot(index, "lobby_again");
      return;
    }
    case Step::kNumberAndCode:
      ASSERT_NO_FATAL_FAILURE(run(Step::kNumber, index));
      ASSERT_NO_FATAL_FAILURE(run(Step::kCode, index));
      return;
    case Step::kNumber: {
      ASSERT_NO_FATAL_FAILURE(submitNumber());
      ASSERT_TRUE(play([&] { return codePanel() != nullptr && loadingBox() == nullptr; })) << driver_->printTree(scene());
      playFor(2.0);
      shot(index, "code_panel");
      EXPECT_GT(countdown(), 0);
      // Submitted while the login screen's intro still played: the intro's
      // CONTINUE does not come back over the panel.
      LoginScene* login = loginScreen();
      engine::Node* background = login ? login->getChildByTag(LoginScene::kBackgroundTag) : nullptr;
      engine::Node* proceed = background ? background->getChildByTag(LoginScene::kContinueButtonTag) : nullptr;
      EXPECT_FALSE(proceed && proceed->isVisible()) << "CONTINUE stands over the code panel";
      return;
    }
    case Step::kCodePanelAway: {
      const int left = countdown();
      ASSERT_GT(left, 0);
      OtpLayer* panel = codePanel();
      std::string away;
      ASSERT_NO_FATAL_FAILURE(awayAndBack([&] {
        away = engine::UserDefault::getInstance()->getStringForKey("time_from_background", "");
      }));
      // The local time of day the phone went away, in seconds.
      const std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      const int today = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
      ASSERT_FALSE(away.empty()) << "no time stored at the pause";
      EXPECT_LE(std::abs(std::atoi(away.c_str()) - today), 5) << away;
      ASSERT_TRUE(play([&] { return codePanel() != nullptr && loadingBox() == nullptr; })) << driver_->printTree(scene());
      playFor(2.0);
      shot(index, "code_panel_back");
      EXPECT_NE(codeBox(), nullptr);
      // The countdown goes on from where it was (nothing of note passed away).
      EXPECT_GT(countdown(), 0);
      EXPECT_LE(countdown(), left);
      EXPECT_GE(countdown(), left - 4);
      (void)panel;
      return;
    }
    case Step::kCode: {
      ASSERT_NO_FATAL_FAILURE(submitCode());
      ASSERT_TRUE(playOn([&] { return inLobby() && loadingBox() == nullptr; }, 30)) << driver_->printTree(scene());
      playFor(1.0);
      shot(index, "lobby");
      EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("", ""), kUser);
      return;
    }
    case Step::kInvitation: {
      const std::size_t rings = played(kRequestSound);
      const std::size_t buzzes = vibrations();
      ASSERT_NO_FATAL_FAILURE(friendAsks("test:iq:lifecycle:invite"));
      ASSERT_TRUE(playOn([&] { return requestsCount() == "1"; })) << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "invitation");
      EXPECT_EQ(played(kRequestSound), rings + (soundOn(GetParam().sounds.gameRequest) ? 1 : 0));
      EXPECT_EQ(vibrations(), buzzes + (soundOn(true) ? 1 : 0));
      return;
    }
    case Step::kChatLine: {
      const std::size_t chimes = played(kMessageSound);
      const std::size_t buzzes = vibrations();
      if (!peer_) {
        ASSERT_NO_FATAL_FAILURE(friendAsks("test:iq:lifecycle:nothing"));
      }
      ASSERT_NO_FATAL_FAILURE(friendSays("are you there?"));
      ASSERT_TRUE(playOn([&] {
        engine::Node* button = lobby() ? lobby()->getChildByTag(MainScene::kMessagesButtonTag) : nullptr;
        return button && button->isVisible();
      })) << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "chat_line");
      EXPECT_EQ(played(kMessageSound), chimes + (soundOn(GetParam().sounds.effects) ? 1 : 0));
      EXPECT_EQ(vibrations(), buzzes + (soundOn(true) ? 1 : 0));
      return;
    }
    case Step::kInvitationWhileAway: {
      const std::size_t rings = played(kRequestSound);
      const std::size_t notices = desktop_->calls(host::classes::kActivity, "generateGameRequestNotification").size();
      ASSERT_NO_FATAL_FAILURE(awayAndBack([&] {
        friendAsks("test:iq:lifecycle:invite");
        stayAway([&] { return desktop_->calls(host::classes::kActivity, "generateGameRequestNotification").size() > notices; },
                 10);
      }));
      EXPECT_EQ(desktop_->calls(host::classes::kActivity, "generateGameRequestNotification").size(), notices + 1);
      EXPECT_EQ(played(kRequestSound), rings + (soundOn(GetParam().sounds.gameRequest) ? 1 : 0));
      ASSERT_TRUE(playOn([&] { return inLobby() && requestsCount() == "1"; })) << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "back_with_invitation");
      return;
    }
    case Step::kResultsBoard: {
      ASSERT_NO_FATAL_FAILURE(friendAsks("test:iq:lifecycle:results"));
      ASSERT_TRUE(playOn([&] { return board() != nullptr; }, 20)) << driver_->printTree(scene());
      playFor(1.0);
      shot(index, "results_board");
      moneyAtBoard_ = mySeatMoney();
      EXPECT_FALSE(moneyAtBoard_.empty()) << driver_->printTree(table());
      return;
    }
    case Step::kBoardAway: {
      ASSERT_NE(board(), nullptr);
      ASSERT_NO_FATAL_FAILURE(awayAndBack());
      playFor(1.0);
      shot(index, "after_background");
      // The table re-synchronised between the rounds: the board goes with the
      // ended round, the session and the seat stay, and the next deal plays.
      EXPECT_NE(table(), nullptr) << driver_->printTree(scene());
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      EXPECT_TRUE(jabber() && jabber()->IsLoggedIn());
      EXPECT_EQ(relay_.accepted(), 1) << "the session was made again rather than kept";
      // My seat drawn again from the table's model shows what the results left it.
      EXPECT_EQ(mySeatMoney(), moneyAtBoard_);
      ASSERT_TRUE(playOn([&] { return table() && table()->getRummyCardCount() == 13 && board() == nullptr; }, 20))
          << driver_->printTree(scene());
      playFor(1.0);
      shot(index, "next_deal");
      return;
    }
    case Step::kTurnWhileAway: {
      // The service deals its picks and throws in order over the program: the
      // card thrown is the one just picked, as its answer says.
      const std::vector<int> before = e2e_client::handCodes(table());
      ASSERT_NO_FATAL_FAILURE(pickFromDeck());
      std::vector<int> after = e2e_client::handCodes(table());
      for (int code : before) after.erase(std::find(after.begin(), after.end(), code));
      ASSERT_EQ(after.size(), 1u);
      const std::size_t turns = played(kTurnSound);
      driver_->drag(grip(inHand(after.front())), e2e_client::centreOf(table()->getChildByTag(GamePlayLayer::kFaceupCardTag)), 8);
      ASSERT_TRUE(playOn([&] { return requests("rummy:iq:cardthrow") > 0 && !app_->getTableController()->isThrowState(); }));
      ASSERT_NO_FATAL_FAILURE(awayAndBack([&] {
        // Meera and Arjun play and the turn comes back to me while away.
        stayAway([&] { return app_->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_PICK; }, 10);
        stayAway([] { return false; }, 1);
        EXPECT_EQ(app_->getRummyGame()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
      }));
      ASSERT_TRUE(playOn([&] {
        return app_->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_PICK &&
               table()->getChildByTag(GamePlayLayer::kTemporaryTag) != nullptr;
      }, 20)) << driver_->printTree(scene());
      playFor(2.0);
      shot(index, "my_turn_after_background");
      EXPECT_EQ(table()->getRummyCardCount(), 13);
      // It sounds once: the table shown again at the return shows the
      // running turn and then replays it, and neither sounds it again.
      EXPECT_EQ(played(kTurnSound), turns + 1);
      EXPECT_EQ(loadingBox(), nullptr);
      // And the turn plays on: the pick.
      ASSERT_NO_FATAL_FAILURE(pickFromDeck());
      return;
    }
    case Step::kTurnThenAway: {
      auto myPickOffered = [&] {
        return app_->getRummyGame()->getGameState() == RummyGame::GAME_STATE_MY_PICK &&
               table()->getChildByTag(GamePlayLayer::kTemporaryTag) != nullptr;
      };
      ASSERT_TRUE(playOn(myPickOffered, 30)) << "no deck card offered";
      playFor(1.0);
      const std::size_t turns = played(kTurnSound);
      EXPECT_EQ(turns, 1u) << "my turn did not sound once";
      ASSERT_NO_FATAL_FAILURE(awayAndBack());
      ASSERT_TRUE(playOn(myPickOffered, 20)) << driver_->printTree(scene());
      playFor(2.0);
      shot(index, "my_turn_again");
      EXPECT_EQ(played(kTurnSound), turns) << "my turn sounded again at the return";
      ASSERT_NO_FATAL_FAILURE(pickFromDeck());
      return;
    }
    case Step::kDeclarationBox: {
      ASSERT_NO_FATAL_FAILURE(pickFromDeck());
      ASSERT_NE(inHand(44), nullptr);
      driver_->drag(grip(inHand(44)), e2e_client::centreOf(table()->getChildByTag(GamePlayLayer::kFaceupCardTag)), 8);
      // Meera and Arjun pick and throw; my turn again, and the kept card.
      ASSERT_NO_FATAL_FAILURE(pickFromDeck());
      RummyCard* four = inHand(30);
      engine::Node* declareDeck = table()->getChildByTag(GamePlayLayer::kDeclareDeckTag);
      ASSERT_NE(four, nullptr);
      ASSERT_NE(declareDeck, nullptr) << "no declare deck on my throw";
      driver_->drag(grip(four), e2e_client::centreOf(declareDeck), 8);
      engine::Node* ask = nullptr;
      ASSERT_TRUE(playOn([&] { return (ask = tagged(scene(), GamePlayLayer::kTableAlertTag)) != nullptr; }))
          << "the drop on the declare deck asked nothing";
      driver_->tap(tagged(ask, PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(playOn([&] {
        return declarationBox() && app_->getRummyGame()->getGameState() == RummyGame::GAME_STATE_DECLARING;
      })) << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "declaration_box");
      EXPECT_EQ(table()->getRummyCardCount(), 13);
      return;
    }
    case Step::kDeclarationBoxAway: {
      const std::size_t declaringSent = requests("rummy:iq:declaring");
      ASSERT_NO_FATAL_FAILURE(awayAndBack());
      playFor(1.0);
      shot(index, "after_background");
      EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
      EXPECT_EQ(relay_.accepted(), 1) << "the session was made again rather than kept";
      ASSERT_TRUE(playOn([&] { return declarationBox() != nullptr; }, 10))
          << "no box to declare with after the home key\n" << driver_->printTree(scene());
      EXPECT_EQ(app_->getRummyGame()->getGameState(), RummyGame::GAME_STATE_DECLARING);
      EXPECT_EQ(table()->getRummyCardCount(), 13);
      EXPECT_EQ(requests("rummy:iq:declaring"), declaringSent) << "the throw to declare went again";
      return;
    }
    case Step::kDeclare: {
      const std::size_t declared = requests("rummy:iq:declare");
      DeclarationDialogBox* box = declarationBox();
      ASSERT_NE(box, nullptr);
      engine::Node* menu = box->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
      ASSERT_TRUE(menu && !menu->getChildren().empty()) << driver_->printTree(box);
      driver_->tap(menu->getChildren().front());
      if (engine::Node* sure = tagged(scene(), DeclarationDialogBox::kConfirmationTag)) {
        driver_->tap(tagged(sure, PopUpDialog::kPositiveButtonTag));
      }
      ASSERT_TRUE(playOn([&] { return requests("rummy:iq:declare") > declared; })) << driver_->printTree(scene());
      ASSERT_TRUE(playOn([&] { return board() != nullptr; }, 20)) << driver_->printTree(scene());
      playFor(1.0);
      shot(index, "results_board");
      EXPECT_EQ(requests("rummy:iq:declare"), declared + 1);
      // The next round is dealt, as the server sends it.
      ASSERT_TRUE(playOn([&] { return board() == nullptr && table() && table()->getRummyCardCount() == 13; }, 20))
          << driver_->printTree(scene());
      playFor(1.0);
      return;
    }
    case Step::kSessionGoneWhileAway: {
      const int accepted = relay_.accepted();
      MainScene* before = lobby();
      ASSERT_NO_FATAL_FAILURE(awayAndBack([&] {
        // Long away: the server drops the idle session, which the background
        // tick hands over while the phone is still away.
        relay_.cutAll();
        stayAway([&] { return !jabber() || jabber()->IsLoggedOut(); }, 10);
        ASSERT_TRUE(jabber() && jabber()->IsLoggedOut()) << "the session outlived the cut";
      }));
      // Back: one new session, a lobby built again that works.
      ASSERT_TRUE(playOn([&] { return relay_.accepted() > accepted && inLobby() && loadingBox() == nullptr; }, 30))
          << driver_->printTree(scene());
      playFor(3.0);
      shot(index, "lobby_again");
      EXPECT_NE(lobby(), before);
      EXPECT_EQ(relay_.accepted(), accepted + 1) << "more than one new session";
      EXPECT_EQ(popup(), nullptr) << messageShown();
      return;
    }
    case Step::kPdmsInChat: {
      ASSERT_NO_FATAL_FAILURE(friendAsks("test:iq:lifecycle:nothing"));
      ASSERT_NO_FATAL_FAILURE(friendSays("hello there"));
      engine::Node* button = nullptr;
      ASSERT_TRUE(playOn([&] {
        button = lobby() ? lobby()->getChildByTag(MainScene::kMessagesButtonTag) : nullptr;
        return button && button->isVisible();
      })) << driver_->printTree(scene());
      playFor(0.5);
      ASSERT_TRUE(driver_->tap(button));
      MessagePopupLayer* inbox = nullptr;
      ASSERT_TRUE(playOn([&] {
        return (inbox = dynamic_cast<MessagePopupLayer*>(lobby()->getChildByTag(MainScene::kMessageListTag))) !=
               nullptr;
      }));
      playFor(0.5);
      engine::Node* reply = e2e_client::findNode(inbox, [](engine::Node* node) {
        return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == 0 && node->getParent() &&
               node->getParent()->getChildren().front() == node;
      });
      ASSERT_NE(reply, nullptr) << driver_->printTree(inbox);
      ASSERT_TRUE(driver_->tap(reply));
      ASSERT_TRUE(playOn([&] { return chatWindow() != nullptr; }));
      playFor(0.5);
      shot(index, "chat_window_pdms");
      // Mine from the file first, then the server's in its order, its repeat kept.
      const std::vector<std::string> expected{"Mine from before", "Good luck all", "Nice move", "Nice move",
                                              "Well played"};
      EXPECT_EQ(app_->getPdmsArray(), expected);
      EXPECT_EQ(pdmRows(), expected);
      return;
    }
    case Step::kServerSignUpFile: {
      ASSERT_TRUE(playOn([&] { return signUpFile() == serverSignUp(); }, 10)) << signUpFile();
      EXPECT_GE(documentsAsked(), 1u);
      return;
    }
    case Step::kDefaultSignUpFile: {
      const std::size_t asked = documentsAsked();
      ASSERT_TRUE(playOn([&] { return documentsAsked() >= 1 && signUpFile() == defaultSignUp(); }, 10))
          << signUpFile();
      // Nothing later changes it.
      playFor(4.0);
      EXPECT_EQ(signUpFile(), defaultSignUp());
      EXPECT_EQ(documentsAsked(), std::max<std::size_t>(asked, 1));
      return;
    }
    case Step::kRelaunchToLogin: {
      const std::string before = signUpFile();
      endAndMakeAgain();
      EXPECT_EQ(signUpFile(), before) << "the file went with the app";
      ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
      driver_->tick();
      ASSERT_NO_FATAL_FAILURE(run(Step::kLoginScreen, index));
      return;
    }
    case Step::kNetworkBlip: {
      const bool atLobby = lobby() != nullptr;
      OtpLayer* panel = codePanel();
      const int accepted = relay_.accepted();
      desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(false));
      if (atLobby) {
        relay_.setRefusing(true);
        relay_.cutAll();
      }
      host::native::networkChangedReceiver::reachabilityCallback(false);
      playFor(3.0);
      shot(index, "network_gone");
      desktop_->setAnswer(host::classes::kDeviceHelper, "isNetworkAvailable", host::Value(true));
      relay_.setRefusing(false);
      host::native::networkChangedReceiver::reachabilityCallback(true);
      if (atLobby) {
        ASSERT_TRUE(playOn([&] { return relay_.accepted() > accepted && inLobby() && loadingBox() == nullptr; }, 40))
            << driver_->printTree(scene());
        EXPECT_EQ(popup(), nullptr) << messageShown();
      } else {
        playFor(3.0);
        EXPECT_NE(codePanel(), nullptr) << "the code panel went with the network\n" << driver_->printTree(scene());
        EXPECT_EQ(codePanel(), panel) << "the code panel was built again";
        EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
        EXPECT_EQ(relay_.accepted(), accepted) << "a login went out without an account";
      }
      playFor(1.0);
      shot(index, "network_back");
      return;
    }
    case Step::kAwayAtLogin: {
      ASSERT_TRUE(play([&] { return loginScreen() != nullptr; }, 30)) << driver_->printTree(scene());
      const std::size_t asked = documentsAsked();
      ASSERT_NO_FATAL_FAILURE(awayAndBack([&] {
        // Away until the late document has come and gone.
        stayAway([] { return false; }, 5);
      }));
      EXPECT_GE(documentsAsked(), asked);
      ASSERT_TRUE(play([&] { return loginScreen() != nullptr && loadingBox() == nullptr; })) << driver_->printTree(scene());
      playFor(0.5);
      shot(index, "login_back");
      return;
    }
  }
}

TEST_P(LifecycleRoadsE2ETest, Road) {
  const Road& road = GetParam();
  if (road.storedLogin) storeReturningLogin(kUser, kToken);
  storeSounds(road.sounds);
  if (std::string(road.name) == "server_pdms") {
    // The player's own line, kept in its file by an earlier run.
    std::ofstream(folder_ + "PDM_PLIST_NAME")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n<key>PDM_PLIST_KEY</key>\n<array>\n<string>Mine from before</string>\n"
           "</array>\n</dict>\n</plist>\n";
  }
  if (road.pushBeforeStart) launchFromPush(*road.pushBeforeStart);
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  int index = 0;
  for (Step step : road.steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(step, index));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, LifecycleRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new LifecycleRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
