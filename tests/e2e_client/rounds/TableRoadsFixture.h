#pragma once
// The table roads after the join: RoundsFixture with the pool join and the
// points join of the lobby played through its screens (pushes set off by the test itself with
// RoundsFixture's trigger, so nothing waits on a real delay), and the texts the running scene
// shows. A scenario for these tests answers the pool join as pool.json does
// (levels of "pool101" at level 3, the table's pushes after
// "rummy:iq:joinpool").
//
// Main thread of the test program.

#include <string>
#include <vector>

#include "RoundsFixture.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/lobby/CreatePoolTable.h"
#include "Classes/ui/lobby/CreatePrivateTable.h"
#include "Classes/ui/lobby/CreateTournamentTable.h"
#include "Classes/ui/lobby/MainScene.h"
#include "Classes/ui/lobby/TableSelectionLayer.h"
#include "Classes/ui/lobby/TournamentRanking.h"
#include "Classes/ui/social/ChatLayer.h"
#include "Classes/ui/table/DeclarationDialogBox.h"
#include "Classes/ui/table/MyPlayerSprite.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"

namespace rounds_e2e {

class TableRoadsFixture : public RoundsFixture {
 protected:
  // From the lobby to the pool table the scenario seats me at: the lobby's
  // pool button (its second), JOIN NOW and Confirm; true once the table's
  // snapshot is shown and every queued table event is played.
  bool joinPoolTable() {
    if (!playUntil([&] { return app()->getPoolLevelMap() != nullptr; })) return false;
    engine::ui::ScrollView* buttons = pushedButtons(2);
    if (!buttons || !tap(buttons->getChildren()[1])) return false;
    auto* picker = dynamic_cast<CreatePoolTable*>(lobbyChild(CreatePoolTable::kTag));
    if (!picker || !tap(picker->getChildByTag(CreatePoolTable::kJoinTag))) return false;
    engine::Node* confirmation = nullptr;
    if (!playUntil([&] { return (confirmation = lobbyChild(CreatePoolTable::kConfirmationTag)) != nullptr; })) {
      return false;
    }
    if (!tap(positiveButton(confirmation))) return false;
    return requestSeen("rummy:iq:joinpool") && tablePlayed();
  }
  // From the lobby to the 13-card points table the scenario seats me at:
  // the lobby's first button, the chooser's first stake and the
  // confirmation's Confirm (the scenario answers as twentyone.json does, with
  // a 13-card level of "rummy:iq:broadcast:rummypublictables").
  bool joinPointsTable() {
    engine::ui::ScrollView* buttons = nullptr;
    if (!playUntil([&] {
          buttons = dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
          return buttons && !buttons->getChildren().empty() && app()->getRealMoneyRummyPointsTableInfoStruct();
        })) {
      return false;
    }
    if (!tap(buttons->getChildren().front())) return false;
    auto* chooser = dynamic_cast<TableSelectionLayer*>(lobbyChild(TableSelectionLayer::kTag));
    if (!chooser || !tap(driver_.findByName("0", chooser))) return false;
    engine::Node* confirmation = nullptr;
    if (!playUntil([&] { return (confirmation = lobbyChild(TableSelectionLayer::kConfirmationTag)) != nullptr; })) {
      return false;
    }
    if (!tap(positiveButton(confirmation))) return false;
    return requestSeen("rummy:iq:jointable") && tablePlayed();
  }
  // From the lobby to the 21-card points table the scenario seats me at: the
  // lobby's first button, the chooser's 21-card tab, its first stake and
  // Confirm; done once the dealt hand holds 21 cards.
  void joinTwentyOneTable() {
    engine::ui::ScrollView* buttons = nullptr;
    ASSERT_TRUE(playUntil([&] {
      buttons = dynamic_cast<engine::ui::ScrollView*>(lobbyChild(MainScene::kGameScrollViewTag));
      return buttons && !buttons->getChildren().empty() && app()->getRealMoneyRummyPointsTableInfoStruct() &&
             !app()->getPublic21CardTableLevelArray().empty();
    }));
    ASSERT_TRUE(tap(buttons->getChildren().front()));
    auto* chooser = dynamic_cast<TableSelectionLayer*>(lobbyChild(TableSelectionLayer::kTag));
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(tap(driver_.findByTagPath(std::to_string(TableSelectionLayer::kBackdropTag) + "/" +
                                              std::to_string(TableSelectionLayer::kTypeMenuOffTag) + "/" +
                                              std::to_string(TableSelectionLayer::k21OffTag),
                                          chooser)));
    playFor(0.5);
    ASSERT_TRUE(tap(driver_.findByName("0", chooser)));
    engine::Node* confirmation = nullptr;
    ASSERT_TRUE(playUntil([&] { return (confirmation = lobbyChild(TableSelectionLayer::kConfirmationTag)) != nullptr; }));
    ASSERT_TRUE(tap(positiveButton(confirmation)));
    ASSERT_TRUE(requestSeen("rummy:iq:jointable"));
    ASSERT_TRUE(tablePlayed());
    ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 21; }));
  }
  // From the lobby to the tournament table: the lobby's tournament button
  // (its second), the dialog's Join and the tournament table shown.
  void joinTournamentTable() {
    engine::UserDefault::getInstance()->setBoolForKey("TournamentInstructionKey", true);
    ASSERT_TRUE(playUntil([&] { return app()->getTournamentLevelArray().size() == 3; }));
    engine::ui::ScrollView* buttons = pushedButtons(2);
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(tap(buttons->getChildren()[1]));
    ASSERT_NO_FATAL_FAILURE(joinFromTournamentDialog(
        dynamic_cast<CreateTournamentTable*>(lobbyChild(MainScene::kTournamentDialogTag))));
  }
  // The tournament dialog's Join tapped: the join sent and the tournament table shown.
  void joinFromTournamentDialog(CreateTournamentTable* dialog) {
    ASSERT_NE(dialog, nullptr);
    engine::Node* panel = dialog->getChildByTag(CreateTournamentTable::kPanelTag);
    ASSERT_NE(panel, nullptr);
    engine::Node* join = nullptr;
    for (engine::Node* part : panel->getChildren()) {
      if (part->getChildrenCount() == 3) join = part->getChildren()[2];  // the menu: information, cross, join
    }
    ASSERT_TRUE(tap(join));
    ASSERT_TRUE(requestSeen("rummy:iq:jointournament"));
    ASSERT_TRUE(tablePlayed());
    ASSERT_TRUE(app()->getTableController()->isTournamentTable());
  }
  // The lobby's private table button (the second of `buttons`) tapped: its dialog, once it has settled.
  CreatePrivateTable* openPrivateDialog(engine::ui::ScrollView* buttons) {
    if (!buttons || buttons->getChildren().size() < 2 || !tap(buttons->getChildren()[1])) return nullptr;
    CreatePrivateTable* dialog = nullptr;
    if (!playUntil([&] {
          return (dialog = dynamic_cast<CreatePrivateTable*>(lobbyChild(MainScene::kPrivateDialogTag))) != nullptr;
        })) {
      return nullptr;
    }
    playFor(0.5);
    return dialog;
  }
  engine::Node* positiveButton(engine::Node* dialog) {
    return dialog ? driver_.findByTagPath("10100/10101/2100/" + std::to_string(PopUpDialog::kPositiveButtonTag), dialog)
                  : nullptr;
  }

  // My hand on the table as "code:key" in hand order.
  std::string hand() const {
    std::string text;
    for (int i = 0; i < table()->getRummyCardCount(); ++i) {
      RummyCard* card = table()->getRummyCardAtIndex(i);
      text += (i ? " " : "") + std::to_string(card->getCard().getbaseVal()) + ":" +
              std::to_string(card->getHolderKey());
    }
    return text;
  }

  // The in-table menu's item of that tag once the menu is open and the item
  // has come to rest on the screen (the items slide in), or null. Look it up
  // again after any further frames: the table may build its menu again.
  engine::Node* settledBackMenuItem(int tag) {
    auto item = [&]() -> engine::Node* {
      engine::Node* menu = table() ? table()->getChildByTag(GamePlayLayer::kBackMenuTag) : nullptr;
      return menu && menu->isVisible()
                 ? e2e_client::findNode(menu, [tag](engine::Node* n) { return n->getTag() == tag; })
                 : nullptr;
    };
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    if (!playUntil([&] {
          engine::Node* found = item();
          if (!found || found->getNumberOfRunningActions() > 0) return false;
          const float x = e2e_client::centreOf(found).x;
          return x > 0 && x < width;
        })) {
      return nullptr;
    }
    return item();
  }
  // Taps the table's back button (which opens the in-table menu).
  bool tapBackButton() {
    engine::Node* back = table() ? table()->getChildByTag(GamePlayLayer::kBackButtonTag) : nullptr;
    return back && !back->getChildren().empty() && tap(back->getChildren().front());
  }

  // True once the game service has had a stanza from roundsmeera (her
  // presence after otherLogsIn), so that what it passes on to her reaches her.
  bool otherKnownToService() {
    const std::string from = address(kOther) + "/";
    return playUntil([&] {
      for (const rummy_test::ServiceLogLine& line : rummy_test::ServiceLog(env().service_log).Read()) {
        if (line.dir == "in" && line.from.rfind(from, 0) == 0) return true;
      }
      return false;
    });
  }

  // A label of the running scene whose text holds `part` (is exactly `part`
  // when `whole`), visible along its whole parent chain; or null.
  static engine::Label* shownLabel(const std::string& part, bool whole = false) {
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    return dynamic_cast<engine::Label*>(e2e_client::findNode(root, [&](engine::Node* node) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || label->getString().find(part) == std::string::npos) return false;
      if (whole && label->getString() != part) return false;
      for (engine::Node* up = label; up; up = up->getParent()) {
        if (!up->isVisible()) return false;
      }
      return true;
    }));
  }

  // The chat window (the table's and the private one), or null.
  static constexpr int kChatWindowTag = 2205;
  ChatLayer* chatWindow() const { return dynamic_cast<ChatLayer*>(lobbyChild(kChatWindowTag)); }
  // Taps the window's entry, types the line as the keyboard delivers it, and taps Send.
  void typeAndSend(const std::string& line) {
    auto* entry = dynamic_cast<engine::ui::EditBox*>(driver_.findByTagPath("1/578", chatWindow()));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(tap(entry));
    entry->insertText(line);
    ASSERT_TRUE(tap(driver_.findByTagPath("1/577/577", chatWindow())));
  }

  // Every label's text under `node`, depth first; and joined with "|".
  static void texts(engine::Node* node, std::vector<std::string>* found) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) found->push_back(label->getString());
    for (engine::Node* child : node->getChildren()) texts(child, found);
  }
  static std::string joined(engine::Node* node) {
    std::vector<std::string> all;
    if (node) texts(node, &all);
    std::string text;
    for (const std::string& one : all) text += one + "|";
    return text;
  }
  // The word on each shown group holder (tags kFirstHolderTag .. lastTag), in holder order.
  static constexpr int kFirstHolderTag = 3010;
  static constexpr int kHolderWordTag = 5;
  std::vector<std::string> holderWords(int lastTag) const {
    std::vector<std::string> words;
    for (int tag = kFirstHolderTag; tag <= lastTag; ++tag) {
      engine::Node* holder = table()->getChildByTag(tag);
      if (!holder || !holder->isVisible()) continue;
      auto* word = dynamic_cast<engine::Label*>(holder->getChildByTag(kHolderWordTag));
      words.push_back(word ? word->getString() : "?");
    }
    return words;
  }
  // The number of the points on my seat ("Points : N"; "" when none is shown).
  std::string seatPoints() const {
    RummyTableSprite* ring = table()->getTableSprite();
    auto* seat = ring ? dynamic_cast<MyPlayerSprite*>(ring->getPlayerSpriteForPlayer(ring->getMyRummyPlayer())) : nullptr;
    const std::string text =
        seat && seat->getDeclarationPointsLabel() ? seat->getDeclarationPointsLabel()->getString() : "";
    const std::size_t colon = text.rfind(": ");
    return colon == std::string::npos ? text : text.substr(colon + 2);
  }
  // The declaration box over the table, and the number in its points box.
  DeclarationDialogBox* box() const {
    return dynamic_cast<DeclarationDialogBox*>(table()->getChildByTag(GamePlayLayer::kDeclarationDialogTag));
  }
  std::string boxPoints() const {
    engine::Node* points = box() ? box()->getChildByTag(DeclarationDialogBox::kPointsBoxTag) : nullptr;
    std::vector<std::string> all;
    if (points) texts(points, &all);
    for (const std::string& text : all) {
      if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return text;
    }
    return "";
  }
  PopUpDialog* dialog(int tag) { return dynamic_cast<PopUpDialog*>(lobbyChild(tag)); }
  // The tournament ranking popup over the table, the players of its rows top
  // first (the user part of their addresses) and the text of its line `tag`.
  TournamentRanking* ranking() const {
    return table() ? dynamic_cast<TournamentRanking*>(table()->getChildByTag(GamePlayLayer::kTournamentRankingTag))
                   : nullptr;
  }
  std::vector<std::string> rankedNames() const {
    std::vector<std::string> names;
    if (TournamentRanking* popup = ranking()) {
      for (const RummyPlayer* player : popup->getPlayers()) {
        const std::string id = player->getPlayerId();
        names.push_back(id.substr(0, id.find('@')));
      }
    }
    return names;
  }
  std::string rankingLine(int tag) const {
    TournamentRanking* popup = ranking();
    engine::Node* panel = popup ? popup->getPanel() : nullptr;
    auto* label = panel ? dynamic_cast<engine::Label*>(panel->getChildByTag(tag)) : nullptr;
    return label ? label->getString() : "<none>";
  }
  // Drags the card of `code` onto the card of `onto`, until it has joined that group.
  void dragOnto(int code, int onto) {
    RummyCard* card = inHand(Card(code));
    RummyCard* target = inHand(Card(onto));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(target, nullptr);
    driver_.drag(card->convertToWorldSpace(engine::Vec2(20, 40)), target->convertToWorldSpace(engine::Vec2(20, 40)), 8);
    ASSERT_TRUE(playUntil([&] {
      RummyCard* moved = inHand(Card(code));
      return moved && !moved->isMoving() && moved->getHolderKey() == inHand(Card(onto))->getHolderKey();
    })) << code << " did not join " << onto;
    playFor(0.5);
  }
  // The declaration box's declare button.
  void tapDeclareButton() {
    ASSERT_NE(box(), nullptr);
    engine::Node* menu = box()->getChildByTag(DeclarationDialogBox::kButtonMenuTag);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->getChildren().empty());
    ASSERT_TRUE(tap(menu->getChildren().front()));
  }
  // The declare button, then Yes on the question the box asks first.
  void tapDeclareAndConfirm() {
    ASSERT_NO_FATAL_FAILURE(tapDeclareButton());
    engine::Node* sure = nullptr;
    ASSERT_TRUE(playUntil([&] { return (sure = dialog(DeclarationDialogBox::kConfirmationTag)) != nullptr; }));
    ASSERT_TRUE(tap(positiveButton(sure)));
  }
  // The private table dialog's create button; `sent` gets the request it sends.
  void tapCreateTable(CreatePrivateTable* dialog, std::string* sent = nullptr) {
    engine::Node* create = e2e_client::findNode(dialog, [](engine::Node* n) {
      return n->getTag() == CreatePrivateTable::kCreateMenuTag && !n->getChildren().empty();
    });
    ASSERT_NE(create, nullptr) << driver_.printTree(dialog);
    ASSERT_TRUE(tap(create->getChildren().front()));
    ASSERT_TRUE(requestSeen("rummy:iq:createtable", sent));
  }
  // Confirm on the knock-out seat question; `answer` gets the request it sends.
  void confirmSeat(std::string* answer) {
    engine::Label* confirm = shownLabel("Confirm", true);
    ASSERT_NE(confirm, nullptr);
    driver_.tap(centreOf(confirm));
    ASSERT_TRUE(requestSeen("rummy:iq:mttconfirmdata", answer));
    EXPECT_NE(answer->find("<confirmation>yes</confirmation>"), std::string::npos) << *answer;
  }
  // Seated and dealt in at the points table of `scenario`, on my pick, every
  // table event played.
  void seatedOnMyPick(const std::string& scenario) {
    begin(scenario);
    ASSERT_TRUE(joinPointsTable());
    RummyGame* game = app()->getRummyGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(playUntil([&] { return game->getGameState() == RummyGame::GAME_STATE_MY_PICK; }));
    ASSERT_TRUE(tablePlayed());
    ASSERT_TRUE(playUntil([&] { return table()->getRummyCardCount() == 13; }));
  }
};

}  // namespace rounds_e2e
