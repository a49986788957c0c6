/*
 * Builds the popup in onEnter and feeds its table view straight from the borrowed record's list,
 * without a copy. addElements stores the list and row sizes first, because the cell callbacks lay
 * out their rows from them. A tap on a sort arrow reorders the record's list and reloads the
 * table; a tap on a replay button finds its hand in that same list by the row index kept as the
 * button's tag. The list must therefore not change without a reload, or the tags would point at
 * other hands.
 */
#include "PreviouslyPlayedTablesInfoLayer.h"

#include <algorithm>

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/PreviouslyPlayedRows.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/ReplayPreviouslyPlayedTablesInfoStruct.h"

using lobby::internal::app;
using lobby::internal::label;

namespace {

constexpr const char* kFont = "helvetica.ttf";
// sortBy takes a key other than kDateKey as the stake, so a third key needs a case of its own
// there.
constexpr int kDateKey = 1;
constexpr int kStakeKey = 2;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Falls back to an empty sprite when the picture gives none, so the layout code can size and place
// the result without a null check.
engine::Scale9Sprite* slice(const std::string& name) {
  engine::Scale9Sprite* made = lobby::internal::ninePatch(name);
  return made ? made : engine::Scale9Sprite::create();
}

// Takes the getter as a member pointer, so one null check on the application serves all the font
// sizes; without an application the fallback is used.
float fontSize(float (LobbyFace::*size)() const, float fallback) {
  const LobbyFace* current = app();
  return current ? (current->*size)() : fallback;
}

}  // namespace

PreviouslyPlayedTablesInfoLayer* PreviouslyPlayedTablesInfoLayer::createPreviouslyPlayedTables(
    Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* record) {
  auto* popup = new PreviouslyPlayedTablesInfoLayer(record);
  popup->autorelease();
  return popup;
}

PreviouslyPlayedTablesInfoLayer::PreviouslyPlayedTablesInfoLayer(
    Zuver_Ediriz::ReplayPreviouslyPlayedTablesInfoStruct* record)
    : record_(record) {
  initWithColor(engine::Color4B(0, 0, 0, 0));
  // Done in the constructor and not in onEnter, so entering the scene again does not flip the rows
  // once more.
  if (record_) std::reverse(record_->tables.begin(), record_->tables.end());
}

void PreviouslyPlayedTablesInfoLayer::onEnter() {
  LayerColor::onEnter();
  // Each entry builds the popup anew. table_ is cleared along with the children, since the old
  // view goes with them, and the sort flags go back to true to match the downward arrows that
  // addElements draws.
  removeAllChildren();
  table_ = nullptr;
  dateDescending_ = stakeDescending_ = true;
  const engine::Size visible = ScreenContext::visibleSize();
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), visible.width, visible.height);
  addChild(dim, 0, kDimTag);
  engine::Scale9Sprite* header = slice("PastHands_header.png");
  header->setContentSize(engine::Size(0.95f * visible.width, header->getContentSize().height));
  header->setAnchorPoint(engine::Vec2(0.5f, 1));
  header->setPosition(0.5f * visible.width, visible.height - 20);
  const float small = fontSize(&LobbyFace::GET_FONT_SIZE_SMALL, ScreenContext::small());
  if (engine::Label* title = label(previously_played::titleText(record_ ? record_->lasthands : ""), kFont, small)) {
    title->setPosition(header->getContentSize().width / 2, header->getContentSize().height / 2);
    header->addChild(title);
  }
  const float headerHeight = header->getContentSize().height;
  engine::Scale9Sprite* background = slice("PastHands_bg.png");
  // With a visible height of 720 and a header 80 high, the background is 600 high and its top lies
  // at 700 - 72.8 = 627.2. The header's lower edge is at 620, so the two overlap by 7.2, and the
  // header's higher z-order hides the seam.
  background->setContentSize(engine::Size(header->getContentSize().width, visible.height - headerHeight - 40));
  background->setAnchorPoint(engine::Vec2(0.5f, 1));
  background->setPosition(0.5f * visible.width, header->getPosition().y - 0.91f * headerHeight);
  addChild(background, 1, kBackgroundTag);
  addChild(header, 2, kHeaderTag);
  // Without rows no table view is made and table_ stays null, which is why sortBy tests it.
  if (record_ && !record_->tables.empty()) {
    addElements(background);
  } else if (engine::Label* none = label("No hands to display", kFont,
                                         fontSize(&LobbyFace::GET_FONT_SIZE_LARGE, ScreenContext::large()))) {
    none->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
    background->addChild(none);
  }
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // The header and the background are captured as plain pointers. They stay valid because onExit
  // takes this listener off before a later onEnter removes the children.
  touches->onTouchBegan = [this, header, background](engine::Touch* touch, engine::Event* event) {
    event->stopPropagation();
    // Both bounding boxes are in the popup's own coordinates, so the touch has to be converted
    // into them before the test.
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    if (header->getBoundingBox().containsPoint(at) || background->getBoundingBox().containsPoint(at)) return true;
    close();
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Other keys are stopped as well, so nothing behind the popup reacts to them while it is open.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) close();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void PreviouslyPlayedTablesInfoLayer::onExit() {
  // onEnter registers both listeners on each entry; without this removal a second entry would
  // leave two of each.
  dispatcher()->removeEventListenersForTarget(this, false);
  LayerColor::onExit();
}

// Five equal columns share 85% of the list's width, and the rest is left for the replay button. A
// list 1000 wide gives columns of 170 that end at 850. The result is 0 until addElements has set
// list_.
float PreviouslyPlayedTablesInfoLayer::column() const { return 0.85f * list_.width / 5; }

void PreviouslyPlayedTablesInfoLayer::addElements(engine::Node* background) {
  list_ = background->getContentSize();
  const float c = column();
  // Each line stands on the right edge of its column: 170, 340 and so on up to 850 for a list 1000
  // wide.
  for (int k = 1; k <= 5; ++k) {
    engine::Scale9Sprite* line = slice("PastHands_line.png");
    line->setContentSize(engine::Size(line->getContentSize().width, list_.height));
    line->setPosition(k * c, 0.5f * list_.height);
    background->addChild(line, 2);
  }
  // Made just to be measured and never added to a parent; the size sets the height of the heads
  // and the room kept for the arrows.
  engine::Scale9Sprite* arrowProbe = lobby::internal::ninePatch("PastHands_Arrow_btn.png");
  const engine::Size arrowSize = arrowProbe ? arrowProbe->getContentSize() : engine::Size(30, 30);
  const char* heads[] = {"DATE", "TABLE", "STAKE", "HAND ID", "RESULT"};
  const float tiny = fontSize(&LobbyFace::GET_FONT_SIZE_VERY_SMALL, ScreenContext::smallest());
  for (int k = 1; k <= 5; ++k) {
    engine::Label* title = label(heads[k - 1], kFont, tiny);
    if (!title) continue;
    title->setTextColor(engine::Color4B(103, 7, 3, 255));
    engine::Scale9Sprite* cell = slice("PastHands_btn.png");
    cell->setContentSize(engine::Size(title->getContentSize().width + 20, arrowSize.height));
    cell->setAnchorPoint(engine::Vec2(0, 1));
    title->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(title);
    const bool arrow = k <= 3;
    const float width = cell->getContentSize().width;
    // Centres the head, together with its arrow if it has one, in the column. With columns of 170,
    // a head 80 wide and an arrow 30 wide, DATE starts at 30 and STAKE at 340 + 30 = 370; a head
    // without an arrow would start 45 into its column.
    const float x = (k - 1) * c + (c - width - (arrow ? arrowSize.width : 0)) / 2;
    cell->setPosition(x, list_.height - 15);
    background->addChild(cell, 3);
    if (!arrow) continue;
    engine::Scale9Sprite* holder = slice("PastHands_Arrow_btn.png");
    holder->setContentSize(arrowSize);
    holder->setAnchorPoint(engine::Vec2(0, 1));
    // The arrow's holder begins at 95% of the head's width, so it covers the last 5% and leaves no
    // gap between them.
    holder->setPosition(x + 0.95f * width, list_.height - 15);
    background->addChild(holder, 3);
    auto* button = engine::ui::Button::create("PastHands_arrow_bottom.png", "PastHands_arrow_bottom.png",
                                              "PastHands_arrow_bottom.png");
    button->setSwallowTouches(false);
    button->setPosition(engine::Vec2(arrowSize.width / 2, arrowSize.height / 2));
    if (k == 1) {
      button->setTag(kDateArrowTag);
      button->addClickEventListener([this](engine::Ref* s) { dateSortButtonPressed(s); });
    } else if (k == 3) {
      button->setTag(kStakeArrowTag);
      button->addClickEventListener([this](engine::Ref* s) { stakeSortButtonPressed(s); });
    }
    holder->addChild(button);
  }
  // The heads hang 15 below the top edge, and another 15 stays free beneath them. A list 600 high
  // with arrows 30 high leaves 540 for the table and 108 for a row, so five rows fit at once.
  const float tableHeight = list_.height - arrowSize.height - 30;
  // Must be set before the table view loads, because tableCellSizeForIndex answers with it.
  row_ = engine::Size(list_.width, 0.2f * tableHeight);
  table_ = engine::extension::TableView::create(this, engine::Size(list_.width, tableHeight));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->setPosition(0, 0);
  background->addChild(table_, 1);
  table_->reloadData();
}

// Shared by both arrows. The flag comes in by reference and is flipped before it is used, so the
// arrow's picture and the new order always agree; each column keeps its own flag.
void PreviouslyPlayedTablesInfoLayer::sortBy(engine::Ref* sender, bool& descending, int key) {
  auto* button = dynamic_cast<engine::ui::Button*>(sender);
  if (!button || !record_) return;
  descending = !descending;
  const std::string arrow = descending ? "PastHands_arrow_bottom.png" : "PastHands_arrow_top.png";
  button->loadTextures(arrow, arrow, arrow);
  previously_played::sortRows(record_->tables,
                              key == kDateKey ? previously_played::SortKey::kDate : previously_played::SortKey::kStake,
                              descending);
  // The cells hold texts and tags of the old order, so they have to be built again after the sort.
  if (table_) table_->reloadData();
}

void PreviouslyPlayedTablesInfoLayer::dateSortButtonPressed(engine::Ref* sender) {
  sortBy(sender, dateDescending_, kDateKey);
}

void PreviouslyPlayedTablesInfoLayer::stakeSortButtonPressed(engine::Ref* sender) {
  sortBy(sender, stakeDescending_, kStakeKey);
}

void PreviouslyPlayedTablesInfoLayer::replayButtonPressed(engine::Ref* sender) {
  auto* button = dynamic_cast<engine::Node*>(sender);
  // The tag is the row index given in tableCellAtIndex; it is checked against the list as it
  // stands at the time of the tap.
  if (!button || !record_ || button->getTag() < 0 || button->getTag() >= static_cast<int>(record_->tables.size())) return;
  const Zuver_Ediriz::ReplayTableStruct& row = record_->tables[static_cast<size_t>(button->getTag())];
  if (LobbyFace* current = app()) {
    current->replayTable(row.tableid, row.handid);
    current->showMessageDialog("Processing....", false);
  }
}

void PreviouslyPlayedTablesInfoLayer::close() {
  if (LobbyFace* current = app()) current->setVariableForShowVideo(false);
  // Removal may destroy the popup, so this has to stay the last step and no member may be used
  // after it.
  removeFromParentAndCleanup(true);
}

ssize_t PreviouslyPlayedTablesInfoLayer::numberOfCellsInTableView(engine::extension::TableView* /*table*/) {
  return record_ ? static_cast<ssize_t>(record_->tables.size()) : 0;
}

engine::Size PreviouslyPlayedTablesInfoLayer::tableCellSizeForIndex(engine::extension::TableView* /*table*/,
                                                                   ssize_t /*idx*/) {
  return row_;
}

engine::extension::TableViewCell* PreviouslyPlayedTablesInfoLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                                   ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  // A reused cell still carries the strip, texts and button of its former row.
  if (cell) {
    cell->removeAllChildren();
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  if (!record_ || idx < 0 || idx >= static_cast<ssize_t>(record_->tables.size())) return cell;
  const Zuver_Ediriz::ReplayTableStruct& row = record_->tables[static_cast<size_t>(idx)];
  // Rows 0, 2, 4 and so on get the strip, which gives the list its alternating bands.
  if (idx % 2 == 0) {
    engine::Scale9Sprite* strip = slice("PastHands_Strip.png");
    strip->setContentSize(row_);
    strip->setPosition(row_.width / 2, row_.height / 2);
    cell->addChild(strip, 0);
  }
  const float c = column();
  const float small = fontSize(&LobbyFace::GET_FONT_SIZE_SMALL, ScreenContext::small());
  const std::string texts[] = {previously_played::dateText(row.starttime), row.tabletype,
                               LobbyFace::getMoneyInFormat(row.tablestake),
                               previously_played::handIdText(row.tableid, row.handid), row.result};
  for (int k = 1; k <= 5; ++k) {
    engine::Label* text = label(texts[k - 1], kFont, small);
    if (!text) continue;
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    // Anchored on the left but centred by its measured width. A text wider than the column is not
    // cut: at 200 in a column of 170 it starts 15 before the column and ends 15 after it.
    text->setPosition((k - 1) * c + (c - text->getContentSize().width) / 2, row_.height / 2);
    cell->addChild(text, 1, 100 + k);
  }
  auto* replay = engine::ui::Button::create("qd_replay-btnwith-text.png");
  // Lets the touch pass on to the table view, so a drag that begins on the button can still scroll
  // the list.
  replay->setSwallowTouches(false);
  replay->setScale(0.9f);  // drawn at 0.9 of its picture
  replay->setTag(static_cast<int>(idx));
  // The content size ignores the scale, hence the factor 0.9. With columns of 170 and a picture
  // 100 wide, x is 884 + (170 - 90) / 2 = 924, past the fifth column's end at 850.
  replay->setPosition(engine::Vec2(5.2f * c + (c - 0.9f * replay->getContentSize().width) / 2, row_.height / 2));
  replay->addClickEventListener([this](engine::Ref* s) { replayButtonPressed(s); });
  cell->addChild(replay, 2, static_cast<int>(idx));
  return cell;
}
