/*
 * Runs a paged picture tour on top of a scene. The pages, and optionally the buttons, are set
 * before the layer enters the scene, because onEnter builds the shade, the menu and the first page
 * from them. From then on pageIndex_ counts the pages that nextBGLayer has handed out: each press
 * of the next button swaps the page sprite, and once the count reaches the number of pages the
 * press removes the layer. onExit gives up the touch listener and the page set.
 */
#include "TutorialOverlay.h"

#include <cstring>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// The page and the menu are both children of the shade, so 800 and 1000 rank them against each
// other, buttons in front; 500 ranks the shade among the overlay's own children.
constexpr int kShadeOrder = 500;
constexpr int kPageOrder = 800;
constexpr int kMenuOrder = 1000;
constexpr const char* kShade = "ShadedOverlay";
constexpr const char* kPage = "CurrentBG";

// A sprite of the picture bytes; an empty sprite when they do not decode.
engine::Sprite* spriteFromBytes(const std::vector<unsigned char>* bytes) {
  // Null or empty bytes end in the same empty sprite as undecodable ones, since callers use the
  // result without a null check.
  engine::Image image;
  if (bytes != nullptr && !bytes->empty() && image.initWithImageData(bytes->data(), bytes->size())) {
    if (auto texture = engine::Texture2D::createWithImage(image)) return engine::Sprite::createWithTexture(texture);
  }
  return engine::Sprite::create();
}

engine::Sprite* spriteFromFile(const std::string& name) {
  engine::Sprite* sprite = engine::Sprite::create(name);
  return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

TutorialOverlay* TutorialOverlay::create() {
  auto* overlay = new TutorialOverlay();
  if (!overlay->init()) {
    // A failed overlay is not in the autorelease pool yet, so it is deleted directly.
    delete overlay;
    return nullptr;
  }
  overlay->autorelease();
  return overlay;
}

TutorialOverlay::~TutorialOverlay() {
  // Set here only if the layer is destroyed without a preceding onExit, which releases the
  // listener and clears the pointer.
  if (touchListener_ != nullptr) touchListener_->release();
}

bool TutorialOverlay::init() {
  if (!Layer::init()) return false;
  visibleSize_ = engine::Director::getInstance()->getVisibleSize();
  pages_.reset();
  buttonOneName_.clear();
  buttonTwoName_.clear();
  return true;
}

void TutorialOverlay::setBtnImgs(const std::string& buttonOne, const std::string& buttonTwo) {
  buttonOneName_ = buttonOne;
  buttonTwoName_ = buttonTwo;
}

void TutorialOverlay::setBtnImgs(const unsigned char* buttonOne, const unsigned char* buttonTwo) {
  // The pictures are stored in the page set, so this call has to follow setTutHelper; a later
  // setTutHelper replaces the set and them with it.
  if (!pages_ || buttonOne == nullptr || buttonTwo == nullptr) return;
  auto bytesOf = [](const unsigned char* buffer) {
    const std::size_t length = std::strlen(reinterpret_cast<const char*>(buffer));
    return TutorialHelper::Bytes(buffer, buffer + length);
  };
  pages_->setButtonPictures(bytesOf(buttonOne), bytesOf(buttonTwo));
}

void TutorialOverlay::setTutHelper(const std::vector<std::string>& addresses) {
  pages_ = std::make_unique<TutorialHelper>(addresses);
  keepPagesWithPictures();
}

void TutorialOverlay::setTutHelper(const TutorialHelper& pages) {
  // Filtering works on a copy, so the caller's set keeps all its pages.
  pages_ = std::make_unique<TutorialHelper>(pages);
  keepPagesWithPictures();
}

// Pages still waiting for their fetch are dropped for good. Of three addresses with one cached
// picture, one page remains, and the first press of the next button closes the overlay.
void TutorialOverlay::keepPagesWithPictures() { pages_->removePagesWithoutPicture(); }

void TutorialOverlay::onEnter() {
  Layer::onEnter();
  if (touchListener_ == nullptr) {
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // Returning true claims the touch, which swallowing then keeps from the listeners behind this
    // one. The retain below keeps the stored pointer valid until onExit.
    touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touchListener_->setSwallowTouches(true);
    touchListener_->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
  }
  auto* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 160), visibleSize_.width, visibleSize_.height);
  buildButtons(shade);
  // nextBGLayer reads and advances the index, so it is reset first. With two pages it is 1 after
  // this first page, the first press shows the second page and makes it 2, and the next press
  // closes.
  pageIndex_ = 0;
  shade->addChild(nextBGLayer(), kPageOrder, kPage);
  addChild(shade, kShadeOrder, kShade);
}

void TutorialOverlay::buildButtons(engine::Node* shade) {
  // Each button takes two separate sprites, normal and pressed, because a node can have just one
  // parent; the pressed one is dimmed to opacity 100 of 255.
  engine::Sprite* sprites[4] = {};
  if (pages_ && pages_->buttonOnePicture() != nullptr && pages_->buttonTwoPicture() != nullptr) {
    sprites[0] = spriteFromBytes(pages_->buttonOnePicture());
    sprites[1] = spriteFromBytes(pages_->buttonOnePicture());
    sprites[2] = spriteFromBytes(pages_->buttonTwoPicture());
    sprites[3] = spriteFromBytes(pages_->buttonTwoPicture());
  } else {
    // One missing name replaces both, so a default button is not paired with a custom one. The
    // name getters report the defaults afterwards.
    if (buttonOneName_.empty() || buttonTwoName_.empty()) {
      buttonOneName_ = kDefaultButtonOne;
      buttonTwoName_ = kDefaultButtonTwo;
    }
    sprites[0] = spriteFromFile(buttonOneName_);
    sprites[1] = spriteFromFile(buttonOneName_);
    sprites[2] = spriteFromFile(buttonTwoName_);
    sprites[3] = spriteFromFile(buttonTwoName_);
  }
  sprites[1]->setOpacity(100);
  sprites[3]->setOpacity(100);
  auto* next = engine::MenuItemSprite::create(sprites[0], sprites[1],
                                              [this](engine::Ref* sender) { OnButtonOnePressed(sender); });
  next->setName("NxtBtn");
  auto* exit = engine::MenuItemSprite::create(sprites[2], sprites[3],
                                              [this](engine::Ref* sender) { OnButtonTwoPressed(sender); });
  exit->setName("ExitBtn");
  auto* menu = engine::Menu::create(next, exit);
  menu->alignItemsHorizontallyWithPadding(0.1f * visibleSize_.width);
  menu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  menu->setPosition(engine::Vec2(0.5f * visibleSize_.width, 0.1f * visibleSize_.height));
  shade->addChild(menu, kMenuOrder, "ButtonMenuBar");
}

engine::Sprite* TutorialOverlay::nextBGLayer() {
  // The index stays where it is when no page is left, so it does not run past pageCount.
  if (!pages_ || pageIndex_ >= pages_->pageCount()) return engine::Sprite::create();
  engine::Sprite* sprite = spriteFromBytes(pages_->page(pageIndex_).getPicture());
  sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  sprite->setPosition(engine::Vec2(0.5f * visibleSize_.width, 0.5f * visibleSize_.height));
  ++pageIndex_;
  return sprite;
}

void TutorialOverlay::OnButtonOnePressed(engine::Ref*) {
  engine::Node* shade = getChildByName(kShade);
  // Without a page set this button does nothing, and the exit button remains the way out.
  if (shade == nullptr || !pages_) return;
  if (pageIndex_ < pages_->pageCount()) {
    // Old and new page share one name, so the old one is removed while that name still means it
    // alone.
    shade->removeChildByName(kPage, true);
    shade->addChild(nextBGLayer(), kPageOrder, kPage);
  } else {
    // This may drop the last reference to the overlay, so no member may be used after it.
    removeFromParent();
  }
}

void TutorialOverlay::OnButtonTwoPressed(engine::Ref*) { removeFromParent(); }

void TutorialOverlay::closeTutorial() { removeFromParent(); }

void TutorialOverlay::onExit() {
  Layer::onExit();
  pageIndex_ = 0;
  if (touchListener_ != nullptr) {
    // The dispatcher is handed the listener while the overlay's reference still keeps it alive;
    // the release comes after.
    getEventDispatcher()->removeEventListener(touchListener_);
    touchListener_->release();
    touchListener_ = nullptr;
  }
  pages_.reset();
}
