/*
 * Builds the chooser when it enters the scene and turns a pressed cell into a request for a join
 * confirmation. onEnter sets up the popup, header and scroll view, and layoutGrid fills the scroll
 * view with cells tagged by their index in levels(). A press reads that tag back and looks the
 * record up again, so the tags and the order of the list must agree. The player's money, the
 * 13-card levels and an answer still waiting belong to the application object behind app(), which
 * may be null and is therefore checked before use. Node tags link the building steps: later ones
 * find the popup, the header and the touch area by tag.
 */
#include "MoneyRummyTableMoneyInfoLayer.h"

#include <algorithm>

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyWidgets_internal.h"
#include "MainScene.h"
#include "PointsJoinConfirmation.h"
#include "PointsLevelRules.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/TableConfirmationStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TournamentLevelsStruct.h"

using namespace lobby::internal;

namespace {

constexpr const char* kBold = "helvetica-bold.ttf";
constexpr const char* kInnerBox = "AmountLabelBtn_inner_part_v2.png";
constexpr const char* kCellBase = "AmountLabelBtn_base.png";
// Used for its width alone, which cellSizes reserves beside the amount box; the text drawn in a
// cell is kPerPointText.
constexpr const char* kPerPointMeasure = " PER \nPOINT";
constexpr const char* kPerPointText = "  PER\nPOINT";
constexpr const char* kBreadcrumbKey = "MoneyRummyTableMoneyInfoLayer";

// Loads the picture just to learn its size and never attaches the sprite. A picture that cannot be
// had counts as 0 by 0, so the layout goes on with a zero measure.
engine::Size pictureSize(const std::string& name) {
  engine::Sprite* sprite = picture(name);
  return sprite ? sprite->getContentSize() : engine::Size(0, 0);
}

engine::Size measured(const std::string& text, float size) {
  engine::Label* probe = label(text, kBold, size);
  return probe ? probe->getContentSize() : engine::Size(0, 0);
}

// The cell sizes of one grid (see PointsLevelRules for the grid itself).
struct CellSizes {
  float margin, gap, innerWidth, innerHeight, width, height;
};

// Works out one size for all cells from the box picture, the widest amount and the "PER POINT"
// text. In landscape a 100 by 40 box, a 60 by 20 amount and a 50 wide text give a cell of 100 + 60
// + 50 = 210 by 1.45 * 40 = 58; in portrait the same input gives 180 by 76 with a box height of
// 48.
CellSizes cellSizes(bool portrait, const engine::Size& inner, const engine::Size& amount, float perPointWidth) {
  CellSizes c{};
  c.margin = portrait ? 5 : 20;
  c.gap = portrait ? 45 : 30;
  c.innerWidth = inner.width;
  c.innerHeight = portrait ? 1.2f * inner.height : inner.height;
  c.height = (portrait ? 1.9f : 1.45f) * inner.height;
  c.width = inner.width + (portrait ? 30 : 60) + perPointWidth;
  // The picture does not exceed the amount in both directions, so the box width follows the text
  // instead. With a landscape margin of 20, an amount 120 wide gives a box of 160 and, with a 50
  // wide text, a cell of 60 + 160 + 50 = 270: one margin before the box, one after it and one at
  // the right edge.
  if (inner.width <= amount.width || inner.height <= amount.height) {
    c.innerWidth = amount.width + 2 * c.margin;
    c.width = 3 * c.margin + c.innerWidth + perPointWidth;
  }
  return c;
}

}  // namespace

MoneyRummyTableMoneyInfoLayer* MoneyRummyTableMoneyInfoLayer::createMoneyRummyTableMoneyInfoLayer(
    const std::string& mode) {
  auto* layer = new MoneyRummyTableMoneyInfoLayer();
  // A layer whose init fails is not in the autorelease pool yet, so it is deleted by hand. After
  // autorelease the caller has to attach the layer before the pool drains, or it is destroyed.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->setTag(kTag);
  // Setting the mode after init is early enough, because the grid that depends on it is built in
  // onEnter.
  layer->mode_ = mode;
  return layer;
}

bool MoneyRummyTableMoneyInfoLayer::isTwentyOneCards() const { return PointsLevelRules::isTwentyOneCards(mode_); }

// Without an application the answer is false, so the chooser can still be closed.
bool MoneyRummyTableMoneyInfoLayer::guided() const {
  const LobbyFace* current = app();
  return current && current->isInteractiveTutorialStarted();
}

// The order matters: visibleSize_ is read by all the layout code, and showCloseButton finds the
// header by tag, so it has to follow the building of the popup.
void MoneyRummyTableMoneyInfoLayer::onEnter() {
  Layer::onEnter();
  visibleSize_ = ScreenContext::visibleSize();
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 190), visibleSize_.width,
                                                         visibleSize_.height);
  // A layer ignores its anchor point by default and is placed by its lower left corner; this
  // switch lets the middle anchor below take effect.
  shade->setIgnoreAnchorPointForPosition(false);
  shade->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  shade->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(shade);
  createMoneyRummyPointsTableScrollView();
  if (!guided()) showCloseButton();
  acceptTouchesOnPopUp();
  const LobbyFace* current = app();
  if (const Zuver_Ediriz::TableConfirmationStruct* kept = current ? current->getTableConfirmation() : nullptr) {
    // An answer the application kept from before the layer entered is shown now. The record is the
    // application's, so it is copied first: the call takes references, and these must stay valid
    // even if the application drops its record meanwhile.
    const Zuver_Ediriz::TableConfirmationStruct copy = *kept;
    tableJoinConfirmationRecieved(copy.heading, copy.msg, copy.level, copy.point);
  }
  onKeyRelease(this, [this](bool backKey) {
    if (backKey && !guided()) onCloseButtonPressed();
  });
}

void MoneyRummyTableMoneyInfoLayer::onExit() {
  // The second argument extends the removal to the child nodes, so listeners registered for the
  // cells and buttons go along with the layer's own.
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  Layer::onExit();
}

// ---- The popup, the header and the grid ----

const std::vector<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct>* MoneyRummyTableMoneyInfoLayer::levels() const {
  const LobbyFace* current = app();
  const Zuver_Ediriz::TableMoneyInfoStruct* info = current ? current->getRealMoneyRummyPointsTableInfoStruct() : nullptr;
  // Null means that the application holds no table info, and this gates the 21-card copy too,
  // although its records come from another list. An empty list is a different result: it is
  // returned as a valid pointer.
  if (!info) return nullptr;
  return isTwentyOneCards() ? &twentyOne_ : &info->tables;
}

// Clears first, so without an application the copy ends up empty. Null entries are skipped, which
// means an index into twentyOne_ may differ from the index in the application's array; cells and
// presses both use the copy's index.
void MoneyRummyTableMoneyInfoLayer::rebuildTwentyOneList() {
  twentyOne_.clear();
  LobbyFace* current = app();
  if (!current) return;
  for (const auto& level : current->getPublic21CardTableLevelArray()) {
    if (!level) continue;
    Zuver_Ediriz::MoneyRummyTablePointsInfoStruct record;
    record.level = level->level;
    record.money = level->chipsperpoint;
    record.minmoney = level->minmoney;
    // For 21 cards this flag decides in createCell whether the cell is open or shows the lock.
    record.flag = level->unlocked_levels;
    twentyOne_.push_back(std::move(record));
  }
}

std::string MoneyRummyTableMoneyInfoLayer::findBigestAmount(
    const std::vector<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct>& list) {
  std::vector<std::string> money;
  for (const auto& level : list) money.push_back(level.money);
  return PointsLevelRules::biggestAmount(money);
}

void MoneyRummyTableMoneyInfoLayer::createMoneyRummyPointsTableScrollView() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  const float hh = pictureSize("header.png").height;
  engine::Scale9Sprite* popup = ninePatch("popup_base.png");
  // An empty sprite stands in for a missing picture, because the header, the scroll view and the
  // later tag lookups need a popup node.
  if (!popup) popup = engine::Scale9Sprite::create();
  // The header height is taken off, as the header sits on top of the popup. With a 60 high header,
  // a 1280 by 720 screen gives a popup of 1024 by 648 - 60 = 588; a 720 by 1280 screen gives about
  // 691 by 522, a height that layoutGrid replaces once there are levels.
  popup->setContentSize(portrait ? engine::Size(0.96f * w, h / 2.2f - hh) : engine::Size(0.8f * w, 0.9f * h - hh));
  addChild(popup, 1, kPopupTag);
  engine::Scale9Sprite* header = ninePatch("header.png");
  if (!header) header = engine::Scale9Sprite::create();
  header->setContentSize(engine::Size(popup->getContentSize().width, portrait ? 1.7f * hh : hh));
  header->setAnchorPoint(engine::Vec2(0, 0.5f));
  popup->addChild(header, 1, kHeaderTag);
  const LobbyFace* current = app();
  const std::string money = current ? LobbyFace::getMoneyInFormat(current->getMyMoney()) : "";
  if (engine::Label* title = label("You have " + money, kBold, ScreenContext::large())) {
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    title->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(title, 1, kHeaderLabelTag);
  }
  engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
  scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  scroll->setScrollBarEnabled(false);
  scroll->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  popup->addChild(scroll, 1, kScrollTag);
  // Must come before layoutGrid, which reads the copy through levels(). The condition on the table
  // info is the one levels() applies, so the copy is not built when it could not be shown.
  if (isTwentyOneCards() && current && current->getRealMoneyRummyPointsTableInfoStruct()) rebuildTwentyOneList();
  layoutGrid(popup, header, scroll);
  // Fully transparent: it exists for its bounding box, which acceptTouchesOnPopUp tests to tell
  // inside from outside. It is made after layoutGrid because in portrait the popup's height is
  // final only then.
  engine::LayerColor* area = engine::LayerColor::create(
      engine::Color4B(255, 255, 255, 0), header->getContentSize().width,
      header->getContentSize().height + popup->getContentSize().height);
  area->setIgnoreAnchorPointForPosition(false);
  area->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  area->setPosition(w / 2, h / 2);
  addChild(area, 0, kTouchAreaTag);
}

void MoneyRummyTableMoneyInfoLayer::layoutGrid(engine::Node* popup, engine::Node* header, engine::Node* scrollNode) {
  auto* scroll = static_cast<engine::ui::ScrollView*>(scrollNode);
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // Derives the positions and the scroll size from the popup's current size, so it has to run
  // again whenever that size changes. The popup is lowered by half the header so that both
  // together are centred: on a 720 high screen, a 588 high popup and a 60 high header put the
  // popup's centre at 330, spanning 36 to 624.
  const auto place = [&] {
    const engine::Size size = popup->getContentSize();
    popup->setPosition(visibleSize_.width / 2, visibleSize_.height / 2 - header->getContentSize().height / 2);
    // Dividing by 2.2 rather than 2 lets the header overlap the popup slightly: a 60 high header
    // has its centre about 27.3 above the popup's top edge and so reaches about 2.7 below it.
    header->setPosition(0, size.height + header->getContentSize().height / 2.2f);
    scroll->setContentSize(engine::Size(0.96f * size.width, 0.96f * size.height));
    scroll->setPosition(engine::Vec2(size.width / 2, size.height / 2));
  };
  place();
  const auto* list = levels();
  hasLevels_ = list != nullptr;
  if (!list) {
    // With no levels the popup stays empty, and an inner container as large as the view leaves
    // nothing to scroll.
    scroll->setInnerContainerSize(scroll->getContentSize());
    return;
  }
  const float heading = ScreenContext::large();
  // All cells share one width, so the largest amount is measured on behalf of the rest.
  // findBigestAmount has to return text that begins with a number, as stod throws on anything
  // else.
  const std::string widest = GameHelper::getChipsInFormat(static_cast<float>(std::stod(findBigestAmount(*list))));
  const CellSizes cell = cellSizes(portrait, pictureSize(kInnerBox), measured(widest, heading),
                                   measured(kPerPointMeasure, ScreenContext::small()).width);
  PointsLevelRules::GridInput input;
  input.viewWidth = scroll->getContentSize().width;
  input.viewHeight = scroll->getContentSize().height;
  input.cellWidth = cell.width;
  input.cellHeight = cell.height;
  input.rowGap = cell.gap;
  input.levels = static_cast<int>(list->size());
  input.portrait = portrait;
  const PointsLevelRules::Grid grid = PointsLevelRules::grid(input);
  // In portrait the popup takes the height the grid asks for. The positions and the scroll view
  // depend on it, so place runs a second time before the inner container is sized and the cells
  // are added. In landscape the first layout stands.
  if (portrait) {
    popup->setContentSize(engine::Size(popup->getContentSize().width, grid.popupHeight));
    header->setContentSize(engine::Size(popup->getContentSize().width, header->getContentSize().height));
    place();
    scroll->setTouchEnabled(grid.scrolls);
  }
  scroll->setInnerContainerSize(engine::Size(scroll->getContentSize().width, grid.contentHeight));
  for (int i = 0; i < input.levels; ++i) {
    engine::Node* node = createCell(i, (*list)[static_cast<size_t>(i)], cell.width, cell.height, cell.innerWidth,
                                    cell.innerHeight);
    // A cell that could not be made leaves its place blank; the others keep their positions and
    // their tags.
    if (!node) continue;
    node->setPosition(PointsLevelRules::cellOrigin(input, grid, i));
    // The last argument is the tag by which tablePointsButtonCB finds the level again.
    scroll->addChild(node, 0, i);
  }
}

engine::Node* MoneyRummyTableMoneyInfoLayer::createCell(int index,
                                                        const Zuver_Ediriz::MoneyRummyTablePointsInfoStruct& level,
                                                        float width, float height, float innerWidth,
                                                        float innerHeight) {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // The flag counts in the 21-card mode alone; a 13-card cell is never locked, whatever its record
  // says.
  const bool locked = isTwentyOneCards() && !level.flag;
  engine::ui::Button* button = engine::ui::Button::create(kCellBase, kCellBase, kCellBase);
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  button->setContentSize(engine::Size(width, height));
  button->setAnchorPoint(engine::Vec2(0, 0));
  // Lets a touch that begins on a cell travel on to other listeners instead of ending at the
  // button.
  button->setSwallowTouches(false);
  const float margin = portrait ? 5 : 20;
  if (engine::Scale9Sprite* cover = ninePatch("amount_label_transparent.png")) {
    cover->setContentSize(engine::Size(width, height));
    cover->setPosition(width / 2, height / 2);
    // The cover has z-order 3, above the box and the text at 1, and shows on locked cells only.
    // The amount and the lock picture further down are switched by the same value, so exactly one
    // of them is visible.
    cover->setVisible(locked);
    button->addChild(cover, 3);
  }
  engine::Scale9Sprite* inner = ninePatch(kInnerBox);
  if (!inner) inner = engine::Scale9Sprite::create();
  inner->setContentSize(engine::Size(innerWidth, innerHeight));
  inner->setAnchorPoint(engine::Vec2(0, 0.5f));
  inner->setPosition(portrait ? margin + 10 : margin, height / 2);
  button->addChild(inner, 1, kInnerBoxTag);
  const engine::Vec2 middle(innerWidth / 2, innerHeight / 2);
  if (engine::Label* amount = label(LobbyFace::getMoneyInFormat(level.money), kBold,
                                    portrait ? ScreenContext::larger() : ScreenContext::large())) {
    amount->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    amount->setPosition(middle);
    amount->setVisible(!locked);
    inner->addChild(amount, 1, kAmountTag);
  }
  if (engine::Sprite* lock = picture("Lock-icon.png")) {
    lock->setPosition(middle);
    lock->setVisible(locked);
    inner->addChild(lock, 2);
  }
  if (engine::Label* perPoint = label(kPerPointText, kBold, portrait ? ScreenContext::smaller() : ScreenContext::small())) {
    perPoint->setColor(engine::Color3B::BLACK);
    perPoint->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The box is anchored at its left edge, so its x plus its width is its right edge. In
    // landscape a 160 wide box starts at 20 and the text at 20 + 160 + 20 = 200; a 50 wide text
    // then leaves 20 free in the 270 wide cell.
    perPoint->setPosition(inner->getPositionX() + innerWidth + margin, height / 2 + 5);
    button->addChild(perPoint, 1, kPerPointTag);
  }
  // A locked cell gets no listener, so pressing it requests nothing.
  if (!locked) {
    button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      tablePointsButtonCB(sender, type);
    });
  }
  (void)index;
  return button;
}

// Rearranges a cell made by createCell, whose box and text it finds by tag. Meant to be called
// once per cell: each call shrinks the box again and adds another overlay and strip.
void MoneyRummyTableMoneyInfoLayer::addOverlay(engine::Node* cell, const std::string& minMoney) {
  if (!cell) return;
  const engine::Size size = cell->getContentSize();
  if (engine::Scale9Sprite* overlay = ninePatch("overlay.png")) {
    overlay->setContentSize(size);
    overlay->setPosition(size.width / 2, size.height / 2);
    cell->addChild(overlay, 4);
  }
  if (engine::Node* inner = cell->getChildByTag(kInnerBoxTag)) {
    // With the anchor at the top, the shrunken box hangs from 95% of the cell's height and frees
    // room below for the strip. In a 100 high cell a 40 high box becomes 36.8 high and spans 58.2
    // to 95, while the strip starts at 8.
    inner->setAnchorPoint(engine::Vec2(inner->getAnchorPoint().x, 1));
    inner->setContentSize(engine::Size(inner->getContentSize().width, 0.92f * inner->getContentSize().height));
    inner->setPositionY(0.95f * size.height);
  }
  if (engine::Node* perPoint = cell->getChildByTag(kPerPointTag)) perPoint->setPositionY(perPoint->getPositionY() + 8);
  engine::Scale9Sprite* strip = ninePatch("disablebalance.png");
  if (!strip) return;
  strip->setContentSize(engine::Size(0.95f * size.width, strip->getContentSize().height));
  strip->setAnchorPoint(engine::Vec2(0.5f, 0));
  strip->setPosition(size.width / 2, 0.08f * size.height);
  cell->addChild(strip, 5);
  if (engine::Label* text = label("MIN. BALANCE=" + LobbyFace::getMoneyInFormat(minMoney), kBold,
                                  ScreenContext::small())) {
    text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    text->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
    strip->addChild(text);
  }
}

// ---- Closing and touches ----

void MoneyRummyTableMoneyInfoLayer::showCloseButton() {
  // The header is a child of the popup, not of the layer, hence the two lookups. If either is
  // absent, no button is added.
  engine::Node* header = getChildByTag(kPopupTag) ? getChildByTag(kPopupTag)->getChildByTag(kHeaderTag) : nullptr;
  engine::ui::Button* close = header ? engine::ui::Button::create("close_btn.png") : nullptr;
  if (!close) return;
  close->setAnchorPoint(engine::Vec2(1, 0.5f));
  close->setPosition(engine::Vec2(header->getContentSize().width - 10, header->getContentSize().height / 2));
  if (ScreenContext::isPortrait(visibleSize_)) close->setScale(1.4f);
  close->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    closeButtonForTablePointsCb(sender, type);
  });
  header->addChild(close, 10, kCloseTag);
}

void MoneyRummyTableMoneyInfoLayer::acceptTouchesOnPopUp() {
  // Claiming each touch is what makes the popup modal: with swallowing on, nodes behind the layer
  // do not get it. Scene graph priority runs from front to back, so the cells and the close
  // button, drawn above the layer, are asked first.
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    if (event) event->stopPropagation();
    engine::Node* area = getChildByTag(kTouchAreaTag);
    // The area is a direct child, and its bounding box is in the layer's coordinates, so the touch
    // has to be converted to them before the test.
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!guided() && area && !area->getBoundingBox().containsPoint(point)) {
      // Removed on the next tick: the chooser is not taken away under its own dispatch.
      engine::RefPtr<MoneyRummyTableMoneyInfoLayer> self(this);
      scheduleOnce([self](float) { self->onCloseButtonPressed(); }, 0, "closeOutside");
    }
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The sender is not used, so the add-funds path can call this with null. The close event is logged
// here alone; the back key and a touch outside go straight to onCloseButtonPressed and leave no
// such entry.
void MoneyRummyTableMoneyInfoLayer::closeButtonForTablePointsCb(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  journey(PointsLevelRules::closeEvent(mode_));
  onCloseButtonPressed();
}

void MoneyRummyTableMoneyInfoLayer::onCloseButtonPressed() {
  if (LobbyFace* current = app()) current->setLayerState(0);
  // The parent check lets a late second close pass: a dialog callback may still hold the layer
  // after it left the scene.
  if (getParent()) removeFromParentAndCleanup(true);
}

// ---- A level is pressed; the server's answer ----

void MoneyRummyTableMoneyInfoLayer::tablePointsButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  auto* node = dynamic_cast<engine::Node*>(sender);
  LobbyFace* current = app();
  if (!node || !current) return;
  const int index = node->getTag();
  if (guided()) {
    // In the guided tutorial only the first cell reacts, and it starts the tutorial table instead
    // of asking for a confirmation.
    if (index == 0) startGuidedTable(index);
    return;
  }
  if (!current->getRealMoneyRummyPointsTableInfoStruct()) return;
  if (isTwentyOneCards() && twentyOne_.empty()) rebuildTwentyOneList();
  const auto* list = levels();
  // A press on a cell the list no longer holds (the levels were replaced) is ignored.
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
  // Copied because for 13 cards the list is the application's own, and the calls below go to that
  // application.
  const Zuver_Ediriz::MoneyRummyTablePointsInfoStruct level = (*list)[static_cast<size_t>(index)];
  journey(PointsLevelRules::pressEvent(mode_, level.money));
  std::string point = level.money;
  LobbyFace::moneyInFormat(point);
  // This dialog stays up while the answer is awaited; PointsJoinConfirmation::show takes it down.
  current->showMessageDialog("Loading...");
  current->tableJoinConfirmation(isTwentyOneCards() ? PointsLevelRules::kTwentyOneCards : "Public", point,
                                 level.level);
}

void MoneyRummyTableMoneyInfoLayer::startGuidedTable(int) {
  LobbyFace* current = app();
  const int subLayer = PointsLevelRules::guidedSubLayer(mode_);
  // A sub-layer of 0 means that there is no guided table to start for this mode.
  if (!current || subLayer == 0) return;
  current->setLayerState(subLayer);
  current->setTableLandscape(true, false, "");
  current->tableSwitchToLandscape(true);
  auto* lobby = dynamic_cast<engine::Node*>(current->getMainScene());
  if (!lobby) return;
  const bool twentyOne = isTwentyOneCards();
  // The timer runs on the lobby node and captures just the flag, so it does not depend on the
  // chooser still being there half a second later. The application is fetched again for the same
  // reason.
  lobby->scheduleOnce(
      [twentyOne](float) {
        LobbyFace* now = app();
        if (!now) return;
        const appcore::LobbySeams& seams = now->getLobbySeams();
        GameHelper::logCrash(kBreadcrumbKey, twentyOne ? "Crash Check 57" : "showInteractiveTutorialGame start");
        if (twentyOne && seams.show21InteractiveTutorialGame) seams.show21InteractiveTutorialGame();
        if (!twentyOne && seams.showInteractiveTutorialGame) seams.showInteractiveTutorialGame();
        GameHelper::logCrash(kBreadcrumbKey, twentyOne ? "Crash Check 58" : "showInteractiveTutorialGame end");
      },
      0.5f, "startTutorialTable");
}

void MoneyRummyTableMoneyInfoLayer::tableJoinConfirmationRecieved(const std::string& heading,
                                                                  const std::string& message, const std::string& level,
                                                                  const std::string& point) {
  // The answer may come after the chooser closed: it holds the chooser only while the dialog lives.
  engine::RefPtr<MoneyRummyTableMoneyInfoLayer> self(this);
  // Two callbacks are nested here: the outer one runs on Confirm and starts the admission checks,
  // the inner one runs only if these refuse for lack of money and the player chooses to add funds.
  PointsJoinConfirmation::show(heading, message, point, [self, level, point] {
    const bool twentyOne = self->isTwentyOneCards();
    PointsJoinConfirmation::confirm(level, point, twentyOne, [self] {
      LobbyFace* now = app();
      // The funds page opens only if the scene layer is a MainScene at that moment; the ENDED type
      // makes the call count as a finished press. The chooser is closed in either case.
      if (auto* lobby = now ? dynamic_cast<MainScene*>(now->getSceneLayer()) : nullptr) {
        lobby->addFundsBtnPressed(nullptr, engine::ui::Widget::TouchEventType::ENDED);
      }
      self->closeButtonForTablePointsCb(nullptr, engine::ui::Widget::TouchEventType::ENDED);
    });
  });
}
