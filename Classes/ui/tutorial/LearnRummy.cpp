// LearnRummy: the title bar, the rows and the roads to the pages and lessons.
#include "LearnRummy.h"

#include <new>
#include <utility>

#include "Classes/app/TutorialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "DeclarationHelpLayer.h"
#include "HelpHooks.h"
#include "HelpScreenWidgets.h"
#include "LearnRummyRules.h"
#include "PickAndThrowCardHelpLayer.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/GameHelper.h"

namespace {

// The touch phase that the menu's actions wait for. Table taps pass it themselves, since a table
// tap is reported once it is complete.
constexpr int kEnded = 2;
// Names the one-shot timer that switchOrientationToLandscape starts and resetOrientation cancels;
// both must use the same key.
constexpr const char* kResetKey = "LearnRummy.resetOrientation";

TutorialFace* app() { return TutorialFace::current(); }

// Without an installed hook the address is an empty string, which the callers still hand on to
// openWebView.
std::string pageAddress(HelpPage page) {
  const HelpHooks& hooks = HelpHooks::get();
  return hooks.pageAddress ? hooks.pageAddress(page) : std::string();
}

// Looks the key up with find, so a missing key gives an empty string and leaves the map unchanged.
// The same result stands for "no app yet".
std::string gameUrl(const char* key) {
  const TutorialFace* current = app();
  if (!current) return std::string();
  const auto& urls = current->getGameUrlMap();
  const auto found = urls.find(key);
  return found == urls.end() ? std::string() : found->second;
}

}  // namespace

LearnRummy* LearnRummy::createLayer() {
  auto* layer = help::initialised(new (std::nothrow) LearnRummy());
  if (!layer) return nullptr;
  return layer;
}

// Makes just the background, which stays for the life of the layer at z -1, behind the bar and the
// table. Whatever depends on orientation is built in onEnter, because the screen may turn between
// creation and entry.
bool LearnRummy::init() {
  if (!Layer::init()) return false;
  visibleSize_ = ScreenContext::visibleSize();
  engine::LayerGradient* background = engine::LayerGradient::create(engine::Color4B(1, 168, 0, 255),
                                                                    engine::Color4B(0, 95, 1, 255), engine::Vec2(-1, 1));
  background->setContentSize(visibleSize_);
  background->setPosition(0, 0);
  addChild(background, -1);
  tableHeight_ = 500;
  openedInPortrait_ = false;
  return true;
}

// Rebuilds the bar, rows and table at every entry, replacing the earlier ones. The order matters:
// the orientation hook runs before the size is read, the bar is built before the table that fills
// the height left under it, and the cell sizes and titles are set before reloadData asks for them.
void LearnRummy::onEnter() {
  Layer::onEnter();
  const HelpHooks& hooks = HelpHooks::get();
  if (hooks.updateOrientation) hooks.updateOrientation();
  visibleSize_ = ScreenContext::visibleSize();
  setContentSize(visibleSize_);
  // A touch is claimed and swallowed when it starts inside the menu's own rectangle, so that it
  // does not go on to the lobby below. Content size was set to the visible size just above, which
  // makes that rectangle the full screen.
  menuTouchListener_ = engine::EventListenerTouchOneByOne::create();
  menuTouchListener_->setSwallowTouches(true);
  menuTouchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(menuTouchListener_, this);
  // Sets barHeight_, which the table height below is computed from.
  buildTitleBar();
  menuRows_.clear();
  for (const learn::Row& row : learn::rows()) menuRows_.push_back(row.title);
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  rowSize_ = learn::rowSize(visibleSize_.width, portrait);
  sectionSize_ = learn::sectionSize(visibleSize_.width, portrait);
  // The casts drop the fraction: a height of 1280.5 with a bar of 120 gives a table 1160 high. The
  // table sits at y 0, so its top meets the bar.
  tableHeight_ = static_cast<float>(static_cast<int>(visibleSize_.height - barHeight_));
  // On a second entry the previous table is still a child; without this, two tables would lie on
  // top of each other.
  if (menuTable_) menuTable_->removeFromParentAndCleanup(true);
  menuTable_ = engine::extension::TableView::create(this, engine::Size(visibleSize_.width, tableHeight_));
  menuTable_->setName("menuTable");
  menuTable_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  menuTable_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  menuTable_->setDelegate(this);
  menuTable_->setPosition(engine::Vec2(0, 0));
  addChild(menuTable_);
  menuTable_->reloadData();
  help::onBackKey(this, [this] { BackButton(nullptr); });
  // Opens the lesson whose title the app still holds, which is how a choice made in portrait
  // carries on after the turn to landscape. With no lesson title held, nothing happens.
  openTableSelectionLayer(kEnded);
}

// Drops the listeners registered for this node but, with false, not those of its children. The
// pointer is cleared because the dispatcher owns the listener and may have freed it;
// switchOrientationToLandscape tests it for null.
void LearnRummy::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  menuTouchListener_ = nullptr;
  Layer::onExit();
}

// Picks one of three layouts: portrait with a notch, plain portrait, or landscape. It must run
// after visibleSize_ is refreshed, and it leaves barHeight_ for onEnter to use.
void LearnRummy::buildTitleBar() {
  if (engine::Node* old = getChildByTag(kTitleBarTag)) old->removeFromParentAndCleanup(true);
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const bool notch = portrait && GameHelper::isNotchType();
  const TutorialFace* current = app();
  const float inset = current ? current->getSafeArea().first : 0.0f;
  // With an inset of 44 a notched portrait screen gets a bar of 184; other portrait screens get
  // 120 and landscape 80.
  barHeight_ = notch ? 140 + inset : (portrait ? 120 : 80);
  engine::Scale9Sprite* bar = help::nineSlice("9titleimage.png", engine::Size(visibleSize_.width, barHeight_));
  bar->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
  bar->setPosition(0, visibleSize_.height - barHeight_);
  addChild(bar, 1, kTitleBarTag);
  engine::Label* title = help::label("Please select an option", help::kBoldFont, help::heading(),
                                     engine::Color4B(255, 255, 255, 255));
  title->setName("Please select an option");
  if (notch) title->setScale(1.2f);
  // On a notched screen the title drops by half its own unscaled height, away from the cutout: in
  // a bar of 184, a title 40 high is centred at 72 and not at 92.
  title->setPosition(visibleSize_.width / 2, barHeight_ / 2 - (notch ? title->getContentSize().height / 2 : 0));
  bar->addChild(title);
  engine::MenuItemSprite* close = help::menuItem(help::picture("cross.png"), help::picture("cross.png"),
                                                 [this](engine::Ref* sender) { BackButton(sender); });
  close->setName("close");
  // Read before any scaling, so the offsets below are in unscaled widths. The bar starts at x 0
  // and spans the screen, which lets screen x values serve as positions inside it.
  const engine::Size size = close->getContentSize();
  const float rightInset = current ? current->getSafeArea().rightInset : 0.0f;
  if (!portrait) {
    // For a cross 60 wide on a 1280 screen with a right inset of 40, the centre lands at 1280 - 42
    // - 40 = 1198.
    close->setPosition(visibleSize_.width - 0.7f * size.width - rightInset, barHeight_ / 2);
  } else if (notch) {
    close->setScale(1.4f);
    // At scale 1.4 a cross 60 wide is drawn 84 wide; its centre is 60 from the edge, leaving a
    // margin of 18. It drops by half its height to stay level with the title.
    close->setPosition(visibleSize_.width - size.width, barHeight_ / 2 - size.height / 2);
  } else {
    close->setScale(1.4f);
    // Here 0.7 of the width is exactly half the width at scale 1.4, so the drawn cross reaches the
    // right edge of the bar.
    close->setPosition(visibleSize_.width - 0.7f * size.width, barHeight_ / 2);
  }
  bar->addChild(help::menuWith(close), 10);
}

ssize_t LearnRummy::numberOfCellsInTableView(engine::extension::TableView*) {
  return static_cast<ssize_t>(menuRows_.size());
}

// Tests the range before reading the title, so a negative or too large index is simply "not a
// section".
bool LearnRummy::isSectionAtIndex(int idx) const {
  return idx >= 0 && idx < static_cast<int>(menuRows_.size()) && learn::isSectionTitle(menuRows_[idx]);
}

// Must choose by the same test as tableCellAtIndex, which draws its background to this size;
// otherwise cells would overlap or leave gaps.
engine::Size LearnRummy::tableCellSizeForIndex(engine::extension::TableView*, ssize_t idx) {
  return isSectionAtIndex(static_cast<int>(idx)) ? sectionSize_ : rowSize_;
}

// Fills a recycled cell, or a new one when the table has none to reuse. The index is not checked
// here: it relies on the table staying below the count from numberOfCellsInTableView.
engine::extension::TableViewCell* LearnRummy::tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::extension::TableViewCell::create();
  // A reused cell may have been a header and now be a row, with another size and background, so
  // its old content is thrown away.
  cell->removeAllChildrenWithCleanup(true);
  const int index = static_cast<int>(idx);
  const std::string& title = menuRows_[static_cast<std::size_t>(index)];
  const bool header = isSectionAtIndex(index);
  const engine::Size size = header ? sectionSize_ : rowSize_;
  if (header) {
    cell->addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 150), size.width, size.height));
  } else {
    engine::Scale9Sprite* background = help::nineSlice("9cellbg.png", size);
    background->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    background->setPosition(0, 0);
    cell->addChild(background);
  }
  const engine::Color4B colour = header ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(0, 0, 0, 255);
  engine::Label* label = help::label(title, help::kFont, help::regular(), colour);
  label->setName(title);
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  const TutorialFace* current = app();
  const float leftInset = current ? current->getSafeArea().leftInset : 0.0f;
  // Rows are indented 10 further than headers: with a left inset of 44, a header's text starts at
  // 54 and a row's at 64.
  label->setPosition((header ? 10 : 20) + leftInset, size.height / 2);
  cell->addChild(label);
  return cell;
}

// Sorts a tap by title: headers and bad indices do nothing, lessons go through the orientation
// switch, and web rows call their method with the "ended" phase.
void LearnRummy::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell) {
  if (!cell) return;
  const int index = static_cast<int>(cell->getIdx());
  if (index < 0 || index >= static_cast<int>(menuRows_.size()) || isSectionAtIndex(index)) return;
  const std::string& title = menuRows_[static_cast<std::size_t>(index)];
  if (learn::lessonForTitle(title) != learn::Lesson::kNone) {
    // Stored first, because openTableSelectionLayer takes the title from the app and not from the
    // tapped cell. It also outlives this menu when a portrait choice removes it.
    if (TutorialFace* current = app()) current->setSelectedLearnItem(title);
    switchOrientationToLandscape(kEnded);
    return;
  }
  using WebRow = void (LearnRummy::*)(engine::Ref*, int);
  // These texts must equal the web titles in learn::rows() letter for letter; a row renamed in one
  // place alone would still show but do nothing when tapped.
  static const std::pair<const char*, WebRow> kWebRows[] = {
      {"Learn Rummy", &LearnRummy::LearnRules},
      {"Quandrelo FAQ", &LearnRummy::QuandreloFaq},
      {"Watch Video Tutorial", &LearnRummy::WatchVideoTutorial},
      {"Quick Quandrelo Tutorial", &LearnRummy::QuickQuandreloTutorial},
      {"How do we protect the game?", &LearnRummy::HowWeProtect},
      {"How do we shuffle the deck?", &LearnRummy::HowWeShuffle},
  };
  for (const auto& [rowTitle, method] : kWebRows) {
    if (title == rowTitle) (this->*method)(cell, kEnded);
  }
}

void LearnRummy::sendUserJourneyEvent(const std::string& event) {
  if (TutorialFace* current = app()) current->sendUserJourneyEvent(event);
}

// Does nothing when there is no app or the lobby has installed no openPage; the journey event has
// been sent by then all the same.
void LearnRummy::openWebView(const std::string& url, const std::string& title) {
  const TutorialFace* current = app();
  if (current && current->getLobbySeams().openPage) current->getLobbySeams().openPage(url, title, 1, "", false);
}

void LearnRummy::LearnRules(engine::Ref*, int phase) {
  if (phase != kEnded) return;
  sendUserJourneyEvent("Lobby_Rules_Learn_Rummy");
  openWebView(pageAddress(HelpPage::kLearnRummyTutorial), "Game Tutorial");
}

void LearnRummy::QuandreloFaq(engine::Ref*, int phase) {
  if (phase != kEnded) return;
  sendUserJourneyEvent("Lobby_Rules_Quandrelo_FAQ");
  // Read at each tap, so the address follows the login domain stored at that moment.
  const std::string domain = engine::UserDefault::getInstance()->getStringForKey("logindomain");
  openWebView(learn::faqAddress(domain, GameHelper::getPlatform()), "Quandrelo FAQ");
}

void LearnRummy::WatchVideoTutorial(engine::Ref*, int phase) {
  if (phase != kEnded) return;
  sendUserJourneyEvent("Lobby_Rules_Watch_Video_Tutorial");
  openWebView(pageAddress(HelpPage::kVideoTutorial), "Quandrelo Video Tutorial");
}

void LearnRummy::QuickQuandreloTutorial(engine::Ref*, int phase) {
  if (phase != kEnded) return;
  sendUserJourneyEvent("Lobby_Rules_Quick_Quandrelo_Tutorial");
  // Both the address and the page title come from the app's URL map, so a missing entry leaves
  // that argument empty.
  openWebView(gameUrl("rulesUrl"), gameUrl("rulesHeader"));
}

void LearnRummy::HowWeProtect(engine::Ref*, int phase) {
  if (phase != kEnded) return;
  sendUserJourneyEvent("Lobby_Rules_Video_Protect_Game");
  openWebView(pageAddress(HelpPage::kFraudPrevention), "How do we protect the game?");
}

void LearnRummy::HowWeShuffle(engine::Ref*, int phase) {
  if (phase != kEnded) return;
  sendUserJourneyEvent("Lobby_Rules_Video_Shuffle_Deck");
  openWebView(pageAddress(HelpPage::kDeckShuffle), "How do we shuffle the deck?");
}

// Starts two clocks: resetOrientation after 0.2 s and, through openTableSelectionLayer, the lesson
// after 0.5 s. In landscape both run out. In portrait the first one removes the menu, and the
// second never fires on it.
void LearnRummy::switchOrientationToLandscape(int phase) {
  // A timer left from an earlier choice is dropped, so one reset at most is pending.
  unschedule(kResetKey);
  if (menuTouchListener_) menuTouchListener_->setEnabled(false);
  // The helps and the tutorial table turn dispatching on again when they start.
  engine::Director::getInstance()->getEventDispatcher()->setEnabled(false);
  if (phase != kEnded) return;
  const TutorialFace* current = app();
  // Noted now, since resetOrientation needs to know how the choice was made when it decides
  // whether the menu must go.
  if (current && current->isPortraitMode()) openedInPortrait_ = true;
  scheduleOnce([this](float dt) { resetOrientation(dt); }, 0.2f, kResetKey);
  openTableSelectionLayer(kEnded);
}

// Acts on the title held by the app, so it serves both a fresh tap and a menu that has just
// entered the stage.
void LearnRummy::openTableSelectionLayer(int phase) {
  if (phase != kEnded) return;
  const TutorialFace* current = app();
  if (!current) return;
  switch (learn::lessonForTitle(current->getSelectedLearnItem())) {
    case learn::Lesson::kPickCard:
      HowToPickACard();
      break;
    case learn::Lesson::kThrowCard:
      HowToThrowCard();
      break;
    case learn::Lesson::kDeclareCards:
      HowToDeclareCards();
      break;
    case learn::Lesson::kInteractive:
      LearnRummyInteractively();
      break;
    case learn::Lesson::kNone:
      break;
  }
}

// Sends the event at once and opens the lesson half a second later. The delay is an action of the
// menu itself: removal with cleanup stops it, so the callbacks that capture this do not run after
// the menu has gone.
void LearnRummy::openLessonLater(const char* journeyEvent, std::function<void()> open) {
  sendUserJourneyEvent(journeyEvent);
  runAction(engine::Sequence::create(
      std::vector<engine::FiniteTimeAction*>{engine::DelayTime::create(0.5f), engine::CallFunc::create(std::move(open))}));
}

// Goes through the lobby rather than adding a child, so the callback needs nothing from the menu.
void LearnRummy::LearnRummyInteractively() {
  openLessonLater("Lobby_Rules_Learn_Quandrelo_Interactively", [] {
    const TutorialFace* current = app();
    if (current && current->getLobbySeams().showInteractiveTutorialGame) current->getLobbySeams().showInteractiveTutorialGame();
  });
}

// Picking and throwing share one help layer and one tag; the animation constant decides which is
// shown. At z 100 the lesson covers the title bar at z 1. If creation fails, nothing is added.
void LearnRummy::HowToPickACard() {
  openLessonLater("Lobby_Rules_Interface_Options_Pick_Card", [this] {
    if (auto* lesson = PickAndThrowCardHelpLayer::CreatePickAndThrowCardHelpLayer(ANIM_PICK_FROM_DECK)) {
      addChild(lesson, 100, learn::kPickAndThrowTag);
    }
  });
}

void LearnRummy::HowToThrowCard() {
  openLessonLater("Lobby_Rules_Interface_Options_Throw_Card", [this] {
    if (auto* lesson = PickAndThrowCardHelpLayer::CreatePickAndThrowCardHelpLayer(ANIM_THROW_CARD)) {
      addChild(lesson, 100, learn::kPickAndThrowTag);
    }
  });
}

void LearnRummy::HowToDeclareCards() {
  openLessonLater("Lobby_Rules_Interface_Options_Declare_Card", [this] {
    if (auto* lesson = DeclarationHelpLayer::createDeclarationHelpLayer()) addChild(lesson, 100, learn::kDeclarationTag);
  });
}

// Second half of a lesson choice. The landscape lock is set before the switch at the end, which
// runs whether or not the menu stays; without an app nothing beyond the timer is touched.
void LearnRummy::resetOrientation(float) {
  unschedule(kResetKey);
  TutorialFace* current = app();
  if (!current) return;
  current->setKeepLandscape(true);
  const HelpHooks& hooks = HelpHooks::get();
  if (hooks.setLobbyNotLandscape) hooks.setLobbyNotLandscape(!current->isLandscape());
  // Leaving the parent may release the last reference, so this one keeps the object alive until
  // the function returns.
  engine::RefPtr<LearnRummy> hold(this);
  if (openedInPortrait_) {
    // No lesson opens from here to turn dispatching on again: the lobby
    // under the removed menu must still take touches.
    engine::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
    // The dispatcher has just dropped the listener, so the pointer must not be used again.
    menuTouchListener_ = nullptr;
    if (menuTable_) menuTable_->removeFromParentAndCleanup(true);
    menuTable_ = nullptr;
    removeFromParentAndCleanup(true);
  }
  current->tableSwitchToLandscape(true);
}

// Shared by the cross and the back key, which passes a null sender. The app's layer state is
// cleared before the orientation hook runs, and the menu is held because it is removed from inside
// its own callback.
void LearnRummy::BackButton(engine::Ref*) {
  if (TutorialFace* current = app()) current->setLayerState(appcore::kNoSubLayer);
  const HelpHooks& hooks = HelpHooks::get();
  if (hooks.updateOrientation) hooks.updateOrientation();
  engine::RefPtr<LearnRummy> hold(this);
  removeFromParentAndCleanup(true);
}
