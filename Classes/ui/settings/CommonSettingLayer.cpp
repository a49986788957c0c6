// CommonSettingLayer: building the drawer when it enters the scene, its
// header, sliding, the back action and the list's size callbacks.
#include "CommonSettingLayer.h"

#include <utility>

#include "Classes/app/GroupingSwitchRefusedEvent.h"
#include "Classes/app/SettingsFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsRules.h"
#include "SettingsWidgets.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

using engine::extension::TableView;
using engine::extension::TableViewCell;
using TouchType = engine::ui::Widget::TouchEventType;

// One set of hooks serves every drawer. Being a function-local static, it is built on first use,
// so setHooks may run before any drawer exists.
CommonSettingLayer::Hooks& hooksHeld() {
  static CommonSettingLayer::Hooks hooks;
  return hooks;
}

SettingsFace* app() { return SettingsFace::current(); }
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
// The application's own mode wins; the screen's shape is asked only while there is no application
// object.
bool portrait() { return app() ? app()->isPortraitMode() : ScreenContext::isPortrait(); }

}  // namespace

const CommonSettingLayer::Hooks& CommonSettingLayer::hooks() { return hooksHeld(); }

// Replaces the whole set: a member left empty in the new set is empty afterwards, even if the old
// set had it. Code holding the reference from hooks() sees the new set.
void CommonSettingLayer::setHooks(Hooks hooks) { hooksHeld() = std::move(hooks); }

// The layer is returned autoreleased, so the caller has to add it to a parent or retain it.
// Nothing is built yet; that waits for onEnter.
CommonSettingLayer* CommonSettingLayer::createCommonSettingLayer(const std::string& section) {
  auto* layer = new CommonSettingLayer(section);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

CommonSettingLayer::~CommonSettingLayer() {
  // The listener's lambda holds a bare pointer to this drawer, so it must be gone before the
  // drawer is.
  if (refusedSwitchListener) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(refusedSwitchListener);
  }
  stopAllActions();
  if (touchListener) {
    dispatcher()->removeEventListener(touchListener);
    // Balances the retain in accepttouchesonpopup.
    touchListener->release();
  }
  if (tableView) {
    // The table holds this drawer as data source and delegate, and as a descendant node it is let
    // go only after this body, by the base class. Detaching it first keeps it from calling into a
    // half-destroyed drawer.
    tableView->setDataSource(nullptr);
    tableView->setDelegate(nullptr);
  }
}

bool CommonSettingLayer::init() { return Layer::init(); }

void CommonSettingLayer::onEnter() {
  Layer::onEnter();
  // The scene may be entered more than once; the content and the listeners are made only the first
  // time.
  if (!built) build();
}

void CommonSettingLayer::onExit() {
  versionRowShown = false;
  Layer::onExit();
}

void CommonSettingLayer::build() {
  built = true;
  // A grouping switch the server refused is undone: the rows show it again,
  // whether the panel shows now or later.
  refusedSwitchListener = getEventDispatcher()->addCustomEventListener(
      appcore::kGroupingSwitchRefusedEvent, [this](engine::EventCustom*) {
        // The listener is registered before the table is created, hence the check. Reloading makes
        // each visible row read its state afresh in decorateRow.
        if (tableView) tableView->reloadData();
      });
  accepttouchesonpopup();
  // Set first, because the background, slideSettingLayer, buildHeader and the banner strip all
  // take their measures from it.
  visible = ScreenContext::visibleSize();
  setContentSize(visible);
  rowWidth = static_cast<int>(visible.width);
  rowHeight = portrait() ? 120 : 100;
  textMargin = 80;
  engine::Sprite* back = engine::Sprite::create("bg_portrait1.png");
  // Without the picture an empty sprite stands in: the header, the list and the banners are its
  // children and need it either way.
  if (!back) back = engine::Sprite::create();
  back->setContentSize(visible);
  back->setAnchorPoint(engine::Vec2(0, 0.5f));
  back->setPosition(visible.width, visible.height / 2);
  // Added before the banner steps below, since they find the background by its tag and do nothing
  // when it is missing.
  addChild(back, 0, kBackgroundTag);
  // Must come before the open key is set below. The slide reads that key to choose between moving
  // at once and in 0.3 s; with the key already true, a freshly opened drawer would never be
  // animated.
  slideSettingLayer();
  addAllOptions();
  store()->setBoolForKey(kOpenKey, true);
  rowCount = static_cast<int>(options.size());
  const float headerHeight = buildHeader(back);
  // The placeholder goes in before the downloads are asked for, so that it is there to be removed
  // when allPromotionalSpriteDownloaded runs.
  createTempPageView();
  updatePageView();
  const float banner = settings::bannerAreaHeight(visible, app() ? app()->getDeviceType() : 0);
  // The list takes what the header and the banner strip leave. On a screen 1280 high with a header
  // of 160 and a strip of 200 it is 920 high and starts at y 200.
  listHeight = static_cast<int>(visible.height - headerHeight - banner);
  tableView = TableView::create(this, engine::Size(static_cast<float>(rowWidth), static_cast<float>(listHeight)));
  tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
  tableView->setBounceable(false);
  tableView->setDelegate(this);
  tableView->setPosition(0, banner);
  back->addChild(tableView);
  // Needs rowCount, rowWidth and rowHeight, which the data source callbacks hand out, so it comes
  // after all of them are set.
  tableView->reloadData();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Adds the header to the background and returns its height, from which build works out the list's
// height. A notch counts only in portrait; there the title and button sit below the middle, away
// from the cutout.
float CommonSettingLayer::buildHeader(engine::Node* back) {
  const bool upright = portrait();
  const bool notch = GameHelper::isNotchType() && upright;
  float fontSize = settings::headingSize();
  float headerHeight = upright ? 160.f : 80.f;
  if (notch) {
    // The bar grows with the first safe area value: 60 gives a header of 200 instead of the usual
    // 160.
    headerHeight = (app() ? app()->getSafeArea().first : 0.f) + 140.f;
    fontSize *= 1.2f;
  }
  engine::Scale9Sprite* header = settings::nineSlice("setting_bg.png", engine::Size(visible.width, headerHeight));
  header->setAnchorPoint(engine::Vec2::ZERO);
  header->setPosition(0, visible.height - headerHeight);
  back->addChild(header, 2, kHeaderTag);
  if (engine::Label* title = settings::label(sectionName, settings::kBoldFont, fontSize)) {
    // With a notch the title drops by half its own height: in a header of 200 a title 40 high is
    // centred at y 80, not 100.
    const float y = notch ? headerHeight / 2 - title->getContentSize().height / 2 : headerHeight / 2;
    title->setPosition(visible.width / 2, y);
    header->addChild(title);
  }
  engine::ui::Button* button = engine::ui::Button::create("back_button.png", "back_button.png", "back_button.png");
  const engine::Size size = button->getContentSize();
  button->setScale(upright ? 1.7f : 1.2f);
  button->setAnchorPoint(engine::Vec2(0, 0.5f));
  // The offsets use the picture's unscaled size. A picture 50 wide starts at x 50, or at x 60 with
  // a notch.
  button->setPosition(notch ? engine::Vec2(1.2f * size.width, headerHeight / 2 - size.height / 2)
                            : engine::Vec2(size.width, headerHeight / 2));
  button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { backBtnPressed(sender, type); });
  header->addChild(button);
  return headerHeight;
}

// Claims and swallows every touch that reaches the drawer itself, so that nothing of the lobby
// beneath reacts. The listener is retained because the destructor still uses it.
void CommonSettingLayer::accepttouchesonpopup() {
  touchListener = engine::EventListenerTouchOneByOne::create();
  touchListener->retain();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void CommonSettingLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Every key stops here, not just the back key, so listeners further down never see a key while
  // the drawer is up.
  event->stopPropagation();
  // The back key takes the button's path; ENDED is passed because backBtnPressed ignores the other
  // touch phases.
  if (key == engine::KeyCode::KEY_BACK) backBtnPressed(this, TouchType::ENDED);
}

// Rebuilds the row names from the section and the current state. It touches neither rowCount nor
// the table, so a caller has to update both afterwards, as toggleVersionRow does.
void CommonSettingLayer::addAllOptions() {
  SettingsFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  settings::DrawerFlags flags;
  // Tells drawerRows whether there is a configuration at all; without one the three flags below
  // are false too.
  flags.configuration = stuff != nullptr;
  flags.cardGrouping = stuff && stuff->settings_card_grouping_status;
  flags.soundOptions = stuff && stuff->settings_sound_options_status;
  flags.activityNotifications = stuff && stuff->settings_activity_notification_messages_status;
  flags.portraitToggle = store()->getBoolForKey("OrientationToggleButtonVisibility", false);
  flags.storeBuild = current && current->isgooglePlayStoreBuild();
  flags.versionRow = versionRowShown;
  options = settings::drawerRows(sectionName, flags);
}

void CommonSettingLayer::backBtnPressed(engine::Ref*, TouchType type) {
  if (type != TouchType::ENDED) return;
  if (SettingsFace* current = app()) current->setLayerState(6);
  // Cleared as closing starts, so that a drawer built later slides in instead of standing at its
  // place at once.
  store()->setBoolForKey(kOpenKey, false);
  const std::string event = settings::drawerBackEvent(sectionName);
  // An empty name means that this section reports nothing on leaving.
  if (!event.empty()) sendUserJourneyEvent(event);
  slideSettingLayer();
}

// Runs the drawer's slide and flips its direction for the next call: build makes the first call,
// which slides in, and backBtnPressed the next, which slides out and removes the drawer. The move
// is relative, by one screen width, so on a screen 720 wide the drawer goes 720 left and later 720
// right.
void CommonSettingLayer::slideSettingLayer() {
  const float distance = visible.width;
  engine::Action* slide = nullptr;
  if (slideToggle) {
    const bool atOnce = store()->getBoolForKey(kOpenKey, false);
    // The restored drawer also goes through an action, only with a length of 0, so both cases end
    // in the same callback.
    slide = engine::Sequence::create(engine::MoveBy::create(atOnce ? 0.f : 0.3f, engine::Vec2(-distance, 0)),
                                     engine::CallFunc::create([this, atOnce] {
                                       if (!atOnce) store()->setBoolForKey(kOpenKey, true);
                                       stopActionByTag(kSlideAction);
                                     }),
                                     nullptr);
  } else {
    slide = engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(distance, 0)),
                                     engine::CallFunc::create([this] {
                                       stopActionByTag(kSlideAction);
                                       // The removal drops the parent's reference, which may be
                                       // the last one; the hold keeps the drawer alive until the
                                       // call has returned.
                                       engine::RefPtr<CommonSettingLayer> hold(this);
                                       removeFromParentAndCleanup(true);
                                     }),
                                     nullptr);
  }
  slide->setTag(kSlideAction);
  runAction(slide);
  slideToggle = !slideToggle;
}

void CommonSettingLayer::sendUserJourneyEvent(const std::string& event) {
  if (SettingsFace* current = app()) current->sendUserJourneyEvent(event);
}

void CommonSettingLayer::openWebView(const std::string& address, const std::string& title) {
  if (hooksHeld().openPage) hooksHeld().openPage(address, title);
}

int CommonSettingLayer::isSection(const std::string& row) { return settings::drawerSectionKind(row); }

bool CommonSettingLayer::isToggleButtonNeeded(const std::string& row) { return settings::drawerToggleRow(row); }

// Answers the kept rowCount, not options.size(). It must never exceed the list: with 5 options and
// a count of 6, tableCellAtIndex would ask for index 5 and options.at would throw.
ssize_t CommonSettingLayer::numberOfCellsInTableView(TableView*) { return rowCount; }

// All rows have one height, 120 in portrait and 100 in landscape, fixed when the drawer is built.
engine::Size CommonSettingLayer::tableCellSizeForIndex(TableView*, ssize_t) {
  return engine::Size(static_cast<float>(rowWidth), static_cast<float>(rowHeight));
}
