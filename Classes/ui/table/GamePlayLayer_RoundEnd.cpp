// The round's end on the table: the results cleared from the table and
// credited on the seats, the countdown line to the next round (or to the end
// of a declaration), the knock-out rank and the replay overlay's buttons.
#include "GamePlayLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/RoundEndRules.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/ReplayTableAgainInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/UtcClock.h"

namespace {

// Clears the table when a round's results arrive, adds each seated player's win or loss to their
// chips and has the controller show the results. A countdown then ticks on one label, found by its
// tag. It keeps no count of its own: every tick works the seconds out again from a deadline held
// by the controller. The replay buttons hang on the video overlay, do nothing without it, and pass
// their presses to the application object.
constexpr const char* kCrumbKey = "GamePlayLayer";
constexpr int kRankPanelLabelTag = 10094;
constexpr int kReplayCloseMenuZ = 2002;
// The countdown's repeating step on its label.
constexpr int kCountdownActionTag = 1200;

void crumb(const char* text) { GameHelper::logCrash(kCrumbKey, text); }

TableFace* app() { return TableFace::current(); }

// The step comes before the one-second wait, so the text is refreshed as soon as the action
// starts. The tag lets updateTimeDelayLabel stop this action by itself.
engine::Action* everySecond(const std::function<void()>& step) {
  engine::Action* action = engine::RepeatForever::create(
      engine::Sequence::create(engine::CallFunc::create(step), engine::DelayTime::create(1.0f)));
  action->setTag(kCountdownActionTag);
  return action;
}

}  // namespace

// ---- Results ----

void GamePlayLayer::handleResultsReceived(Zuver_Ediriz::RummyResultStruct* result) {
  removeChildByTag(kFriendsListTag, true);
  // The friends list goes even without a controller; everything below needs one.
  if (!controller) return;
  if (controller->isTournamentTable()) updateTournamentStatisticsView("");
  controller->showGamePlayLayer();
  controller->setResultsReceived();
  if (app()) app()->removeNotificationMessage();
  clearMyStuffFromGame();
  controller->setanimatingPlayerKey(-1);
  stopAnimatingPlayers();
  // The ring may be absent, so each use of it here is guarded.
  RummyTableSprite* ring = getTableSprite();
  if (ring) {
    ring->clearPlayersHands();
    ring->removeChildByTag(RummyTableSprite::kTurnTimerTag, true);
  }
  hideFaceupCard();
  setDeckCard(nullptr);
  setWildCard(nullptr);
  hideDeclareCardDeck();
  hideTapToPlay();
  removeTemporaryObjectsFromGameLayer();
  // Crediting adds to the current chips, so handling the same result twice would count it twice;
  // only a result marked fresh is credited.
  if (result && result->fresh && ring) creditResultChips(*result, *ring);
  crumb("handleResultsReceived 1");
  // The record stays with the controller just for the time the results are being shown and is
  // taken away right after.
  controller->setRummyResultStruct(result);
  controller->showRummyResults(controller->getRummyResultStruct());
  crumb("handleResultsReceived 2");
  controller->setRummyResultStruct(nullptr);
  // The ring is fetched again because the controller calls above ran in between. The money is
  // redrawn after the crediting, so my seat shows the new amount.
  if ((ring = getTableSprite())) {
    ring->updateMoneyInMyPlayerSprite();
    ring->removeChildByTag(RummyTableSprite::kTurnTimerTag, true);
  }
  controller->settableState(TABLE_JUST_CREATED);
  showTableStateInfo();
  crumb("handleResultsReceived 3");
}

void GamePlayLayer::creditResultChips(const Zuver_Ediriz::RummyResultStruct& result, RummyTableSprite& ring) {
  for (const Zuver_Ediriz::PlayerResultStruct& line : result.players) {
    // A result line for someone no longer on the ring is skipped. For a seated player with 500
    // chips and an amount of -80, the new total is 420.
    RummyPlayer* player = ring.getPlayerForPlayerId(line.playerid);
    if (!player) continue;
    player->setChipsForGamePlay(player->getChipsForGamePlay() + table_cards::winLossAmount(line.winloss));
  }
}

void GamePlayLayer::updateUserRank(Zuver_Ediriz::RummyResultStruct* result) {
  if (!result || result->players.empty() || !controller || !app()) return;
  for (const Zuver_Ediriz::PlayerResultStruct& line : result->players) {
    // Only my own line matters, and the search ends with it. The controller takes the rank even
    // when the panel or its label is absent.
    if (!app()->isMe(line.playerid)) continue;
    controller->setCurrentUserRank(line.rank);
    engine::Node* panel = getChildByTag(kChipsPerPointBoxTag);
    if (auto* label = dynamic_cast<engine::Label*>(panel ? panel->getChildByTag(kRankPanelLabelTag) : nullptr)) {
      label->setString(table_cards::rankLine(controller->getCurrentUserRank(), controller->getTotalUsers()));
    }
    return;
  }
}

// ---- The countdown ----

int GamePlayLayer::countdownNow(std::string& text) const {
  // Without a controller the result is -1 and the caller's text is left as it was.
  if (!controller) return -1;
  const double now = UtcClock::Now();
  // One countdown serves two waits: while a declaration is running or made, the declare deadline
  // counts, otherwise the deadline of the results.
  const bool declaring = controller->isDeclaring() || controller->hasDeclared();
  const double moment = declaring ? controller->getdeclareTimeoutTime() : controller->getRummyResultTimeoutTime();
  const int seconds = table_cards::countdownSeconds(moment, now);
  text = table_cards::countdownText(declaring, declaringPlayerName, seconds);
  return seconds;
}

void GamePlayLayer::showTimeDelayLabelAndStartUpdate() {
  // Stopping first keeps a second start from leaving two repeating steps on the label. The hidden
  // label remains a child of the layer, so the lookup below finds it and reuses it.
  hideTimeDelayLabel();
  std::string text;
  const int seconds = countdownNow(text);
  auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTimeDelayLabelTag));
  if (label) {
    label->setString(text);
  } else {
    label = engine::Label::createWithSystemFont(text, "helvetica.ttf", ScreenContext::small());
    if (!label) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred across the screen at 18% of its height: y is 180 on a view 1000 high.
    label->setPosition(visible.width / 2, 0.18f * visible.height);
    addChild(label, kTimeDelayLabelTag, kTimeDelayLabelTag);
  }
  label->runAction(everySecond([this] { updateTimeDelayLabel(); }));
  // A negative count, such as the -1 given without a controller, leaves the ranking's text alone.
  if (controller && controller->isTournamentTable() && seconds >= 0) updateTimeoutStringInTournamentRanking(text);
}

void GamePlayLayer::setDelayInStartingNewRound() { showTimeDelayLabelAndStartUpdate(); }

void GamePlayLayer::updateTimeDelayLabel() {
  auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTimeDelayLabelTag));
  if (!label || !controller) return;
  std::string text;
  const int seconds = countdownNow(text);
  RummyPlayerWithCards* mine = controller->getMyPlayer();
  // True only for my own player watching a knock-out tournament table during a declaration; with
  // no player of mine it is false.
  const bool watcherDuringDeclaration = controller->isMTTTournamentTable() && controller->isMTTKnockoutTable() &&
                                        mine && mine->isWatching() &&
                                        (controller->isDeclaring() || controller->hasDeclared());
  switch (table_cards::countdownStep(seconds, controller->isPoolTable(), watcherDuringDeclaration)) {
    case table_cards::CountdownStep::kShow:
      label->setString(text);
      if (controller->isTournamentTable()) updateTimeoutStringInTournamentRanking(text);
      return;
    case table_cards::CountdownStep::kPoolCountdown:
      // The pool countdown takes the label over; this countdown stops.
      label->stopAllActionsByTag(kCountdownActionTag);
      // This action does not carry the countdown's tag, so stopping by that tag leaves it running;
      // hideTimeDelayLabel ends it by stopping every action on the label.
      label->runAction(engine::RepeatForever::create(engine::Sequence::create(
          engine::CallFunc::create([this] { updatePoolTimeDelay(); }), engine::DelayTime::create(1.0f))));
      return;
    case table_cards::CountdownStep::kWatcherMessage:
      // Shown once: the countdown stops instead of showing it again every second.
      label->stopAllActionsByTag(kCountdownActionTag);
      showMsgToWatcherUserInMTT();
      return;
    case table_cards::CountdownStep::kHide: hideTimeDelayLabel(); return;
  }
}

void GamePlayLayer::hideTimeDelayLabel() {
  auto* label = dynamic_cast<engine::Label*>(getChildByTag(kTimeDelayLabelTag));
  if (!label) return;
  // The label is emptied and halted but not removed, which lets the next countdown reuse it.
  label->setString("");
  label->unscheduleAllCallbacks();
  label->stopAllActions();
}

// ---- The replay overlay's buttons ----

void GamePlayLayer::showReplayBtn() {
  engine::Node* overlay = getChildByTag(kVideoOverlayTag);
  if (!overlay) return;
  engine::ui::Button* button = engine::ui::Button::create("Button_bg.png");
  if (!button) return;
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  button->setPosition(engine::Vec2(0.6f * window.width, 0.94f * window.height));
  // The listener hears each phase of a touch; the handler acts only on the end of one.
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType kind) {
    showReplayBtnPressed(sender, static_cast<int>(kind));
  });
  overlay->addChild(button);
}

void GamePlayLayer::showReplayBtnPressed(engine::Ref*, int touchEvent) {
  if (touchEvent != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED) || !app()) return;
  // Without a hand to replay again there is nothing to ask for.
  const Zuver_Ediriz::ReplayTableAgainInfoStruct* again = app()->getReplayTableAgainInfoStruct();
  if (!again) return;
  // Both ids are copied out first, so the call does not depend on the record staying in place
  // while the replay starts.
  const std::string tableId = again->tableid;
  const std::string handId = again->handid;
  app()->replayTable(tableId, handId);
  app()->showMessageDialog("Processing...");
}

void GamePlayLayer::showCloseButton() {
  engine::Node* overlay = getChildByTag(kVideoOverlayTag);
  if (!overlay) return;
  // Called twice because the normal and the pressed state each need a node of their own.
  const auto makePicture = [] {
    engine::Label* text = engine::Label::createWithSystemFont("Close", "helvetica.ttf", ScreenContext::small());
    engine::Scale9Sprite* picture = engine::Scale9Sprite::create("qd_replay_close_btn.png");
    if (!text || !picture) return static_cast<engine::Node*>(nullptr);
    const engine::Size size = text->getContentSize();
    // The picture grows with the text: a 60 by 20 label gives 116 by 44, with the text centred at
    // 58, 22.
    picture->setContentSize(engine::Size(size.width + 56, size.height + 24));
    text->setPosition(picture->getContentSize().width / 2, picture->getContentSize().height / 2);
    picture->addChild(text);
    return static_cast<engine::Node*>(picture);
  };
  engine::Node* normal = makePicture();
  engine::Node* pressed = makePicture();
  if (!normal || !pressed) return;
  auto* item = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) {
    closeButtonPressed(sender);
  });
  engine::Menu* menu = item ? engine::Menu::createWithItem(item) : nullptr;
  if (!menu) return;
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  // Half the item's height plus 8 is kept from the top: with an item 44 high in a window 720 high,
  // y is 720 - 22 - 8 = 690.
  menu->setPosition(window.width / 2, window.height - item->getContentSize().height / 2 - 8);
  overlay->addChild(menu, kReplayCloseMenuZ);
}

void GamePlayLayer::closeButtonPressed(engine::Ref*) {
  TableFace* application = app();
  if (!application) return;
  // Both flags are set before the table is hidden, and the replay record is cleared only after
  // that.
  application->setVariableForShowVideo(false);
  application->setVariabletoShowPreviouslyPlayedTableLayer(true);
  application->hideRummyTableWithEventTypeAndPerformEventWithData(0, "");
  application->setReplayTableAgainInfoStruct(nullptr, "", "");
}
