// The lobby's panels through the screens on the test driver's clock: the app
// launched as on a phone with a stored login, the lobby it opens with the
// configuration's welcome page, and from there a player's steps through the
// VIP call popup (the desk's message, its refusal, an empty answer), the
// invite popup, the points-table chooser's Advanced view, whose slider
// chooses the level that is joined, and the pool picker of the server's pool
// button (its player counts, a level I cannot afford, the server's question
// answered both ways). Each road is a row of steps on the scenario it names;
// rows share the steps. Every popup must say what the server sent and let the player
// out to a lobby that works.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "ScenarioFile.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "WebServerEnvironment.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/LoadingDialog.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/InviteFeatureLayer.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/RadioButton.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/lobby/VipLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/tutorial/AskForInteractiveTutorialLayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/ScrollView.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/session/CMainApp.h"

namespace {

const char kUser[] = "player";
const char kToken[] = "vtok-session";
const char kArea[] = "panelroads";
const char kWelcomeText[] = "Fresh tables open tonight";
const char kCallBackText[] = "Our desk calls you back within the hour.";
constexpr int kExitQuestionTag = 3211;

// The program's servers: the login web server, and the set-up playing the
// scenario a road names (started again when the next road names another),
// its web addresses filled in with the web server's.
class PanelRoadsEnvironment : public e2e_client::WebServerEnvironment {
 public:
  PanelRoadsEnvironment()
      : WebServerEnvironment("panel-roads-e2e", RUMMY_PANEL_ROADS_WEB_SCENARIO, {}, RUMMY_PANEL_ROADS_SCENARIO) {}
  void SetUp() override { web = std::make_unique<velmo_test::HttpPeer>(RUMMY_PANEL_ROADS_WEB_SCENARIO); }
  // The set-up playing `scenario` (a file of this folder); false when it did not start.
  bool use(const std::string& scenario) {
    if (!web->ok()) return false;
    if (scenario == playing_ && server.started()) return true;
    server.Stop();
    playing_ = scenario;
    const std::string filled =
        e2e_client::writeScenario(rummy_test::ReadFile(std::string(RUMMY_PANEL_ROADS_FOLDER) + "/" + scenario),
                                  "{{HTTP_URL}}", web->httpsUrl(), "panel-roads-scenario", scenario);
    return server.Start("panel-roads-e2e", {std::string(kUser) + ":" + kToken}, filled);
  }

 private:
  std::string playing_;
};

PanelRoadsEnvironment* g_environment = nullptr;

enum class Step {
  kLobby,           // the stored login opens the lobby; the configuration's welcome page, closed by the back key
  kVipOpen,         // the VIP button opens "CALL SUPPORT" with the configuration's call-back text
  kVipCancel,       // its Cancel closes it
  kVipBack,         // the back key closes it, and asks nothing more
  kVipAnswered,     // Request Callback: the desk's message, one Close button; Close
  kVipRefused,      // Request Callback: the desk's refusal in its own words; Close
  kVipEmpty,        // Request Callback: an empty answer says "Your request has been processed."; Close
  kInviteOpen,      // the invite button opens the share popup with WhatsApp and Others
  kInviteInside,    // a touch on the panel keeps it
  kInviteShade,     // a touch on the shade closes it
  kInviteBack,      // the back key closes it, and asks nothing more
  kStakes,          // the play-now button opens the points-table chooser (Classic view)
  kAdvanced,        // the view toggle: the Advanced view on the first level, the player counts not offered
  kSliderPlus,      // the plus button moves the slider to the second level: its money and play button
  kSliderMinus,     // the minus button back to the first
  kClassic,         // the toggle again: the Classic view's tiles
  kAdvancedJoin,    // the second level's play button, the server's question, Confirm: that level's table
  kExitQuestionNo,  // the back key asks to exit; "No" closes it: the lobby works
  kPoolPicker,      // the server's pool button opens the pool picker: 2 or 6 players, the level I can afford
  kPoolSix,         // the 6 players option: the win amount for six
  kPoolBack,        // the back key closes the picker, and asks nothing more
  kPoolTooDear,     // the slider to the dearer level, JOIN NOW: the want of chips told, nothing asked, picker closed
  kPoolCancel,      // JOIN NOW, the server's question, Cancel: the picker stays, no seat asked
  kPoolJoin,        // JOIN NOW, Confirm: the pool seat asked for six players, the pool table dealt
  kPoolAsk,         // JOIN NOW: the server's question over the picker, left open
  kUpright,         // the phone turned upright: the lobby built again
  kPoolAskedAgain,  // the rebuilt lobby shows the picker and the server's question again; Confirm seats me
  kPrivate,         // the server's private button opens the private table dialog over the points levels
  kPrivateInside,   // a touch on its panel keeps it
  kPrivateOutside,  // a touch on the dimmed screen closes it
  kPrivateBack,     // the back key closes it, and asks nothing more
  kPrivateTooDear,  // the slider to the dearest level, Create Table: the want of chips told, nothing asked
};

struct Road {
  const char* name;
  const char* scenario;
  std::vector<Step> steps;
};

const Road kRoads[] = {
    {"vip_call", "panelroads.json",
     {Step::kLobby, Step::kVipOpen, Step::kVipCancel, Step::kVipOpen, Step::kVipBack, Step::kVipOpen,
      Step::kVipAnswered, Step::kVipOpen, Step::kVipRefused, Step::kVipOpen, Step::kVipEmpty, Step::kExitQuestionNo}},
    {"vip_call_upright", "panelroads.json",
     {Step::kLobby, Step::kUpright, Step::kVipOpen, Step::kVipBack, Step::kVipOpen, Step::kVipCancel}},
    {"invite_popup", "panelroads.json",
     {Step::kLobby, Step::kInviteOpen, Step::kInviteInside, Step::kInviteShade, Step::kInviteOpen, Step::kInviteBack,
      Step::kExitQuestionNo}},
    {"advanced_view", "panelroads.json",
     {Step::kLobby, Step::kStakes, Step::kAdvanced, Step::kSliderPlus, Step::kSliderMinus, Step::kClassic,
      Step::kAdvanced, Step::kSliderPlus, Step::kAdvancedJoin}},
    {"pool_seats", "panelpool.json",
     {Step::kLobby, Step::kPoolPicker, Step::kPoolSix, Step::kPoolCancel, Step::kPoolJoin}},
    {"pool_question_turned", "panelpool.json",
     {Step::kLobby, Step::kPoolPicker, Step::kPoolAsk, Step::kUpright, Step::kPoolAskedAgain}},
    {"private_dialog", "panelpool.json",
     {Step::kLobby, Step::kPrivate, Step::kPrivateInside, Step::kPrivateOutside, Step::kPrivate, Step::kPrivateBack,
      Step::kPrivate, Step::kPrivateTooDear, Step::kExitQuestionNo}},
    {"pool_too_dear", "panelpool.json",
     {Step::kLobby, Step::kPoolPicker, Step::kPoolBack, Step::kPoolPicker, Step::kPoolTooDear,
      Step::kExitQuestionNo}},
};

class PanelRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!g_environment->use(GetParam().scenario)) GTEST_SKIP() << g_environment->server.why();
    launchReady(g_environment->server.env(), *g_environment->web, std::string("panel-device-") + GetParam().name);
  }

  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  engine::Node* exitQuestion() const { return tagged(scene(), kExitQuestionTag); }
  engine::Node* welcomePager() const { return tagged(scene(), PopUpDialog::kWelcomeBackgroundTag); }
  VipLayer* vip() const {
    return lobby() ? dynamic_cast<VipLayer*>(lobby()->getChildByTag(MainScene::kVipPopupTag)) : nullptr;
  }
  InviteFeatureLayer* invite() const { return e2e_client::findFirst<InviteFeatureLayer>(scene()); }
  engine::Node* stakes() const { return tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag); }
  static bool shown(engine::Node* node) {
    for (engine::Node* at = node; at; at = at->getParent()) {
      if (!at->isVisible()) return false;
    }
    return node != nullptr;
  }
  // The whole node inside the screen, sideways or upright.
  static bool wholeOnScreen(engine::Node* node) {
    if (!node) return false;
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(node->getContentSize().width,
                                                                     node->getContentSize().height));
    return low.x >= 0 && low.y >= 0 && high.x <= screen.width && high.y <= screen.height && high.x > low.x &&
           high.y > low.y;
  }
  // The latest request in `ns` the service received (its XML), or "".
  static std::string latestRequest(const std::string& ns) {
    return e2e_client::serviceLastReceived(g_environment->server.env().service_log, ns).xml;
  }
  std::size_t asked(const std::string& ns) const {
    return e2e_client::serviceRequestCount(g_environment->server.env().service_log, ns);
  }
  engine::Node* vipPart(int tag) const {
    engine::Node* background = vip() ? vip()->getChildByTag(VipLayer::kBackgroundTag) : nullptr;
    return background ? background->getChildByTag(tag) : nullptr;
  }
  engine::Node* advancedPanel() const {
    engine::Node* container = stakes() ? tagged(stakes(), TableSelectionLayer::kAdvancedTag) : nullptr;
    return container ? container->getChildByTag(TableSelectionLayer::kPanelTag) : nullptr;
  }
  std::string advancedMoney() const {
    engine::Node* panel = advancedPanel();
    auto* money = panel ? dynamic_cast<engine::Label*>(panel->getChildByTag(TableSelectionLayer::kMoneyLabelTag))
                        : nullptr;
    return money ? money->getString() : std::string();
  }
  engine::Node* advancedPlay() const {
    engine::Node* container = stakes() ? tagged(stakes(), TableSelectionLayer::kAdvancedTag) : nullptr;
    return container ? container->getChildByTag(TableSelectionLayer::kPlayButtonTag) : nullptr;
  }
  CreatePoolTable* pool() const {
    return lobby() ? dynamic_cast<CreatePoolTable*>(lobby()->getChildByTag(CreatePoolTable::kTag)) : nullptr;
  }
  engine::Node* poolQuestion() const { return lobby() ? lobby()->getChildByTag(CreatePoolTable::kConfirmationTag) : nullptr; }
  CreatePrivateTable* privateDialog() const {
    return lobby() ? dynamic_cast<CreatePrivateTable*>(lobby()->getChildByTag(MainScene::kPrivateDialogTag)) : nullptr;
  }
  // The lobby's game buttons once the server's three, drawn from their packages, are there.
  engine::ui::ScrollView* serverButtons() {
    engine::ui::ScrollView* buttons = nullptr;
    const bool there = play([&] {
      buttons = lobby() ? dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag))
                        : nullptr;
      return buttons && buttons->getChildren().size() == 3 && app_->getPoolLevelMap() != nullptr;
    }, 30);
    return there ? buttons : nullptr;
  }

  // A lobby that works: the session open, no box, question or popup left,
  // its game buttons there.
  void expectAWorkingLobby() {
    EXPECT_TRUE(inLobby()) << driver_->printTree(scene());
    EXPECT_EQ(loadingBox(), nullptr) << driver_->printTree(scene());
    EXPECT_EQ(exitQuestion(), nullptr) << driver_->printTree(scene());
    EXPECT_EQ(vip(), nullptr);
    EXPECT_EQ(invite(), nullptr);
    ASSERT_NE(lobby(), nullptr);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->getChildren().empty());
  }

  void run(Step step, int index);
  void runChooser(Step step, int index);
  void runPool(Step step, int index);
  void runPrivate(Step step, int index);
  void requestTheCall(int index, const std::string& expected, const char* what);

  // The join questions the service had received when the pool picker's was asked.
  std::size_t questionsAsked_ = 0;
};

void PanelRoadsE2ETest::requestTheCall(int index, const std::string& expected, const char* what) {
  ASSERT_NE(vip(), nullptr);
  const std::size_t before = asked("game:iq:vipcall");
  engine::Node* request = vipPart(VipLayer::kYesTag);
  ASSERT_TRUE(shown(request)) << driver_->printTree(vip());
  ASSERT_TRUE(driver_->tap(request));
  ASSERT_TRUE(play([&] { return vip() && labelSaying(expected, vip()) != nullptr && loadingBox() == nullptr; }, 30))
      << "asked " << asked("game:iq:vipcall") - before << "\n" << driver_->printTree(scene());
  e2e_client::playFor(*driver_, 0.3);
  e2e_client::screenshot(kArea, shot(index, what));
  EXPECT_EQ(asked("game:iq:vipcall"), before + 1);
  // The answer takes the place of the asking state: one Close, no Request
  // Callback or Cancel left to press.
  EXPECT_FALSE(shown(vipPart(VipLayer::kYesTag)));
  EXPECT_FALSE(shown(vipPart(VipLayer::kNoTag)));
  EXPECT_EQ(labelSaying(kCallBackText, vip()), nullptr);
  engine::Node* close = vipPart(VipLayer::kCloseTag);
  ASSERT_TRUE(shown(close)) << driver_->printTree(vip());
  EXPECT_NE(labelSaying("Close", close), nullptr) << driver_->printTree(close);
  ASSERT_TRUE(driver_->tap(close));
  ASSERT_TRUE(play([&] { return vip() == nullptr; })) << driver_->printTree(scene());
  ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
}

void PanelRoadsE2ETest::run(Step step, int index) {
  switch (step) {
    case Step::kLobby: {
      ASSERT_TRUE(play([&] { return inLobby(); }, 30)) << driver_->printTree(scene());
      // The configuration's welcome page opens over the new lobby at once.
      engine::Node* pager = nullptr;
      ASSERT_TRUE(play([&] { return (pager = welcomePager()) != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "welcome_page"));
      EXPECT_NE(labelSaying(kWelcomeText, welcomePager()), nullptr) << driver_->printTree(welcomePager());
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return welcomePager() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      EXPECT_EQ(exitQuestion(), nullptr) << "the back key that closed the page also asked to exit";
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kVipOpen: {
      ASSERT_NE(lobby(), nullptr);
      engine::Node* button = lobby()->getChildByTag(MainScene::kVipButtonTag);
      ASSERT_TRUE(shown(button)) << "the configuration's VIP button is not on the lobby\n" << driver_->printTree(lobby());
      EXPECT_TRUE(wholeOnScreen(button)) << "the VIP button lies off the screen at " << button->getPositionX() << ", "
                                         << button->getPositionY();
      ASSERT_TRUE(driver_->tap(button));
      ASSERT_TRUE(play([&] { return vip() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "vip_call"));
      for (const char* text : {"CALL SUPPORT", kCallBackText, "Request Callback"}) {
        EXPECT_NE(labelSaying(text, vip()), nullptr) << text << "\n" << driver_->printTree(vip());
      }
      // Upright the cross on the panel's corner takes Cancel's place.
      EXPECT_EQ(labelSaying("Cancel", vip()) != nullptr, !app_->isPortraitMode()) << driver_->printTree(vip());
      EXPECT_TRUE(wholeOnScreen(vipPart(VipLayer::kYesTag)));
      return;
    }
    case Step::kVipCancel: {
      engine::Node* cancel = vipPart(VipLayer::kNoTag);
      ASSERT_TRUE(shown(cancel)) << driver_->printTree(vip());
      const std::size_t before = asked("game:iq:vipcall");
      ASSERT_TRUE(driver_->tap(cancel));
      ASSERT_TRUE(play([&] { return vip() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(asked("game:iq:vipcall"), before) << "Cancel asked for a call";
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kVipBack:
    case Step::kInviteBack: {
      ASSERT_TRUE(step == Step::kVipBack ? vip() != nullptr : invite() != nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return vip() == nullptr && invite() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(exitQuestion(), nullptr) << "the back key that closed the popup also asked to exit";
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kVipAnswered:
      ASSERT_NO_FATAL_FAILURE(requestTheCall(index, "We will call you within the hour.", "vip_answered"));
      return;
    case Step::kVipRefused:
      ASSERT_NO_FATAL_FAILURE(requestTheCall(index, "The desk is closed now.", "vip_refused"));
      return;
    case Step::kVipEmpty:
      ASSERT_NO_FATAL_FAILURE(requestTheCall(index, "Your request has been processed.", "vip_empty_answer"));
      return;
    case Step::kInviteOpen: {
      ASSERT_NE(lobby(), nullptr);
      engine::Node* button = lobby()->getChildByTag(MainScene::kInviteButtonTag);
      ASSERT_TRUE(shown(button)) << "the configuration's invite button is not on the lobby\n"
                                 << driver_->printTree(lobby());
      ASSERT_TRUE(driver_->tap(button));
      ASSERT_TRUE(play([&] { return invite() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "invite"));
      for (const char* text : {"WhatsApp", "Others"}) {
        EXPECT_NE(labelSaying(text, invite()), nullptr) << text << "\n" << driver_->printTree(invite());
      }
      return;
    }
    case Step::kInviteInside: {
      engine::Node* panel = invite() ? tagged(invite(), InviteFeatureLayer::kPanelTag) : nullptr;
      ASSERT_NE(panel, nullptr) << driver_->printTree(invite());
      // The panel's top, above its two buttons.
      const engine::Vec2 centre = e2e_client::centreOf(panel);
      const float top = panel->getBoundingBox().size.height * 0.4f;
      driver_->tap(engine::Vec2(centre.x, centre.y + top));
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_NE(invite(), nullptr) << "a touch on the panel closed it";
      return;
    }
    case Step::kInviteShade: {
      ASSERT_NE(invite(), nullptr);
      driver_->tap(engine::Vec2(8, 8));
      ASSERT_TRUE(play([&] { return invite() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kExitQuestionNo: {
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return exitQuestion() != nullptr; })) << driver_->printTree(scene());
      engine::Node* no = driver_->findByTagPath("10100/10101/2100/2102", exitQuestion());
      ASSERT_NE(no, nullptr) << driver_->printTree(exitQuestion());
      ASSERT_TRUE(driver_->tap(no));
      ASSERT_TRUE(play([&] { return exitQuestion() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    default:
      ASSERT_NO_FATAL_FAILURE(runChooser(step, index));
      return;
  }
}

void PanelRoadsE2ETest::runChooser(Step step, int index) {
  switch (step) {
    case Step::kStakes: {
      ASSERT_NE(lobby(), nullptr);
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      driver_->tap(scroll->getChildren().front());
      ASSERT_TRUE(play([&] { return stakes() != nullptr && tagged(stakes(), TableSelectionLayer::kListTag); }))
          << "the play-now button opened no stake chooser";
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "stakes"));
      return;
    }
    case Step::kAdvanced:
    case Step::kClassic: {
      engine::Node* toggle = stakes() ? tagged(stakes(), TableSelectionLayer::kToggleItemTag) : nullptr;
      ASSERT_TRUE(shown(toggle)) << driver_->printTree(stakes());
      ASSERT_TRUE(driver_->tap(toggle));
      const bool advanced = step == Step::kAdvanced;
      ASSERT_TRUE(play([&] {
        return stakes() && labelSaying(advanced ? "Advanced" : "Classic", stakes()) != nullptr &&
               (tagged(stakes(), TableSelectionLayer::kAdvancedTag) != nullptr) == advanced &&
               (tagged(stakes(), TableSelectionLayer::kListTag) != nullptr) == !advanced;
      })) << driver_->printTree(stakes());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, advanced ? "advanced" : "classic"));
      if (advanced) {
        // Every build starts on the first level.
        EXPECT_EQ(advancedMoney(), "\u20b90.25");
        ASSERT_NE(advancedPlay(), nullptr);
        EXPECT_EQ(advancedPlay()->getName(), "0");
      } else {
        for (int row = 0; row < 3; ++row) {
          EXPECT_NE(driver_->findByName(std::to_string(row), stakes()), nullptr) << row;
        }
      }
      // The player counts are not offered in either view.
      for (int tag : {TableSelectionLayer::kPlayersOnMenuTag, TableSelectionLayer::kPlayersOffMenuTag}) {
        EXPECT_FALSE(shown(tagged(stakes(), tag))) << tag;
      }
      return;
    }
    case Step::kSliderPlus:
    case Step::kSliderMinus: {
      const bool plus = step == Step::kSliderPlus;
      engine::Node* button =
          stakes() ? tagged(stakes(), plus ? TableSelectionLayer::kSliderPlusTag : TableSelectionLayer::kSliderMinusTag)
                   : nullptr;
      ASSERT_TRUE(shown(button)) << driver_->printTree(stakes());
      ASSERT_TRUE(driver_->tap(button));
      const std::string level = plus ? "1" : "0";
      ASSERT_TRUE(play([&] { return advancedPlay() && advancedPlay()->getName() == level; }))
          << "the slider's button does not move the level\n" << driver_->printTree(advancedPanel());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, plus ? "second_level" : "first_level"));
      EXPECT_EQ(advancedMoney(), plus ? "\u20b91" : "\u20b90.25");
      return;
    }
    case Step::kAdvancedJoin: {
      ASSERT_NE(advancedPlay(), nullptr);
      ASSERT_EQ(advancedPlay()->getName(), "1");
      ASSERT_TRUE(driver_->tap(advancedPlay()));
      engine::Node* question = nullptr;
      ASSERT_TRUE(play([&] {
        return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
      })) << "no confirmation\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "join_question"));
      std::string body = latestRequest("rummy:iq:tablejoinconfirm");
      EXPECT_NE(body.find(">2<"), std::string::npos) << "the join was not asked for the slider's level\n" << body;
      driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "table"));
      body = latestRequest("rummy:iq:jointable");
      EXPECT_NE(body.find(">2<"), std::string::npos) << "the table joined is not the slider's level\n" << body;
      return;
    }
    default:
      ASSERT_NO_FATAL_FAILURE(runPool(step, index));
      return;
  }
}

void PanelRoadsE2ETest::runPool(Step step, int index) {
  const std::string& log = g_environment->server.env().service_log;
  switch (step) {
    case Step::kPoolPicker: {
      // The server's buttons, drawn from their packages, take the built-in one's place.
      engine::ui::ScrollView* buttons = serverButtons();
      ASSERT_NE(buttons, nullptr) << driver_->printTree(lobby());
      e2e_client::playFor(*driver_, 0.5);
      ASSERT_TRUE(driver_->tap(buttons->getChildren()[1]));
      ASSERT_TRUE(play([&] { return pool() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "pool_picker"));
      for (const char* text : {"SET POOL RUMMY", "PLAYERS", "2", "6", "BUY IN ", "Win Amount", "JOIN NOW"}) {
        EXPECT_NE(labelSaying(text, pool()), nullptr) << text << "\n" << driver_->printTree(pool());
      }
      EXPECT_EQ(labelSaying("Any", pool()), nullptr) << "a count the server did not offer";
      EXPECT_EQ(pool()->getPlayerCount(), 2);
      EXPECT_EQ(pool()->getBuyInValueLabel()->getString(), "\u20b910");
      EXPECT_EQ(pool()->getWinValueLabel()->getString(), "\u20b918");
      return;
    }
    case Step::kPoolSix: {
      ASSERT_NE(pool(), nullptr);
      engine::Node* six = e2e_client::findNode(pool(), [](engine::Node* node) {
        return dynamic_cast<RadioButton*>(node) != nullptr && node->getTag() == 1;
      });
      ASSERT_NE(six, nullptr) << driver_->printTree(pool());
      ASSERT_TRUE(driver_->tap(six));
      ASSERT_TRUE(play([&] { return pool()->getPlayerCount() == 6; })) << driver_->printTree(pool());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "pool_six"));
      EXPECT_EQ(pool()->getWinValueLabel()->getString(), "\u20b954");
      EXPECT_TRUE(shown(pool()->getWinTitleLabel()));
      return;
    }
    case Step::kPoolBack: {
      ASSERT_NE(pool(), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return pool() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(exitQuestion(), nullptr) << "the back key that closed the picker also asked to exit";
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kPoolTooDear: {
      ASSERT_NE(pool(), nullptr);
      engine::Node* slider = pool()->getChildByTag(CreatePoolTable::kSliderTag);
      ASSERT_NE(slider, nullptr) << driver_->printTree(pool());
      // The ball from its place to the bar's right end.
      const engine::Vec2 from = slider->convertToWorldSpace(
          engine::Vec2(0.49f * slider->getContentSize().width, slider->getContentSize().height / 2));
      const engine::Vec2 to = slider->convertToWorldSpace(
          engine::Vec2(0.95f * slider->getContentSize().width, slider->getContentSize().height / 2));
      driver_->drag(from, to, 8);
      ASSERT_TRUE(play([&] { return pool()->getSelectedLevelIndex() == 1; })) << pool()->getSelectedLevelIndex();
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "pool_dearer_level"));
      EXPECT_EQ(pool()->getBuyInValueLabel()->getString(), "\u20b91,000");
      const std::size_t asked = e2e_client::serviceRequestCount(log, "rummy:iq:tablejoinconfirm");
      ASSERT_TRUE(driver_->tap(pool()->getChildByTag(CreatePoolTable::kJoinTag)));
      // The application's not-enough-money notice reads its own words, not the picker's.
      const char* want = "You don't have enough Money to play this table!";
      engine::Node* notice = nullptr;
      ASSERT_TRUE(play([&] { return (notice = tagged(scene(), kExitQuestionTag)) != nullptr; }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "pool_want_of_chips"));
      auto* said = dynamic_cast<engine::Label*>(tagged(notice, PopUpDialog::kMessageLabelTag));
      ASSERT_NE(said, nullptr) << driver_->printTree(notice);
      EXPECT_EQ(said->getString(), want);
      EXPECT_EQ(pool(), nullptr) << "the picker stayed behind the notice";
      EXPECT_EQ(e2e_client::serviceRequestCount(log, "rummy:iq:tablejoinconfirm"), asked) << "a join was asked for";
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return labelSaying(want) == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(exitQuestion(), nullptr) << "the back key that closed the notice also asked to exit";
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kPoolAsk: {
      ASSERT_NE(pool(), nullptr);
      ASSERT_TRUE(driver_->tap(pool()->getChildByTag(CreatePoolTable::kJoinTag)));
      ASSERT_TRUE(play([&] { return poolQuestion() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "pool_question"));
      questionsAsked_ = e2e_client::serviceRequestCount(log, "rummy:iq:tablejoinconfirm");
      return;
    }
    case Step::kUpright: {
      MainScene* before = lobby();
      app_->applicationScreenSizeChanged(640, 960);
      ASSERT_TRUE(play([&] {
        return lobby() != nullptr && lobby() != before && lobby()->getChildByTag(MainScene::kGameScrollViewTag);
      })) << driver_->printTree(scene());
      EXPECT_TRUE(app_->isPortraitMode());
      return;
    }
    case Step::kPoolAskedAgain: {
      ASSERT_TRUE(play([&] { return pool() != nullptr && poolQuestion() != nullptr; }))
          << "the rebuilt lobby lost the picker or its question\n" << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "pool_question_upright"));
      EXPECT_NE(labelSaying("Join the 101 pool for 10.00?", poolQuestion()), nullptr) << driver_->printTree(poolQuestion());
      EXPECT_EQ(e2e_client::serviceRequestCount(log, "rummy:iq:tablejoinconfirm"), questionsAsked_)
          << "the question was asked again";
      engine::Node* confirm = driver_->findByTagPath(
          "10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), poolQuestion());
      ASSERT_NE(confirm, nullptr) << driver_->printTree(poolQuestion());
      ASSERT_TRUE(driver_->tap(confirm));
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "pool_table_upright"));
      const std::string sent = latestRequest("rummy:iq:joinpool");
      for (const char* part : {"<level>3</level>", "<pool_type>pool101</pool_type>"}) {
        EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
      }
      return;
    }
    case Step::kPoolCancel:
    case Step::kPoolJoin: {
      ASSERT_NE(pool(), nullptr);
      const std::size_t asked = e2e_client::serviceRequestCount(log, "rummy:iq:tablejoinconfirm");
      const std::size_t seats = e2e_client::serviceRequestCount(log, "rummy:iq:joinpool");
      ASSERT_TRUE(driver_->tap(pool()->getChildByTag(CreatePoolTable::kJoinTag)));
      ASSERT_TRUE(play([&] { return poolQuestion() != nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "pool_question"));
      EXPECT_EQ(e2e_client::serviceRequestCount(log, "rummy:iq:tablejoinconfirm"), asked + 1);
      EXPECT_NE(labelSaying("Join the 101 pool for 10.00?", poolQuestion()), nullptr) << driver_->printTree(poolQuestion());
      const int button = step == Step::kPoolCancel ? PopUpDialog::kNegativeButtonTag : PopUpDialog::kPositiveButtonTag;
      engine::Node* answer = driver_->findByTagPath("10100/10101/2100/" + std::to_string(button), poolQuestion());
      ASSERT_NE(answer, nullptr) << driver_->printTree(poolQuestion());
      ASSERT_TRUE(driver_->tap(answer));
      if (step == Step::kPoolCancel) {
        ASSERT_TRUE(play([&] { return poolQuestion() == nullptr; })) << driver_->printTree(scene());
        e2e_client::playFor(*driver_, 0.5);
        EXPECT_NE(pool(), nullptr) << "Cancel closed the picker";
        EXPECT_EQ(e2e_client::serviceRequestCount(log, "rummy:iq:joinpool"), seats) << "Cancel asked for a seat";
        return;
      }
      ASSERT_TRUE(play([&] { return table() != nullptr && table()->getRummyCardCount() == 13; }, 30))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 1.0);
      e2e_client::screenshot(kArea, shot(index, "pool_table"));
      const std::string sent = latestRequest("rummy:iq:joinpool");
      for (const char* part : {"<level>3</level>", "<pool_type>pool101</pool_type>", "<no_of_player>6</no_of_player>"}) {
        EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
      }
      return;
    }
    default:
      ASSERT_NO_FATAL_FAILURE(runPrivate(step, index));
      return;
  }
}

void PanelRoadsE2ETest::runPrivate(Step step, int index) {
  const std::string& log = g_environment->server.env().service_log;
  switch (step) {
    case Step::kPrivate: {
      engine::ui::ScrollView* buttons = serverButtons();
      ASSERT_NE(buttons, nullptr) << driver_->printTree(lobby());
      e2e_client::playFor(*driver_, 0.3);
      ASSERT_TRUE(driver_->tap(buttons->getChildren()[2]));
      // The first time, the tutorial is offered before the dialog; the player declines it.
      AskForInteractiveTutorialLayer* offer = nullptr;
      ASSERT_TRUE(play([&] {
        offer = dynamic_cast<AskForInteractiveTutorialLayer*>(tagged(scene(), AskForInteractiveTutorialLayer::kTag));
        return privateDialog() != nullptr || offer != nullptr;
      })) << driver_->printTree(scene());
      if (!privateDialog()) {
        engine::Node* close = driver_->findByName("close", offer);
        ASSERT_NE(close, nullptr) << driver_->printTree(offer);
        ASSERT_TRUE(driver_->tap(close));
        ASSERT_TRUE(play([&] { return tagged(scene(), AskForInteractiveTutorialLayer::kTag) == nullptr; }));
        ASSERT_TRUE(driver_->tap(buttons->getChildren()[2]));
        ASSERT_TRUE(play([&] { return privateDialog() != nullptr; })) << driver_->printTree(scene());
      }
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "private_dialog"));
      // The slider runs over the server's private levels, the point's price written as the level's number.
      for (const char* text : {"You have \u20b9500 chips", "Chips per point", "25", "1000", "1 Point : \u20b925 Chips",
                               "Create Table"}) {
        EXPECT_NE(labelSaying(text, privateDialog()), nullptr) << text << "\n" << driver_->printTree(privateDialog());
      }
      return;
    }
    case Step::kPrivateInside: {
      engine::Node* panel = privateDialog() ? privateDialog()->getChildByTag(CreatePrivateTable::kPanelTag) : nullptr;
      ASSERT_NE(panel, nullptr);
      const engine::Vec2 centre = e2e_client::centreOf(panel);
      driver_->tap(engine::Vec2(centre.x + 0.4f * panel->getBoundingBox().size.width, centre.y));
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_NE(privateDialog(), nullptr) << "a touch on the panel closed the dialog";
      return;
    }
    case Step::kPrivateOutside:
    case Step::kPrivateBack: {
      ASSERT_NE(privateDialog(), nullptr);
      if (step == Step::kPrivateBack) {
        driver_->pressBack();
      } else {
        driver_->tap(engine::Vec2(8, 8));
      }
      ASSERT_TRUE(play([&] { return privateDialog() == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      EXPECT_EQ(exitQuestion(), nullptr) << "closing the dialog also asked to exit";
      EXPECT_EQ(e2e_client::serviceRequestCount(log, "rummy:iq:createtable"), 0u);
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    case Step::kPrivateTooDear: {
      ASSERT_NE(privateDialog(), nullptr);
      engine::Node* slider = tagged(privateDialog(), CreatePrivateTable::kSliderTag);
      ASSERT_NE(slider, nullptr) << driver_->printTree(privateDialog());
      const float middle = slider->getContentSize().height / 2;
      driver_->drag(slider->convertToWorldSpace(engine::Vec2(0, middle)),
                    slider->convertToWorldSpace(engine::Vec2(slider->getContentSize().width, middle)), 8);
      ASSERT_TRUE(play([&] { return privateDialog()->getPointValue() == "1000"; })) << privateDialog()->getPointValue();
      e2e_client::playFor(*driver_, 0.3);
      e2e_client::screenshot(kArea, shot(index, "private_dearest_level"));
      EXPECT_NE(labelSaying("1 Point : \u20b91,000 Chips", privateDialog()), nullptr) << driver_->printTree(privateDialog());
      engine::Node* create = e2e_client::findNode(privateDialog(), [](engine::Node* node) {
        return node->getTag() == CreatePrivateTable::kCreateMenuTag && !node->getChildren().empty();
      });
      ASSERT_NE(create, nullptr) << driver_->printTree(privateDialog());
      ASSERT_TRUE(driver_->tap(create->getChildren().front()));
      engine::Node* notice = nullptr;
      ASSERT_TRUE(play([&] { return (notice = tagged(scene(), kExitQuestionTag)) != nullptr && !privateDialog(); }))
          << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.5);
      e2e_client::screenshot(kArea, shot(index, "private_want_of_chips"));
      auto* said = dynamic_cast<engine::Label*>(tagged(notice, PopUpDialog::kMessageLabelTag));
      ASSERT_NE(said, nullptr) << driver_->printTree(notice);
      EXPECT_EQ(said->getString(), "You don't have enough Money to play this table!");
      EXPECT_EQ(e2e_client::serviceRequestCount(log, "rummy:iq:createtable"), 0u) << "a table was asked for";
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return tagged(scene(), kExitQuestionTag) == nullptr; })) << driver_->printTree(scene());
      e2e_client::playFor(*driver_, 0.3);
      ASSERT_NO_FATAL_FAILURE(expectAWorkingLobby());
      return;
    }
    default:
      FAIL() << "not a lobby panel step";
  }
}

TEST_P(PanelRoadsE2ETest, EndsOnAWorkingScreen) {
  storeLogin(kUser, kToken);
  ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
  driver_->tick();
  e2e_client::playFor(*driver_, 4.0);
  int index = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(step, index));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, PanelRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new PanelRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
