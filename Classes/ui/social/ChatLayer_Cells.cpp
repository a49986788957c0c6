// ChatLayer: the two lists' cells (the predefined messages and the chat
// bubbles) and a tap on a predefined message.
#include <algorithm>

#include "ChatLayer.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialRules.h"
#include "SocialWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

// Supplies the cells of both lists and handles taps on them. A list first asks for the number and
// size of its cells and then for each cell, and the callbacks choose by comparing the list with
// pdmList_. Heights are measured by laying out the same text at the same width as the fill methods
// use, so font, widths and margins must change in both places together. The cell's tag carries its
// index from tableCellAtIndex to tableCellTouched.
constexpr float kMinPdmHeight = 80;
const engine::Color4B kBrown(52, 25, 0, 255);

// Lays out a label only to read its height; 0 when none can be made.
float textHeight(const std::string& text, float width) {
  engine::Label* shown = social::label(text, social::kFont, ScreenContext::regular(), kBrown, width);
  return shown ? shown->getContentSize().height : 0;
}

// The delete cross's width, 0 when its picture is missing.
float crossWidth() {
  engine::Sprite* cross = engine::Sprite::create("delete_pdm.png");
  return cross ? cross->getContentSize().width : 0;
}

}  // namespace

// The player's own line starts after its delete cross and keeps inside the
// cell; a line of the server's uses the panel's width.
float ChatLayer::pdmTextX(size_t index) const {
  // A line is the player's own when its text is also in localPdms_.
  const bool own = index < pdms_.size() &&
                   std::find(localPdms_.begin(), localPdms_.end(), pdms_[index]) != localPdms_.end();
  const float cross = own ? crossWidth() : 0;
  // A cross 40 wide puts the text at 50. Without a cross, or without its picture, it starts at 5,
  // and the other methods take a value above 5 to mean that there is a cross.
  return cross > 0 ? cross + 10 : 5;
}

float ChatLayer::pdmTextWidth(size_t index) const {
  const float x = pdmTextX(index);
  // With a panel 320 wide and the text at 50, 265 remain. The lower bound keeps the width positive
  // on a very narrow panel.
  return x > 5 ? std::max(visible_.width / 3 - x - 5, 1.0f) : visible_.width / 3;
}

ssize_t ChatLayer::numberOfCellsInTableView(engine::extension::TableView* table) {
  return static_cast<ssize_t>(table == pdmList_ ? pdms_.size() : messageList().size());
}

engine::Size ChatLayer::tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) {
  const size_t at = static_cast<size_t>(index);
  if (table == pdmList_) {
    const float width = visible_.width / 3;
    // Text 50 high plus 20 is raised to the minimum of 80, while text 90 high gives 110.
    // fillPdmCell repeats this sum for the background.
    const float height = at < pdms_.size() ? textHeight(pdms_[at], pdmTextWidth(at)) + 20 : 0;
    return engine::Size(width, std::max(height, kMinPdmHeight));
  }
  const Zuver_Ediriz::GameMessageStruct* message = messageAt(at);
  return engine::Size(cellWidth_, social::chatCellHeight(message ? textHeight(message->text, cellWidth_ - 20) : 0));
}

engine::extension::TableViewCell* ChatLayer::tableCellAtIndex(engine::extension::TableView* table, ssize_t index) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::extension::TableViewCell::create();
  // A reused cell still holds the nodes of its former line.
  cell->removeAllChildrenWithCleanup(true);
  cell->setTag(static_cast<int>(index));
  if (table == pdmList_) {
    fillPdmCell(cell, static_cast<size_t>(index));
  } else {
    fillMessageCell(cell, static_cast<size_t>(index));
  }
  return cell;
}

void ChatLayer::fillPdmCell(engine::extension::TableViewCell* cell, size_t index) {
  if (index >= pdms_.size()) return;
  const float width = visible_.width / 3;
  engine::Label* text =
      social::label(pdms_[index], social::kFont, ScreenContext::regular(), kBrown, pdmTextWidth(index));
  const float height = std::max((text ? text->getContentSize().height : 0) + 20, kMinPdmHeight);
  engine::Scale9Sprite* background = social::nineSlice("9cellbg.png", engine::Size(width, height));
  background->setAnchorPoint(engine::Vec2::ZERO);
  cell->addChild(background);
  if (!text) return;
  const float x = pdmTextX(index);
  engine::Sprite* cross = x > 5 ? engine::Sprite::create("delete_pdm.png") : nullptr;
  // The pressed state needs a sprite of its own, as a node has one parent.
  engine::Sprite* crossDown = x > 5 ? engine::Sprite::create("delete_pdm.png") : nullptr;
  if (cross && crossDown) {
    const float side = cross->getContentSize().width;
    engine::MenuItemSprite* item =
        social::addButton(cell, cross, crossDown, engine::Vec2(side / 2 + 5, height / 2), kPdmDeleteTag,
                          [this](engine::Ref* sender) { deletePdmButtonPressed(sender); });
    // The item's parent is its menu, which is lifted above the background and the text.
    item->getParent()->setLocalZOrder(2);
  }
  text->setAnchorPoint(engine::Vec2::ZERO);
  text->setPosition(x, (height - text->getContentSize().height) / 2);
  cell->addChild(text, 1, kPdmLabelTag);
}

void ChatLayer::fillMessageCell(engine::extension::TableViewCell* cell, size_t index) {
  const Zuver_Ediriz::GameMessageStruct* message = messageAt(index);
  if (!message) return;
  engine::Label* text =
      social::label(message->text, social::kFont, ScreenContext::regular(), kBrown, cellWidth_ - 20);
  const float height = std::max((text ? text->getContentSize().height : 0) + 20, 100.0f);
  // Type 4 is the other side's line, drawn on the left; the rest go to the right.
  const bool fromOther = message->msgReceivedType == 4;
  engine::Scale9Sprite* bubble =
      social::nineSlice(fromOther ? "chat_bubble.png" : "other_chat_bubble.png", engine::Size(cellWidth_, height));
  bubble->setAnchorPoint(engine::Vec2::ZERO);
  engine::Sprite* arrow = engine::Sprite::create(fromOther ? "chat_bubble_arrow.png" : "other_chat_bubble_arrow.png");
  const engine::Size arrowSize = arrow ? arrow->getContentSize() : engine::Size::ZERO;
  if (fromOther) {
    // With an arrow 20 wide, the arrow covers 10 to 30 and the bubble starts at 30.
    bubble->setPosition(arrowSize.width + 10, 0);
    if (arrow) arrow->setPosition(arrowSize.width / 2 + 10, height - 10 - arrowSize.height / 2);
  } else {
    // For an area of 640, a bubble of 480 and an arrow of 20, the bubble runs from 130 to 610. The
    // arrow covers 608 to 628, overlapping it by two.
    bubble->setPosition(tableWidth_ - 10 - arrowSize.width - cellWidth_, 0);
    if (arrow) {
      arrow->setFlippedX(true);
      arrow->setPosition(tableWidth_ - 10 - arrowSize.width / 2 - 2, arrowSize.height / 2 + 10);
    }
  }
  cell->addChild(bubble, 0, 1);
  if (arrow) cell->addChild(arrow, 1, 2);
  if (text) {
    text->setPosition(cellWidth_ / 2, height / 2);
    // As the bubble's child, the text is placed relative to it on either side.
    bubble->addChild(text, 0, 3);
  }
}

// A tap on a predefined message appends it to the entry box, cut to the
// line's limit; a tap on a chat bubble does nothing.
void ChatLayer::tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) {
  if (table != pdmList_ || !cell || !entry_) return;
  const size_t index = static_cast<size_t>(cell->getTag());
  if (index >= pdms_.size()) return;
  // No space is put between the old text and the new, and nothing is sent yet. With 150 bytes in
  // the box, at most 10 more fit.
  entry_->setText(social::cutToBytes(std::string(entry_->getText()) + pdms_[index], kTextLimit));
}
