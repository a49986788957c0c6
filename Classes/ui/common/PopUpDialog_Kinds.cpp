// PopUpDialog: the card-layout choice, the table-shuffle pictures, the
// tournament-winner page, the closing steps of the special tags and the hooks.
#include "PopUpDialog.h"

#include "Classes/app/CommonFace.h"
#include "DialogLinks.h"
#include "ScreenContext.h"
#include "engine/core/Actions.h"
#include "engine/core/RefPtr.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/core/Layer.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "velmo/GameHelper.h"

namespace {

// These two strings are compared with the stored layout and handed to the setTierType hook, so
// reading and writing must share the same spelling.
constexpr const char* kDoubleTier = "double_tier";
constexpr const char* kSingleTier = "single_tier";
constexpr const char* kShuffleKey = "PopUpDialog::animateImagesWithDelay";
constexpr float kTierScale = 0.7f;
constexpr int kFadedOpacity = 155;
// The first swap comes after 1 second and the later ones every 2, so the pictures change places at
// about 1, 3 and 5 seconds. One move with its pause takes 0.6 seconds and has to stay shorter than
// the interval.
constexpr float kSwapSeconds = 2.0f;
constexpr float kFirstSwapSeconds = 1.0f;
constexpr float kMoveSeconds = 0.5f;
constexpr int kWebViewZOrder = 10206;
constexpr int kWinnerCrossZOrder = 50;
const engine::Color4B kTierLabelColour(1, 48, 118, 255);

// Holds the one set of hooks shared by all dialogs. As a local static it is created on first use,
// so it is ready however early setHooks or hooks is called.
DialogHooks& hookStore() {
  static DialogHooks stored;
  return stored;
}

std::string currentTierType() {
  // The hook has the first word, then the application object. With neither, the result is empty,
  // which addTierButtons treats as single tier because it is not equal to "double_tier".
  if (PopUpDialog::hooks().tierType) return PopUpDialog::hooks().tierType();
  CommonFace* app = CommonFace::current();
  return app ? app->getTierType() : std::string();
}

}  // namespace

// Replaces the whole set at once: a hook left empty in the new set is empty from then on, and
// callers fall back to their default or skip the step.
void PopUpDialog::setHooks(DialogHooks hooks) { hookStore() = std::move(hooks); }

// Hands out a reference to the live set. Any hook in it may be empty, so it has to be tested
// before it is called.
const DialogHooks& PopUpDialog::hooks() { return hookStore(); }

// ---- Closing ----

void PopUpDialog::closeWebPage() {
  // A web page can sit in two places: in a container directly under the dialog (the winner page)
  // or in one under the welcome background. Both are visited, and either holder may be null.
  for (engine::Node* holder : {getChildByTag(kWebContainerTag), welcomeBackground()}) {
    engine::Node* container = holder && holder->getTag() == kWelcomeBackgroundTag
                                  ? holder->getChildByTag(kWebContainerTag)
                                  : holder;
    // Only the web view goes; its container stays for the caller to replace or to remove with the
    // dialog.
    if (container && container->getChildByTag(kWebViewTag)) container->removeChildByTag(kWebViewTag, true);
  }
}

// The steps bound to the dialog's tag. removeDialog calls this on every way out that passes
// through it, so they also run when the user closes the card-layout choice without picking.
void PopUpDialog::runClosingSteps() {
  CommonFace* app = CommonFace::current();
  if (getTag() == kTierChoiceTag) {
    const DialogHooks& h = hooks();
    // Read at closing time, so the server is told the layout that is in force now, including one
    // that chooseTier has just stored.
    const std::string layout = currentTierType();
    if (h.setTutorialWatchedStatus) h.setTutorialWatchedStatus(true);
    if (h.sendTierSelectionInfoToServer) h.sendTierSelectionInfoToServer(layout);
    engine::UserDefault::getInstance()->setBoolForKey(kWatcherFtueKey, false);
    engine::UserDefault::getInstance()->flush();
    // The add-cash check comes last and only while a game table is open.
    if (app && app->getGamePlayLayer() && h.checkAndCallAddCashPopUp) h.checkAndCallAddCashPopUp();
  } else if (getTag() == kSubLayerResetTag && app) {
    app->setLayerState(appcore::kNoSubLayer);
  }
}

// ---- The card-layout choice ----

void PopUpDialog::addTierButtons(engine::Node* panelNode) {
  tierChoice_ = false;
  struct Picture {
    const char* name;
    int tag;
    bool faded;
    int side;  // -1 double (left of the centre), +1 single (right)
  };
  // Each side gets two buttons on the same spot, one for the chosen and one for the faded state;
  // showTierChoice decides which of the two is visible.
  const Picture pictures[] = {{"SelectDoubleTier.png", kSelectedDoubleTag, false, -1},
                              {"UnselectDoubleTier.png", kUnselectedDoubleTag, true, -1},
                              {"SelectSingleTier.png", kSelectedSingleTag, false, 1},
                              {"UnselectSingleTier.png", kUnselectedSingleTag, true, 1}};
  for (const Picture& picture : pictures) {
    engine::ui::Button* button = engine::ui::Button::create(picture.name);
    if (!button) continue;
    button->setScale(kTierScale);
    const float width = button->getContentSize().width;
    // The content size ignores the scale, so a gap remains between the sides. On a 600 wide panel
    // with 200 wide pictures the centres are x 200 and 400; drawn at 0.7 each is 140 wide, which
    // leaves 60 between them.
    button->setPosition(engine::Vec2(panelWidth_ / 2 + picture.side * width / 2, 0.48f * panelHeight_));
    if (picture.faded) button->setOpacity(kFadedOpacity);
    // Copied to a local so that the click handler carries its own value; the table of pictures is
    // gone once this method returns.
    const int tag = picture.tag;
    button->addClickEventListener([this, tag](engine::Ref*) {
      if (tag == kUnselectedDoubleTag) chooseTier(true);
      if (tag == kUnselectedSingleTag) chooseTier(false);
      // A tap on the layout already chosen does nothing.
    });
    panelNode->addChild(button, 1, picture.tag);
    // One label per side is enough, as both buttons of a side share a position, so the faded
    // picture skips it.
    if (picture.faded) continue;
    // The bold face of the dialog's font.
    engine::Label* label = engine::Label::createWithTTF(picture.side < 0 ? "Double Tier" : "Single Tier",
                                                        "roboto_bold.ttf", ScreenContext::smaller());
    if (label) {
      label->setTextColor(kTierLabelColour);
      label->setPosition(button->getPositionX(), 2 * label->getContentSize().height);
      panelNode->addChild(label, 1);
    }
  }
  // Called after all four buttons exist, since it finds them by tag.
  showTierChoice(panelNode, currentTierType() == kDoubleTier);
}

void PopUpDialog::showTierChoice(engine::Node* panelNode, bool doubleChosen) {
  if (!panelNode) return;
  // Each side shows exactly one of its two pictures. With double chosen, the selected double and
  // the unselected single are visible and the other two hidden.
  const std::pair<int, bool> shown[] = {{kSelectedDoubleTag, doubleChosen},
                                        {kUnselectedDoubleTag, !doubleChosen},
                                        {kSelectedSingleTag, !doubleChosen},
                                        {kUnselectedSingleTag, doubleChosen}};
  for (const auto& [tag, visible] : shown) {
    // A picture that failed to load has no node and is passed over.
    if (engine::Node* node = panelNode->getChildByTag(tag)) node->setVisible(visible);
  }
}

void PopUpDialog::chooseTier(bool doubleTier) {
  if (!backdrop() || !panel()) return;
  engine::RefPtr<PopUpDialog> hold(this);
  showTierChoice(panel(), doubleTier);
  // The choice has to be stored before removeDialog, because runClosingSteps reads the layout back
  // and sends it to the server.
  if (hooks().setTierType) hooks().setTierType(doubleTier ? kDoubleTier : kSingleTier);
  if (CommonFace* app = CommonFace::current()) {
    app->syncRummyTable(doubleTier ? "Double tier selected" : "single tier selected");
  }
  removeDialog();
}

// ---- The table shuffle ----

void PopUpDialog::addTablePictures(engine::Node* scroll, float innerHeight) {
  // The swap flag starts at false and is flipped before use, so the first swap already counts as
  // swapped and shows the second set of pictures.
  showTableImages_ = false;
  tableImagesSwapped_ = false;
  // The state is set before the pictures are tried, so it holds even if one of them fails to load.
  // runClosingSteps clears it for dialogs with the matching tag.
  if (CommonFace* app = CommonFace::current()) app->setLayerState(kTableShuffleSubLayer);
  engine::Sprite* first = engine::Sprite::create("Table-1.png");
  engine::Sprite* second = engine::Sprite::create("Table-2.png");
  if (!first || !second) return;
  const float contentWidth = scroll->getContentSize().width;
  // Both pictures keep a margin of 10: in a 500 wide scroll view with 100 wide pictures the
  // centres lie at x 60 and 440.
  first->setPosition(first->getContentSize().width / 2 + 10, 0.6f * innerHeight);
  second->setPosition(contentWidth - second->getContentSize().width / 2 - 10, 0.6f * innerHeight);
  scroll->addChild(first, 0, kTablePictureTag);
  scroll->addChild(second, 0, kSecondTablePictureTag);
  scheduleOnce([this](float) {
    // The repeating timer would first fire after a full interval, so the first swap is made by
    // hand and the timer started right behind it.
    animateImagesWithDelay(0);
    schedule([this](float elapsed) { animateImagesWithDelay(elapsed); }, kSwapSeconds, kShuffleKey);
  }, kFirstSwapSeconds, "PopUpDialog::firstShuffle");
}

void PopUpDialog::animateImagesWithDelay(float) {
  engine::Node* panelNode = panel();
  engine::Node* inner = panelNode ? panelNode->getChildByTag(kInnerPanelTag) : nullptr;
  // The pictures sit in the scroll view's inner container, which the scroll view's own lookup searches.
  auto* scroll = inner ? dynamic_cast<engine::ui::ScrollView*>(inner->getChildByTag(kMessageScrollTag)) : nullptr;
  auto* first = scroll ? dynamic_cast<engine::Sprite*>(scroll->getChildByTag(kTablePictureTag)) : nullptr;
  auto* second = scroll ? dynamic_cast<engine::Sprite*>(scroll->getChildByTag(kSecondTablePictureTag)) : nullptr;
  // The pictures are looked up anew at each tick, so a tick that does not find both of them does
  // nothing.
  if (!first || !second) return;
  tableImagesSwapped_ = !tableImagesSwapped_;
  const bool swapped = tableImagesSwapped_;
  // Both positions are read before either sprite moves, as each one's target is the other's
  // starting point.
  const engine::Vec2 firstAt = first->getPosition();
  const engine::Vec2 secondAt = second->getPosition();
  auto move = [swapped](engine::Sprite* sprite, const engine::Vec2& to, const char* picture, const char* other) {
    const std::string name = swapped ? picture : other;
    sprite->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, to),
                                               engine::DelayTime::create(0.1f),
                                               engine::CallFunc::create([sprite, name] { sprite->setTexture(name); })));
  };
  // The first swap turns the pictures into Table-4 and Table-3, the next one back into Table-1 and
  // Table-2, and so on in turn.
  move(first, secondAt, "Table-4.png", "Table-1.png");
  move(second, firstAt, "Table-3.png", "Table-2.png");
}

// ---- The tournament winner ----

void PopUpDialog::showTourneyWinnerPopUp(const std::string& url) {
  // The old page and its container go first, so a second call replaces the page instead of
  // stacking another under the same tag.
  closeWebPage();
  if (engine::Node* old = getChildByTag(kWebContainerTag)) old->removeFromParentAndCleanup(true);
  const engine::Size size(0.8f * visibleSize_.width, 0.8f * visibleSize_.height);
  engine::Layer* container = engine::Layer::create();
  container->setContentSize(size);
  // A layer ignores its anchor point by default; this has to be off for the middle anchor to
  // centre the container on the screen.
  container->setIgnoreAnchorPointForPosition(false);
  container->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  container->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(container, 1, kWebContainerTag);
  // The page covers the dialog's own panel, as the platform's web view would.
  if (engine::Node* panelNode = panel()) panelNode->setVisible(false);
  // On a 1000 by 600 screen the container is 800 by 480 and the page about 760 by 437, placed at
  // (20, 28.8), which leaves 20 free on either side.
  const engine::Size pageSize(0.95f * size.width, 0.91f * size.height);
  engine::LayerColor* pageArea = engine::LayerColor::create(engine::Color4B(250, 250, 250, 255), pageSize.width,
                                                            pageSize.height);
  pageArea->setPosition(engine::Vec2(0.025f * size.width, 0.06f * size.height));
  // This plain area has the same size and place as the web view, so the frame shows an empty light
  // page when the address is refused.
  container->addChild(pageArea, 0);
  // Only a page of the game's own hosts opens inside the game.
  if (DialogLinks::mayOpenInApp(url)) {
    engine::experimental::ui::WebView* page = engine::experimental::ui::WebView::create();
    page->setContentSize(pageSize);
    page->setAnchorPoint(engine::Vec2::ZERO);
    page->setPosition(engine::Vec2(0.025f * size.width, 0.06f * size.height));
    page->loadURL(url);
    container->addChild(page, kWebViewZOrder, kWebViewTag);
  } else {
    GameHelper::logCrash("POPUP DIALOG", "winner page refused");
  }
  engine::Sprite* normal = engine::Sprite::create("greencrosssolid.png");
  engine::Sprite* pressed = engine::Sprite::create("greencrosssolid_pressed.png");
  if (!normal) return;
  engine::MenuItemSprite* cross =
      engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) { crossPressed(sender); });
  cross->setTag(kCrossButtonTag);
  // Placed on the container's top right corner, so the cross reaches beyond the page's edge.
  cross->setPosition(size.width, size.height);
  engine::Menu* menu = engine::Menu::createWithItem(cross);
  menu->setPosition(0, 0);
  container->addChild(menu, kWinnerCrossZOrder, kCrossRowTag);
}
