// GuestChoosePictureDialog: the photo source chooser.
#include "GuestChoosePictureDialog.h"

#include <string>
#include <utility>

#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr int kFontSize = 30;

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A white 400 x 50 box with the text in black, centred.
engine::MenuItemSprite* choiceItem(const std::string& text, int tag, const engine::ccMenuCallback& pressed) {
  // The label sits at (200, 25), the middle of this box; changing the size means moving the label
  // too. If the label cannot be made, the item is a blank box that still works.
  engine::LayerColor* box = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 400, 50);
  if (engine::Label* label = engine::Label::createWithTTF(text, kFont, kFontSize)) {
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->setPosition(200, 25);
    box->addChild(label);
  }
  auto* item = engine::MenuItemSprite::create(box, nullptr, pressed);
  item->setTag(tag);
  return item;
}

}  // namespace

// Attaches the dialog to the current scene layer, which then keeps it alive. It comes up without
// choices: createGuestChoosePictureDialog has to follow to add the menu. Null means there was no
// scene layer or a part could not be built, and nothing was added.
GuestChoosePictureDialog* GuestChoosePictureDialog::create() {
  engine::Node* parent = ScreenContext::sceneLayer();
  if (!parent) return nullptr;
  auto* dialog = new GuestChoosePictureDialog();
  if (!dialog->init() || !dialog->build()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  parent->addChild(dialog, kZOrder);
  return dialog;
}

// Only for a dialog that goes away without removeDialog, which releases the listener itself and
// sets the pointer to null.
GuestChoosePictureDialog::~GuestChoosePictureDialog() {
  if (touchListener_) touchListener_->release();
}

bool GuestChoosePictureDialog::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  shade_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 60), visible.width, visible.height);
  box_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 0.5f * visible.width, 0.4f * visible.height);
  if (!shade_ || !box_) return false;
  // Needs shade_ to exist, because the touch listener is bound to it; called earlier it would
  // return without doing anything.
  acceptTouchesOnPopUp();
  box_->setPosition(0.25f * visible.width, 0.25f * visible.height);
  shade_->addChild(box_, 0, kBoxTag);
  addChild(shade_, 0, kShadeTag);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  return true;
}

void GuestChoosePictureDialog::acceptTouchesOnPopUp() {
  // A second call changes nothing, so the listener is retained once and released once.
  if (touchListener_ || !shade_) return;
  touchListener_ = engine::EventListenerTouchOneByOne::create();
  touchListener_->retain();
  touchListener_->setSwallowTouches(true);
  // Claims every touch, wherever it lands. Together with swallowing, this keeps touches from
  // reaching the screen behind the dialog.
  touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, shade_);
}

// The three functions are replaced on each call, but the menu is built only once. The items read
// the members when pressed, so a later call changes what they do without a rebuild. After
// removeDialog, shade_ is null and the functions are merely stored.
void GuestChoosePictureDialog::createGuestChoosePictureDialog(Choice gallery, Choice camera, Choice cancel) {
  gallery_ = std::move(gallery);
  camera_ = std::move(camera);
  cancel_ = std::move(cancel);
  if (!shade_ || shade_->getChildByTag(kMenuTag)) return;
  auto* title = engine::MenuItemLabel::create(engine::Label::createWithTTF("Select Photo Options:", kFont, kFontSize));
  title->setTag(kTitleItemTag);
  engine::Menu* menu = engine::Menu::create(
      title, choiceItem("Choose From Gallery", kGalleryItemTag, [this](engine::Ref* s) { galleryPressed(s); }),
      choiceItem("Take Picture", kCameraItemTag, [this](engine::Ref* s) { cameraPressed(s); }),
      choiceItem("Cancel", kCancelItemTag, [this](engine::Ref* s) { cancelPressed(s); }));
  menu->alignItemsVertically();
  menu->setColor(engine::Color3B(255, 255, 255));
  const engine::Size size = shade_->getContentSize();
  menu->setPosition(size.width / 2, size.height / 2);
  shade_->addChild(menu, 101, kMenuTag);
}

void GuestChoosePictureDialog::galleryPressed(engine::Ref*) { choose(gallery_); }
void GuestChoosePictureDialog::cameraPressed(engine::Ref*) { choose(camera_); }
void GuestChoosePictureDialog::cancelPressed(engine::Ref*) { choose(cancel_); }

// The dialog is taken down before the function runs, so the function can open another screen
// without this one in the way. An empty function simply closes the dialog.
void GuestChoosePictureDialog::choose(const Choice& choice) {
  engine::RefPtr<GuestChoosePictureDialog> hold(this);  // the function gets a live sender
  // The argument refers to one of the members. The copy keeps the running function intact even if
  // it calls createGuestChoosePictureDialog and replaces them.
  const Choice call = choice;
  removeDialog();
  if (call) call(this);
}

// Can be called twice: the pointers are set to null, so the second call skips what is already
// released.
void GuestChoosePictureDialog::removeDialog() {
  dispatcher()->removeEventListenersForTarget(this, true);
  if (touchListener_) {
    // The touch listener belongs to shade_, so it is taken out by name while shade_ still exists.
    dispatcher()->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
  if (shade_) {
    shade_->removeFromParentAndCleanup(true);
    shade_ = nullptr;
    // box_ is a child of shade_ and goes with it, so its pointer is cleared too.
    box_ = nullptr;
  }
  // Last on purpose: without a reference held elsewhere, as in choose, this may destroy the
  // dialog.
  removeFromParentAndCleanup(true);
}

void GuestChoosePictureDialog::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  if (event) event->stopPropagation();
  // The back key counts as Cancel and so runs the cancel function as well. Other keys are stopped
  // but do nothing.
  if (key == engine::KeyCode::KEY_BACK) cancelPressed(this);
}
