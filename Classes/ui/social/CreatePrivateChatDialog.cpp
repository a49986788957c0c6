// CreatePrivateChatDialog: the panel, the avatar, the entry box and the send.
#include "CreatePrivateChatDialog.h"

#include <utility>

#include "Classes/app/ChatScreenFacts.h"
#include "Classes/app/SocialFace.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialRules.h"
#include "SocialWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameMessageStruct.h"

namespace {

// Lays out a one-line chat entry at the top of the screen and turns what is typed into a bubble
// and an outgoing message. build() reads target_ for the avatar, so the target has to be set
// before it runs; sending reads target_ again for the address. The Send button and the entry's
// return key both end in sendChatButtonPressed(), where closing_ lets one line through. The hooks
// are one static set shared by all dialogs.
constexpr const char* kCrashTag = "CreatePrivateChatDialog";
constexpr float kMargin = 10;
constexpr float kAvatarWidth = 110;
constexpr float kButtonWidth = 120;
const engine::Color4B kWhite(255, 255, 255, 255);

// A function-local static is constructed on first use, so setHooks() works however early it is
// called.
CreatePrivateChatDialog::Hooks& hooks() {
  static CreatePrivateChatDialog::Hooks h;
  return h;
}

// A face 120 wide and 10 higher than its label (a smaller font), centred.
engine::Scale9Sprite* face(const std::string& text, const std::string& picture) {
  const float height = ScreenContext::smaller() + 10;
  return social::buttonFace(text, picture, engine::Size(kButtonWidth, height), ScreenContext::smaller(), kWhite);
}

}  // namespace

// Replaces the whole set; a default Hooks removes the bubble callback, which is tested before each
// use.
void CreatePrivateChatDialog::setHooks(Hooks h) { hooks() = std::move(h); }

const CreatePrivateChatDialog::Hooks& CreatePrivateChatDialog::installedHooks() { return hooks(); }

CreatePrivateChatDialog* CreatePrivateChatDialog::createPrivateChatDialog() {
  auto* dialog = new CreatePrivateChatDialog();
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

// Defined here because the header only forward-declares RummyPlayer, and unique_ptr needs the
// complete type to delete it.
CreatePrivateChatDialog::~CreatePrivateChatDialog() = default;

void CreatePrivateChatDialog::setRummyPlayer(std::unique_ptr<RummyPlayer> player) { target_ = std::move(player); }

void CreatePrivateChatDialog::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  // On a 1280 x 720 screen the box is 640 x 206 and its centre lies at y = 720 - 103 - 10 = 607,
  // which leaves a margin of 10 above it.
  const engine::Size box(visible.width / 2, 0.3f * visible.height - kMargin);
  engine::Scale9Sprite* panel = social::nineSlice("9cellbg.png", box);
  panel->setPosition(visible.width / 2, visible.height - box.height / 2 - kMargin);
  addChild(panel, 0, kPanelTag);
  setPanel(panel);

  engine::Sprite* avatar = nullptr;
  if (target_) {
    GameHelper::logCrash(kCrashTag, "onEnter 1");
    if (SocialFace* app = SocialFace::current()) avatar = app->getSpriteForId(target_->getPlayerId());
    GameHelper::logCrash(kCrashTag, "onEnter 2");
  }
  // The stock picture stands in when there is no target, no running SocialFace or no sprite for
  // the id.
  if (!avatar) avatar = engine::Sprite::create("player_male.png");
  if (avatar) {
    avatar->setAnchorPoint(engine::Vec2(0, 1));
    avatar->setPosition(kMargin, box.height - kMargin);
    const float width = avatar->getContentSize().width;
    // Scales both axes alike to a width of 110: a picture 220 wide is halved. The test avoids
    // dividing by zero for an empty picture.
    if (width > 0) avatar->setScale(kAvatarWidth / width);
    panel->addChild(avatar, 1, kAvatarTag);
  }

  engine::Scale9Sprite* close = face("Close", "newredbtnbg.png");
  const engine::Size button = close->getContentSize();
  // The button takes two separate faces because a node can have only one parent. Send is placed
  // with the size of the Close face, which holds as face() gives both the same size.
  social::addButton(panel, close, face("Close", "newredbtnbg.png"),
                    engine::Vec2(button.width / 2 + kMargin, button.height / 2 + kMargin), kCloseTag,
                    [this](engine::Ref*) { closeChatButtonPressed(); });
  social::addButton(panel, face("Send", "9greenpatch.png"), face("Send", "9greenpatch.png"),
                    engine::Vec2(box.width - kMargin - button.width / 2, kMargin + button.height / 2), kSendTag,
                    [this](engine::Ref*) { sendChatButtonPressed(); });

  // The 30 is three margins: left of the avatar, between avatar and entry, and right of the entry.
  // With a box 640 wide the entry is 500 wide and runs from 130 to 630, while the avatar ends at
  // 120.
  const engine::Size entry(box.width - 30 - kAvatarWidth, box.height / 2);
  entry_ = engine::ui::EditBox::create(entry, social::nineSlice("9textboxbg.png", {}));
  entry_->setFont(social::kFont, 28);
  entry_->setFontColor(engine::Color3B(0, 0, 0));
  entry_->setPlaceHolder("Input private chat here");
  entry_->setPlaceholderFont("arial", 24);
  entry_->setPlaceholderFontColor(engine::Color3B(128, 128, 128));
  entry_->setMaxLength(kMaxLength);
  entry_->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
  entry_->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
  entry_->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEND);
  entry_->setDelegate(this);
  entry_->setPosition(box.width - kMargin - entry.width / 2, box.height - kMargin - entry.height / 2);
  panel->addChild(entry_, 1, kEntryTag);
  listenForClosing();
}

void CreatePrivateChatDialog::sendChatButtonPressed() {
  // closing_ stops a second press, or a return key after a press, from sending the line again
  // while the dialog waits for its removal.
  if (!entry_ || closing_) return;
  const std::string typed = entry_->getText();
  // Trimming only decides whether there is anything to send; the line itself goes out as typed,
  // with its outer spaces.
  if (social::trimSpaces(typed).empty()) {
    entry_->setText("");
    return;
  }
  SocialFace* app = SocialFace::current();
  Zuver_Ediriz::GameMessageStruct line;
  line.sender = app ? app->getMyUserId() : std::string();
  // The table finds the player's seat by the own address; the bubble shows the line.
  line.sender_id = app ? chat_facts::myChatAddress(*app) : std::string();
  line.sender_name = app ? chat_facts::myChatName(*app) : std::string();
  line.table_jid = target_ ? target_->getPlayerId() : std::string();
  line.text = typed;
  line.chat = typed;
  line.msgReceivedType = 3;
  line.msgType = 2;
  line.time = 0;
  // With no SocialFace the bubble is still shown, with empty sender fields, but nothing is sent;
  // the dialog closes either way.
  if (hooks().showChatBubble) hooks().showChatBubble(line);
  if (app && target_) app->sendGameMessage(target_->getPlayerId(), typed, "");
  // One send only; the dialog goes at the next scheduler pass.
  closing_ = true;
  // The captured reference keeps the dialog alive until the scheduler runs the function. If it was
  // closed by other means before that, it has no parent and is not removed twice.
  engine::RefPtr<CreatePrivateChatDialog> hold(this);
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([hold]() {
    if (hold->getParent()) hold->removeFromParentAndCleanup(true);
  });
}

void CreatePrivateChatDialog::editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) {
  // Editing can also end by other actions, such as leaving the box; those must not send a
  // half-written line.
  if (box == entry_ && action == EditBoxEndAction::RETURN) sendChatButtonPressed();
}
