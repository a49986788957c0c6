// ChatLayer: construction, the layout, sending, the chat-disabled state,
// touches, keys and closing. The lists' cells are in ChatLayer_Cells.cpp.
#include "ChatLayer.h"

#include <optional>

#include "Classes/app/ChatScreenFacts.h"
#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/SocialFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "CreatePrivateChatDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialRules.h"
#include "SocialWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

// Builds and runs a full-screen chat window whose message source depends on the address it was
// opened for. initWith decides between private chat and table chat, onEnter builds the nodes under
// one background, and the button handlers then work on those nodes by tag or pointer. A sent line
// and an incoming one both end in the list that messageList() returns, after which updateChatTable
// redraws it. The lists ask this object for their cells, so widths and list pointers must be set
// before a reload. Closing goes through removeChat, and onExit drops the timers and listeners.
constexpr const char* kSendKey = "enableSendMessageButton";
constexpr const char* kChatActivityKey = "player_chat_activity";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kFrame(5, 33, 5, 255);

constexpr int kDuplicatePdmTag = 3211;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A picture from the loaded sheets, else from its file.
engine::Sprite* picture(const std::string& name) {
  if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
    return engine::Sprite::createWithSpriteFrameName(name);
  }
  return engine::Sprite::create(name);
}

}  // namespace

// Set by disablePdm and used up by enablePdm, which puts it back to false.
bool ChatLayer::s_isEditboxPdmVisible = false;

// Deletes the layer itself when initWith fails, since it is not yet in the autorelease pool. On
// success the caller gets an autoreleased layer and must add it to a parent or retain it to keep
// it.
ChatLayer* ChatLayer::createLayer(const std::string& address, bool shouldCloseOnSendMsg) {
  auto* layer = new ChatLayer();
  if (!layer->initWith(address, shouldCloseOnSendMsg)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

ChatLayer::~ChatLayer() {
  // Covers a window that goes away without removeChat, which releases the listener itself and
  // clears the pointer.
  if (touchListener_) touchListener_->release();
}

// Gathers the data the window needs, the chat kind, the widths and the message lines, and creates
// just the background. The other nodes wait for onEnter.
bool ChatLayer::initWith(const std::string& address, bool closeOnSend) {
  if (!init()) return false;
  visible_ = ScreenContext::visibleSize();
  address_ = address;
  closeOnSend_ = closeOnSend;
  // Both widths are cut to whole units: a screen 1000 wide gives bubbles of 500 and a message area
  // of 666.
  cellWidth_ = static_cast<float>(static_cast<int>(visible_.width * 0.5f));
  tableWidth_ = static_cast<float>(static_cast<int>(2 * visible_.width / 3));
  SocialFace* app = SocialFace::current();
  std::string table;
  if (app) {
    app->readLocallySavedPdms();
    // These are the window's own copies, so a later change in the application's lists shows here
    // after they are copied again, as addButtonPressed does.
    pdms_ = app->getPdmsArray();
    if (const RummyViewController* controller = app->getTableController()) table = controller->getTableId();
  }
  // Without a table controller the table id stays empty, so a non-empty address then counts as
  // private.
  private_ = address != table;
  ChatSqliteHelper* store = app ? app->getChatSqliteHelper() : nullptr;
  // Stored history is loaded for a private chat alone; a table chat reads the game's list through
  // messageList().
  if (private_ && store) store->GetMessageFromDataBaseForSender(messages_, address);
  if (app) localPdms_ = app->getLocalSavedPdms();
  background_ = engine::LayerColor::create(engine::Color4B(5, 33, 5, 216), visible_.width, visible_.height);
  addChild(background_, 0, kBackgroundTag);
  return true;
}

// Gives the game when this is a table chat and the game is still on the same table. It is looked
// up at each call and not kept, so a change of game or table is noticed; null sends the callers to
// messages_.
RummyGame* ChatLayer::tableModel() const {
  if (private_) return nullptr;
  SocialFace* app = SocialFace::current();
  RummyGame* game = app ? app->getRummyGame() : nullptr;
  return game && game->getTableId() == address_ ? game : nullptr;
}

// The reference points into the game or this window, so don't hold it across a call that may
// change the list or the game.
const ChatLayer::MessageList& ChatLayer::messageList() const {
  if (const RummyGame* game = tableModel()) return game->getTableChatVector();
  return messages_;
}

// The list keeps ownership of the record; an index past the end gives null.
const Zuver_Ediriz::GameMessageStruct* ChatLayer::messageAt(size_t index) const {
  const MessageList& list = messageList();
  return index < list.size() ? list[index].get() : nullptr;
}

// ---- Building ----

void ChatLayer::onEnter() {
  Layer::onEnter();
  // A second onEnter must not add a second set of children.
  if (built_) return;
  built_ = true;
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  // The window keeps its own reference, which removeChat or the destructor gives back.
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  // Claiming each touch, together with swallowing, keeps taps from reaching what lies beneath the
  // window. The listener sits on the background, so the buttons and lists drawn above it are asked
  // first.
  touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, background_);
  build();
  // Comes after build() because setChatShown finds the nodes by tag. A setting that was never
  // stored counts as true.
  if (engine::UserDefault::getInstance()->getBoolForKey(kChatActivityKey, true)) {
    enableChat();
  } else {
    disableChat();
  }
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  // This listener belongs to the layer and the touch listener to the background, which is why
  // onExit clears two targets.
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ChatLayer::onExit() {
  // Stops the repeating tick that turns "Send" on again, whose callback holds a bare this.
  unscheduleAllCallbacks();
  // Also when the application removes the window directly: its touch listener goes with it.
  if (background_) dispatcher()->removeEventListenersForTarget(background_, true);
  dispatcher()->removeEventListenersForTarget(this, true);
  if (private_) messages_.clear();
  Layer::onExit();
}

void ChatLayer::build() {
  const float w = visible_.width;
  const float h = visible_.height;
  engine::Scale9Sprite* bar = social::nineSlice("9titleimage.png", engine::Size(w, kButtonHeight));
  bar->setAnchorPoint(engine::Vec2::ZERO);
  bar->setPosition(0, h - kButtonHeight);
  background_->addChild(bar, 1, kTitleBarTag);
  // A friend's name, cut to the bar less two crosses' widths; a table or a stranger is "Game Chat".
  std::string name = private_ ? chat_facts::friendNameFor(address_) : std::string();
  if (!name.empty()) {
    engine::Sprite* cross = picture("cross.png");
    // With a bar 960 wide and a cross 50 wide, the name gets 860.
    const float room = w - 2 * (cross ? cross->getContentSize().width : 0);
    const float size = ScreenContext::regular();
    // Measures each candidate text by laying out a throwaway label in the title's font and size;
    // an empty result reports that no label could be made.
    name = appcore::getTrimmedStringToFitIn(name, room, [size](const std::string& text) -> std::optional<float> {
      engine::Label* measured = engine::Label::createWithTTF(text, social::kFont, size);
      if (!measured) return std::nullopt;
      return measured->getContentSize().width;
    });
  }
  const std::string heading = name.empty() ? std::string("Game Chat") : name;
  if (engine::Label* title = social::label(heading, social::kFont, ScreenContext::regular(), kWhite, 0,
                                           engine::TextHAlignment::LEFT)) {
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    title->setPosition(10, kButtonHeight / 2.0f);
    bar->addChild(title, 0, kTitleTag);
  }
  buildLists();
  buildBottomRow();
  buildPdmRows();
  buildFrameAndNotice();
}

// Makes this layer both data source and delegate of the new list. The cell callbacks tell the two
// lists apart by comparing with pdmList_, so callers store the returned pointer before they
// reload.
engine::extension::TableView* ChatLayer::makeList(const engine::Size& size, const engine::Vec2& at, int tag) {
  auto* list = engine::extension::TableView::create(this, size);
  list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  list->setDelegate(this);
  list->setPosition(at);
  background_->addChild(list, 1, tag);
  return list;
}

void ChatLayer::buildLists() {
  const float w = visible_.width;
  const float h = visible_.height;
  // Three button heights go to the title bar, the "Add New PDM" row and the bottom row: a screen
  // 640 high leaves 430.
  updatePdmTableView(engine::Size(w / 3, h - 3 * kButtonHeight));
  // The width stops two units short of the panel to leave room for the dividing line. At 960 wide
  // the list ends at 638, the line fills 638 to 640 and the panel starts at 640.
  messageList_ = makeList(engine::Size(2 * w / 3 - 2, h - 2 * kButtonHeight), engine::Vec2(0, kButtonHeight),
                          kMessageListTag);
  updateChatTable();
}

void ChatLayer::buildBottomRow() {
  const float w = visible_.width;
  float hideWidth = 0;
  // The hide-PDM and show-PDM buttons share the lower-left corner, one shown at a time.
  const struct { const char* name; int tag; void (ChatLayer::*press)(); } corner[] = {
      {"chat_close.png", kHidePdmTag, &ChatLayer::disablePdmButtonPressed},
      {"pdm.png", kShowPdmTag, &ChatLayer::enablePdmButtonPressed}};
  for (const auto& button : corner) {
    engine::Sprite* face = picture(button.name);
    engine::Sprite* pressed = picture(button.name);
    if (!face || !pressed) continue;
    const engine::Size own = face->getContentSize();
    // Only the height is stretched to the row: a picture 100 high gets 0.7 and keeps its width.
    // The check avoids dividing by zero.
    const float scale = own.height > 0 ? kButtonHeight / own.height : 1;
    face->setScale(1, scale);
    pressed->setScale(1, scale);
    // A node's content size ignores its scale, so the scaled picture goes into a holder with the
    // real button size, which the menu item then uses.
    auto* holder = engine::Node::create();
    holder->setContentSize(engine::Size(own.width, kButtonHeight));
    face->setPosition(own.width / 2, kButtonHeight / 2.0f);
    holder->addChild(face);
    auto* down = engine::Node::create();
    down->setContentSize(holder->getContentSize());
    pressed->setPosition(own.width / 2, kButtonHeight / 2.0f);
    down->addChild(pressed);
    // The handler is copied into the callback, because the table of buttons is gone once this
    // method returns.
    auto press = button.press;
    social::addButton(background_, holder, down, engine::Vec2(own.width / 2, kButtonHeight / 2.0f), button.tag,
                      [this, press](engine::Ref*) { (this->*press)(); });
    // The entry box gives up this width. If the picture is missing it stays 0 and the box is made
    // wider.
    if (button.tag == kHidePdmTag) hideWidth = own.width;
  }
  // The window opens with the panel showing, so the button that brings it back starts hidden.
  if (engine::Node* show = background_->getChildByTag(kShowPdmTag)) show->setVisible(false);
  const engine::Size face(120, kButtonHeight);
  // The normal and pressed faces are separate nodes, since a node can have just one parent. The
  // centre at w - 60 puts the button, 120 wide, against the right edge.
  send_ = social::addButton(background_,
                            social::buttonFace("Send", "9greenpatch.png", face, ScreenContext::smaller(), kWhite),
                            social::buttonFace("Send", "9greenpatch.png", face, ScreenContext::smaller(), kWhite),
                            engine::Vec2(w - 60, kButtonHeight / 2.0f), kSendTag,
                            [this](engine::Ref*) { sendChatButtonPressed(); });
  entry_ = engine::ui::EditBox::create(engine::Size(w - face.width - hideWidth, kButtonHeight),
                                   social::nineSlice("9textboxbg.png", {}));
  entry_->setFont(social::kFont, static_cast<int>(ScreenContext::regular()));
  entry_->setFontColor(engine::Color3B(0, 0, 0));
  entry_->setPlaceholderFontColor(engine::Color3B(128, 128, 128));
  entry_->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
  entry_->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEND);
  entry_->setMaxLength(kTextLimit);
  entry_->setDelegate(this);
  entry_->setPosition(w / 2, kButtonHeight / 2.0f);
  background_->addChild(entry_, 1, kEntryTag);
}

void ChatLayer::buildPdmRows() {
  const float w = visible_.width;
  const float h = visible_.height;
  const engine::Size face(w / 3, kButtonHeight);
  // The rows are 70 apart below the title bar: on a screen 640 high the centres are at 535, 465
  // for the entry box and 395. "Add New PDM" and "Cancel PDM" share the top place, so
  // setPdmEntryRowShown shows them in turn. The centre at 5w/6 is the middle of the right-hand
  // third.
  const struct { const char* text; const char* picture; int tag; float y; void (ChatLayer::*press)(); } rows[] = {
      {"Add New PDM", "9btnblue.png", kAddNewPdmTag, h - 105, &ChatLayer::addNewPdmButtonPressed},
      {"Cancel PDM", "9btnred.png", kCancelPdmTag, h - 105, &ChatLayer::cancelPdmButtonPressed},
      {"Add PDM", "9btnblue.png", kAddPdmTag, h - 245, &ChatLayer::addButtonPressed}};
  for (const auto& row : rows) {
    auto press = row.press;
    social::addButton(background_, social::buttonFace(row.text, row.picture, face, ScreenContext::smaller(), kWhite),
                      social::buttonFace(row.text, row.picture, face, ScreenContext::smaller(), kWhite),
                      engine::Vec2(5 * w / 6, row.y), row.tag, [this, press](engine::Ref*) { (this->*press)(); });
  }
  pdmEntry_ = engine::ui::EditBox::create(face, social::nineSlice("9textboxbg.png", {}));
  pdmEntry_->setFont(social::kFont, static_cast<int>(ScreenContext::regular()));
  pdmEntry_->setFontColor(engine::Color3B(0, 0, 0));
  pdmEntry_->setPlaceholderFontColor(engine::Color3B(128, 128, 128));
  pdmEntry_->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
  pdmEntry_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  pdmEntry_->setMaxLength(kPdmTextLimit);
  pdmEntry_->setDelegate(this);
  pdmEntry_->setPosition(5 * w / 6, h - 175);
  background_->addChild(pdmEntry_, 1, kPdmEntryTag);
  // Needs all four nodes in place, as it finds them by tag.
  setPdmEntryRowShown(false);
}

void ChatLayer::buildFrameAndNotice() {
  const float w = visible_.width;
  const float h = visible_.height;
  const float side = h - 2 * kButtonHeight;
  // The tags must run from kFirstFrameTag to kLastFrameTag, the range setChatShown walks. The line
  // between messages and panel must stay last, because disablePdm and enablePdm reach it as
  // kLastFrameTag.
  const struct { int tag; float x, y, width, height; } lines[] = {
      {571, 0, h - kButtonHeight - 2, w, 2}, {572, 0, kButtonHeight, w, 2}, {573, 0, kButtonHeight, 2, side},
      {574, w - 2, kButtonHeight, 2, side}, {575, 2 * w / 3 - 2, kButtonHeight, 2, side}};
  for (const auto& line : lines) {
    engine::LayerColor* frame = engine::LayerColor::create(kFrame, line.width, line.height);
    frame->setPosition(line.x, line.y);
    background_->addChild(frame, 2, line.tag);
  }
  engine::Label* notice = social::label("Your chat is disabled.", social::kFont, ScreenContext::regular(), kWhite);
  if (!notice) return;
  const engine::Size text = notice->getContentSize();
  // The text and its button share one node, so a single tag shows or hides both. It starts hidden
  // until setChatShown decides.
  engine::Node* box = engine::Node::create();
  box->setContentSize(engine::Size(text.width, text.height + kButtonHeight));
  box->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  box->setPosition(w / 2, h / 2);
  notice->setPosition(text.width / 2, kButtonHeight + text.height / 2);
  box->addChild(notice);
  const engine::Size face(w / 3, kButtonHeight);
  social::addButton(box, social::buttonFace("Enable Chat", "9btnblue.png", face, ScreenContext::smaller(), kWhite),
                    social::buttonFace("Enable Chat", "9btnblue.png", face, ScreenContext::smaller(), kWhite),
                    engine::Vec2(text.width / 2, kButtonHeight / 2.0f), kEnableChatTag,
                    [this](engine::Ref*) { enableChatButtonPressed(); });
  box->setVisible(false);
  background_->addChild(box, 3, kDisabledTag);
}

// ---- What the application calls ----

bool ChatLayer::updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message) {
  // False tells the caller that the line belongs to another chat; nothing is changed then.
  if (!social::chatMessageIsFor(address_, message.sender, message.table_jid)) return false;
  // Keeps the window alive until the end, even if the game's handling of the line removes it.
  engine::RefPtr<ChatLayer> hold(this);
  // The list owns its records, so the caller's message is copied and stays the caller's.
  auto copy = std::make_unique<Zuver_Ediriz::GameMessageStruct>(message);
  if (RummyGame* game = tableModel()) {
    game->addMessageToTableChatVector(std::move(copy));
  } else {
    messages_.push_back(std::move(copy));
  }
  updateChatTable();
  return true;
}

void ChatLayer::updateChatTable() {
  if (!messageList_) return;
  messageList_->reloadData();
  // The list goes to the same fixed offset after each reload, without animation, wherever the
  // player had scrolled to.
  messageList_->setContentOffset(engine::Vec2(0, kChatOffset), false);
}

// ---- Sending ----

void ChatLayer::sendChatButtonPressed() {
  SocialFace* app = SocialFace::current();
  const std::string line = social::trimSpaces(entry_ ? entry_->getText() : "");
  // A line of spaces alone sends nothing, but still clears the text the application remembers.
  if (line.empty()) {
    if (app) app->setLastEnteredText("");
    return;
  }
  if (entry_) entry_->setText("");
  // processMessage may close the window; without this reference the getParent() check below could
  // read a deleted object.
  engine::RefPtr<ChatLayer> hold(this);
  processMessage(line);
  if (!getParent()) return;  // closed on send
  disableSendMessageButton();
  // The tick is started once and then repeats each second, so the wait depends on where in the
  // second the line was sent. With ticks at 5.0 and 6.0, a line sent at 5.7 has "Send" back after
  // 0.3 seconds.
  if (!isScheduled(kSendKey)) schedule([this](float dt) { enableSendMessageButton(dt); }, 1.0f, kSendKey);
}

// Shows the line on the table, stores it for a private chat, adds it to the list and then sends
// it. One record is reused for the first three, so its fields are rewritten between the steps and
// the order matters.
void ChatLayer::processMessage(const std::string& line) {
  SocialFace* app = SocialFace::current();
  auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
  // fillMessageCell draws each type other than 4 on the right, as the player's own side.
  record->msgReceivedType = 3;
  record->msgType = 2;
  record->time = chat_facts::now();
  // The bubble on the table shows the bare line under the own address.
  record->sender = app ? chat_facts::myChatAddress(*app) : std::string();
  record->sender_id = record->sender;
  record->text = line;
  if (const auto& bubble = CreatePrivateChatDialog::installedHooks().showChatBubble) bubble(*record);
  // From here the record is filed under the chat's address, the same key initWith uses to load the
  // history. The text gets the name in front, as in "Ann says: hello", while chat keeps the bare
  // line.
  record->sender = address_;
  record->text = (app ? chat_facts::myChatName(*app) : std::string()) + " says: " + line;
  record->chat = line;
  // Must come before the record is moved into a list, which leaves this pointer null.
  if (private_ && app && app->getChatSqliteHelper()) app->getChatSqliteHelper()->AddMessageLogToDataBase(record.get());
  engine::RefPtr<ChatLayer> hold(this);
  if (RummyGame* game = tableModel()) {
    game->addMessageToTableChatVector(std::move(record));  // the table refreshes this window
  } else {
    messages_.push_back(std::move(record));
  }
  updateChatTable();
  // Without the application the line has been listed but is not sent.
  if (!app) return;
  // The bare line goes out, without the name put in front for the list.
  app->sendGameMessage(address_, line, "");
  app->setLastEnteredText("");
  // Stays last, since it takes the window off the screen.
  if (closeOnSend_) removeChat();
}

void ChatLayer::enableSendMessageButton(float) {
  if (send_) send_->setEnabled(true);
}

void ChatLayer::disableSendMessageButton() {
  if (send_) send_->setEnabled(false);
}

void ChatLayer::editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) {
  // Both entry boxes report here; just the chat line's box, ended with Return, sends.
  if (box != entry_ || action != EditBoxEndAction::RETURN) return;
  engine::RefPtr<ChatLayer> hold(this);
  // Sending clears the box and may close the window, so it waits until the box has finished its
  // own callback. The captured reference keeps the window alive until then, and a window closed
  // meanwhile sends nothing.
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([hold]() {
    if (hold->getParent()) hold->sendChatButtonPressed();
  });
}

// ---- Chat on and off ----

void ChatLayer::setChatShown(bool shown) {
  // The title bar is left out and so stays in both states. Nodes that don't exist are skipped.
  for (int tag : {kPdmListTag, kMessageListTag, kHidePdmTag, kSendTag, kAddNewPdmTag, kEntryTag}) {
    if (engine::Node* node = background_->getChildByTag(tag)) node->setVisible(shown);
  }
  for (int tag = kFirstFrameTag; tag <= kLastFrameTag; ++tag) {
    if (engine::Node* node = background_->getChildByTag(tag)) node->setVisible(shown);
  }
  if (engine::Node* notice = background_->getChildByTag(kDisabledTag)) notice->setVisible(!shown);
}

void ChatLayer::enableChat() { setChatShown(true); }
void ChatLayer::disableChat() { setChatShown(false); }

void ChatLayer::enableChatButtonPressed() {
  enableChat();
  // Chat is turned on for the running session and in the stored setting, which the next window
  // reads in onEnter; flush writes it out at once.
  chat_facts::setSessionChatEnabled(true);
  engine::UserDefault::getInstance()->setBoolForKey(kChatActivityKey, true);
  engine::UserDefault::getInstance()->flush();
}

// ---- The predefined messages' panel ----

void ChatLayer::setPdmEntryRowShown(bool shown) {
  if (engine::Node* add = background_->getChildByTag(kAddNewPdmTag)) add->setVisible(!shown);
  for (int tag : {kCancelPdmTag, kAddPdmTag, kPdmEntryTag}) {
    if (engine::Node* node = background_->getChildByTag(tag)) node->setVisible(shown);
  }
}

void ChatLayer::updatePdmTableView(const engine::Size& size) {
  // The list is made anew for each height. pdmList_ must hold the new one before the reload, or
  // the cell callbacks would take it for the message list.
  background_->removeChildByTag(kPdmListTag, true);
  pdmList_ = makeList(size, engine::Vec2(2 * visible_.width / 3, kButtonHeight), kPdmListTag);
  pdmList_->reloadData();
}

void ChatLayer::addNewPdmButtonPressed() {
  setPdmEntryRowShown(true);
  // Two more rows are now open, so the list gives up 140: from 430 to 290 on a screen 640 high.
  updatePdmTableView(engine::Size(visible_.width / 3, visible_.height - 5 * kButtonHeight));
}

void ChatLayer::cancelPdmButtonPressed() {
  setPdmEntryRowShown(false);
  // Text typed but not added is dropped.
  if (pdmEntry_) pdmEntry_->setText("");
  updatePdmTableView(engine::Size(visible_.width / 3, visible_.height - 3 * kButtonHeight));
}

void ChatLayer::addButtonPressed() {
  SocialFace* app = SocialFace::current();
  const std::string line = social::trimSpaces(pdmEntry_ ? pdmEntry_->getText() : "");
  // An empty line leaves the row open for another try.
  if (line.empty() || !app) return;
  if (app->isPdmExist(line)) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "PDM Already Added", kDuplicatePdmTag);
  } else {
    app->pushDataIntoPdmArray(line);
    // Both copies are renewed together, because pdmTextX compares them to find the player's own
    // lines.
    pdms_ = app->getPdmsArray();
    localPdms_ = app->getLocalSavedPdms();
    if (pdmList_) pdmList_->reloadData();
  }
  // Closes the row and restores the list's height after a new line and after a duplicate alike.
  cancelPdmButtonPressed();
}

void ChatLayer::deletePdmButtonPressed(engine::Ref* sender) {
  SocialFace* app = SocialFace::current();
  // Climbs from the pressed cross to its menu and then its cell, and reads the label there. The
  // line is removed by its text and not by its index, so the cell's node layout and kPdmLabelTag
  // must stay as fillPdmCell makes them.
  auto* item = dynamic_cast<engine::Node*>(sender);
  engine::Node* menu = item ? item->getParent() : nullptr;
  engine::Node* cell = menu ? menu->getParent() : nullptr;
  auto* text = cell ? dynamic_cast<engine::Label*>(cell->getChildByTag(kPdmLabelTag)) : nullptr;
  if (!text || !app) return;
  app->popDataIntoPdmArray(social::trimSpaces(text->getString()));
  pdms_ = app->getPdmsArray();
  localPdms_ = app->getLocalSavedPdms();
  // The cross's own cell goes with the reload: it runs after this handler has returned.
  engine::RefPtr<ChatLayer> hold(this);
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([hold]() {
    if (hold->pdmList_) hold->pdmList_->reloadData();
  });
}

void ChatLayer::disablePdm() {
  if (pdmList_) pdmList_->setVisible(false);
  engine::Node* addNew = background_->getChildByTag(kAddNewPdmTag);
  // A visible "Add New PDM" means the entry row is closed. Otherwise the open row is hidden and
  // remembered for enablePdm.
  if (addNew && addNew->isVisible()) {
    addNew->setVisible(false);
  } else {
    for (int tag : {kAddPdmTag, kCancelPdmTag, kPdmEntryTag}) {
      if (engine::Node* node = background_->getChildByTag(tag)) node->setVisible(false);
    }
    s_isEditboxPdmVisible = true;
  }
  if (engine::Node* line = background_->getChildByTag(kLastFrameTag)) line->setVisible(false);
}

void ChatLayer::enablePdm() {
  if (pdmList_) pdmList_->setVisible(true);
  setPdmEntryRowShown(s_isEditboxPdmVisible);
  if (engine::Node* line = background_->getChildByTag(kLastFrameTag)) line->setVisible(true);
  s_isEditboxPdmVisible = false;
}

void ChatLayer::disablePdmButtonPressed() {
  if (engine::Node* show = background_->getChildByTag(kShowPdmTag)) show->setVisible(true);
  if (engine::Node* hide = background_->getChildByTag(kHidePdmTag)) hide->setVisible(false);
  disablePdm();
  // The bubbles gain the panel's third: at 960 wide they go from 480 to 800 and the area from 640
  // to 960. Both widths must be set before the rebuild, which sizes the cells from them.
  cellWidth_ = static_cast<float>(static_cast<int>(visible_.width * 0.5f) + static_cast<int>(visible_.width / 3));
  tableWidth_ = static_cast<float>(static_cast<int>(visible_.width));
  rebuildMessageList();
}

void ChatLayer::enablePdmButtonPressed() {
  if (engine::Node* show = background_->getChildByTag(kShowPdmTag)) show->setVisible(false);
  if (engine::Node* hide = background_->getChildByTag(kHidePdmTag)) hide->setVisible(true);
  enablePdm();
  cellWidth_ = static_cast<float>(static_cast<int>(visible_.width * 0.5f));
  tableWidth_ = static_cast<float>(static_cast<int>(2 * visible_.width / 3));
  rebuildMessageList();
}

// The message list again at the current width: the full screen with the panel hidden.
void ChatLayer::rebuildMessageList() {
  const float width = tableWidth_ == visible_.width ? visible_.width - 2 : 2 * visible_.width / 3 - 2;
  background_->removeChildByTag(kMessageListTag, true);
  messageList_ = makeList(engine::Size(width, visible_.height - 2 * kButtonHeight), engine::Vec2(0, kButtonHeight),
                          kMessageListTag);
  updateChatTable();
}

// ---- Keys and closing ----

void ChatLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Each key release stops here, not just the back key, so listeners further down don't react
  // while the window is open.
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) removeChat();
}

void ChatLayer::removeChat() {
  // Taking the window from its parent may drop the last other reference while this method still
  // runs.
  engine::RefPtr<ChatLayer> hold(this);
  dispatcher()->removeEventListenersForTarget(background_, true);
  if (touchListener_) {
    touchListener_->release();
    // Cleared so that neither the destructor nor a second call releases it again.
    touchListener_ = nullptr;
  }
  GameSoundManager::getInstance()->playButtonSound();
  SocialFace* app = SocialFace::current();
  // When the application holds this window it does the removal itself; otherwise the window leaves
  // its parent directly.
  if (app && app->getChatLayer() == this) {
    app->removeChatLayer();
  } else {
    removeFromParentAndCleanup(true);
  }
}
