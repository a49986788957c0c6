// ChatLayer: construction, the layout, sending, the chat-disabled state,
// touches, keys and closing. The lists' cells are in ChatLayer_Cells.cpp.
#include "ChatLayer.h"

#include <chrono>

#include "Classes/app/ChatSqliteHelper.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/RummyApplication.h"
#include "Classes/app/RummyViewController.h"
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
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/MenuItemSprite.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

constexpr const char* kSendKey = "enableSendMessageButton";
constexpr const char* kChatActivityKey = "player_chat_activity";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kFrame(5, 33, 5, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

}  // namespace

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
  if (touchListener_) touchListener_->release();
}

bool ChatLayer::initWith(const std::string& address, bool closeOnSend) {
  if (!init()) return false;
  visible_ = ScreenContext::visibleSize();
  address_ = address;
  closeOnSend_ = closeOnSend;
  cellWidth_ = static_cast<float>(static_cast<int>(visible_.width * 0.5f));
  tableWidth_ = static_cast<float>(static_cast<int>(2 * visible_.width / 3));
  RummyApplication* app = RummyApplication::getDelegate();
  std::string table;
  if (app) {
    app->readLocallySavedPdms();
    pdms_ = app->getPdmsArray();
    if (const RummyViewController* controller = app->getTableController()) table = controller->getTableId();
  }
  private_ = address != table;
  ChatSqliteHelper* store = app ? app->getChatSqliteHelper() : nullptr;
  if (private_ && store) store->GetMessageFromDataBaseForSender(messages_, address);
  background_ = engine::LayerColor::create(engine::Color4B(5, 33, 5, 216), visible_.width, visible_.height);
  addChild(background_, 0, kBackgroundTag);
  return true;
}

const Zuver_Ediriz::GameMessageStruct* ChatLayer::messageAt(size_t index) const {
  return index < messages_.size() ? messages_[index].get() : nullptr;
}

// ---- Building ----

void ChatLayer::onEnter() {
  Layer::onEnter();
  if (built_) return;
  built_ = true;
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, background_);
  build();
  if (engine::UserDefault::getInstance()->getBoolForKey(kChatActivityKey, true)) {
    enableChat();
  } else {
    disableChat();
  }
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ChatLayer::onExit() {
  unscheduleAllCallbacks();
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
  // The partner's name is not offered to screens: the title is the window's own.
  if (engine::Label* title = social::label("Game Chat", social::kFont, ScreenContext::regular(), kWhite)) {
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    title->setPosition(10, kButtonHeight / 2.0f);
    bar->addChild(title, 0, kTitleTag);
  }
  buildLists();
  buildBottomRow();
  buildFrameAndNotice();
}

void ChatLayer::buildLists() {
  const float w = visible_.width;
  const float h = visible_.height;
  pdmList_ = engine::extension::TableView::create(this, engine::Size(w / 3, h - 3 * kButtonHeight));
  pdmList_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  pdmList_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  pdmList_->setDelegate(this);
  pdmList_->setPosition(2 * w / 3, kButtonHeight);
  background_->addChild(pdmList_, 1, kPdmListTag);
  pdmList_->reloadData();
  messageList_ = engine::extension::TableView::create(this, engine::Size(2 * w / 3 - 2, h - 2 * kButtonHeight));
  messageList_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  messageList_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  messageList_->setDelegate(this);
  messageList_->setPosition(0, kButtonHeight);
  background_->addChild(messageList_, 1, kMessageListTag);
  updateChatTable();
}

void ChatLayer::buildBottomRow() {
  const float w = visible_.width;
  float hideWidth = 0;
  engine::Sprite* hide = engine::Sprite::create("chat_close.png");
  if (hide) {
    const float scale = kButtonHeight / hide->getContentSize().height;
    hide->setScale(1, scale);
    hideWidth = hide->getContentSize().width;
    hide->setPosition(hideWidth / 2, kButtonHeight / 2.0f);
    background_->addChild(hide, 1, kHidePdmTag);
  }
  const engine::Size face(120, kButtonHeight);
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

void ChatLayer::buildFrameAndNotice() {
  const float w = visible_.width;
  const float h = visible_.height;
  const float side = h - 2 * kButtonHeight;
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
  if (!social::chatMessageIsFor(address_, message.sender, message.table_jid)) return false;
  messages_.push_back(std::make_unique<Zuver_Ediriz::GameMessageStruct>(message));
  updateChatTable();
  return true;
}

void ChatLayer::updateChatTable() {
  if (!messageList_) return;
  messageList_->reloadData();
  messageList_->setContentOffset(engine::Vec2(0, kChatOffset), false);
}

// ---- Sending ----

void ChatLayer::sendChatButtonPressed() {
  RummyApplication* app = RummyApplication::getDelegate();
  const std::string line = social::trimSpaces(entry_ ? entry_->getText() : "");
  if (line.empty()) {
    if (app) app->setLastEnteredText("");
    return;
  }
  if (entry_) entry_->setText("");
  engine::RefPtr<ChatLayer> hold(this);
  processMessage(line);
  if (!getParent()) return;  // closed on send
  disableSendMessageButton();
  if (!isScheduled(kSendKey)) schedule([this](float dt) { enableSendMessageButton(dt); }, 1.0f, kSendKey);
}

void ChatLayer::processMessage(const std::string& line) {
  RummyApplication* app = RummyApplication::getDelegate();
  auto record = std::make_unique<Zuver_Ediriz::GameMessageStruct>();
  record->msgReceivedType = 3;
  record->msgType = 2;
  record->time = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  record->sender = address_;
  record->text = (app ? app->getMyName() : std::string()) + " says: " + line;
  record->chat = line;
  if (private_ && app && app->getChatSqliteHelper()) app->getChatSqliteHelper()->AddMessageLogToDataBase(record.get());
  messages_.push_back(std::move(record));
  updateChatTable();
  if (!app) return;
  app->sendGameMessage(address_, line, "");
  app->setLastEnteredText("");
  if (closeOnSend_) removeChat();
}

void ChatLayer::enableSendMessageButton(float) {
  if (send_) send_->setEnabled(true);
}

void ChatLayer::disableSendMessageButton() {
  if (send_) send_->setEnabled(false);
}

void ChatLayer::editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) {
  if (box != entry_ || action != EditBoxEndAction::RETURN) return;
  engine::RefPtr<ChatLayer> hold(this);
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([hold]() {
    if (hold->getParent()) hold->sendChatButtonPressed();
  });
}

// ---- Chat on and off ----

void ChatLayer::setChatShown(bool shown) {
  for (int tag : {kPdmListTag, kMessageListTag, kHidePdmTag, kSendTag, kEntryTag}) {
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
  engine::UserDefault::getInstance()->setBoolForKey(kChatActivityKey, true);
  engine::UserDefault::getInstance()->flush();
}

// ---- Keys and closing ----

void ChatLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) removeChat();
}

void ChatLayer::removeChat() {
  engine::RefPtr<ChatLayer> hold(this);
  dispatcher()->removeEventListenersForTarget(background_, true);
  if (touchListener_) {
    touchListener_->release();
    touchListener_ = nullptr;
  }
  GameSoundManager::getInstance()->playButtonSound();
  RummyApplication* app = RummyApplication::getDelegate();
  if (app && app->getChatLayer() == this) {
    app->removeChatLayer();
  } else {
    removeFromParentAndCleanup(true);
  }
}
