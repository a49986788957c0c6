// RedeemCouponCodeLayer: the panel, the entry box and the two buttons.
#include "RedeemCouponCodeLayer.h"

#include <algorithm>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/SocialFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "xmpp/records/InviteFeatureInfoStruct.h"

namespace {

// Builds the code entry panel when the dialog first enters the stage and passes what the player
// enters to SocialFace. A prefilled code waits in code_ until build makes the entry box; from then
// on the box holds the current text. The Submit button and the keyboard's return key both end in
// submitButtonPressed, which either asks for a code or redeems it and closes.
const engine::Color4B kGreen(13, 94, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);

// A blue button face wide enough for its label (at least 200 wide).
engine::Scale9Sprite* face(const std::string& text) {
  // This label is only measured here; buttonFace gets the text itself. Without a label the face is
  // sized for one 0 wide and 20 high.
  engine::Label* probe = social::label(text, social::kFont, ScreenContext::regular(), kWhite);
  const engine::Size label = probe ? probe->getContentSize() : engine::Size(0, 20);
  // Keeps at least 10 free on each side of the label: a label 150 wide gets a face of 200, one of
  // 185 would leave only 15 in all and so gets 205, and one of 250 gets 270.
  const float width = (label.width > 200 || 200 - label.width < 20) ? label.width + 20 : 200.f;
  return social::buttonFace(text, "newbluebtnbg.png", engine::Size(width, label.height + 25), ScreenContext::regular(),
                            kWhite);
}

float heightOf(const engine::Node* node) { return node ? node->getContentSize().height : 0.f; }

}  // namespace

RedeemCouponCodeLayer* RedeemCouponCodeLayer::create() {
  auto* layer = new RedeemCouponCodeLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void RedeemCouponCodeLayer::setCouponCode(const std::string& code) {
  // The code may come before build has run, while entry_ is still null; build then puts code_ into
  // the new box.
  code_ = code.substr(0, kCodeLimit);
  if (entry_) entry_->setText(code_);
}

// Typing changes the box but not code_, so the box is asked first and code_ answers only before
// the box exists.
std::string RedeemCouponCodeLayer::couponCode() const { return entry_ ? entry_->getText() : code_; }

std::string RedeemCouponCodeLayer::rewardLine() {
  SocialFace* app = SocialFace::current();
  // A missing application and a missing record both lead to the fixed text below.
  const Zuver_Ediriz::InviteFeatureInfoStruct* invite = app ? app->getInviteFeatureInfoStruct() : nullptr;
  const std::string reward = invite ? SocialFace::getMoneyInFormat(static_cast<float>(invite->invite_incentive))
                                    : std::string("upto $100,000");
  return "You and your friend will get " + reward + " chips.";
}

void RedeemCouponCodeLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const float width = 0.8f * visible.width;
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 180), visible.width, visible.height));

  engine::Label* title = social::label("Enter Code", social::kBoldFont, ScreenContext::large(), kWhite);
  const float titleHeight = heightOf(title);
  engine::Scale9Sprite* strip = social::nineSlice("chipswinlossadbg.png", engine::Size(width - 6, titleHeight + 40));
  engine::Label* subtitle = social::label("Enter your friend's code below", social::kBoldFont, ScreenContext::small(), kGreen);
  engine::Label* reward = social::label(rewardLine(), social::kBoldFont, ScreenContext::small(), kGreen);
  engine::Scale9Sprite* submit = face("Submit");
  engine::Scale9Sprite* invite = face("Invite New Friends");
  const float stripHeight = heightOf(strip);
  // The height is summed before anything is placed, which is why both button faces are made this
  // early. The gaps used further down add up to 305, against 50 + 2 + 220 = 272 plus the Submit
  // height here, so the space under the Invite button is the Submit height minus 33: 32 for a face
  // 65 high.
  const float height = stripHeight + heightOf(subtitle) + 50 + heightOf(submit) + 2 + heightOf(reward) +
                       heightOf(invite) + 220;

  engine::Scale9Sprite* panel = social::nineSlice("inviteinfobg.png", engine::Size(width, height));
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  // The closing listener compares touches with this panel; while none is set, a touch outside
  // closes nothing.
  setPanel(panel);
  strip->setPosition(width / 2, height - 3 - stripHeight / 2);
  panel->addChild(strip, 0, kTitleTag);
  if (title) {
    title->setPosition(strip->getContentSize().width / 2, stripHeight / 2);
    strip->addChild(title);
  }
  // y1 to y6 are top edges counted from the panel's bottom, each derived from the one before.
  // Moving one row therefore moves all rows below it, and the height sum above has to change with
  // it.
  const float y1 = height - stripHeight - 23;
  if (subtitle) {
    subtitle->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    subtitle->setPosition(width / 2, y1);
    panel->addChild(subtitle, 0, kSubtitleTag);
  }
  const float y2 = y1 - heightOf(subtitle) - 40;
  // One and a half titles wide, and never narrower than a typed code of 20 characters needs.
  const float boxWidth = std::max(1.5f * (title ? title->getContentSize().width : 150.f), 0.5f * width);
  entry_ = engine::ui::EditBox::create(engine::Size(boxWidth, 50), social::nineSlice("couponcodebg.png", {}));
  entry_->setFont(social::kFont, 30);
  entry_->setFontColor(engine::Color3B(52, 25, 0));
  entry_->setInputMode(engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
  entry_->setPlaceHolder(kPlaceholder);
  entry_->setPlaceholderFontColor(engine::Color3B(15, 80, 5));
  entry_->setPlaceholderFont(social::kFont, static_cast<int>(ScreenContext::small()));
  entry_->setMaxLength(kCodeLimit);
  entry_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  entry_->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  entry_->setDelegate(this);
  entry_->setText(code_);
  entry_->setAnchorPoint(engine::Vec2(0.5f, 1.f));
  entry_->setPosition(width / 2, y2);
  panel->addChild(entry_, 0, kEntryTag);

  // The first 50 is the entry box's height, the 20 is the gap under it.
  const float y3 = y2 - 50 - 20;
  // The button is placed by its centre, so half its height is taken off the top edge y3.
  social::addButton(panel, submit, face("Submit"), engine::Vec2(width / 2, y3 - heightOf(submit) / 2), kSubmitTag,
                    [this](engine::Ref*) { submitButtonPressed(); });
  // The fixed 50 stands in for the button's height, so the separator stays 110 below y3 however
  // high the face is: a face of 65 leaves 45 above the line.
  const float y4 = y3 - 50 - 60;
  auto* separator = engine::LayerColor::create(engine::Color4B(168, 171, 81, 255), width - 6, 2);
  separator->setPosition(3, y4);
  panel->addChild(separator);
  const float y5 = y4 - 2 - 20;
  if (reward) {
    reward->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    reward->setPosition(width / 2, y5);
    panel->addChild(reward, 0, kRewardTag);
  }
  const float y6 = y5 - heightOf(reward) - 40;
  social::addButton(panel, invite, face("Invite New Friends"), engine::Vec2(width / 2, y6 - heightOf(invite) / 2),
                    kInviteTag, [this](engine::Ref*) { inviteNewFriendsButtonPressed(); });
  listenForClosing();
}

void RedeemCouponCodeLayer::submitButtonPressed() {
  GameSoundManager::getInstance()->playButtonSound();
  const std::string code = entry_ ? entry_->getText() : std::string();
  SocialFace* app = SocialFace::current();
  if (!entry_ || code.empty() || code == kPlaceholder) {
    PopUpDialog::createAndShowPopUpDialog("Velmo Rummy", "Please enter code to submit", kMissingCodeTag);
    return;
  }
  if (app) app->redeemCouponCode(code);
  // Closing comes last because it may release the final reference to this dialog; no member may be
  // used after it.
  closeDialog();
}

void RedeemCouponCodeLayer::inviteNewFriendsButtonPressed() {
  GameSoundManager::getInstance()->playButtonSound();
  if (SocialFace* app = SocialFace::current()) app->showInviteFeatureLayer();
  closeDialog();
}

void RedeemCouponCodeLayer::editBoxReturn(engine::ui::EditBox* box) {
  // The second test matters when both pointers are null, since the first would then let the call
  // through.
  if (box != entry_ || !entry_) return;
  // Submitted on the next frame, after the entry box has finished its return.
  engine::RefPtr<RedeemCouponCodeLayer> hold(this);
  // The captured reference keeps the dialog alive until the queued function runs. If it has left
  // its parent by then, for example through the back key or a tap on Submit, the code is not
  // submitted again.
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([hold] {
    if (hold->getParent()) hold->submitButtonPressed();
  });
}
