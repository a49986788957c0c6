/*
 * Fills the layer's parent, not the layer itself, with the shared login parts once the layer
 * enters the scene. The build runs from onEnter through createBgAndAddCommonComponents to one
 * helper per group, all sized from the visible size and orientation that init read. Tags tie it
 * together: they stop a part being added twice and name the auto-turn action, which page events
 * restart. The two buttons act through one process-wide set of hooks, read at the moment of the
 * tap.
 */
#include "CommonViewLayer.h"

#include <utility>

#include "Classes/app/CommonFace.h"
#include "CustomsPageView.h"
#include "ScreenContext.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Layout.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kFont = "helvetica.ttf";
constexpr float kTurnSeconds = 4.0f;

// Built at first use, so hooks can be installed before or after a layer exists. The button
// handlers ask here on each tap and see the latest set.
CommonViewLayer::Hooks& hooksHeld() {
  static CommonViewLayer::Hooks hooks;
  return hooks;
}

// May be null. The callers here test for that and fall back to device type 0, no safe-area insets
// and an orientation taken from the visible size.
CommonFace* app() { return CommonFace::current(); }

engine::Label* blackLabel(const std::string& text, float size, const engine::Vec2& anchor, int tag) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
  if (!label) return nullptr;
  label->setTextColor(engine::Color4B(0, 0, 0, 255));
  label->setAnchorPoint(anchor);
  label->setTag(tag);
  return label;
}

// Adds the component unless the parent holds one under its tag already.
bool place(engine::Node* parent, engine::Node* component, int z) {
  // The component's own tag serves both for the lookup and for addChild, so setTag has to come
  // before place.
  if (!component) return false;
  if (parent->getChildByTag(component->getTag())) return false;
  parent->addChild(component, z, component->getTag());
  return true;
}

// Stops the running auto-turn and starts a fresh one: a turn by hand
// postpones the next automatic turn by a full period.
void restartAutoTurn(CustomsPageView* view) {
  // Without the stop, the old and the new repeat would run side by side under one tag and turn the
  // pages twice per period.
  view->stopActionByTag(CommonViewLayer::kAutoTurnAction);
  engine::Action* turn = engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(kTurnSeconds), engine::CallFunc::create([view] {
        const long next = common_view::nextAdsPage(static_cast<long>(view->getCurrentPageIndex()),
                                                   static_cast<long>(view->getPageCount()));
        // A jump to 0 is not seen when downloaded pictures are shown, because the last page
        // repeats the first picture.
        if (next == 0) {
          view->setCurrentPageIndex(0);
        } else {
          view->scrollToPage(next);
        }
      }),
      nullptr));
  turn->setTag(CommonViewLayer::kAutoTurnAction);
  view->runAction(turn);
}

}  // namespace

namespace common_view {

// The prefix is joined as it stands, so a folder has to end in its separator. With files 1, 2 and
// 4 present the result is 1, 2, 1: the gap at 3 ends the search. An empty prefix returns before
// exists is called.
std::vector<std::string> adsPictures(const std::string& prefix, const std::function<bool(const std::string&)>& exists) {
  std::vector<std::string> pictures;
  if (prefix.empty()) return pictures;
  for (int n = 1;; ++n) {
    const std::string file = prefix + "ads_image_" + std::to_string(n) + ".png";
    if (!exists(file)) break;
    pictures.push_back(file);
  }
  // Even a single picture therefore makes two pages.
  if (!pictures.empty()) pictures.push_back(pictures.front());
  return pictures;
}

// With 4 pages, 2 gives 3 and 3 gives 0; a current index of -1 also gives 0. The test on pages
// keeps the remainder from dividing by zero.
long nextAdsPage(long current, long pages) { return pages > 0 ? (current + 1) % pages : 0; }

}  // namespace common_view

// Replaces the whole set: a member left empty in the new one switches that button's action off.
void CommonViewLayer::setHooks(Hooks hooks) { hooksHeld() = std::move(hooks); }

const CommonViewLayer::Hooks& CommonViewLayer::installedHooks() { return hooksHeld(); }

// A layer whose init fails is deleted here and never reaches the autorelease pool; the caller gets
// null.
CommonViewLayer* CommonViewLayer::createCommonViewLayer() {
  auto* layer = new CommonViewLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Both values are taken once and used for all later placing, so a change of screen size or
// orientation afterwards does not reach them.
bool CommonViewLayer::init() {
  if (!Layer::init()) return false;
  visible = ScreenContext::visibleSize();
  portrait = app() ? !app()->isLandscape() : ScreenContext::isPortrait(visible);
  return true;
}

// Runs on every entry to the scene. Parts still in the parent are skipped by place and by the
// kAdsTag test.
void CommonViewLayer::onEnter() {
  Layer::onEnter();
  createBgAndAddCommonComponents();
}

void CommonViewLayer::createBgAndAddCommonComponents() {
  engine::Node* parent = getParent();
  if (!parent) return;
  const int z = parent->getLocalZOrder() + 3;
  const int device = app() ? app()->getDeviceType() : 0;
  if (engine::Sprite* logo = engine::Sprite::create("QDLogin/QDLogoWithGreenLabel.png")) {
    logo->setScale(0.85f);
    logo->setOpacity(100);
    logo->setPosition(visible.width / 2, 0.725f * visible.height);
    logo->setTag(kLogoTag);
    place(parent, logo, z);
  }
  // The landscape strip takes 40% of the width, the portrait one all of it. On a portrait screen
  // 2000 high it is 300 high for device type 2 and 260 otherwise.
  engine::Size ads(0.4f * visible.width, (device == 2 ? 0.24f : 0.2f) * visible.height);
  if (portrait) ads = engine::Size(visible.width, (device == 2 ? 0.15f : 0.13f) * visible.height);
  // The test belongs here because createAdsPageView adds its view without looking for an earlier
  // one.
  if (!parent->getChildByTag(kAdsTag)) createAdsPageView(ads, portrait ? 0.975f : 1.0f);
  const float scale = portrait ? 1.85f : 1.2f;
  addBottomRow(parent, z, scale);
  addHelpButton(parent, scale);
}

void CommonViewLayer::addBottomRow(engine::Node* parent, int z, float scale) {
  engine::Scale9Sprite* separator = engine::Scale9Sprite::create("QDLogin/btnLineSeparator.png");
  engine::Label* powered = blackLabel("Powered by", ScreenContext::smaller(), engine::Vec2(0, 0.5f), kPoweredTag);
  engine::Label* certified =
      blackLabel("RNG Certified", ScreenContext::smaller() - 1, engine::Vec2(1, 0.5f), kCertifiedTag);
  engine::Sprite* maker = engine::Sprite::create("QDLogin/velmo_logo.png");
  engine::ui::Button* rng = engine::ui::Button::create("QDLogin/RngLogoWithoutTxt.png");
  // All or nothing: the pieces are positioned from one another, so the row is left out if one of
  // them could not be created.
  if (!separator || !powered || !certified || !maker || !rng) return;
  separator->setPreferredSize(engine::Size(4, ScreenContext::small() + 27));
  separator->setTag(kSeparatorTag);
  maker->setAnchorPoint(engine::Vec2(0, 0.5f));
  maker->setScale(scale);
  maker->setTag(kMakerLogoTag);
  rng->setAnchorPoint(engine::Vec2(1, 0.5f));
  rng->setScale(scale);
  rng->setTag(kRngButtonTag);
  rng->addTouchEventListener([this](engine::Ref* s, TouchType t) { rngButtonSelector(s, t); });
  // Starting places, off both sides of the screen: the login screen brings them in.
  const float bottom = app() ? app()->getSafeArea().second : 0.f;
  const float y = 0.03f * parent->getContentSize().height + bottom;
  const float separatorWidth = separator->getContentSize().width;
  // For a centre-anchored separator 4 wide, x is -2.4 and its right edge -0.4, just off the
  // screen. The right-anchored label then ends at -2.4 - 4 - 10 = -16.4.
  separator->setPosition(-0.6f * separatorWidth, y);
  certified->setPosition(separator->getPositionX() - separatorWidth - 10, y);
  rng->setPosition(engine::Vec2(certified->getPositionX() - rng->getContentSize().width - 10, y));
  powered->setPosition(visible.width + 10, y);
  // Measured from the bounding box of the left-anchored label, so the logo starts 5 after the text
  // whatever its length.
  maker->setPosition(powered->getPositionX() + powered->getBoundingBox().size.width + 5, y);
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (engine::Node* component : {static_cast<engine::Node*>(separator), static_cast<engine::Node*>(certified),
                                  static_cast<engine::Node*>(rng), static_cast<engine::Node*>(powered),
                                  static_cast<engine::Node*>(maker)}) {
    place(parent, component, z);
  }
}

void CommonViewLayer::addHelpButton(engine::Node* parent, float scale) {
  engine::ui::Button* help = engine::ui::Button::create("QDLogin/help_icon.png");
  if (!help) return;
  help->setScale(scale);
  help->setVisible(false);
  help->setTag(kHelpButtonTag);
  help->addTouchEventListener([this](engine::Ref* s, TouchType t) { helpButtonPressed(s, t); });
  // Read after setScale, so the box has the scaled size and the margins hold for the button as
  // drawn.
  const engine::Size size = help->getBoundingBox().size;
  float top = 15;
  if (portrait && app()) {
    const float insets = app()->getSafeArea().first + app()->getSafeArea().second;
    // Portrait with any inset uses the sum of both instead of 15: insets of 44 and 34 put the
    // button's top edge 78 below the screen's.
    if (app()->getSafeArea().first > 0 || app()->getSafeArea().second > 0) top = insets;
  }
  help->setPosition(engine::Vec2(15 + size.width / 2, visible.height - size.height / 2 - top));
  place(parent, help, parent->getLocalZOrder() + 1);
}

void CommonViewLayer::createAdsPageView(const engine::Size& size, float horizontalScale) {
  engine::Node* parent = getParent();
  if (!parent) return;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string prefix = engine::UserDefault::getInstance()->getStringForKey(kAdsPathKey, "");
  std::vector<std::string> pictures =
      common_view::adsPictures(prefix, [files](const std::string& file) { return files->isFileExist(file); });
  CustomsPageView* view = CustomsPageView::create();
  view->setTag(kAdsTag);
  view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  view->setTouchEnabled(true);
  view->setContentSize(size);
  // Noted before the built-in picture is filled in, so that fallback page gets no dots.
  const bool dots = !pictures.empty();
  if (pictures.empty()) {
    pictures = {"QDLogin/defaultAdBannar.png"};
  } else {
    view->setBounceEnabled(true);
    view->setClippingEnabled(true);
  }
  for (const std::string& file : pictures) {
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) continue;  // a file that is there but is no picture adds no page
    engine::ui::Layout* page = engine::ui::Layout::create();
    page->setContentSize(size);
    engine::LayerColor* holder = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), size.width, size.height);
    const engine::Size natural = picture->getContentSize();
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(size.width / 2, 0);
    // Width and height are stretched separately, and an empty picture must not cause a division by
    // zero. A picture 500 wide in a strip 1000 wide at 0.975 gets scale 1.95 and leaves 12.5 free
    // on each side.
    if (natural.width > 0 && natural.height > 0) {
      picture->setScaleX(size.width / natural.width * horizontalScale);
      picture->setScaleY(size.height / natural.height);
    }
    holder->addChild(picture);
    page->addChild(holder);
    view->addPage(page);
  }
  if (dots) CustomsPageView::showPageDots(view, PageDotsStyle::forScreen(portrait));
  // The view is centre-anchored, so it starts below the parent's bottom edge: at height 200 the
  // centre is at -120 and the top at -20.
  const float y = -0.6f * size.height;
  view->setPosition(portrait ? visible.width / 2 : 0.75f * visible.width, y);
  // Every picture may have failed to load; with no pages there is nothing to turn.
  if (view->getPageCount() > 0) {
    restartAutoTurn(view);
    // On the last page, the copy of the first, the view jumps back to 0, so the next turn scrolls
    // on to page 1. With 3 pictures that is index 3 of 4 pages.
    view->addEventListener([view](engine::Ref*, engine::ui::PageView::EventType) {
      restartAutoTurn(view);
      if (view->getCurrentPageIndex() == static_cast<ssize_t>(view->getPageCount()) - 1) view->setCurrentPageIndex(0);
    });
  }
  parent->addChild(view, parent->getLocalZOrder() + 3, kAdsTag);
}

// Other touch phases are ignored, so one tap opens the page once.
void CommonViewLayer::rngButtonSelector(engine::Ref*, TouchType type) {
  if (type == TouchType::ENDED && hooksHeld().openRngCertificateWebView) hooksHeld().openRngCertificateWebView();
}

void CommonViewLayer::helpButtonPressed(engine::Ref*, TouchType type) {
  if (type == TouchType::ENDED && hooksHeld().openHelpBtnWebView) hooksHeld().openHelpBtnWebView();
}
