// MainScene: the promotion banners in a page view that pages by itself every
// 4 s, and the important-confirmation notice of the store build.
#include "MainScene.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyLayout.h"
#include "LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/RichText.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/GooglePlayConfirmationMsgStruct.h"

using namespace lobby::internal;

namespace {

// Gathers the banners as pages of one shared view and opens the address that belongs to the tapped
// one. Each accepted banner stores its address and gets a page; the first also creates the view,
// its arrows and the paging action. The view stays hidden until allPromotionalSpriteDownloaded
// shows it. The item tag links page, address and title, so those must keep the same order. The
// confirmation notice is separate: a stored flag suppresses it, and its text is requested first
// when it has not arrived.
constexpr int kPageItemBase = 16;

// The view is looked up by tag at each use instead of being held in a member, so callers have to
// handle null, which means that no view has been added.
engine::ui::PageView* pageViewOf(const engine::Node* lobby) {
  return dynamic_cast<engine::ui::PageView*>(lobby->getChildByTag(MainScene::kPromotionViewTag));
}

// Returns a copy, which is empty while the application object or its settings record is absent.
std::vector<std::string> configuredTitles() {
  const LobbyFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  return stuff ? stuff->promotion_btn_header : std::vector<std::string>();
}

}  // namespace

void MainScene::showPromotionBtn(engine::Sprite* banner, const std::string& pageAddress, int index) {
  const LobbyFace* current = app();
  if (!banner || !current || current->getMoneyRummyPointsTableInfoLayer()) return;
  // In portrait the banners take their height from the footer strip, so without it the banner is
  // turned away before its address is stored.
  if (ScreenContext::isPortrait(visibleSize_) && !getChildByTag(kFooterStripTag)) return;
  if (current->getGameStuff()) promotionTitles_ = configuredTitles();
  const appcore::LobbySeams& seams = current->getLobbySeams();
  // Addresses are stored in call order but read back by the index in the item tag, so index must
  // equal the position this push gives. Without a signing hook the address is kept as it came.
  promotionAddresses_.push_back(seams.signAddress ? seams.signAddress(pageAddress) : pageAddress);
  createPromotionPageView(banner, index);
}

void MainScene::createPromotionPageView(engine::Sprite* banner, int index) {
  engine::ui::PageView* view = pageViewOf(this);
  if (!view) {
    view = engine::ui::PageView::create();
    view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    view->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    view->setScale(0.5f);
    view->setTag(kPromotionViewTag);
    engine::ui::Button* left = engine::ui::Button::create("left-arrow.png", "left-arrow-scale.png", "left-arrow.png");
    engine::ui::Button* right = engine::ui::Button::create("Right-arrow.png", "Right-arrow-scale.png", "Right-arrow.png");
    // Builds one touch handler per arrow, differing only in the step. The view is looked up again
    // when the touch comes, and only the ENDED event scrolls, so one tap moves one page.
    auto scrollBy = [this](int step) {
      return [this, step](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        engine::ui::PageView* pages = pageViewOf(this);
        if (type != engine::ui::Widget::TouchEventType::ENDED || !pages) return;
        pages->scrollToPage(pages->getCurrentPageIndex() + step);
      };
    };
    left->addTouchEventListener(scrollBy(-1));
    right->addTouchEventListener(scrollBy(1));
    // While the forced-update layer is up, neither the arrows nor the view join the scene, so the
    // arrow check further down skips the page too.
    if (!getChildByTag(kForceUpdateLayerTag)) {
      addChild(left, 2, kPromotionLeftTag);
      addChild(right, 2, kPromotionRightTag);
      addChild(view, 2, kPromotionViewTag);
      // The action captures the bare pointer but runs on the view itself, so it ends together with
      // the node it points to.
      engine::ui::PageView* held = view;
      auto* page = engine::CallFunc::create([held] {
        const int pages = static_cast<int>(held->getPageCount());
        held->scrollToPage(LobbyLayout::nextPromotionPage(static_cast<int>(held->getCurrentPageIndex()), pages));
      });
      engine::Action* paging =
          engine::RepeatForever::create(engine::Sequence::create(engine::DelayTime::create(4.0f), page, nullptr));
      paging->setTag(kPromotionPagingTag);
      view->runAction(paging);
    }
    GameHelper::logCrash("SPRITE FOR PROMOTION", "getSpriteForPromotion 11-5");
  }
  // Both arrows being present is the sign that the view was added to the lobby.
  if (getChildByTag(kPromotionLeftTag) && getChildByTag(kPromotionRightTag)) {
    auto* item = engine::MenuItemSprite::create(banner, nullptr, [this](engine::Ref* s) { PromotionBtnPressed(s); });
    // The offset keeps page tags apart from small numbers: index 2 becomes tag 18, and
    // PromotionBtnPressed subtracts 16 to get 2 back.
    item->setTag(index + kPageItemBase);
    const engine::Size size = banner->getContentSize();
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setContentSize(size);
    menu->setPosition(0, 0);
    // The menu sits at the layout's origin, so the item is centred by hand: a 300 by 100 banner
    // goes to (150, 50).
    item->setPosition(size.width / 2, size.height / 2);
    engine::ui::Layout* layout = engine::ui::Layout::create();
    layout->setContentSize(size);
    layout->addChild(menu);
    view->setContentSize(size);
    view->setCurrentPageIndex(0);
    view->addPage(layout);
  }
  placePromotions();
  // Each new page hides the view again, so allPromotionalSpriteDownloaded has to be called after
  // the last banner.
  view->setVisible(false);
}

// Runs after every banner because the view's size follows the latest one. The height comes from
// the footer strip in portrait and from the menu button in landscape, and stays 0 if that node is
// missing.
void MainScene::placePromotions() {
  engine::ui::PageView* view = pageViewOf(this);
  engine::Node* left = getChildByTag(kPromotionLeftTag);
  engine::Node* right = getChildByTag(kPromotionRightTag);
  if (!view) return;
  float y = 0;
  if (ScreenContext::isPortrait(visibleSize_)) {
    view->setScale(0.7f);
    if (engine::Node* strip = getChildByTag(kFooterStripTag)) y = strip->getPositionY();
  } else if (engine::Node* menu = getChildByTag(kMenuButtonTag)) {
    y = menu->getPositionY();
  }
  view->setPosition(engine::Vec2(visibleSize_.width / 2, y));
  // Read only after scale and position are set, because the arrows are placed from the edges of
  // the scaled box.
  const engine::Rect box = view->getBoundingBox();
  if (left && right) {
    left->setScale(0.7f);
    right->setScale(0.7f);
    // The offset uses the unscaled arrow width: an arrow 40 wide is positioned 50 units outside
    // the view's edge, although it is drawn 28 wide.
    left->setPosition(engine::Vec2(box.getMinX() - 1.25f * left->getContentSize().width, y));
    right->setPosition(engine::Vec2(box.getMaxX() + 1.25f * right->getContentSize().width, y));
  }
}

void MainScene::allPromotionalSpriteDownloaded(int count) {
  engine::ui::PageView* view = pageViewOf(this);
  if (!view) return;
  // With a single banner there is nothing to page to, so the timed paging stops and both arrows
  // are hidden.
  if (count <= 1) {
    view->scrollToPage(0);
    view->stopActionByTag(kPromotionPagingTag);
    for (int tag : {kPromotionLeftTag, kPromotionRightTag}) {
      if (engine::Node* arrow = getChildByTag(tag)) arrow->setVisible(false);
    }
  }
  view->setVisible(true);
}

void MainScene::PromotionBtnPressed(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  engine::ui::PageView* view = pageViewOf(this);
  // Only the banner of the current page reacts: on page 1 the tag must be 17, so a tap on a
  // neighbouring banner is ignored.
  if (!item || !view || item->getTag() != view->getCurrentPageIndex() + kPageItemBase) return;
  const auto i = static_cast<std::size_t>(item->getTag() - kPageItemBase);
  // A tag below the base would turn into a huge unsigned number, and this check rejects it as
  // well.
  if (i >= promotionAddresses_.size()) return;
  lastPromotionName_ = LobbyLayout::lastAddressPart(promotionAddresses_[i]);
  sendUserJourneyEvent("Lobby_Promotion_Selection_" + lastPromotionName_);
  const LobbyFace* current = app();
  if (current && current->getGameStuff()) promotionTitles_ = configuredTitles();
  // There may be fewer titles than addresses; a banner without one opens with an empty title.
  openPage(promotionAddresses_[i], i < promotionTitles_.size() ? promotionTitles_[i] : "", 1, true);
}

std::string MainScene::getPromotionalUrl() const {
  return promotionAddresses_.empty() ? std::string() : promotionAddresses_.front();
}

std::string MainScene::getPromotionalHeader() const {
  return promotionTitles_.empty() ? std::string() : promotionTitles_.front();
}

// ---- The important-confirmation notice (store build) ----

void MainScene::showConfirmationPopup() {
  LobbyFace* current = app();
  if (!current) return;
  const bool accepted = engine::UserDefault::getInstance()->getBoolForKey("importantConfirmation", false);
  if (accepted) return;
  const Zuver_Ediriz::GooglePlayConfirmationMsgStruct* notice = current->getGooglePlayConfirmationMsgStruct();
  // Without the notice text this call only requests it and ends, so the dialog appears on a later
  // call made after the text has arrived.
  if (!notice) {
    current->showMessageDialog("Connecting...");
    current->getSignUpInfoFromPhp(false);
    return;
  }
  const float size = ScreenContext::isPortrait(visibleSize_) ? 40 : 22;
  engine::ui::RichText* text = engine::ui::RichText::create();
  int tag = 0;
  // Each piece becomes one element with its own running tag. A piece with an address is coloured
  // differently and carries that address to the link handler below.
  for (const LobbyLayout::NoticePiece& piece : LobbyLayout::noticePieces(notice->textNew)) {
    // Plain words in the dialogs' dark message blue: the panel is white.
    const engine::Color3B colour = piece.url.empty() ? engine::Color3B(1, 48, 118) : engine::Color3B(255, 192, 0);
    text->pushBackElement(
        engine::ui::RichElementText::create(tag++, colour, 255, piece.text, "helvetica.ttf", size, 0, piece.url));
  }
  text->setOpenUrlHandler([this](const std::string& url) { openPage(url, "", 1, false); });
  PopUpDialog* dialog = PopUpDialog::createAndShowPopUpDialogWithLinks(
      notice->title, "", notice->ButtonLabel, "",
      [](int value) {
        // The answer comes later, so the application object is fetched again and may be null by
        // then.
        LobbyFace* now = app();
        if (value == 2) {
          if (now && now->getLobbySeams().installNotify) now->getLobbySeams().installNotify();
          // The answer is written and flushed before the starting scene is shown, so the next call
          // returns at the check of this flag.
          engine::UserDefault::getInstance()->setBoolForKey("importantConfirmation", true);
          engine::UserDefault::getInstance()->flush();
          if (now) now->showStartingScene();
        } else if (value == 1) {
          engine::Director::getInstance()->end();
        }
      },
      text, kConfirmationNoticeTag, false);
  if (!dialog) return;
  dialog->setLocalZOrder(5001);
  // Full opacity turns the dialog's backing layer solid, so the lobby does not show through behind
  // the notice.
  if (auto* shade = dynamic_cast<engine::LayerColor*>(dialog->getChildByTag(133))) shade->setOpacity(255);
}
