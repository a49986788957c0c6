// MessagePopupLayer: building, the rows, refreshing, touches, keys and the
// reply, delete and clear-all buttons.
#include "MessagePopupLayer.h"

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/CommonFace.h"
#include "MessagePopupLayout.h"
#include "ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

constexpr const char* kPanelPicture = "transparentbg.png";
constexpr const char* kArrowPicture = "point_arrow.png";
constexpr const char* kRedBoxPicture = "red_notification_bg.png";
constexpr const char* kRowPicture = "9cellbg.png";
constexpr const char* kReplyPicture = "message_reply.png";
constexpr const char* kDeletePicture = "messagecross.png";
constexpr const char* kClearAllPicture = "newredbtnbg.png";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr const char* kFont = "helvetica.ttf";
// The three scales are used both for drawing and, through scaledSize, for measuring, so a change
// here moves the row layout along with the pictures.
constexpr float kReplyScale = 0.5f;
constexpr float kDeleteScale = 1.5f;
constexpr float kAvatarScale = 0.5f;
// The avatar shows this picture until the player's own arrives, at the same size.
constexpr const char* kAvatarPlaceholder = "player_male.png";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Makes a sprite just to read the picture's size. A missing picture measures zero, so the row
// arithmetic goes on and gives it no room.
engine::Size scaledSize(const char* picture, float scale) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  if (!sprite) return engine::Size::ZERO;
  const engine::Size size = sprite->getContentSize();
  return engine::Size(size.width * scale, size.height * scale);
}

// A width of 0 leaves the text unwrapped; any other width wraps it and lets the height grow, which
// getRowHeightForMessageAtIndex relies on to measure a message. The result may be null, and
// callers test for that.
engine::Label* blackLabel(const std::string& text, float size, float width) {
  engine::Label* label = engine::Label::createWithTTF(text, kFont, size, engine::Size(width, 0),
                                                      engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
  if (label) label->setTextColor(engine::Color4B(0, 0, 0, 255));
  return label;
}

// Makes a button whose tag carries the row index, which the handlers read back to find the
// message. The normal and pressed states each need a sprite of their own, as a node can have one
// parent only. Without the picture the result is null.
engine::MenuItemSprite* pictureItem(const char* picture, float scale, int tag,
                                    const std::function<void(engine::Ref*)>& handler) {
  engine::Sprite* normal = engine::Sprite::create(picture);
  if (!normal) return nullptr;
  engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, engine::Sprite::create(picture), handler);
  item->setScale(scale);
  item->setTag(tag);
  return item;
}

}  // namespace

// A popup whose init fails was never autoreleased and is deleted directly. A good one is returned
// autoreleased, so the caller must add it to a node or retain it before the pool drains.
MessagePopupLayer* MessagePopupLayer::createGameMessagepopup() {
  auto* popup = new MessagePopupLayer();
  if (!popup->init()) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  return popup;
}

// Gives back the reference taken in acceptTouchesOnPopUp when the layer goes away without
// closePopup, which releases it and clears the pointer itself.
MessagePopupLayer::~MessagePopupLayer() {
  if (touchListener_) touchListener_->release();
}

// A store set on the popup itself comes before the application's. The result is null when there is
// neither, so each caller checks it.
ChatSqliteHelper* MessagePopupLayer::store() const {
  if (store_) return store_;
  CommonFace* app = CommonFace::current();
  return app ? app->getChatSqliteHelper() : nullptr;
}

// ---- Building ----

void MessagePopupLayer::onEnter() {
  Layer::onEnter();
  // Building waits until the layer enters the scene; the flag keeps a second entry from adding all
  // the nodes again.
  if (!built_) build();
}

void MessagePopupLayer::onExit() {
  unscheduleAllCallbacks();
  Layer::onExit();
}

// Lays out the popup at a fixed starting size; refreshMessageLayer later fits the height to the
// rows. The message list must be fetched before the table is made, because reloadData asks at once
// for the number of rows and their heights.
void MessagePopupLayer::build() {
  built_ = true;
  visibleSize_ = ScreenContext::visibleSize();
  maxHeight_ = MessagePopupLayout::maxBoxHeight(visibleSize_.height, 0);
  engine::LayerGradient* dim =
      engine::LayerGradient::create(engine::Color4B(0, 0, 0, 0), engine::Color4B(0, 0, 0, 0));
  dim->setOpacity(180);
  addChild(dim);
  // The list is borrowed from the store and not copied: deleteChatButtonPressed deletes through
  // the store and then looks at this same pointer to see what is left.
  if (ChatSqliteHelper* chat = store()) messageList_ = chat->getIncomingMessageList();

  // On a screen of 1000 by 600 the box is 500 by 330.
  const engine::Size box(0.5f * visibleSize_.width, 0.55f * visibleSize_.height);
  engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kPanelPicture);
  if (!panel) panel = engine::Scale9Sprite::create();
  panel->setAnchorPoint(engine::Vec2::ZERO);
  panel->setPreferredSize(box);
  addChild(panel, 0, kPanelTag);
  if (engine::Sprite* arrow = engine::Sprite::create(kArrowPicture)) {
    arrow->setPosition(0.5f * box.width, 0);
    panel->addChild(arrow, 0, kArrowTag);
  }
  engine::Scale9Sprite* red = engine::Scale9Sprite::create(kRedBoxPicture);
  if (!red) red = engine::Scale9Sprite::create();
  // Placed by its top right corner at (500, 330), a box of 500 by 330 covers the same area as the
  // panel, which starts at the origin. With this anchor, a later change of height moves the lower
  // edge and leaves the top where it is put.
  red->setAnchorPoint(engine::Vec2::ANCHOR_TOP_RIGHT);
  red->setPreferredSize(box);
  red->setPosition(box.width, box.height);
  addChild(red, 0, kRedBoxTag);

  if (engine::Label* inbox = engine::Label::createWithTTF("Inbox", kBoldFont, ScreenContext::smaller())) {
    const engine::Size size = inbox->getContentSize();
    inbox->setTextColor(engine::Color4B(255, 255, 255, 255));
    // The label is placed by its centre, so half its size plus 10 leaves a margin of 10 to the
    // left edge and to the top.
    inbox->setPosition(0.5f * size.width + 10, box.height - 10 - 0.5f * size.height);
    red->addChild(inbox, 0, kInboxTag);
  }
  // Stays 0 when the button cannot be made, and the table then takes over its space.
  float menuHeight = 0;
  if (engine::Scale9Sprite* face = getSpriteWithText("Clear All", kClearAllPicture)) {
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        face, getSpriteWithText("Clear All", kClearAllPicture), [this](engine::Ref* s) { clearAllButtonPressed(s); });
    engine::Menu* menu = engine::Menu::createWithItem(item);
    const engine::Size size = item->getContentSize();
    // The menu is given the item's size because refreshMessageLayer reads the button height from
    // the menu, not from the item.
    menu->setContentSize(size);
    item->setPosition(0.5f * size.width, 0.5f * size.height);
    // A menu ignores its anchor: its origin is the item's lower left corner.
    menu->setPosition(box.width - 10 - size.width, box.height - 10 - size.height);
    red->addChild(menu, 0, kClearAllTag);
    menuHeight = size.height;
  }
  tableWidth_ = box.width;
  // The 30 is three gaps of 10: below the table, between table and button, and above the button.
  // In a box 330 high with a button of 40, the table is 260 high and runs from 10 to 270, and the
  // button from 280 to 320.
  tableView_ = engine::extension::TableView::create(this, engine::Size(tableWidth_, box.height - menuHeight - 30));
  tableView_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  tableView_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  tableView_->setDelegate(this);
  tableView_->setPosition(0, 10);
  red->addChild(tableView_);
  tableView_->reloadData();
  // Sent once the nodes are in place and built_ is set, so a listener that calls setArrowDirection
  // on the popup straight away finds everything refreshMessageLayer looks for.
  dispatcher()->dispatchCustomEvent("ShowGameMessage", this);
  acceptTouchesOnPopUp();
}

// Makes a button face sized to its text, from the sprite cache if the frame is there and otherwise
// from the file. The size must be set before the label is centred, since the centre is read from
// the face. Returns null without the picture, and build then leaves the button out.
engine::Scale9Sprite* MessagePopupLayer::getSpriteWithText(const std::string& text, const std::string& picture) const {
  engine::Scale9Sprite* face = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)
                                   ? engine::Scale9Sprite::createWithSpriteFrameName(picture)
                                   : engine::Scale9Sprite::create(picture);
  if (!face) return nullptr;
  engine::Label* label = engine::Label::createWithTTF(text, kFont, ScreenContext::smaller());
  const engine::Size labelSize = label ? label->getContentSize() : engine::Size::ZERO;
  face->setPreferredSize(MessagePopupLayout::buttonFaceSize(labelSize));
  face->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  if (label) {
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(label);
  }
  return face;
}

// ---- Rows ----

Zuver_Ediriz::GameMessageStruct* MessagePopupLayer::getMessageAtIndex(int index) const {
  // Covers a missing list, a negative index and one past the end; with 3 messages, 0 to 2 are
  // valid. Callers take null as "no such row".
  if (!messageList_ || index < 0 || static_cast<size_t>(index) >= messageList_->size()) return nullptr;
  return (*messageList_)[static_cast<size_t>(index)];
}

// The avatar is measured by its placeholder: the player's picture takes its size.
float MessagePopupLayer::rowTextWidth() const {
  return MessagePopupLayout::rowTextWidth(tableWidth_, scaledSize(kReplyPicture, kReplyScale).width,
                                          scaledSize(kDeletePicture, kDeleteScale).width,
                                          scaledSize(kAvatarPlaceholder, kAvatarScale).width);
}

// Makes the title and text labels just to measure them. Fonts, sizes and text width must match
// those in fillCell, or the drawn text will not fit the height given to the table. An index
// without a message has height 0.
float MessagePopupLayer::getRowHeightForMessageAtIndex(int index) {
  const Zuver_Ediriz::GameMessageStruct* message = getMessageAtIndex(index);
  if (!message) return 0;
  engine::Label* title = blackLabel(MessagePopupLayout::shownTitle(""), ScreenContext::smaller(), 0);
  engine::Label* text = blackLabel(message->text, ScreenContext::smallest(), rowTextWidth());
  const float titleHeight = title ? title->getContentSize().height : 0;
  const float textHeight = text ? text->getContentSize().height : 0;
  return MessagePopupLayout::rowHeight(textHeight, titleHeight, scaledSize(kAvatarPlaceholder, kAvatarScale).height);
}

ssize_t MessagePopupLayer::numberOfCellsInTableView(engine::extension::TableView*) {
  return messageList_ ? static_cast<ssize_t>(messageList_->size()) : 0;
}

engine::Size MessagePopupLayer::tableCellSizeForIndex(engine::extension::TableView*, ssize_t index) {
  return engine::Size(tableWidth_, getRowHeightForMessageAtIndex(static_cast<int>(index)));
}

engine::extension::TableViewCell* MessagePopupLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                      ssize_t index) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::extension::TableViewCell::create();
  // A cell from the queue still holds the nodes of the row it showed before; they must go, or two
  // messages would lie on top of each other.
  cell->removeAllChildrenWithCleanup(true);
  cell->setTag(static_cast<int>(index));
  fillCell(cell, static_cast<int>(index));
  return cell;
}

void MessagePopupLayer::fillCell(engine::extension::TableViewCell* cell, int index) {
  const Zuver_Ediriz::GameMessageStruct* message = getMessageAtIndex(index);
  if (!message) return;
  const float rowHeight = getRowHeightForMessageAtIndex(index);
  engine::Scale9Sprite* background = engine::Scale9Sprite::create(kRowPicture);
  if (!background) return;
  background->setAnchorPoint(engine::Vec2::ZERO);
  // The background is slightly smaller than the cell. In a table 500 wide it is 495, with 2.5 free
  // on each side, and a row 100 high leaves a gap of 1 above it.
  background->setPreferredSize(engine::Size(0.99f * tableWidth_, 0.99f * rowHeight));
  background->setPosition(0.005f * tableWidth_, 0);
  cell->addChild(background, 0, kBackgroundTag);
  const float height = background->getContentSize().height;
  // The left edge of title and text. It moves right only when there is an avatar; otherwise the
  // text starts at the margin.
  float left = 10;
  CommonFace* app = CommonFace::current();
  if (engine::Sprite* avatar = app ? app->getSpriteForId(message->sender) : nullptr) {
    avatar->setScale(kAvatarScale);
    avatar->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    avatar->setPosition(10, height - 10);
    background->addChild(avatar, 0);
    // Measured by the placeholder, as in rowTextWidth, so both agree whatever picture the sprite
    // shows. A placeholder 80 wide counts as 40 and puts the text at 60.
    left = 10 + scaledSize(kAvatarPlaceholder, kAvatarScale).width + 10;
  }
  engine::Label* title = blackLabel(MessagePopupLayout::shownTitle(""), ScreenContext::smaller(), 0);
  float titleHeight = 0;
  if (title) {
    title->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    title->setPosition(left, height - 10);
    titleHeight = title->getContentSize().height;
    background->addChild(title, 0, kTitleTag);
  }
  const float textWidth = rowTextWidth();
  if (engine::Label* text = blackLabel(message->text, ScreenContext::smallest(), textWidth)) {
    text->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    // With a background 99 high and a title of 20, the title's top is at 89 and the text's top at
    // 59, a gap of 10 below the title.
    text->setPosition(left, height - 10 - titleHeight - 10);
    background->addChild(text, 0, kTextTag);
  }
  engine::MenuItemSprite* reply =
      pictureItem(kReplyPicture, kReplyScale, index, [this](engine::Ref* s) { replyButtonPressed(s); });
  engine::MenuItemSprite* remove =
      pictureItem(kDeletePicture, kDeleteScale, index, [this](engine::Ref* s) { deleteChatButtonPressed(s); });
  // The two buttons come together or not at all; without them the row still shows its text.
  if (!reply || !remove) return;
  const engine::Size replySize = scaledSize(kReplyPicture, kReplyScale);
  const engine::Size deleteSize = scaledSize(kDeletePicture, kDeleteScale);
  const float y = height - 10 - 0.5f * deleteSize.height;
  // Both items are placed by their centres. With left 60, a text width of 300, a reply picture 30
  // wide and a delete picture 20 wide, reply is centred at 385 and delete at 420, which leaves 10
  // between text and reply and 10 between the two pictures.
  const float replyX = left + textWidth + 10 + 0.5f * replySize.width;
  reply->setPosition(replyX, y);
  remove->setPosition(replyX + 0.5f * replySize.width + 10 + 0.5f * deleteSize.width, y);
  engine::Menu* menu = engine::Menu::create(reply, remove);
  // With the menu at the origin, the item positions above are coordinates of the row background.
  menu->setPosition(0, 0);
  background->addChild(menu);
}

// ---- Refreshing ----

void MessagePopupLayer::refreshMessageLayer() {
  if (!messageList_ || messageList_->empty() || !built_) return;
  maxHeight_ = MessagePopupLayout::maxBoxHeight(visibleSize_.height, arrowDirection_);
  auto* red = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(kRedBoxTag));
  auto* panel = dynamic_cast<engine::Scale9Sprite*>(getChildByTag(kPanelTag));
  if (!red || !panel || !tableView_) return;
  const float width = red->getContentSize().width;
  engine::Node* menu = red->getChildByTag(kClearAllTag);
  const float menuHeight = menu ? menu->getContentSize().height : 0;
  float rows = 0;
  for (size_t i = 0; i < messageList_->size(); ++i) rows += getRowHeightForMessageAtIndex(static_cast<int>(i));
  const float height = MessagePopupLayout::boxHeight(menuHeight, rows, maxHeight_);
  red->setPreferredSize(engine::Size(width, height));
  panel->setPreferredSize(engine::Size(width, height));
  if (engine::Node* inbox = red->getChildByTag(kInboxTag)) {
    // The inbox label is placed by its centre, so half its height is taken off; the menu below is
    // placed by its lower edge, so its whole height is.
    inbox->setPositionY(height - 10 - 0.5f * inbox->getContentSize().height);
  }
  if (menu) menu->setPositionY(height - 10 - menuHeight);
  tableView_->setViewSize(engine::Size(width, MessagePopupLayout::listHeight(menuHeight, rows, maxHeight_)));
  tableView_->setPosition((width - tableWidth_) / 2, 10);
  // Reloading after the resize lays the rows out in the new view and renews the row indexes kept
  // in their button tags.
  tableView_->reloadData();
  // The anchor is the top right corner, so this sets the top edge: with maxHeight_ 400 the box
  // hangs down from 365.
  red->setPosition(width, maxHeight_ - 35);
  // Must come after the panel's resize, because the arrow is placed from the panel's size.
  repositionPointingArrow();
}

// The direction is kept even when refreshMessageLayer returns early, so the next full refresh uses
// it.
void MessagePopupLayer::setArrowDirection(int direction) {
  arrowDirection_ = direction;
  refreshMessageLayer();
}

// The direction picks the panel edge: 0 top, 1 bottom, 2 left, 3 right; any other value leaves the
// arrow where it is. On the sides it sits near the upper end: for a panel 300 high and an arrow of
// 20, direction 2 gives (3, 280).
void MessagePopupLayer::repositionPointingArrow() {
  engine::Node* panel = getChildByTag(kPanelTag);
  engine::Node* arrow = panel ? panel->getChildByTag(kArrowTag) : nullptr;
  if (!arrow) return;
  const engine::Size p = panel->getContentSize();
  const float arrowHeight = arrow->getContentSize().height;
  switch (arrowDirection_) {
    case 0: arrow->setPosition(0.5f * p.width, p.height - 3); break;
    case 1: arrow->setPosition(0.5f * p.width, 3); break;
    case 2: arrow->setPosition(3, p.height - arrowHeight); break;
    case 3: arrow->setPosition(p.width - 3, p.height - arrowHeight); break;
    default: break;
  }
}

// ---- Touches, keys and closing ----

void MessagePopupLayer::acceptTouchesOnPopUp() {
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  // The layer keeps its own reference to the listener; closePopup or the destructor gives it back.
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  // Claiming every touch keeps it from what lies below and is also what makes onTouchEnded arrive.
  touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* red = getChildByTag(kRedBoxTag);
    if (!red) return;
    const engine::Vec2 point = red->convertTouchToNodeSpace(touch);
    // The point is in the red box's own space, so the test holds after any resize or move: a touch
    // 10 to the left of the box has x = -10 and closes the popup. The close comes last because it
    // may end the layer's life.
    if (!engine::Rect(engine::Vec2::ZERO, red->getContentSize()).containsPoint(point)) closePopup();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void MessagePopupLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stopped for every key, so that no key release travels on while the popup is open; only Back
  // closes it.
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) backButton(nullptr);
}

// The listeners go first, so no further touch or key reaches a popup that is closing. The sender
// is not used, which lets the key handler pass null.
void MessagePopupLayer::backButton(engine::Ref*) {
  dispatcher()->removeEventListenersForTarget(this, true);
  closePopup();
}

void MessagePopupLayer::closePopup() {
  // The removal may drop the last reference; this one keeps the layer alive until the method
  // returns.
  engine::RefPtr<MessagePopupLayer> hold(this);
  if (touchListener_) {
    touchListener_->release();
    // Cleared so that the destructor does not release the listener a second time.
    touchListener_ = nullptr;
  }
  removeFromParentAndCleanup(true);
}

namespace {

void updateMessageButton() {
  if (CommonFace* app = CommonFace::current()) app->updateIncomingMessageButton();
}

}  // namespace

void MessagePopupLayer::replyButtonPressed(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  ChatSqliteHelper* chat = store();
  if (!item || !chat) return;
  const Zuver_Ediriz::GameMessageStruct* message = chat->getIncomingMessageAtIndex(item->getTag());
  if (!message) return;
  const std::string from = message->sender;  // the record goes with its entry
  // Removes all of this sender's messages, not just the one in the row.
  chat->deleteIncomingMessagesForSender(from);
  // Opening the chat may take this popup off the screen; the reference keeps it valid for the
  // closePopup call at the end.
  engine::RefPtr<MessagePopupLayer> hold(this);
  CommonFace* app = CommonFace::current();
  // The one-to-one chat opens only for a sender in the friends store.
  if (app && app->isInFriendStore(from)) app->showChatLayerFor(from, false);
  updateMessageButton();
  closePopup();
}

// Deletes one message by the index in the button's tag. Deleting row 1 of 4 makes the old row 2
// the new row 1, so the tags on the remaining buttons are out of date until refreshMessageLayer
// reloads the table.
void MessagePopupLayer::deleteChatButtonPressed(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  ChatSqliteHelper* chat = store();
  if (!item || !chat) return;
  chat->deleteIncomingMessageAtIndex(item->getTag());
  engine::RefPtr<MessagePopupLayer> hold(this);
  updateMessageButton();
  // The store's deletion shows in this list because the two share it; once the last message is
  // gone the popup closes.
  if (!messageList_ || messageList_->empty()) {
    closePopup();
  } else {
    refreshMessageLayer();
  }
}

// The popup closes even when there is no store to clear. The button is updated after the deletion,
// so that it is brought up to date with the emptied list.
void MessagePopupLayer::clearAllButtonPressed(engine::Ref*) {
  if (ChatSqliteHelper* chat = store()) chat->deleteAllIncomingMessages(true);
  engine::RefPtr<MessagePopupLayer> hold(this);
  updateMessageButton();
  closePopup();
}
