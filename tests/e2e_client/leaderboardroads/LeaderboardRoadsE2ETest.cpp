// The leaderboards, the table's information popup, the learn menu and the
// guest's photo through the launched app, on the test driver's clock: a
// stored login of leadsasha opens the lobby against a fresh Prosody set-up of
// tools/peers per road playing the road's scenario (leaderboardroads.json: a
// friends leaderboard of thirteen rows, one of them a name of markup and
// format signs, where leadmeera plays, and a 13-card points table shared
// with her whose previous hand is first not there, then there;
// leaderboardroads_21.json: a 21-card table). One table row of shared steps
// per road:
// - the friends leaderboard popup the lobby opens (`showLeaderboardList`,
//   which no button calls): at its first rank, my row with my chips, the rows
//   by chips and numbered again, the name shown as sent, a touch on it that
//   reaches nothing under it, the list dragged to its last row, the back key
//   closing it (and no more), a row's info asking where she plays with her
//   table's line and Join, her chat, and the Join seating me at her table;
// - the table's information popup at a 13-card and a 21-card table, closed
//   by a tap and by the back key, which opens nothing under it;
// - the sliding past-hand panel before any hand was played (the server's
//   refusal in the wait's place), the tab at its height, the back key and
//   the tab sliding it out, the table's back key (nothing) with it out, the
//   last hand's board, and a touch outside it that reaches nothing;
// - the learn menu on the lobby (which no screen opens): a header that opens
//   nothing, a page row, a lesson over it, the back key closing each in turn;
// - the lobby's photo buttons: the host's gallery and camera, a picture
//   given, the picker cancelled, and a path the host sends empty.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientScreens.h"
#include "LaunchedAppFixture.h"
#include "LoginSession.h"
#include "ServerSetup.h"
#include "ServiceLog.h"
#include "ServiceRequests.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/LeaderBoardLayer.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/SlideLeaderBoardLayer.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/tutorial/InformationViewLayer.h"
#include "Classes/ui/tutorial/LearnRummy.h"
#include "Classes/ui/web/WebPageCallbacks.h"
#include "Classes/ui/web/WebViewLayer.h"
#include "engine/ui/WebView.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableView.h"
#include "host/HostClasses.h"
#include "host/NativeCallbacks.h"
#include "tests/velmo/HttpPeer.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/LeaderInfoStruct.h"
#include "xmpp/session/CFriend.h"

namespace {

constexpr char kUser[] = "leadsasha";
constexpr char kToken[] = "vtok-leadsasha";
constexpr char kOther[] = "leadmeera";
constexpr char kOtherPassword[] = "leadmeera-pw";
constexpr char kArea[] = "leaderboardroads";
constexpr char kMarkupName[] = "<b>Bold</b> %s %n";
constexpr char kAvatarKey[] = "GuestAvatarImageKey";
constexpr int kExitQuestionTag = 3211;
constexpr int kLearnMenuTag = 113;

// The login web server, once for the program (the login itself is stored).
class LeaderboardRoadsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { web = std::make_unique<velmo_test::HttpPeer>(RUMMY_LEADERBOARDROADS_WEB_SCENARIO); }
  void TearDown() override { web.reset(); }
  std::unique_ptr<velmo_test::HttpPeer> web;
};
LeaderboardRoadsEnvironment* g_environment = nullptr;

enum class Step {
  kLobby,            // the stored login opens the lobby; the friends leaderboard has come with the login
  kBoardOpen,        // the lobby opens the leaderboard popup: its rows by chips, mine with my chips, the name as sent
  kBoardTouch,       // a touch on the popup where the lobby's play button lies reaches nothing under it
  kBoardScroll,      // the list dragged up shows its last row
  kBoardBack,        // the back key closes it, and asks nothing more (no exit question)
  kBoardWhere,       // her row's info asks where she plays: the row grows with her table's line and Join
  kBoardChat,        // her row's chat opens the chat with her, the popup gone
  kBoardJoin,        // her row's Join asks to join her table and seats me there
  kSeated,           // the play-now button, the first stake, Confirm: seated with the dealt hand
  kSeated21,         // the same from the chooser's 21-card tab: seated with 21 cards
  kInfoOpen,         // the table's info button opens "Information" with the table's description
  kInfoTap,          // a tap on the popup closes it
  kInfoBack,         // the back key closes it and opens no menu under it
  kSlideNoHand,      // the panel's tab: the previous hand asked for, the server's refusal in the wait's place
  kSlideBack,        // the back key slides it out, and no menu opens
  kBackAtTable,      // with the panel out, the back key does what the table's does: nothing
  kSlideLastHand,    // the tab again: the last hand's board with both players
  kSlideTab,         // the tab slides it out
  kSlideTouchOutside,  // a touch outside the open panel, on the table's back button: the panel out, no menu
  kGallery,          // the lobby's gallery button: the host's gallery, the picture it gives is my stored picture
  kCamera,           // the camera button: the host's camera, its picture stored in place of the first
  kCancelled,        // the camera button, the picker cancelled: nothing comes, the picture kept
  kEmptyPath,        // the gallery button, the host sends an empty path: the picture kept
  kLearnOpen,        // the learn menu on the lobby: its sections and rows
  kLearnHeader,      // a section header's touch opens nothing
  kLearnPage,        // "Learn Rummy" opens the configured page titled "Game Tutorial"; its cross back to the menu
  kLearnLesson,      // "How to pick a card?" opens its help over the menu half a second later
  kLearnLessonBack,  // the back key closes the help; the menu stays and takes touches
  kLearnBack,        // the back key closes the menu, and asks nothing more
};

struct Road {
  const char* name;
  std::vector<Step> steps;
  const char* scenario = "leaderboardroads.json";  // a file of this folder
};

const Road kRoads[] = {
    {"friends_board",
     {Step::kLobby, Step::kBoardOpen, Step::kBoardTouch, Step::kBoardScroll, Step::kBoardBack, Step::kBoardOpen,
      Step::kBoardWhere, Step::kBoardChat}},
    {"table_information", {Step::kLobby, Step::kSeated, Step::kInfoOpen, Step::kInfoTap, Step::kInfoOpen, Step::kInfoBack}},
    {"sliding_board",
     {Step::kLobby, Step::kSeated, Step::kSlideNoHand, Step::kSlideTab, Step::kBackAtTable, Step::kSlideLastHand,
      Step::kSlideTouchOutside}},
    {"guest_picture", {Step::kLobby, Step::kGallery, Step::kCamera, Step::kCancelled, Step::kEmptyPath}},
    {"board_join", {Step::kLobby, Step::kBoardOpen, Step::kBoardWhere, Step::kBoardJoin}},
    {"twentyone_table",
     {Step::kLobby, Step::kSeated21, Step::kInfoOpen, Step::kInfoBack, Step::kSlideNoHand, Step::kSlideBack,
      Step::kInfoOpen, Step::kInfoTap},
     "leaderboardroads_21.json"},
    {"learn_menu",
     {Step::kLobby, Step::kLearnOpen, Step::kLearnHeader, Step::kLearnPage, Step::kLearnLesson, Step::kLearnLessonBack,
      Step::kLearnPage, Step::kLearnBack}},
};

class LeaderboardRoadsE2ETest : public e2e_client::LaunchedAppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    ASSERT_NE(g_environment, nullptr);
    ASSERT_TRUE(g_environment->web->ok()) << g_environment->web->error();
    if (!server_.Start("leaderboard-roads-e2e",
                       {std::string(kUser) + ":" + kToken, std::string(kOther) + ":" + kOtherPassword},
                       std::string(RUMMY_LEADERBOARDROADS_FOLDER) + "/" + GetParam().scenario)) {
      GTEST_SKIP() << server_.why();
    }
    launchReady(server_.env(), *g_environment->web, std::string("leaderboard-device-") + GetParam().name);
    storeReturningLogin(kUser, kToken);
  }
  void TearDown() override {
    LaunchedAppFixture::TearDown();
    server_.Stop();
  }

  void playFor(double seconds) { e2e_client::playFor(*driver_, seconds); }
  std::string shot(int index, const std::string& what) const {
    return std::string(GetParam().name) + "_" + std::to_string(index) + "_" + what;
  }
  std::size_t asked(const std::string& ns) const { return e2e_client::serviceRequestCount(env().service_log, ns); }
  std::string address(const char* user) const { return std::string(user) + "@" + env().host; }
  static bool shown(engine::Node* node) {
    for (engine::Node* up = node; up; up = up->getParent()) {
      if (!up->isVisible()) return false;
    }
    return node != nullptr;
  }
  static std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->getString() : std::string("<none>");
  }
  engine::Node* exitQuestion() const { return tagged(scene(), kExitQuestionTag); }

  LeaderBoardLayer* board() const {
    return lobby() ? dynamic_cast<LeaderBoardLayer*>(lobby()->getLeaderboardLayer()) : nullptr;
  }
  engine::extension::TableView* boardList() const { return board() ? e2e_client::findFirst<engine::extension::TableView>(board()) : nullptr; }
  // The list's row `index` while it is drawn, or null.
  engine::Node* boardRow(int index) const {
    engine::extension::TableView* list = boardList();
    return list ? list->cellAtIndex(index) : nullptr;
  }
  int rowOf(const std::string& user) const {
    const auto* list = app_->getLeaderBoardList();
    for (std::size_t i = 0; list && i < list->size(); ++i) {
      if ((*list)[i]->user == user) return static_cast<int>(i);
    }
    return -1;
  }
  // Drags the list until row `index` is drawn, or gives up.
  void bringRowIntoView(int index) {
    engine::extension::TableView* list = boardList();
    ASSERT_NE(list, nullptr);
    const engine::Vec2 at = list->convertToWorldSpace(engine::Vec2::ZERO);
    const float x = at.x + list->getViewSize().width / 2;
    for (int drag = 0; drag < 8; ++drag) {
      engine::Node* row = boardRow(index);
      if (row && row->convertToWorldSpace(engine::Vec2::ZERO).y >= at.y) return;
      driver_->drag(engine::Vec2(x, at.y + 40), engine::Vec2(x, at.y + 340), 10);
      playFor(1.5);
    }
    FAIL() << "row " << index << " never came up\n" << driver_->printTree(list);
  }

  InformationViewLayer* information() const {
    return table() ? dynamic_cast<InformationViewLayer*>(table()->getChildByTag(GamePlayLayer::kInformationPageTag))
                   : nullptr;
  }
  BackMenuLayer* backMenu() const {
    return table() ? dynamic_cast<BackMenuLayer*>(table()->getChildByTag(GamePlayLayer::kBackMenuTag)) : nullptr;
  }
  bool backMenuOpen() const { return backMenu() && backMenu()->isVisible(); }
  SlideLeaderBoardLayer* panel() const {
    return table() ? dynamic_cast<SlideLeaderBoardLayer*>(table()->getChildByTag(SlideLeaderBoardLayer::kTableTag))
                   : nullptr;
  }
  engine::Node* tab() const {
    return panel() ? driver_->findByTagPath(std::to_string(SlideLeaderBoardLayer::kTabMenuTag) + "/" +
                                                std::to_string(SlideLeaderBoardLayer::kTabItemTag),
                                            panel())
                   : nullptr;
  }
  float panelX() const { return panel()->convertToWorldSpace(engine::Vec2::ZERO).x; }
  float closedX() const { return engine::Director::getInstance()->getVisibleSize().width; }
  bool panelOut() const { return panel() && panelX() >= closedX() - 1; }
  bool panelIn() const { return panel() && panelX() <= closedX() - panel()->getContentSize().width + 1; }

  std::string storedPicture() const { return engine::UserDefault::getInstance()->getStringForKey(kAvatarKey, ""); }
  std::size_t hostCalls(const char* method) const { return desktop_->calls(host::classes::kActivity, method).size(); }
  // The lobby's photo buttons, shown once.
  engine::Node* photoButton(int tag) {
    if (!lobby()->getChildByTag(MainScene::kPictureMenuTag)) lobby()->showChooseMenuButtons();
    engine::Node* menu = lobby()->getChildByTag(MainScene::kPictureMenuTag);
    return menu ? menu->getChildByTag(tag) : nullptr;
  }
  void pick(int tag, const char* method, const std::string& given, int index, const char* what) {
    engine::Node* button = photoButton(tag);
    ASSERT_TRUE(shown(button)) << driver_->printTree(lobby());
    const std::size_t before = hostCalls(method);
    desktop_->setPickedPhoto(given);
    driver_->tap(e2e_client::centreOf(button));
    ASSERT_TRUE(play([&] { return hostCalls(method) == before + 1; })) << method << " never asked of the host";
    playFor(0.5);
    e2e_client::screenshot(kArea, shot(index, what));
    EXPECT_EQ(exitQuestion(), nullptr);
  }

  LearnRummy* learnMenu() const {
    return lobby() ? dynamic_cast<LearnRummy*>(lobby()->getChildByTag(kLearnMenuTag)) : nullptr;
  }
  // Taps the learn menu's row of that title, dragging the list up while it lies below it.
  void tapLearnRow(const std::string& title) {
    auto* list = dynamic_cast<engine::extension::TableView*>(driver_->findByName("menuTable", learnMenu()));
    ASSERT_NE(list, nullptr);
    const engine::Vec2 at = list->convertToWorldSpace(engine::Vec2::ZERO);
    const float x = at.x + list->getViewSize().width / 2;
    const float high = at.y + list->getViewSize().height;
    // First to the list's top, then down the rows.
    for (int drag = 0; drag < 3 && list->getContentOffset().y > list->minContainerOffset().y + 1; ++drag) {
      driver_->drag(engine::Vec2(x, high - 40), engine::Vec2(x, high - 340), 10);
      playFor(1.5);
    }
    for (int drag = 0; drag < 6; ++drag) {
      engine::Node* row = driver_->findByName(title, list);
      if (row && row->convertToWorldSpace(engine::Vec2::ZERO).y >= at.y + 10) {
        driver_->tap(e2e_client::centreOf(row));
        return;
      }
      driver_->drag(engine::Vec2(x, at.y + 40), engine::Vec2(x, at.y + 300), 10);
      playFor(1.5);
    }
    FAIL() << "no row " << title << "\n" << driver_->printTree(list);
  }

  void run(Step step, int index);
  void runLearn(Step step, int index);
  void runBoard(Step step, int index);
  void runTable(Step step, int index);
  void seated(bool twentyOne);

  rummy_test::ServerSetup server_;
  std::string pictureBefore_;
};

void LeaderboardRoadsE2ETest::seated(bool twentyOne) {
  engine::ui::ScrollView* scroll = nullptr;
  ASSERT_TRUE(play([&] {
    scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
    return scroll && !scroll->getChildren().empty() && app_->getRealMoneyRummyPointsTableInfoStruct();
  }));
  engine::Node* stakes = nullptr;
  for (int attempt = 0; attempt < 3 && !stakes; ++attempt) {
    driver_->tap(scroll->getChildren().front());
    play([&] { return (stakes = tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag)) != nullptr; }, 5);
  }
  ASSERT_NE(stakes, nullptr) << "no stake chooser";
  if (twentyOne) {
    ASSERT_TRUE(play([&] { return !app_->getPublic21CardTableLevelArray().empty(); }));
    engine::Node* tab21 = driver_->findByTagPath(std::to_string(TableSelectionLayer::kBackdropTag) + "/" +
                                                     std::to_string(TableSelectionLayer::kTypeMenuOffTag) + "/" +
                                                     std::to_string(TableSelectionLayer::k21OffTag),
                                                 stakes);
    ASSERT_NE(tab21, nullptr) << driver_->printTree(stakes);
    ASSERT_TRUE(driver_->tap(tab21));
    playFor(0.5);
  }
  engine::Node* stake = nullptr;
  ASSERT_TRUE(play([&] { return (stake = driver_->findByName("0", stakes)) != nullptr; }));
  playFor(0.5);
  driver_->tap(stake);
  engine::Node* question = nullptr;
  ASSERT_TRUE(play([&] {
    return (question = tagged(e2e_client::screenLayer(), TableSelectionLayer::kConfirmationTag)) != nullptr;
  })) << driver_->printTree(scene());
  driver_->tap(tagged(question, PopUpDialog::kPositiveButtonTag));
  ASSERT_TRUE(play([&] {
    RummyViewController* controller = app_->getTableController();
    return table() && table()->getRummyCardCount() == (twentyOne ? 21 : 13) && game() &&
           game()->getGameState() == RummyGame::GAME_STATE_MY_PICK && controller && controller->getanimationArray() &&
           controller->getanimationArray()->empty() && tab() != nullptr;
  }, 30)) << driver_->printTree(scene());
  playFor(1.0);
}

void LeaderboardRoadsE2ETest::runBoard(Step step, int index) {
  switch (step) {
    case Step::kBoardOpen: {
      lobby()->showLeaderboardList();
      ASSERT_TRUE(play([&] { return board() != nullptr && boardList() && boardList()->getContainer()->getChildrenCount() > 0; }))
          << driver_->printTree(scene());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "board"));
      const auto* list = app_->getLeaderBoardList();
      ASSERT_NE(list, nullptr);
      ASSERT_EQ(list->size(), 13u);
      // Mine carries my chips, not the server's 1; by chips, the ranks numbered from 1.
      const int mine = rowOf(address(kUser));
      ASSERT_GE(mine, 0);
      EXPECT_EQ((*list)[mine]->money, app_->getMyMoney())
          << "my own account: " << (app_->getMineInfo() ? app_->getMineInfo()->GetJid().Str() : std::string("none"));
      for (std::size_t i = 0; i < list->size(); ++i) {
        EXPECT_EQ((*list)[i]->rank, std::to_string(i + 1));
        if (i > 0) {
          EXPECT_GE(std::stod((*list)[i - 1]->money), std::stod((*list)[i]->money)) << i;
        }
      }
      const int bold = rowOf(address("fb_4455"));
      ASSERT_GE(bold, 0);
      EXPECT_EQ((*list)[bold]->name, kMarkupName);
      // It opens at its top: the first rank drawn at the list's top edge.
      engine::Node* row = boardRow(0);
      ASSERT_NE(row, nullptr) << "the list opened away from its first rank\n" << driver_->printTree(boardList());
      engine::extension::TableView* shownList = boardList();
      const float top = shownList->convertToWorldSpace(engine::Vec2(0, shownList->getViewSize().height)).y;
      EXPECT_NEAR(row->convertToWorldSpace(engine::Vec2(0, LeaderBoardLayer::kRowHeight)).y, top, 1.0f);
      EXPECT_EQ(text(row->getChildByTag(LeaderBoardLayer::kRankTag)), "1") << driver_->printTree(row);
      EXPECT_EQ(text(row->getChildByTag(LeaderBoardLayer::kNameTag)), (*list)[0]->name);
      if (engine::Node* shownBold = boardRow(bold)) {
        EXPECT_EQ(text(shownBold->getChildByTag(LeaderBoardLayer::kNameTag)), kMarkupName);
      }
      EXPECT_NE(labelSaying("Rummy Leaderboard", board()), nullptr);
      EXPECT_EQ(exitQuestion(), nullptr);
      return;
    }
    case Step::kBoardTouch: {
      // The lobby's first game button lies under the popup: a touch there starts nothing.
      auto* scroll = dynamic_cast<engine::ui::ScrollView*>(lobby()->getChildByTag(MainScene::kGameScrollViewTag));
      ASSERT_TRUE(scroll && !scroll->getChildren().empty());
      driver_->tap(e2e_client::centreOf(scroll->getChildren().front()));
      playFor(1.0);
      EXPECT_NE(board(), nullptr) << "a touch on the popup closed it";
      EXPECT_EQ(tagged(e2e_client::screenLayer(), TableSelectionLayer::kTag), nullptr) << "the touch reached the lobby";
      return;
    }
    case Step::kBoardScroll: {
      ASSERT_NO_FATAL_FAILURE(bringRowIntoView(12));
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "board_last_row"));
      EXPECT_EQ(text(boardRow(12)->getChildByTag(LeaderBoardLayer::kRankTag)), "13");
      return;
    }
    case Step::kBoardBack: {
      ASSERT_NE(board(), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return board() == nullptr; })) << driver_->printTree(scene());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "board_closed"));
      EXPECT_EQ(exitQuestion(), nullptr) << "the back key that closed the leaderboard also asked to exit";
      return;
    }
    case Step::kBoardWhere: {
      const int hers = rowOf(address(kOther));
      ASSERT_GE(hers, 0);
      ASSERT_NO_FATAL_FAILURE(bringRowIntoView(hers));
      engine::Node* info = boardRow(hers)->getChildByTag(LeaderBoardLayer::kInfoMenuTag);
      ASSERT_TRUE(shown(info)) << driver_->printTree(boardRow(hers));
      const std::size_t before = asked("rummy:iq:playertableinfo");
      driver_->tap(e2e_client::centreOf(info));
      ASSERT_TRUE(play([&] {
        engine::Node* row = boardRow(hers);
        return row && row->getChildByTag(LeaderBoardLayer::kJoinMenuTag) != nullptr;
      })) << "asked " << asked("rummy:iq:playertableinfo") - before << "\n" << driver_->printTree(board());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "board_where_she_plays"));
      EXPECT_EQ(asked("rummy:iq:playertableinfo"), before + 1);
      EXPECT_EQ(text(boardRow(hers)->getChildByTag(LeaderBoardLayer::kTableLineTag)),
                "Playing 13 cards at 0.10 per point");
      return;
    }
    case Step::kBoardChat: {
      const int hers = rowOf(address(kOther));
      engine::Node* chat = boardRow(hers)->getChildByTag(LeaderBoardLayer::kChatMenuTag);
      ASSERT_TRUE(shown(chat));
      driver_->tap(e2e_client::centreOf(chat));
      ASSERT_TRUE(play([&] { return board() == nullptr && e2e_client::findFirst<ChatLayer>(scene()) != nullptr; }))
          << driver_->printTree(scene());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "board_chat"));
      // A line of mine: the server never sent my own friend entry, so it
      // carries the name of my login, not "Guest".
      ChatLayer* window = e2e_client::findFirst<ChatLayer>(scene());
      auto* box = dynamic_cast<engine::ui::EditBox*>(driver_->findByTagPath(
          std::to_string(ChatLayer::kBackgroundTag) + "/" + std::to_string(ChatLayer::kEntryTag), window));
      ASSERT_NE(box, nullptr) << driver_->printTree(window);
      EXPECT_TRUE(engine::UserDefault::getInstance()->getStringForKey("UserScreenName", "").empty());
      type(box, "good game");
      engine::Node* send = driver_->findByTagPath(std::to_string(ChatLayer::kBackgroundTag) + "/" +
                                                      std::to_string(ChatLayer::kSendTag) + "/" +
                                                      std::to_string(ChatLayer::kSendTag),
                                                  window);
      ASSERT_NE(send, nullptr);
      playFor(1.1);
      ASSERT_TRUE(driver_->tap(send));
      ASSERT_TRUE(play([&] { return window->messageCount() > 0; })) << driver_->printTree(window);
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "board_chat_my_line"));
      EXPECT_EQ(window->messageAt(window->messageCount() - 1)->text, std::string(kUser) + " says: good game");
      return;
    }
    case Step::kBoardJoin: {
      const int hers = rowOf(address(kOther));
      engine::Node* join = boardRow(hers)->getChildByTag(LeaderBoardLayer::kJoinMenuTag);
      ASSERT_TRUE(shown(join));
      const std::size_t before = asked("rummy:iq:jointable");
      driver_->tap(e2e_client::centreOf(join));
      ASSERT_TRUE(play([&] { return table() && table()->getRummyCardCount() == 13; }, 30))
          << "asked " << asked("rummy:iq:jointable") - before << "\n" << driver_->printTree(scene());
      playFor(1.0);
      e2e_client::screenshot(kArea, shot(index, "joined_her_table"));
      EXPECT_EQ(asked("rummy:iq:jointable"), before + 1);
      std::string sent;
      for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
        if (line.dir == "in" && line.kind == "iq" && line.ns == "rummy:iq:jointable") sent = line.xml;
      }
      EXPECT_NE(sent.find("othertable@game.rummy.test"), std::string::npos) << sent;
      return;
    }
    default:
      FAIL() << "not a leaderboard step";
  }
}

void LeaderboardRoadsE2ETest::runTable(Step step, int index) {
  switch (step) {
    case Step::kInfoOpen: {
      engine::Node* menu = table()->getChildByTag(GamePlayLayer::kInfoButtonTag);
      engine::Node* button = menu && !menu->getChildren().empty() ? menu->getChildren().front() : nullptr;
      ASSERT_TRUE(shown(button)) << driver_->printTree(table());
      driver_->tap(e2e_client::centreOf(button));
      ASSERT_TRUE(play([&] { return information() != nullptr; })) << driver_->printTree(table());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "information"));
      EXPECT_NE(labelSaying("Information", information()), nullptr) << driver_->printTree(information());
      EXPECT_NE(tagged(information(), InformationViewLayer::kBodyTag), nullptr);
      return;
    }
    case Step::kInfoTap: {
      driver_->tap(engine::Vec2(40, 40));
      ASSERT_TRUE(play([&] { return information() == nullptr; })) << driver_->printTree(table());
      playFor(0.5);
      EXPECT_FALSE(backMenuOpen());
      EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
      return;
    }
    case Step::kInfoBack: {
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return information() == nullptr; })) << driver_->printTree(table());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "information_closed"));
      EXPECT_FALSE(backMenuOpen()) << "the back key that closed the information popup also opened the menu";
      return;
    }
    case Step::kSlideNoHand:
    case Step::kSlideLastHand: {
      ASSERT_TRUE(panelOut());
      // The tab's menu stands at 0.72 of the screen's height on a 21-card
      // table, 0.70 elsewhere, less half the tab.
      const float share = app_->getTableController()->isItMultiLineCardsRummy() ? 0.72f : 0.70f;
      EXPECT_NEAR(tab()->getParent()->convertToWorldSpace(engine::Vec2::ZERO).y,
                  share * engine::Director::getInstance()->getVisibleSize().height - tab()->getContentSize().height / 2,
                  1.0f);
      const std::size_t before = asked("rummy:iq:previoushandinfo");
      driver_->tap(e2e_client::centreOf(tab()));
      ASSERT_TRUE(play([&] { return asked("rummy:iq:previoushandinfo") == before + 1 && panelIn(); }));
      if (step == Step::kSlideNoHand) {
        ASSERT_TRUE(play([&] {
          engine::Node* wait = panel()->getChildByTag(SlideLeaderBoardLayer::kWaitingLabelTag);
          return wait && text(wait) != "Getting Info...";
        })) << driver_->printTree(panel());
        playFor(1.0);
        e2e_client::screenshot(kArea, shot(index, "no_hand_yet"));
        EXPECT_TRUE(shown(panel()->getChildByTag(SlideLeaderBoardLayer::kWaitingLabelTag)));
        EXPECT_EQ(panel()->getChildByTag(SlideLeaderBoardLayer::kSpinnerTag), nullptr) << "the wait's spinner stayed";
      } else {
        ASSERT_TRUE(play([&] { return panel()->getChildByTag(SlideLeaderBoardLayer::kResultBoardTag) != nullptr; }))
            << driver_->printTree(panel());
        playFor(1.0);
        e2e_client::screenshot(kArea, shot(index, "last_hand"));
        EXPECT_NE(shownLabel(kOther), nullptr);
        EXPECT_EQ(shownLabel("Getting Info..."), nullptr);
      }
      EXPECT_NE(shownLabel("Past Hand Result"), nullptr);
      return;
    }
    case Step::kSlideBack: {
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return panelOut(); })) << driver_->printTree(panel());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "slid_out"));
      EXPECT_FALSE(backMenuOpen()) << "the back key that slid the panel out also opened the menu";
      return;
    }
    case Step::kBackAtTable: {
      // The table's own back key does nothing; the panel out does not change that.
      driver_->pressBack();
      playFor(1.0);
      EXPECT_FALSE(backMenuOpen());
      EXPECT_TRUE(panelOut());
      EXPECT_EQ(game()->getGameState(), RummyGame::GAME_STATE_MY_PICK);
      return;
    }
    case Step::kSlideTab: {
      driver_->tap(e2e_client::centreOf(tab()));
      ASSERT_TRUE(play([&] { return panelOut(); }));
      playFor(0.5);
      EXPECT_FALSE(backMenuOpen());
      return;
    }
    case Step::kSlideTouchOutside: {
      ASSERT_TRUE(panelIn());
      engine::Node* back = table()->getChildByTag(GamePlayLayer::kBackButtonTag);
      ASSERT_TRUE(shown(back));
      driver_->tap(e2e_client::centreOf(back));
      ASSERT_TRUE(play([&] { return panelOut(); })) << driver_->printTree(panel());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "touched_outside"));
      EXPECT_FALSE(backMenuOpen()) << "the touch that closed the panel also reached the table's back button";
      return;
    }
    default:
      FAIL() << "not a table step";
  }
}

void LeaderboardRoadsE2ETest::runLearn(Step step, int index) {
  switch (step) {
    case Step::kLearnOpen: {
      LearnRummy* menu = LearnRummy::createLayer();
      ASSERT_NE(menu, nullptr);
      lobby()->addChild(menu, kLearnMenuTag, kLearnMenuTag);
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "learn_menu"));
      for (const char* title : {"Please select an option", "Quandrelo Rules", "Learn Rummy", "Quandrelo FAQ",
                                "Safe & Secure Platform", "How do we protect the game?"}) {
        EXPECT_NE(shownLabel(title), nullptr) << title << "\n" << driver_->printTree(learnMenu());
      }
      return;
    }
    case Step::kLearnHeader:
      ASSERT_NO_FATAL_FAILURE(tapLearnRow("Quandrelo Rules"));
      playFor(1.0);
      EXPECT_EQ(web::getRunninWebView(), nullptr);
      EXPECT_NE(learnMenu(), nullptr);
      return;
    case Step::kLearnPage: {
      ASSERT_NO_FATAL_FAILURE(tapLearnRow("Learn Rummy"));
      WebViewLayer* page = nullptr;
      ASSERT_TRUE(play([&] {
        page = web::getRunninWebView();
        return page && page->webView() && !page->webView()->getURL().empty();
      })) << "the row opened no page\n" << driver_->printTree(scene());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "learn_page"));
      EXPECT_EQ(page->webView()->getURL().rfind("https://pages.rummy.test/learn.php", 0), 0u)
          << page->webView()->getURL();
      EXPECT_NE(labelSaying("Game Tutorial", page), nullptr) << driver_->printTree(page);
      engine::Node* close = page->header() ? page->header()->getChildByTag(WebViewLayer::kCloseTag) : nullptr;
      ASSERT_NE(close, nullptr);
      ASSERT_TRUE(driver_->tap(close));
      ASSERT_TRUE(play([&] { return web::getRunninWebView() == nullptr; }));
      playFor(0.5);
      EXPECT_NE(learnMenu(), nullptr) << "the page's cross took the learn menu too";
      return;
    }
    case Step::kLearnLesson:
      ASSERT_NO_FATAL_FAILURE(tapLearnRow("How to pick a card?"));
      ASSERT_TRUE(play([&] { return learnMenu() && tagged(learnMenu(), 583) != nullptr; })) << driver_->printTree(scene());
      playFor(1.0);
      e2e_client::screenshot(kArea, shot(index, "learn_lesson"));
      return;
    case Step::kLearnLessonBack:
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return !learnMenu() || tagged(learnMenu(), 583) == nullptr; }));
      playFor(1.0);
      e2e_client::screenshot(kArea, shot(index, "learn_lesson_closed"));
      EXPECT_NE(learnMenu(), nullptr) << "the back key that closed the help also closed the menu";
      EXPECT_EQ(exitQuestion(), nullptr);
      return;
    case Step::kLearnBack:
      ASSERT_NE(learnMenu(), nullptr);
      driver_->pressBack();
      ASSERT_TRUE(play([&] { return learnMenu() == nullptr; })) << driver_->printTree(scene());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "learn_closed"));
      EXPECT_EQ(exitQuestion(), nullptr) << "the back key that closed the menu also asked to exit";
      EXPECT_TRUE(inLobby());
      return;
    default:
      FAIL() << "not a learn step";
  }
}

void LeaderboardRoadsE2ETest::run(Step step, int index) {
  switch (step) {
    case Step::kLobby: {
      ASSERT_TRUE(static_cast<engine::Application*>(engine::Application::getInstance())->start());
      driver_->tick();
      ASSERT_TRUE(play([&] {
        const auto* list = app_->getLeaderBoardList();
        return inLobby() && list && !list->empty();
      }, 40)) << driver_->printTree(scene());
      playFor(0.5);
      e2e_client::screenshot(kArea, shot(index, "lobby"));
      pictureBefore_ = storedPicture();
      return;
    }
    case Step::kSeated:
    case Step::kSeated21:
      ASSERT_NO_FATAL_FAILURE(seated(step == Step::kSeated21));
      e2e_client::screenshot(kArea, shot(index, "seated"));
      return;
    case Step::kGallery:
      ASSERT_NO_FATAL_FAILURE(pick(MainScene::kGalleryItemTag, "openGallery", "/sdcard/DCIM/gallery one.jpg", index,
                                   "gallery"));
      ASSERT_TRUE(play([&] { return storedPicture() == "/sdcard/DCIM/gallery one.jpg"; })) << storedPicture();
      return;
    case Step::kCamera:
      ASSERT_NO_FATAL_FAILURE(pick(MainScene::kCameraItemTag, "takePicture", "/sdcard/DCIM/camera.jpg", index,
                                   "camera"));
      ASSERT_TRUE(play([&] { return storedPicture() == "/sdcard/DCIM/camera.jpg"; })) << storedPicture();
      return;
    case Step::kCancelled:
      ASSERT_NO_FATAL_FAILURE(pick(MainScene::kCameraItemTag, "takePicture", "", index, "cancelled"));
      playFor(1.0);
      EXPECT_EQ(storedPicture(), "/sdcard/DCIM/camera.jpg");
      return;
    case Step::kEmptyPath:
      ASSERT_NO_FATAL_FAILURE(pick(MainScene::kGalleryItemTag, "openGallery", "", index, "empty_path"));
      host::native::activity::ImagePathRcv(std::string());
      playFor(1.0);
      EXPECT_EQ(storedPicture(), "/sdcard/DCIM/camera.jpg");
      EXPECT_TRUE(inLobby());
      return;
    case Step::kInfoOpen:
    case Step::kInfoTap:
    case Step::kInfoBack:
    case Step::kSlideNoHand:
    case Step::kSlideBack:
    case Step::kBackAtTable:
    case Step::kSlideLastHand:
    case Step::kSlideTab:
    case Step::kSlideTouchOutside:
      runTable(step, index);
      return;
    case Step::kLearnOpen:
    case Step::kLearnHeader:
    case Step::kLearnPage:
    case Step::kLearnLesson:
    case Step::kLearnLessonBack:
    case Step::kLearnBack:
      runLearn(step, index);
      return;
    default:
      runBoard(step, index);
  }
}

TEST_P(LeaderboardRoadsE2ETest, Road) {
  int index = 0;
  for (Step step : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(index));
    ASSERT_NO_FATAL_FAILURE(run(step, index));
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, LeaderboardRoadsE2ETest, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& road) { return std::string(road.param.name); });

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  g_environment = new LeaderboardRoadsEnvironment();
  ::testing::AddGlobalTestEnvironment(g_environment);  // owned by gtest
  return RUN_ALL_TESTS();
}
