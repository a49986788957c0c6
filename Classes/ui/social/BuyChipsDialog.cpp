/*
 * Builds the prompt from a copied record, measures the panel before anything is shown, and then
 * stacks header, message, buttons and advertisement slots from top to bottom, each step handing
 * its lower edge to the next. Pictures are requested while the slots are built, and the strip
 * stays hidden until the first one decodes, when the panel grows to make room. Button taps,
 * outside taps and clickable advertisements end in choose, which runs the callback before
 * removeDialog; the back key goes to removeDialog directly. Leaving the stage cancels the requests
 * and clears a shared flag that late replies test before touching the dialog. One set of hooks
 * serves every dialog.
 */
#include "BuyChipsDialog.h"

#include <algorithm>

#include "Classes/app/SocialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/RefPtr.h"
#include "SocialWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"

namespace {

// A function-local static is built on first use, so hooks can be installed during start-up without
// depending on the initialisation order of other files.
BuyChipsDialog::Hooks& hooksHeld() {
  static BuyChipsDialog::Hooks hooks;
  return hooks;
}

const engine::Color4B kWhite(255, 255, 255, 255);

// Looks in the frame cache first and then tries the picture as a file. The result is 0 when
// neither has it, so layout sums still work, just without that height.
float frameHeight(const char* picture) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture);
  if (frame) return frame->getOriginalSize().height;
  engine::Sprite* sprite = engine::Sprite::create(picture);
  return sprite ? sprite->getContentSize().height : 0;
}

// A button face: the text centred on a nine-slice at least 200 wide and 20 wider than the text.
engine::Node* getSpriteWithText(const std::string& text, const std::string& picture) {
  engine::Label* label = social::label(text, social::kFont, ScreenContext::regular(), kWhite);
  const engine::Size textSize = label ? label->getContentSize() : engine::Size(0, 0);
  float width = 200;
  // Text 150 wide keeps the 200 face, 190 leaves only 10 spare and gives 210, and 250 gives 270.
  // The face is twice the text height, which is why the label's centre sits at exactly one text
  // height.
  if (textSize.width > 200 || width - textSize.width < 20) width = textSize.width + 20;
  engine::Scale9Sprite* face = social::nineSlice(picture, engine::Size(width, 2 * textSize.height));
  if (label) {
    label->setPosition(width / 2, textSize.height);
    face->addChild(label);
  }
  return face;
}

// Calls done with null when the response or its data is missing. Otherwise the pointer refers to a
// local copy that is valid only during the call, so a receiver that needs the bytes later must
// copy them.
int fetchFromWebManager(const std::string& address, std::function<void(const std::vector<unsigned char>*)> done) {
  auto* request = new velmo::VRequest(
      address,
      [done](velmo::VResponse* response) {
        if (!response || !response->data) {
          done(nullptr);
          return;
        }
        const std::vector<unsigned char> bytes(response->data->begin(), response->data->end());
        done(&bytes);
      },
      "BuyChipsAd" + address, false, 86400, false);
  return velmo::WebManager::getInstance()->getWebPage(request);
}

}  // namespace

// Replaces the whole set, so a member left empty in the argument also clears the one installed
// before.
void BuyChipsDialog::setHooks(Hooks hooks) { hooksHeld() = std::move(hooks); }

const BuyChipsDialog::Hooks& BuyChipsDialog::installedHooks() { return hooksHeld(); }

// Leaves advertisementTapped empty; a caller that wants advertisement taps must fill it in before
// passing the set to setHooks.
BuyChipsDialog::Hooks BuyChipsDialog::webManagerHooks() {
  Hooks hooks;
  hooks.fetch = fetchFromWebManager;
  hooks.cancel = [](int requestId) { velmo::WebManager::getInstance()->cancelRequest(requestId); };
  return hooks;
}

// The record's adCount keeps its default of 0, so this form shows no advertisements and requests
// no pictures.
BuyChipsDialog* BuyChipsDialog::showBuyChipsDialog(const std::string& message, const std::string& buyChipsLabel,
                                                   const std::string& otherOffersLabel, Callback callback) {
  Zuver_Ediriz::BuyChipsDialogStruct record;
  record.message = message;
  record.buyChipsLabel = buyChipsLabel;
  record.otherOffersLabel = otherOffersLabel;
  return showBuyChipsDialog(record, std::move(callback));
}

// Returns null, without running the callback, when there is no scene layer to attach to. The layer
// keeps the dialog alive after autorelease, so the returned pointer is not the caller's to release
// and should not be used once the dialog has closed.
BuyChipsDialog* BuyChipsDialog::showBuyChipsDialog(const Zuver_Ediriz::BuyChipsDialogStruct& record,
                                                   Callback callback) {
  engine::Node* screen = ScreenContext::sceneLayer();
  if (!screen) return nullptr;
  auto* dialog = new BuyChipsDialog(record);
  dialog->init();
  dialog->autorelease();
  dialog->setCallBack(std::move(callback));
  screen->addChild(dialog, 5000);
  dialog->createAndShowPopUp();
  // Must follow createAndShowPopUp, because the touch listener is attached to dim_, which is
  // created there.
  dialog->acceptTouchesOnPopUp();
  return dialog;
}

BuyChipsDialog::BuyChipsDialog(const Zuver_Ediriz::BuyChipsDialogStruct& record) : record_(record) {
  const engine::Size visible = ScreenContext::visibleSize();
  // A count outside 0 to 2 means no advertisements. The slot loop and the height sums below rely
  // on this range.
  if (record_.adCount < 0 || record_.adCount > 2) record_.adCount = 0;
  panelWidth_ = 0.7f * visible.width;
  // The panel holds the header, the message and the button row, with or
  // without advertisements (a fixed half of the screen left its lower half
  // empty under a short message).
  engine::Label* sample = social::label(record_.message, social::kFont, ScreenContext::regular(), kWhite,
                                        0.8f * panelWidth_);
  const float messageHeight = sample ? sample->getContentSize().height : 0;
  const float buttonHeight = getSpriteWithText("Buy Chips Text", "newbluebtnbg.png")->getContentSize().height;
  // With a message 60 high, a cross frame of 50 and a button of 40, this is 60 + 70 + 24 + 40 + 50
  // = 244. The advertisement strip is left out, since room for it is added only when a picture
  // arrives.
  panelHeight_ = messageHeight + (1.2f * frameHeight("green_cross_solid.png") + 10) + 10 + 4 + 10 + buttonHeight + 50;
  slotHeight_ = record_.adCount == 2 ? 85.0f : 170.0f;
  // Each slot has 24 on top of its own height for the separator and gaps: one slot gives 170 + 24
  // = 194, two give 2 * (85 + 24) = 218, and none gives 0.
  adAreaHeight_ = record_.adCount * (slotHeight_ + 24);
}

// Covers a dialog destroyed without removeDialog, for example along with its scene. removeDialog
// nulls the pointer, so the reference taken in acceptTouchesOnPopUp is released once.
BuyChipsDialog::~BuyChipsDialog() {
  if (listener_) listener_->release();
}

// Everything hangs under dim_, and the panel's contents under panel_, so removing dim_ takes the
// whole picture down. The message's lower edge is passed on to place the buttons, and their centre
// line then places the strip.
void BuyChipsDialog::createAndShowPopUp() {
  const engine::Size visible = ScreenContext::visibleSize();
  dim_ = engine::LayerColor::create(engine::Color4B(5, 33, 5, 216), visible.width, visible.height);
  addChild(dim_);
  const engine::Size box(panelWidth_, panelHeight_);
  panel_ = social::nineSlice("chipswinlossbg.png", box);
  panel_->setPosition(visible.width / 2, visible.height / 2);
  dim_->addChild(panel_, 0, kPanelTag);
  engine::Node* frame = social::nineSlice("transparentbg.png", box);
  frame->setPosition(box.width / 2, box.height / 2);
  panel_->addChild(frame, 0, kFrameTag);
  const float headerHeight = 1.2f * frameHeight("cross.png");
  engine::Node* header = social::nineSlice("transparentbg.png", engine::Size(box.width, headerHeight));
  header->setPosition(box.width / 2, box.height - headerHeight / 2);
  frame->addChild(header, 0, kHeaderTag);
  if (engine::Label* title = social::label("Velmo Rummy", social::kBoldFont, ScreenContext::large(), kWhite)) {
    title->setPosition(box.width / 2, headerHeight / 2);
    header->addChild(title);
  }
  float messageBottom = box.height - headerHeight - 10;
  if (engine::Label* message =
          social::label(record_.message, social::kFont, ScreenContext::regular(), kWhite, 0.8f * box.width)) {
    const float height = message->getContentSize().height;
    message->setPosition(box.width / 2, messageBottom - height / 2);
    frame->addChild(message);
    messageBottom -= height;
  }
  const float buttonsCentre = addButtons(frame, messageBottom);
  addAdvertisements(frame, buttonsCentre, messageBottom);
  // This listener is tied to the dialog itself while the touch listener is tied to dim_, so
  // removeDialog has to clear both targets.
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::KEY_BACK) return;
    // Stops the same key press from also reaching listeners further along, such as those of the
    // screen underneath.
    event->stopPropagation();
    removeDialog();
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// The other-offers and buy-chips buttons, spread evenly; returns their centre line (or a NaN-free -1 without any).
float BuyChipsDialog::addButtons(engine::Node* frame, float messageBottom) {
  struct Button {
    const std::string* label;
    int tag;
    int choice;
  };
  std::vector<engine::MenuItem*> items;
  float total = 0;
  // The order here is the order from left to right. An empty label drops its button, and the gaps
  // then adapt to what remains.
  for (const Button& b : {Button{&record_.otherOffersLabel, kOtherOffersTag, 2}, Button{&record_.buyChipsLabel, kBuyChipsTag, 1}}) {
    if (b.label->empty()) continue;
    const int choice = b.choice;
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        getSpriteWithText(*b.label, "newbluebtnbg.png"), getSpriteWithText(*b.label, "newbluebtnbg.png"),
        [this, choice](engine::Ref*) { choose(choice); });
    item->setTag(b.tag);
    total += item->getContentSize().width;
    items.push_back(item);
  }
  if (items.empty()) return -1;
  // There is one gap more than there are buttons. In a panel of 700, buttons of 200 and 220 leave
  // 280, so each gap is 93.3 and the centres fall at 193.3 and 496.7; a single button of 200 gets
  // gaps of 250 and is centred at 350.
  const float gap = (panelWidth_ - total) / (items.size() + 1);
  const float centreY = messageBottom - (10 + items[0]->getContentSize().height);
  float x = gap;
  for (engine::MenuItem* item : items) {
    item->setPosition(x + item->getContentSize().width / 2, centreY);
    x += item->getContentSize().width + gap;
  }
  engine::Menu* menu = engine::Menu::createWithArray(items);
  menu->setPosition(0, 0);
  frame->addChild(menu, 101, kMenuTag);
  return centreY;
}

// Creates the strip outside the panel's initial bounds or over its lower edge, and keeps it hidden
// until placePicture enlarges the panel. A buttonsCentre below 0 means there are no buttons, and
// the strip then starts from the message instead.
void BuyChipsDialog::addAdvertisements(engine::Node*, float buttonsCentre, float messageBottom) {
  if (record_.adCount == 0) return;
  const float width = panelWidth_;
  engine::Node* area = social::nineSlice("transparentbg.png", engine::Size(width, adAreaHeight_));
  // On top, the strip's lower edge meets the panel's original upper edge. A panel of 244 and a
  // strip of 194 put the top at 438, which is the panel's height once it has grown.
  const float top = record_.adsOnTop ? panelHeight_ + adAreaHeight_
                                     : (buttonsCentre >= 0 ? buttonsCentre - 70 : messageBottom - 20);
  area->setPosition(width / 2, top - adAreaHeight_ / 2);
  panel_->addChild(area, 1, kAdAreaTag);
  engine::Node* holder = social::nineSlice("transparentbg.png", engine::Size(0.98f * width, adAreaHeight_));
  holder->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  holder->setPosition(width / 2, adAreaHeight_);
  holder->setVisible(false);
  area->addChild(holder, 0, kAdHolderTag);
  // From the top: slot, separator on top of the panel; separator, slot below it.
  float y = adAreaHeight_;
  for (int index = 1; index <= record_.adCount; ++index) {
    // Draws at the running y and moves it down by 9, the line's 4 plus a gap of 5. For one slot
    // below the panel, y goes from 194 to 185, the slot is centred at 100, and y ends at 10.
    auto addSeparator = [&] {
      auto* line = engine::LayerColor::create(engine::Color4B(82, 9, 0, 255), 0.98f * width, 4);
      line->setPosition(0, y - 4);
      holder->addChild(line);
      y -= 4 + 5;
    };
    if (!record_.adsOnTop) addSeparator();
    engine::Node* slot = social::nineSlice("chipswinlossadbg.png", engine::Size(0.98f * width, slotHeight_));
    slot->setPosition(0.49f * width, y - slotHeight_ / 2);
    holder->addChild(slot);
    y -= slotHeight_ + 5;
    const std::string action = index == 1 ? record_.firstAction : record_.secondAction;
    // An empty node stands in for the button face, so the item has to be given its size
    // explicitly. placePicture later reads that size to fit the picture.
    auto* face = engine::Node::create();
    face->setContentSize(engine::Size(0.98f * width, slotHeight_));
    auto* item = engine::MenuItemSprite::create(face, engine::Node::create(),
                                                [this, action](engine::Ref*) { HandleAdCallback(action); });
    item->setContentSize(face->getContentSize());
    item->setTag(kAdItemTag);
    item->setPosition(0.49f * width, slotHeight_ / 2);
    engine::Menu* menu = engine::Menu::createWithArray({item});
    menu->setPosition(0, 0);
    slot->addChild(menu, 0, kAdMenuTag);
    if (record_.adsOnTop) addSeparator();
    showAdsOrImageOnPopup(item, index);
  }
}

// Claims each touch that reaches it and swallows it, which makes the dialog modal. The extra
// retain keeps listener_ valid until removeDialog or the destructor releases it.
void BuyChipsDialog::acceptTouchesOnPopUp() {
  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    // The bounding box is in the parent's coordinates, hence the conversion to dim_. The point of
    // release decides, so a touch that starts on the panel and ends outside also closes the
    // dialog.
    if (!panel_->getBoundingBox().containsPoint(dim_->convertToNodeSpace(touch->getLocation()))) choose(0);
  };
  listener_->retain();
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, dim_);
}

void BuyChipsDialog::choose(int value) {
  // The callback may close the dialog or change the scene. This reference keeps the object alive
  // until removeDialog has returned, and removeDialog does nothing if the dialog is already
  // detached.
  engine::RefPtr<BuyChipsDialog> keep(this);
  if (callback_) callback_(value);
  removeDialog();
}

// The action "non_clickable" leaves the dialog open and reports nothing. For other actions the
// hook runs first, and then the dialog closes with choice 0.
void BuyChipsDialog::HandleAdCallback(const std::string& action) {
  if (action == "non_clickable") return;
  if (hooksHeld().advertisementTapped) hooksHeld().advertisementTapped(action);
  choose(0);
}

void BuyChipsDialog::removeDialog() {
  // Makes a second call harmless, for example when the callback has closed the dialog before
  // choose does.
  if (!getParent()) return;
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Listeners go first, while dim_ is still valid, as their lambdas use dim_ and panel_, which are
  // nulled further down.
  if (dim_) dispatcher->removeEventListenersForTarget(dim_);
  dispatcher->removeEventListenersForTarget(this);
  if (listener_) {
    listener_->release();
    listener_ = nullptr;
  }
  if (dim_) dim_->removeFromParentAndCleanup(true);
  dim_ = nullptr;
  panel_ = nullptr;
  // This can drop the last reference to the dialog, so no member may be touched after it.
  // Detaching also triggers onExit, which deals with the downloads.
  removeFromParentAndCleanup(true);
}

// Cancels the newest request first. Ids are not taken out of pending_ when a download finishes, so
// cancel must accept ids of completed requests too.
void BuyChipsDialog::onExit() {
  unscheduleAllCallbacks();
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (hooksHeld().cancel) {
      hooksHeld().cancel(*it);
    } else if (!hooksHeld().fetch) {
      velmo::WebManager::getInstance()->cancelRequest(*it);
    }
  }
  pending_.clear();
  // Replies that slip past cancellation still hold this flag and stop there.
  alive_.flag()->SetNotAlive();
  engine::Layer::onExit();
}

void BuyChipsDialog::showAdsOrImageOnPopup(engine::Node* slot, int index) {
  const std::string address = index == 1 ? record_.firstPicture : index == 2 ? record_.secondPicture : "";
  std::shared_ptr<talk_base::SafetyFlag> alive = alive_.flag();
  engine::RefPtr<engine::Node> kept(slot);
  // The lambda owns a share of the flag and a reference to the slot, so both outlive the dialog.
  // The raw this pointer may be used only after the flag has been tested.
  auto done = [this, alive, kept](const std::vector<unsigned char>* bytes) {
    if (alive->alive()) placePicture(bytes, kept.get());
  };
  const int id = hooksHeld().fetch ? hooksHeld().fetch(address, done) : fetchFromWebManager(address, done);
  pending_.push_back(id);
}

// Missing or undecodable data, an application in the background or a closed panel drops the
// picture silently. If that happens to every picture, the panel keeps its original size and the
// strip stays hidden.
void BuyChipsDialog::placePicture(const std::vector<unsigned char>* bytes, engine::Node* slot) {
  SocialFace* app = SocialFace::current();
  if (!bytes || bytes->empty() || (app && app->IsApplicationRunningInBackground()) || !panel_) return;
  engine::Image image;
  if (!image.initWithImageData(bytes->data(), bytes->size())) return;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::createWithImage(image);
  engine::Sprite* picture = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
  if (!picture) return;
  // Only the first picture to arrive enlarges the panel, by the full strip height, even if two
  // slots are expected. A second picture just fills its slot. panelHeight_ is not updated, so
  // panelHeight() still gives the original height.
  if (!adAreaGrown_) {
    adAreaGrown_ = true;
    const engine::Size size = panel_->getContentSize();
    panel_->setContentSize(engine::Size(size.width, size.height + adAreaHeight_));
    const engine::Size visible = ScreenContext::visibleSize();
    panel_->setPosition(visible.width / 2, visible.height / 2);
    // Children are placed from the panel's lower edge, so a strip below needs the contents raised.
    // With 244 grown by 194 to 438, the frame's centre moves from 122 to 316 and covers 194 to
    // 438. A strip on top already sits at its final place.
    if (!record_.adsOnTop) {
      for (int tag : {int(kFrameTag), int(kAdAreaTag)}) {
        if (engine::Node* node = panel_->getChildByTag(tag)) node->setPositionY(node->getPositionY() + adAreaHeight_);
      }
    }
    if (engine::Node* area = panel_->getChildByTag(kAdAreaTag)) {
      if (engine::Node* holder = area->getChildByTag(kAdHolderTag)) holder->setVisible(true);
    }
  }
  engine::TextureCache::getInstance()->removeUnusedTextures();
  const engine::Size slotSize = slot->getContentSize();
  const engine::Size pictureSize = picture->getContentSize();
  // The smaller ratio fits the whole picture without distortion and may also enlarge it. In a slot
  // of 686 by 170, a picture of 640 by 320 scales by about 0.53 to 340 by 170, and one of 320 by
  // 85 doubles to 640 by 170.
  picture->setScale(std::min(slotSize.width / pictureSize.width, slotSize.height / pictureSize.height));
  picture->setPosition(slotSize.width / 2, slotSize.height / 2);
  slot->addChild(picture);
}
