// The result board: its bars, title, stand-up toggle, countdown, back key and
// result menu. The rows are in ResultScrolling_Rows.cpp.
#include "ResultScrolling.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/table/ResultBoardRules.h"
#include "Classes/ui/table/ResultLayerMultilineCards.h"
#include "Classes/ui/table/ResultMenuLayer.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/UtcClock.h"

using table_hud::app;

namespace {

// Shows a finished round's result and counts down to the next one. Entering the scene builds the
// bars, toggle, menu and rows, and ShowResult then takes the deadlines from the board's own record
// and starts a one-second tick. The tick writes the countdown, locks the stand-up controls once
// the reset deadline has passed and finally has the controller dismiss the board. The back key
// goes to the result menu, or dismisses the board when it shows a last hand. On leaving, the board
// hands the deadline back to the controller. The stand-up flag lives in the controller, shared by
// the toggle and the menu.
constexpr const char* kCountdownKey = "newRoundTimeLabelUpdate";
constexpr const char* kBarPicture = "9greenpatch.png";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A button has to be told where its picture lives: a name known to the sprite frame cache is
// loaded from the sheet, any other as a file of its own.
engine::ui::Widget::TextureResType sourceOf(const std::string& name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) ? engine::ui::Widget::TextureResType::PLIST
                                                                              : engine::ui::Widget::TextureResType::LOCAL;
}

bool showingVideo() { return app() && app()->isShowingVideo(); }

}  // namespace

engine::Scale9Sprite* ResultScrolling::ninePatch(const std::string& name) {
  // The cache is asked first, so a sheet's frame wins over a file of the same name.
  engine::Scale9Sprite* sprite = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)
                                     ? engine::Scale9Sprite::createWithSpriteFrameName(name)
                                     : engine::Scale9Sprite::create(name);
  // An empty sprite replaces a picture that could not be made, which lets callers set sizes and
  // positions without a null check.
  return sprite ? sprite : engine::Scale9Sprite::create();
}

ResultScrolling::ResultScrolling(RummyViewController* c, const Zuver_Ediriz::RummyResultStruct& record)
    : controller(c), result(std::make_unique<Zuver_Ediriz::RummyResultStruct>(record)) {}

ResultScrolling* ResultScrolling::createLayer(RummyViewController* controller,
                                              const Zuver_Ediriz::RummyResultStruct* record) {
  // The constructor copies the record through a reference, so null has to be turned away before
  // it.
  if (!record) return nullptr;
  auto* board = new ResultScrolling(controller, *record);
  board->visibleSize = engine::Director::getInstance()->getVisibleSize();
  // The rows get three quarters of the screen height: 600 of 800.
  board->tableSize = engine::Size(board->visibleSize.width, 0.75f * board->visibleSize.height);
  engine::Sprite* back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  const float regular = table_hud::fontRegular();
  // A row holds a card strip at 0.7 * 1.3 = 0.91 of the card back's height plus three text lines,
  // each 20 taller than the font. With a back 100 high and a font of 24 that is 91 + 132 = 223.
  board->rowSize = engine::Size(board->visibleSize.width,
                                0.7f * 1.3f * back->getContentSize().height + 3 * (regular + 20));
  if (!board->init()) {
    delete board;
    return nullptr;
  }
  board->autorelease();
  return board;
}

// Repeats the removal done in cleanup, for a board destroyed without cleanup having run. The
// listeners' lambdas hold this pointer, so none may outlast the board.
ResultScrolling::~ResultScrolling() {
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this, true);
}

void ResultScrolling::cleanup() {
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::Layer::cleanup();
}

bool ResultScrolling::init() {
  if (!engine::Layer::init()) return false;
  engine::LayerGradient* background = engine::LayerGradient::create(
      engine::Color4B(1, 168, 0, 255), engine::Color4B(0, 95, 1, 255), engine::Vec2(-1, 1));
  background->setPosition(engine::Vec2(0, 0));
  addChild(background);
  return true;
}

void ResultScrolling::onEnter() {
  engine::Layer::onEnter();
  const float width = visibleSize.width;
  const float height = visibleSize.height;
  engine::Sprite* backPicture = table_hud::picture("back.png");
  const float barHeight = backPicture->getContentSize().height;
  topBar = ninePatch(kBarPicture);
  // The member is kept as a plain node, so the cast is needed to reach setPreferredSize; it holds
  // because ninePatch has just supplied the sprite.
  static_cast<engine::Scale9Sprite*>(topBar)->setPreferredSize(engine::Size(width, barHeight));
  topBar->setPosition(engine::Vec2(width / 2, height - barHeight / 2));
  addChild(topBar, 0, kTopBarTag);
  addTitle(*topBar, barHeight);
  // The board is left through the back key, the menu and the countdown: the button stays hidden.
  if (!showingVideo()) {
    engine::MenuItemSprite* back = engine::MenuItemSprite::create(
        table_hud::picture("back.png"), table_hud::picture("back_pressed.png"),
        [this](engine::Ref* sender) { BackButtonPressedResultScreen(sender); });
    back->setPosition(engine::Vec2(back->getContentSize().width / 1.5f, barHeight / 2));
    engine::Menu* menu = engine::Menu::createWithItem(back);
    menu->setPosition(engine::Vec2(0, 0));
    topBar->addChild(menu);
    menu->setVisible(false);
  }
  // The toggle belongs to ordinary points tables. newRoundTimeLabelUpdate tests the same three
  // kinds before greying it, so the two conditions have to stay in step.
  if (controller && !controller->isPoolTable() && !controller->isTournamentTable() &&
      !controller->isLadderTournament()) {
    showStandUpNextRoundBtn();
  }
  bottomBar = ninePatch(kBarPicture);
  static_cast<engine::Scale9Sprite*>(bottomBar)->setPreferredSize(engine::Size(width, barHeight));
  bottomBar->setPosition(engine::Vec2(width / 2, barHeight / 2));
  addChild(bottomBar);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // A touch inside the board is claimed and swallowed, so it does not go on to the table
  // underneath. One outside the rectangle is not claimed.
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Size size = getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()));
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  createMenuLayer();
  showDualScrollingView();
  // Comes after the bars and the menu exist, because the tick it starts writes into bottomBar and
  // uses menuLayer.
  ShowResult(result.get());
  if (GamePlayLayer* layer = app() ? dynamic_cast<GamePlayLayer*>(app()->getGamePlayLayer()) : nullptr) {
    layer->hideGameInfoLines();
  }
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  addPointSummaryButton(*topBar);
}

// Collects the facts and leaves wording and size to resultTitle. Without a controller the facts
// keep their defaults, so the title must also work from those.
void ResultScrolling::addTitle(engine::Node& bar, float height) {
  table_results::TitleFacts facts;
  facts.controller = controller != nullptr;
  if (controller) {
    facts.tournamentOrLadder = controller->isTournamentTable() || controller->isLadderTournament();
    facts.mttKnockout = controller->isMTTTournamentTable() && controller->isMTTKnockoutTable();
    facts.pool = controller->isPoolTable();
    // Both sources of the round number are passed on, the record's own round_num and the
    // controller's count, and roundShown decides between them.
    facts.roundCount = table_results::roundShown(result ? result->round_num : "", controller->getRoundCount());
  }
  const table_results::Title title = table_results::resultTitle(facts);
  // A small title falls back to size 16 when there is no application to ask.
  const float size = title.small ? (app() ? app()->GET_FONT_SIZE_SMALL() : 16.0f) : table_hud::fontRegular();
  engine::Label* label =
      table_hud::textLabel(title.text, "helvetica-bold.ttf", size, engine::Color4B(255, 255, 255, 255));
  label->setPosition(engine::Vec2(bar.getContentSize().width / 2, height / 2));
  label->setName("title");
  bar.addChild(label, 1);
}

void ResultScrolling::addPointSummaryButton(engine::Node& bar) {
  // Must stay ahead of the next test, which reads the first player.
  if (result->players.empty()) return;
  const bool tutorial = app() && app()->isInteractiveTutorialStarted();
  // The first player stands for the whole record: no multiline index there means no summary to
  // show. The tutorial is let through, since its button opens a dialog and needs no data.
  if (result->players.front().multiline.index.empty() && !tutorial) return;
  if (!controller || controller->getTableType() != table_results::kMultiLineTableType) return;
  engine::Scale9Sprite* normal = ninePatch("Point-summary.png");
  engine::Scale9Sprite* selected = ninePatch("Point-summary.png");
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, selected, [this](engine::Ref*) {
    // Asked again at the press, not remembered from when the button was built, so a tutorial that
    // has started or ended since then is respected.
    if (app() && app()->isInteractiveTutorialStarted()) {
      PopUpDialog::createAndShowPopUpDialog(
          "21 Card Rummy Interactive Tutorial",
          "You can learn more about the points associated to your value cards and those of your opponents by "
          "checking the point summary button.",
          3211);
      return;
    }
    if (ResultLayerMultilineCards* summary = ResultLayerMultilineCards::createLayer(controller, result.get())) {
      if (app()) app()->sendUserJourneyEvent("21_Card_Rummy_Result_Point_Summary");
      // 1960 places the summary above the result menu, which sits at 1950.
      addChild(summary, 1960);
    }
  });
  item->setAnchorPoint(engine::Vec2(0, 0.5f));
  const float inset = app() ? app()->getSafeArea().leftInset : 0.0f;
  // The anchor makes this the button's left edge: an inset of 40 on a bar 1000 wide gives 40 + 125
  // = 165, clear of the unsafe screen edge.
  item->setPosition(engine::Vec2(inset + 0.125f * bar.getContentSize().width, bar.getContentSize().height / 2));
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(engine::Vec2(0, 0));
  bar.addChild(menu);
}

// The hand-over happens only while the controller is still the application's
// own: a board that outlives its table must not reach a freed controller.
void ResultScrolling::onExit() {
  if (controller && app() && app()->getTableController() == controller) {
    controller->setRummyResultStruct(nullptr);
    // The deadline is handed over before the label's updates start, so the table can carry on the
    // same countdown the board was showing.
    controller->setdialogTimeoutTime(newRoundDeadline);
    controller->showTimeDelayLabelAndStartUpdate();
    controller->setDeclarerPlayer("");
  }
  engine::Layer::onExit();
}

// ---- Result menu and back key ----

void ResultScrolling::createMenuLayer() {
  // One menu per board: a second call leaves the existing child in place. If creation fails,
  // menuLayer stays null and its users check for that.
  if (getChildByTag(kMenuLayerTag)) return;
  menuLayer = ResultMenuLayer::createResultMenuLayer(controller, true);
  if (!menuLayer) return;
  menuLayer->setPosition(engine::Vec2(0, 0));
  // The same constant serves as z order and as tag.
  addChild(menuLayer, kMenuLayerTag, kMenuLayerTag);
}

void ResultScrolling::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stops every released key, not just the back key, so that screens behind the board do not act
  // on it as well.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) BackButtonPressedResultScreen(nullptr);
}

void ResultScrolling::BackButtonPressedResultScreen(engine::Ref*) {
  if (showingVideo()) return;
  // A last hand has no next round to wait for, so back closes the screen directly instead of
  // opening the menu.
  if (result->last_hand_info) {
    if (controller) controller->dismissDeclarationStatusLayer();
    return;
  }
  if (menuLayer) menuLayer->onBackPressed();
}

// ---- Countdown ----

void ResultScrolling::ShowResult(const Zuver_Ediriz::RummyResultStruct* record) {
  if (!record) return;
  // onEnter passes the board's own record, which needs no new copy. Another record is copied, so
  // the caller may free it afterwards.
  if (record != result.get()) result = std::make_unique<Zuver_Ediriz::RummyResultStruct>(*record);
  newRoundDeadline = result->result_deadline;
  resetDeadline = result->reset_deadline;
  // A last-hand board gets no tick, so neither the countdown text, the greying nor the automatic
  // dismissal happens there.
  if (!result->last_hand_info) {
    schedule([this](float dt) { newRoundTimeLabelUpdate(dt); }, 1.0f, kCountdownKey);
  }
}

void ResultScrolling::newRoundTimeLabelUpdate(float) {
  const int left = table_results::secondsLeft(newRoundDeadline, UtcClock::Now());
  if (table_results::countdownOver(left)) {
    // This removes the board: nothing of it is used after the call.
    if (controller) controller->dismissDeclarationStatusLayer();
    return;
  }
  const std::string text = table_results::countdownText(left, controller && controller->isTournamentTable());
  // The label is made on the first tick, so the bottom bar is empty for about a second after the
  // board enters; later ticks just change the text.
  if (!countdownLabel) {
    countdownLabel = table_hud::textLabel(text, "helvetica.ttf", table_hud::fontRegular(),
                                          engine::Color4B(255, 255, 255, 255));
    countdownLabel->setPosition(engine::Vec2(bottomBar->getContentSize().width / 2,
                                             bottomBar->getContentSize().height / 2));
    bottomBar->addChild(countdownLabel, 1);
  } else {
    countdownLabel->setString(text);
  }
  // True on each tick after the reset deadline, so the disabling below is repeated until the board
  // goes. It sets fixed values, so repeating it changes nothing further.
  if (UtcClock::Now() >= resetDeadline) {
    if (menuLayer) menuLayer->disableStandUpNextRoundButton();
    if (controller && !controller->isTournamentTable() && !controller->isPoolTable() &&
        !controller->isLadderTournament()) {
      disableStandupNextRoundBtnOnResultScrollingScreen();
    }
  }
}

// ---- Stand-up toggle ----

bool ResultScrolling::standUpShown() const { return controller && controller->getstandupNextRound(); }

void ResultScrolling::showStandUpNextRoundBtn() {
  const std::string picture = standUpShown() ? kTicked : kUnticked;
  engine::ui::Button* toggle = engine::ui::Button::create(picture, "", "", sourceOf(picture));
  // Nine-slice scaling keeps the picture's own size.
  const engine::Size natural = toggle->getContentSize();
  toggle->setScale9Enabled(true);
  toggle->setContentSize(natural);
  toggle->setAnchorPoint(engine::Vec2(0, 0.5f));
  // The greying after the reset time dims the picture the button draws, not only the button.
  toggle->setCascadeOpacityEnabled(true);
  toggle->setCascadeColorEnabled(true);
  const float barWidth = topBar->getContentSize().width;
  // Anchored at its left edge, the toggle leaves a fifth of its width free on the right: 100 wide
  // on a bar of 1000, it runs from 880 to 980.
  toggle->setPosition(engine::Vec2(barWidth - 1.2f * toggle->getBoundingBox().size.width,
                                   topBar->getContentSize().height / 2));
  toggle->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType kind) {
    standUpNextRoundBtnPressed(sender, static_cast<int>(kind));
  });
  topBar->addChild(toggle, 1, kStandUpToggleTag);
  // The toggle is hidden rather than left out, so updateStandupBtn and the greying still find it
  // by its tag. It is hidden for a last hand with players and when the controller has no player of
  // its own.
  if ((!result->players.empty() && result->last_hand_info) || !controller || !controller->getMyPlayer()) {
    toggle->setVisible(false);
  }
}

void ResultScrolling::standUpNextRoundBtnPressed(engine::Ref* sender, int touchEvent) {
  // The listener reports each phase of a touch; acting only on the end gives one flip per press
  // and none when the touch is cancelled.
  if (touchEvent != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED) || !controller) return;
  sendUserEvent("Table_Stand_Up_Next_Round_Result_Page");
  // The value before the press decides everything below: with the flag off, the request carries 1,
  // the flag becomes true and the ticked picture is loaded.
  const bool on = controller->getstandupNextRound();
  if (TableFace* application = app()) {
    application->standUpFromTable(controller->getTableId(), false, on ? 0 : 1);
  }
  // Flipped at once without waiting for an answer, and also when there is no application to send
  // the request.
  controller->setstandupNextRound(!on);
  if (auto* toggle = dynamic_cast<engine::ui::Button*>(sender)) {
    const std::string picture = on ? kUnticked : kTicked;
    toggle->loadTextureNormal(picture, sourceOf(picture));
  }
}

// Changes the picture only; the caller owns the request and the flag. Called after the flip
// instead, it would show the opposite state.
void ResultScrolling::updateStandupBtn() {
  auto* toggle = topBar ? dynamic_cast<engine::ui::Button*>(topBar->getChildByTag(kStandUpToggleTag)) : nullptr;
  if (!toggle || !controller) return;
  // The menu flips the flag right after this call: the picture shows the state to come.
  const std::string picture = controller->getstandupNextRound() ? kUnticked : kTicked;
  toggle->loadTextureNormal(picture, sourceOf(picture));
}

// Looks the toggle up by tag from the board down, so it does nothing on a board that never made
// one.
void ResultScrolling::disableStandupNextRoundBtnOnResultScrollingScreen() {
  engine::Node* bar = getChildByTag(kTopBarTag);
  auto* toggle = bar ? dynamic_cast<engine::ui::Button*>(bar->getChildByTag(kStandUpToggleTag)) : nullptr;
  if (!toggle) return;
  // Opacity 100 of 255 and a grey tint mark the lock; setEnabled is what stops further presses.
  toggle->setOpacity(100);
  toggle->setColor(engine::Color3B(169, 169, 169));
  toggle->setEnabled(false);
}

// The table type and chips are added to the event name by the application, so without one nothing
// is sent.
void ResultScrolling::sendUserEvent(const std::string& name) const {
  if (TableFace* application = app()) {
    application->sendUserJourneyEvent(application->addTableTypeAndChipsToEventName(name));
  }
}
