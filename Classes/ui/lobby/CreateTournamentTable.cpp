/*
 * Shows the knock-out tournament levels on a slider and sends the join for the chosen one. build
 * creates the labels first, then the slider, whose callback fills them at once, and finally the
 * listeners. slideBarCB keeps selectedLevelIndex_ in step with the slider, and joinTournament
 * checks that level against the player's money. A join is not sent on the button press:
 * joinTournament sets joinRequested_ and closes the dialog, and onExit sends the request on the
 * way out of the scene.
 */
#include "CreateTournamentTable.h"

#include <cstdlib>
#include <vector>

#include "Classes/app/LevelDecisions.h"
#include "Classes/app/MoneyFormat.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LevelSliderRules.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

using namespace lobby::internal;

namespace {

const engine::Color4B kGrey(127, 127, 127, 255);
constexpr const char* kFont = "helvetica.ttf";

// Buy-ins in the same order and number as the application's level array, so an index into one is
// valid for the other. A null level therefore yields 0 instead of being skipped: 100, null, 500
// becomes 100, 0, 500.
std::vector<double> buyIns() {
  std::vector<double> values;
  LobbyFace* current = app();
  if (!current) return values;
  for (const auto& level : current->getTournamentLevelArray()) {
    values.push_back(level ? appcore::readDecimal(level->buyin) : 0);
  }
  return values;
}

// Narrowed to float because the buy-ins are also cast to float before they are compared with it,
// so both sides are rounded alike.
float myMoney() {
  const LobbyFace* current = app();
  return current ? static_cast<float>(current->getMyMoneyInint()) : 0;
}

}  // namespace

CreateTournamentTable* CreateTournamentTable::createLayer() {
  auto* dialog = new CreateTournamentTable();
  if (!dialog->init()) {
    // Still owned here, because autorelease has not been called; afterwards the caller must give
    // the dialog a parent before the pool drains.
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

bool CreateTournamentTable::init() {
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  return initWithColor(engine::Color4B(5, 33, 5, 216), window.width, window.height);
}

void CreateTournamentTable::onEnter() {
  LayerColor::onEnter();
  // panel_ doubles as the built marker, so entering again does not add a second panel.
  if (!panel_) build();
}

void CreateTournamentTable::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  // Set only by joinTournament, so leaving by an outside touch or the back key sends nothing. The
  // flag is cleared before the call, so one press sends at most one join.
  if (joinRequested_) {
    joinRequested_ = false;
    LobbyFace* current = app();
    // The level array belongs to the application and the index was chosen earlier, so both the
    // range and the entry are checked again before use.
    if (current && selectedLevelIndex_ < current->getTournamentLevelArray().size()) {
      const auto& level = current->getTournamentLevelArray()[selectedLevelIndex_];
      // The server level is the number in the entry's own level text, not its position in the
      // array.
      if (level) current->JoinTournamentTable(std::atoi(level->level.c_str()));
    }
  }
  LayerColor::onExit();
}

void CreateTournamentTable::build() {
  const engine::Size window = engine::Director::getInstance()->getVisibleSize();
  engine::Scale9Sprite* panel = ninePatch("9green.png");
  if (!panel) panel = engine::Scale9Sprite::create();
  panel->setContentSize(engine::Size(0.9f * window.width, 0.9f * window.height));
  panel->setPosition(window.width / 2, window.height / 2);
  addChild(panel, 1, kPanelTag);
  panel_ = panel;
  const engine::Size size = panel->getContentSize();
  engine::Label* title = label("KNOCKOUT TOURNAMENT", "helvetica-bold.ttf", ScreenContext::veryVeryLarge());
  const float titleHeight = title ? title->getContentSize().height : 0;
  if (title) {
    title->setPosition(size.width / 2, size.height - titleHeight);
    panel->addChild(title);
  }
  const LobbyFace* current = app();
  engine::Label* money = label("You have " + withCurrency(current ? current->getMyMoney() : ""), kFont,
                               ScreenContext::regular());
  // y runs down from the title's centre. On a 1000 x 600 screen the panel is 900 x 540; with a
  // title height of 40 and a money line of 20, y goes from 500 to 460 for the money line and then
  // to 440. The box is 108 high, so its bottom lands at 332, which is what addSliderAndMenu
  // receives.
  float y = size.height - titleHeight;
  if (money) {
    y -= titleHeight / 2 + money->getContentSize().height;
    money->setPosition(size.width / 2, y);
    panel->addChild(money);
    y -= money->getContentSize().height;
  }
  engine::LayerColor* box =
      engine::LayerColor::create(engine::Color4B(5, 33, 5, 180), 0.9f * size.width, 0.2f * size.height);
  box->setPosition(0.05f * size.width, y - 0.2f * size.height);
  panel->addChild(box);
  const engine::Size boxSize = box->getContentSize();
  // Takes the distance from the box's top and converts it to the upward y axis. A label that could
  // not be created is skipped.
  auto place = [box](engine::Label* text, float x, float fromTop) {
    if (!text) return;
    text->setPosition(x, box->getContentSize().height - fromTop);
    box->addChild(text);
  };
  buyInTitle_ = label("Buy-in", kFont, ScreenContext::regular());
  // The amounts given here are only initial texts; slideBarCB replaces them as soon as it finds a
  // level.
  buyInValue_ = label("$25,000", kFont, ScreenContext::regular());
  feeTitle_ = label("Entry Fee", kFont, ScreenContext::regular());
  feeValue_ = label("$100", kFont, ScreenContext::regular());
  winTitle_ = label("Win Amount: ", kFont, ScreenContext::regular());
  winValue_ = label("$12500", kFont, ScreenContext::regular());
  const float line = buyInTitle_ ? buyInTitle_->getContentSize().height : 20;
  place(buyInTitle_, 0.33f * boxSize.width, line);
  place(buyInValue_, 0.33f * boxSize.width, 2.2f * line);
  place(feeTitle_, 0.66f * boxSize.width, line);
  place(feeValue_, 0.66f * boxSize.width, 2.2f * line);
  place(winTitle_, 0.66f * boxSize.width, line);
  place(winValue_, 0.66f * boxSize.width, 2.2f * line);
  // The fee labels share their place with the win labels, so they are hidden to keep the two from
  // overlapping. slideBarCB still updates them.
  if (feeTitle_) feeTitle_->setVisible(false);
  if (feeValue_) feeValue_->setVisible(false);
  // Must come after the labels exist, because it runs slideBarCB, which writes into them.
  addSliderAndMenu(box->getPositionY());
  listen(window);
}

void CreateTournamentTable::addSliderAndMenu(float boxBottom) {
  const engine::Size size = panel_->getContentSize();
  engine::Node* panel = panel_;
  engine::ui::Slider* bar = engine::ui::Slider::create();
  bar->loadBarTexture("sliderbg.png");
  bar->loadSlidBallTextureNormal("tap_1_normal.png");
  bar->loadSlidBallTexturePressed("tap_1_pressed.png");
  bar->loadProgressBarTexture("filler_slider.png");
  bar->setScale9Enabled(true);
  bar->setCapInsets(engine::Rect(0, 0, 0, 0));
  // The bar takes 80% of the panel's width up to a limit of 750: a 900 wide panel gives 720, a
  // 1000 wide one 750.
  bar->setContentSize(engine::Size(std::min(750.0f, 0.8f * size.width), 4));
  engine::Sprite* ball = picture("tap_1_normal.png");
  bar->setPosition(engine::Vec2(size.width / 2, boxBottom - 1.5f * (ball ? ball->getContentSize().height : 30)));
  bar->addEventListener([this](engine::Ref* s, engine::ui::Slider::EventType type) { slideBarCB(s, type); });
  panel->addChild(bar, 2, kSliderTag);
  // The starting position depends on the buy-ins and the player's money.
  bar->setPercent(LevelSliderRules::initialPercent(buyIns(), myMoney()));
  // Calling the callback directly makes selectedLevelIndex_, the amounts and the colours match the
  // starting position without waiting for a slider event.
  slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);

  engine::MenuItemSprite* info = pictureItem("info_leaderboard.png", [this](engine::Ref* s) { infoCB(s); });
  engine::MenuItemSprite* cross = pictureItem("cross.png", [this](engine::Ref* s) { xCrossCB(s); });
  auto* join = engine::MenuItemSprite::create(spriteWithText("Join tournament", "newbluebtnbg.png"), nullptr,
                                              [this](engine::Ref* s) { joinTournament(s); });
  if (info) info->setPosition(size.width - info->getContentSize().width, 0.65f * info->getContentSize().height);
  if (cross) {
    cross->setPosition(size.width - 0.8f * cross->getContentSize().width, size.height - 0.8f * cross->getContentSize().height);
    // The cross is hidden, which leaves outside touches and the back key as the ways to close
    // without joining.
    cross->setVisible(false);
  }
  join->setPosition(size.width / 2, 0.65f * join->getContentSize().height);
  engine::Menu* menu = engine::Menu::create(info, cross, join);
  menu->setPosition(0, 0);
  panel->addChild(menu, 50);
}

// Touches ending outside the panel and the back key close the dialog; the
// first opening ever shows the information instead of listening for keys.
void CreateTournamentTable::listen(const engine::Size& window) {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // The window size is captured by value because the lambda outlives this call's reference
  // parameter.
  touches->onTouchBegan = [this, window](engine::Touch* touch, engine::Event*) {
    return engine::Rect(0, 0, window.width, window.height).containsPoint(convertToNodeSpace(touch->getLocation()));
  };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    // Both the panel's box and the converted point are in this layer's coordinates. A touch that
    // ends on the panel does not close the dialog.
    if (panel_ && panel_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return;
    close();
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

  engine::UserDefault* store = engine::UserDefault::getInstance();
  // An absent key reads as false, which marks the first opening. Once the flag is stored and
  // flushed, later openings take the other branch.
  if (!store->getBoolForKey("TournamentInstructionKey", false)) {
    infoCB(nullptr);
    store->setBoolForKey("TournamentInstructionKey", true);
    store->flush();
  } else {
    onKeyRelease(this, [this](bool backKey) {
      if (backKey) close();
    });
  }
}

// Looks the slider up by tag instead of keeping a pointer; null until build has run.
engine::ui::Slider* CreateTournamentTable::slider() const {
  return panel_ ? dynamic_cast<engine::ui::Slider*>(panel_->getChildByTag(kSliderTag)) : nullptr;
}

void CreateTournamentTable::slideBarCB(engine::Ref* sender, engine::ui::Slider::EventType type) {
  auto* bar = dynamic_cast<engine::ui::Slider*>(sender);
  LobbyFace* current = app();
  if (type != engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || !bar || !current) return;
  const auto& levels = current->getTournamentLevelArray();
  // The index is stored before it is checked. A negative result turns into a huge unsigned number,
  // so the single size test below rejects it as well, and the labels keep their previous contents.
  selectedLevelIndex_ = static_cast<std::size_t>(LevelSliderRules::indexForPercent(bar->getPercent(), static_cast<int>(levels.size())));
  if (selectedLevelIndex_ >= levels.size() || !levels[selectedLevelIndex_] || !buyInValue_) return;
  const CPPTournamentLevelsStruct& level = *levels[selectedLevelIndex_];
  buyInValue_->setString(withCurrency(level.buyin));
  if (feeValue_) feeValue_->setString(withCurrency(level.rake));
  if (winValue_) winValue_->setString(withCurrency(level.winamount));
  // A buy-in equal to the money counts as affordable: with 500, a level of 500 is white and one of
  // 501 is grey.
  const bool affordable = !(static_cast<float>(appcore::readDecimal(level.buyin)) > myMoney());
  for (engine::Label* text : {buyInTitle_, buyInValue_, feeTitle_, feeValue_, winTitle_, winValue_}) {
    if (text) text->setTextColor(affordable ? engine::Color4B::WHITE : kGrey);
  }
}

// Has no effect until the panel is built, so call it after the dialog has entered the scene. The
// direct callback then brings the index and labels in line with the new position.
void CreateTournamentTable::setSliderLevel(int level) {
  engine::ui::Slider* bar = slider();
  if (!bar) return;
  bar->setPercent(LevelSliderRules::percentForLevel(level, buyIns(), myMoney()));
  slideBarCB(bar, engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
}

void CreateTournamentTable::infoCB(engine::Ref*) {
  const LobbyFace* current = app();
  if (!current) return;
  const appcore::LobbySeams& seams = current->getLobbySeams();
  // The view factory and the text source are optional hooks. Without the factory nothing is shown;
  // without the text source the view gets an empty text.
  if (!seams.createInformationView) return;
  const std::string text = seams.tournamentInfoText ? seams.tournamentInfoText() : "";
  // Added to the dialog itself at 60, above the panel at 1, so it goes away with the dialog.
  if (engine::Node* view = seams.createInformationView("Tournament Information", text)) addChild(view, 60);
}

void CreateTournamentTable::xCrossCB(engine::Ref*) { close(); }

void CreateTournamentTable::joinTournament(engine::Ref*) {
  LobbyFace* current = app();
  if (!current) return;
  // Set in advance and withdrawn below if the money falls short. It must have its final value
  // before close, because onExit reads it during the removal.
  joinRequested_ = true;
  const std::vector<double> values = buyIns();
  selectedLevelIndex_ = static_cast<std::size_t>(
      LevelSliderRules::joinIndex(static_cast<int>(selectedLevelIndex_), static_cast<int>(values.size())));
  // With no levels the index is out of range and this test is skipped; the range check in onExit
  // then keeps a join from being sent.
  if (selectedLevelIndex_ < values.size() && static_cast<float>(values[selectedLevelIndex_]) > myMoney()) {
    joinRequested_ = false;
    current->showGetChipsAlertWithMessage("You don't have sufficient Money to play on this level.", 2);
  }
  // Reached in both cases, so the dialog also closes when the get-chips alert has been shown.
  close();
}

// Removing a running dialog triggers onExit, and with it any pending join. The dialog may be
// destroyed here, so callers must not touch it afterwards.
void CreateTournamentTable::close() { removeFromParentAndCleanup(true); }
