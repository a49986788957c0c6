#pragma once
// The fixture of the tutorial table's scenario tests: the table screen's
// fixture with the offline tutorial table's id, so the controller builds
// the real tutorial scene and layer through the installed makers; the bot
// sits at seat 2 and seat 1 is free. The application records where leaving
// the table goes. The events the tutorial model would answer with are fed
// to the controller as the table tests do. screenshot() writes into the
// build's screenshots/tutorial/ folder (a blank picture fails).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Classes/app/TutorialAddresses.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/tutorial/RummyTutorialGameScene.h"
#include "Classes/ui/tutorial/TutorialGamePlayLayer.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "tests/Classes/ui/table/TableScreenFixture.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPThrowCard.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "tests/Classes/support/RunningSceneShot.h"

namespace tutorial_screen {

inline const char* kBot = appcore::kTutorialBotAddress;

class TutorialTableFixture : public table_screen::TableScreenFixture {
 protected:
  void SetUp() override {
    TableScreenFixture::SetUp();
    Screens::uninstall(app->get());
    auto leaving = table_screen::tableLayerApp();
    std::vector<std::string>* trace = &leaving->trace;
    leaving->hooks.hideRummyTableWithEventTypeAndPerformEventWithData = [trace](int type, const std::string& data) {
      trace->push_back("leave " + std::to_string(type) + " " + data);
    };
    leaving->setMyMoney("500");
    app = std::move(leaving);
    Screens::install(app->get());
  }

  // Shows the tutorial table of the given form with the bot at seat 2 and
  // lets the layer enter (its welcome and arrow come 0.1 s later).
  void showTutorial(bool twentyOne) {
    auto info = snapshot("waiting_player_to_join", "0");
    info->table_jid = appcore::kTutorialTableAddress;
    info->type = twentyOne ? "TwentyOneCards" : "Public";
    info->maxplayers = "2";
    info->roundno = "1";
    info->floorcard = "";
    info->wildcard = "";
    info->seats.clear();
    info->seats.push_back(table_test::seatRecord(2, kBot, "playing"));
    show(std::move(info));
    advance(0.2);
  }

  TutorialGamePlayLayer* tutorial() const { return dynamic_cast<TutorialGamePlayLayer*>(layer()); }

  // The dialog (tag 3211) on the scene, its message, and a tap on one of its buttons.
  PopUpDialog* dialog() const {
    return scene() ? dynamic_cast<PopUpDialog*>(scene()->getChildByTag(TutorialGamePlayLayer::kDialogTag)) : nullptr;
  }
  std::string dialogText() const {
    PopUpDialog* d = dialog();
    engine::Node* label = d ? driver->findByTagPath("10100/10101/10103/10107/10106", d) : nullptr;
    if (!label) label = d ? findTagged(d, PopUpDialog::kMessageLabelTag) : nullptr;
    auto* text = dynamic_cast<engine::Label*>(label);
    return text ? text->getString() : "";
  }
  void tapDialogButton(int tag = PopUpDialog::kPositiveButtonTag) {
    PopUpDialog* d = dialog();
    ASSERT_NE(d, nullptr) << "no dialog";
    engine::Node* button = findTagged(d, tag);
    ASSERT_NE(button, nullptr) << "no button " << tag;
    driver->tap(button);
    advance(0.1);
  }
  static engine::Node* findTagged(engine::Node* root, int tag) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
      if (child->getTag() == tag) return child;
      if (engine::Node* found = findTagged(child, tag)) return found;
    }
    return nullptr;
  }
  // An item of the instruction menu (on the rope on 13-card tables).
  engine::Node* menuItem(int tag) const {
    TutorialGamePlayLayer* t = tutorial();
    engine::Node* rope = t ? t->getChildByTag(TutorialGamePlayLayer::kRopeTag) : nullptr;
    engine::Node* menu = rope ? rope->getChildByTag(TutorialGamePlayLayer::kInstructionMenuTag)
                              : (t ? t->getChildByTag(TutorialGamePlayLayer::kInstructionMenuTag) : nullptr);
    return menu ? menu->getChildByTag(tag) : nullptr;
  }
  void tapMenuItem(int tag) {
    engine::Node* item = menuItem(tag);
    ASSERT_NE(item, nullptr) << "no menu item " << tag;
    ASSERT_TRUE(item->isVisible()) << "menu item " << tag << " hidden";
    driver->tap(item);
    advance(0.1);
  }
  std::string stateInfo() const {
    engine::Node* plate = tutorial() ? tutorial()->getChildByTag(TutorialGamePlayLayer::kStateInfoTag) : nullptr;
    auto* label = plate && !plate->getChildren().empty() ? dynamic_cast<engine::Label*>(plate->getChildren()[0])
                                                         : nullptr;
    return label ? label->getString() : "";
  }
  // The codes of my hand on screen, in hand order.
  std::vector<int> handCodes() const {
    std::vector<int> codes;
    GamePlayLayer* l = layer();
    for (int i = 0; l && i < l->getRummyCardCount(); ++i) codes.push_back(l->getCardSpriteAtIndex(i)->getCard().getbaseVal());
    return codes;
  }
  static bool glows(engine::Node* card) { return card && card->getChildByTag(TutorialGamePlayLayer::kGlowTag); }
  static bool pointedAt(engine::Node* card) { return card && card->getChildByTag(TutorialGamePlayLayer::kHintArrowTag); }

  // ---- The events the tutorial model answers with ----
  void seatConfirmed() { raise(ANIMATE_SEAT_SELECTION_SUCCESS); }
  void deal(const std::vector<int>& hand, const std::string& floor, const std::string& wild) {
    auto record = std::make_unique<Zuver_Ediriz::RummyHandCardsInfoStruct>();
    record->table_jid = appcore::kTutorialTableAddress;
    record->roundno = "1";
    record->deckcount = "30";
    record->pointvalue = "1";
    record->floorcard = floor;
    record->wildcard = wild;
    record->isNewDeal = true;
    for (int code : hand) record->hand_cards.emplace_back(std::to_string(code), -1);
    raise(ANIMATE_HAND_CARDS, makeTableEventItem(std::move(record)));
  }
  void turnOf(const std::string& player, RummyAnimationEvent code = ANIMATE_PLAYER_TURN_RECEIVED) {
    auto turn = std::make_unique<CPPTurnReceived>();
    turn->player = player;
    turn->movecount = "1";
    raise(code, makeTableEventItem(std::move(turn)));
  }
  void picked(const std::string& player, const std::string& card, bool fromFloor) {
    auto pick = std::make_unique<CPPPickCardReceived>();
    pick->player = player;
    pick->card = card;
    pick->cardfromtable = fromFloor;
    raise(ANIMATE_PICK_CARD_RECEIVED, makeTableEventItem(std::move(pick)));
  }
  void throwConfirmed(const std::string& card) {
    auto thrown = std::make_unique<CPPThrowCard>();
    thrown->card = card;
    raise(ANIMATE_THROW_CARD_SUCCESS, makeTableEventItem(std::move(thrown)));
  }
  void watching(const std::string& player, int index) {
    auto update = std::make_unique<Zuver_Ediriz::TableUpdateStruct>();
    update->seat->index = index;
    update->seat->player = player;
    update->seat->event = "watch";
    raise(ANIMATE_TABLE_UPDATE_RECEIVED, makeTableEventItem(std::move(update)));
  }

  void shot(const std::string& name) {
    rummy_test::saveRunningSceneShot(std::string(RUMMY_BINARY_ROOT) + "/screenshots/tutorial", name);
  }
};

}  // namespace tutorial_screen
