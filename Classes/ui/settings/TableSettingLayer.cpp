// TableSettingLayer: the panel, its header, sliding, touches and the rows.
#include "TableSettingLayer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/GroupingSwitchRefusedEvent.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/SettingsFace.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsRules.h"
#include "SettingsWidgets.h"
#include "SoundSwitches.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"
#include "velmo/GameHelper.h"

namespace {

using engine::extension::TableView;
using engine::extension::TableViewCell;

// Runs the in-table settings panel, which slides in and out at the side of the table. init() fixes
// the row list and sizes, installs the touch listener and then builds the header and table view,
// which asks back for row counts, sizes and cells. Taps on rows pass the choice to the application
// object, while reloadRows() redraws from current state. The hooks live in one static holder
// shared by all panels, and the application can be absent, so both are tested before use.
TableSettingLayer::Hooks& hooksHeld() {
  static TableSettingLayer::Hooks hooks;
  return hooks;
}

SettingsFace* app() { return SettingsFace::current(); }

// Without an application or a table controller the answer is false, and the panel gets the shorter
// row list.
bool twentyOneCardTable() {
  RummyViewController* controller = app() ? app()->getTableController() : nullptr;
  return controller && controller->getTableType() == 5;
}

bool groupingOn() { return app() && app()->isGroupingEnabledOnTable(); }

}  // namespace

// Replaces the whole set at once, also for panels that already exist, because they read the holder
// at the moment of use.
void TableSettingLayer::setHooks(Hooks hooks) { hooksHeld() = std::move(hooks); }

const TableSettingLayer::Hooks& TableSettingLayer::installedHooks() { return hooksHeld(); }

TableSettingLayer* TableSettingLayer::createTableSettingLayer() {
  auto* layer = new TableSettingLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

TableSettingLayer::~TableSettingLayer() {
  // This listener's callback holds a bare pointer to the panel, so it must not outlive it.
  if (refusedSwitchListener) {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(refusedSwitchListener);
  }
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  // Balances the retain in acceptTouches.
  if (touchListener) touchListener->release();
  // The delegate is this panel; clearing it keeps a table view that is still held elsewhere from
  // calling into a destroyed object.
  if (tableView) tableView->setDelegate(nullptr);
}

bool TableSettingLayer::init() {
  if (!Layer::init()) return false;
  // A grouping switch the server refused is undone: the rows show it again,
  // whether the panel shows now or later.
  refusedSwitchListener = getEventDispatcher()->addCustomEventListener(
      appcore::kGroupingSwitchRefusedEvent, [this](engine::EventCustom*) { reloadRows(); });
  const engine::Size visible = ScreenContext::visibleSize();
  const bool portrait = ScreenContext::isPortrait(visible);
  panelSize = engine::Size(0.38f * visible.width, visible.height);
  const engine::Color4B navy(2, 26, 49, 255);
  engine::LayerGradient* background = engine::LayerGradient::create(navy, navy, engine::Vec2(-1, 1));
  background->setContentSize(panelSize);
  addChild(background);
  // Truncated to whole units: a screen 1280 wide gives a panel of 486.4 and a table of 486.
  tableWidth = static_cast<int>(panelSize.width);
  rowHeight = portrait ? 120 : 80;
  // The list is chosen once, here. Reloading redraws these rows but does not look at the table
  // type again.
  options = settings::tableSettingRows(twentyOneCardTable());
  // Must stay equal to the size of options, because the table view takes its row count from here
  // and the indices go straight into that list.
  rowCount = static_cast<int>(options.size());
  acceptTouches();
  // Comes after the sizes and rows are set, since it loads the table view, which calls back for
  // them at once.
  buildHeader();
  return true;
}

void TableSettingLayer::buildHeader() {
  const bool portrait = ScreenContext::isPortrait();
  // A notch counts in portrait only; landscape uses the plain header.
  const bool notch = portrait && GameHelper::isNotchType();
  SettingsFace* application = SettingsFace::current();
  const float topInset = application ? application->getSafeArea().first : 0.0f;
  // A notch with an inset of 44 gives 184; otherwise the header is 160 in portrait and 80 in
  // landscape.
  const float hh = notch ? topInset + 140 : portrait ? 160 : 80;
  engine::Scale9Sprite* header = settings::nineSlice("setting_bg.png", engine::Size(panelSize.width, hh));
  header->setAnchorPoint(engine::Vec2::ZERO);
  header->setPosition(0, panelSize.height - hh);
  const float titleSize = settings::headingSize() * (notch ? 1.2f : 1.0f);
  if (engine::Label* title = settings::label("Table Settings", settings::kBoldFont, titleSize)) {
    // Below a notch the title sits half its height under the middle, clear of the inset.
    title->setPosition(panelSize.width / 2, notch ? hh / 2 - title->getContentSize().height / 2 : hh / 2);
    header->addChild(title);
  }
  // The table gets what the header leaves: 720 - 80 = 640 in landscape.
  tableHeight = static_cast<int>(panelSize.height - hh);
  tableView = TableView::create(this, engine::Size(static_cast<float>(tableWidth), static_cast<float>(tableHeight)));
  tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
  tableView->setDelegate(this);
  tableView->setPosition(0, 0);
  addChild(tableView);
  // Drawn above the table view, so rows scrolled up do not cover the header.
  addChild(header, 1, kHeaderTag);
  tableView->reloadData();
  showCloseButton(header);
}

void TableSettingLayer::showCloseButton(engine::Node* header) {
  auto* close = engine::MenuItemImage::create("cancel.png", "cancel.png", [this](engine::Ref* s) { backButton(s); });
  // Taken before scaling; the offsets below are multiples of the picture's own width.
  const float width = close->getContentSize().width;
  const float hh = header->getContentSize().height;
  const bool portrait = ScreenContext::isPortrait();
  close->setScale(portrait ? 1.4f : 0.775f);
  if (portrait && GameHelper::isNotchType()) {
    // Lowered by half its height, by the same rule as the title, so both keep clear of the notch.
    close->setPosition(panelSize.width - width, hh / 2 - close->getContentSize().height / 2);
  } else {
    close->setPosition(panelSize.width - (portrait ? 1.2f : 0.6f) * width, hh / 2);
  }
  engine::Menu* menu = engine::Menu::createWithItem(close);
  // With the menu at the header's origin, the button's position above reads as header coordinates.
  menu->setPosition(0, 0);
  header->addChild(menu, 1000, kCloseTag);
}

void TableSettingLayer::acceptTouches() {
  touchListener = engine::EventListenerTouchOneByOne::create();
  // The pointer is kept as a member until the destructor, so the panel holds its own reference
  // besides the dispatcher's.
  touchListener->retain();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    // Converting to the layer's own space makes the test follow the panel as it slides.
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    const engine::Size size = getContentSize();
    // A touch on the layer is claimed so that it does not reach the table underneath; the edges
    // count as inside.
    if (point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height) return true;
    if (showingLayer) return false;  // out of view: the table takes it
    // The panel is in view and the touch fell beside it: it slides away, and the touch is used up
    // by that.
    slideSettingLayer();
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void TableSettingLayer::slideSettingLayer() {
  // The same share of the width as the panel itself takes, so one slide moves it by exactly its
  // own width if layer and visible width agree.
  const float distance = 0.38f * getContentSize().width;
  // showingLayer tells what the next slide does, not what is seen now: true means the panel is out
  // of view and will come in.
  if (showingLayer) {
    // The table's buttons go off before the panel moves in and come back only once it has moved
    // out.
    if (hooksHeld().tableButtons) hooksHeld().tableButtons(false);
    if (app()) app()->sendUserJourneyEvent("21_game_play_settings_button");
    runAction(engine::MoveBy::create(0.3f, engine::Vec2(-distance, 0)));
  } else {
    runAction(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(distance, 0)),
                                       engine::CallFunc::create([] {
                                         // Captures nothing and reads the hook when the slide
                                         // ends, so a hook replaced meanwhile is the one called.
                                         if (hooksHeld().tableButtons) hooksHeld().tableButtons(true);
                                       }),
                                       nullptr));
  }
  // Flipped as the slide starts, not when it ends, so touches during the 0.3 seconds already see
  // the new state.
  showingLayer = !showingLayer;
}

void TableSettingLayer::backButton(engine::Ref*) { slideSettingLayer(); }

void TableSettingLayer::reloadRows() {
  // The refused-switch listener is installed before the table view is built, so the call can come
  // with nothing to reload.
  if (!tableView) return;
  // The container's offset counts from its bottom: what stays is the
  // distance from the content's top to the view's top.
  const float fromTop = tableView->getContentSize().height + tableView->getContentOffset().y;
  // Row heights can change here. In a panel 720 high with a view of 640, turning all sound off
  // shrinks five rows from 954 to 530.
  tableView->reloadData();
  // Kept inside the container's range; rows lower than the view start at its top.
  const float y = std::max(tableView->minContainerOffset().y,
                           std::min(tableView->maxContainerOffset().y, fromTop - tableView->getContentSize().height));
  tableView->setContentOffset(engine::Vec2(0, y));
}

ssize_t TableSettingLayer::numberOfCellsInTableView(TableView*) { return rowCount; }

engine::Size TableSettingLayer::tableCellSizeForIndex(TableView*, ssize_t index) {
  // at() throws for an index outside the list instead of reading past it.
  const std::string& row = options.at(static_cast<size_t>(index));
  // "Disable All" is read on each call, so a reload after the switch changes picks up the new
  // height of the sound row.
  return engine::Size(static_cast<float>(tableWidth),
                      settings::tableSettingRowHeight(row, panelSize.height, static_cast<float>(rowHeight),
                                                      GameSoundManager::getInstance()->getDisableAll()));
}

TableViewCell* TableSettingLayer::tableCellAtIndex(TableView* table, ssize_t index) {
  TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // A reused cell may have shown a different row, so its old content goes before the new is
    // added.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = TableViewCell::create();
  }
  const std::string& row = options.at(static_cast<size_t>(index));
  const engine::Size size = tableCellSizeForIndex(table, index);
  const bool section = settings::tableSettingKind(row) == 2;
  engine::Scale9Sprite* background = settings::nineSlice(section ? "light-blue.png" : "blue.png", size);
  background->setAnchorPoint(engine::Vec2::ZERO);
  cell->addChild(background, 0, kBackgroundTag);
  // Not part of the chain below: this row is also a title, so it gets both the switch picture and
  // its text.
  if (row == "Card Grouping") {
    // A plain picture without a callback; the tap arrives through tableCellTouched.
    if (engine::Sprite* toggle = engine::Sprite::create(groupingOn() ? "onbtn_dark.png" : "off.png")) {
      toggle->setScale(0.8f);
      toggle->setPosition(size.width - toggle->getContentSize().width / 2 - rowPadding / 2.f, size.height / 2);
      background->addChild(toggle, 0, kGroupingTag);
    }
  }
  if (section) {
    if (engine::Label* title = settings::label(row, settings::kBoldFont, ScreenContext::small())) {
      title->setPosition(rowPadding / 2.f + title->getContentSize().width / 2, size.height / 2);
      background->addChild(title, 0, kTitleTag);
    }
  } else if (row == "Tier Selection") {
    addTierBox(background);
  } else if (row == "Sound Options") {
    addSoundBox(background);
  }
  return cell;
}

void TableSettingLayer::tableCellTouched(TableView*, TableViewCell* cell) {
  const ssize_t index = cell->getIdx();
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  // Other rows do nothing on a cell tap.
  if (index >= 0 && static_cast<size_t>(index) < options.size() && options[static_cast<size_t>(index)] == "Card Grouping") {
    card_grouping(cell);
  }
}

void TableSettingLayer::card_grouping(TableViewCell* cell) {
  engine::Node* background = cell->getChildByTag(kBackgroundTag);
  // Found through the tags tableCellAtIndex sets; a missing picture does not stop the switch
  // itself.
  auto* toggle = background ? dynamic_cast<engine::Sprite*>(background->getChildByTag(kGroupingTag)) : nullptr;
  SettingsFace* current = app();
  if (!current) return;
  // The new state is the opposite of what the application reports, not of the picture shown.
  const bool on = !current->isGroupingEnabledOnTable();
  current->setGroupingEnabledForUser(on, true);
  current->syncRummyTable(on ? "Grouping Enabled" : "Grouping Disabled");
  if (on) current->startSendCardsGroupingTimer();
  // Shown at once without waiting for the server; if the switch is refused, the listener from init
  // reloads the rows and the picture follows the application again.
  if (toggle) toggle->setTexture(on ? "onbtn_dark.png" : "off.png");
}

// The other layout was tapped: the table is shown again with it and this
// panel reopens there. The choice is kept and reported once, last, after the
// table was asked to show itself again and the rows were reloaded (the
// showing runs on the next frame, so it already finds the new layout).
void TableSettingLayer::chooseTier(const std::string& tier) {
  // Runs even without an application, as does the reload below; everything else here needs one.
  engine::UserDefault::getInstance()->flush();
  SettingsFace* current = app();
  if (current && current->getRummyGame()) current->getRummyGame()->updateTierData(true);
  // Only the exact text "double_tier" counts as double; any other value is announced as single.
  if (current) current->syncRummyTable(tier == "double_tier" ? "Double tier selected" : "single tier selected");
  reloadRows();
  if (!current) return;
  // The tier is part of the event's name, which for "double_tier" ends in
  // "card_layout_double_tier".
  current->sendUserJourneyEvent("21_game_play_settings_button_card_layout_" + tier);
  current->setTierType(tier);
  current->setTierWatchedStatus(true);
  current->setTutorialWatchedStatus(true);
  current->sendTierSelectionInfoToServer(tier);
}
