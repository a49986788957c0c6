// CommonSettingLayer: the strip of the server's banners at the drawer's
// bottom. A placeholder picture fills it until every banner picture the
// application downloads has arrived; the banners are then the pages of a
// page view that turns every 4 s, and touching one runs its signed action
// and closes the side menu with the drawer.
#include "CommonSettingLayer.h"

#include "Classes/app/SettingsFace.h"
#include "Classes/ui/common/CustomsPageView.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsRules.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/PageView.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/SettingBannerStruct.h"

namespace {

SettingsFace* app() { return SettingsFace::current(); }
bool portrait() { return app() ? app()->isPortraitMode() : ScreenContext::isPortrait(); }

engine::Size bannerArea(const engine::Size& visible) {
  return engine::Size(visible.width, settings::bannerAreaHeight(visible, app() ? app()->getDeviceType() : 0));
}

// Every 4 s the next page, from the last back to the first.
engine::Action* autoTurn(engine::ui::PageView* view) {
  engine::Action* turn = engine::RepeatForever::create(engine::Sequence::create(
      engine::DelayTime::create(4.0f), engine::CallFunc::create([view] {
        const auto pages = static_cast<ssize_t>(view->getPageCount());
        if (pages > 0) view->scrollToPage((view->getCurrentPageIndex() + 1) % pages);
      }),
      nullptr));
  turn->setTag(CommonSettingLayer::kAutoTurnAction);
  return turn;
}

}  // namespace

engine::Node* CommonSettingLayer::pageView() const {
  engine::Node* back = background();
  return back ? back->getChildByTag(kPageViewTag) : nullptr;
}

void CommonSettingLayer::createTempPageView() {
  engine::Node* back = background();
  engine::Sprite* placeholder = engine::Sprite::create(portrait() ? "portrait_a.png" : "landscape_a.png");
  if (!back || !placeholder) return;
  placeholder->setContentSize(bannerArea(visible));
  placeholder->setAnchorPoint(engine::Vec2::ZERO);
  placeholder->setPosition(0, 0);
  back->addChild(placeholder, 1, kPlaceholderTag);
}

void CommonSettingLayer::removeTempPageView() {
  if (engine::Node* back = background()) back->removeChildByTag(kPlaceholderTag);
}

void CommonSettingLayer::updatePageView() {
  SettingsFace* current = app();
  const Zuver_Ediriz::SettingBannerStruct* banners = current ? current->getBannerData() : nullptr;
  if (!banners) return;
  const auto& addresses = portrait() ? banners->image_url_portrait : banners->image_url_landscape;
  for (size_t i = 0; i < addresses.size(); ++i) {
    current->downloadBanner(addresses[i], i < banners->image_cta.size() ? banners->image_cta[i] : std::string());
  }
}

void CommonSettingLayer::showPromotionBtn(engine::Sprite* banner, const std::string& action, int index) {
  const auto& sign = hooks().signAddress;
  bannerLinks.push_back(action.empty() ? std::string() : sign ? sign(action) : action);
  createPromotionPageView(banner, index);
}

void CommonSettingLayer::createPromotionPageView(engine::Sprite* banner, int index) {
  engine::Node* back = background();
  if (!back || !banner) return;
  auto* view = dynamic_cast<engine::ui::PageView*>(pageView());
  if (!view) {
    view = engine::ui::PageView::create();
    view->setContentSize(bannerArea(visible));
    view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    view->setAnchorPoint(engine::Vec2::ZERO);
    view->setPosition(0, 0);
    back->addChild(view, 1, kPageViewTag);
    view->runAction(autoTurn(view));
  }
  // The item shows the banner; its pressed look is a second sprite of the
  // same picture, since one sprite has one parent.
  engine::Sprite* pressed = engine::Sprite::createWithTexture(banner->getTexture());
  if (pressed) pressed->setContentSize(banner->getContentSize());
  auto* item = engine::MenuItemSprite::create(banner, pressed, [this](engine::Ref* s) { promotionBtnPressed(s); });
  item->setTag(kBannerItemTag + index);
  engine::ui::Layout* page = engine::ui::Layout::create();
  engine::Menu* menu = engine::Menu::createWithArray({item});
  menu->setContentSize(item->getContentSize());
  item->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
  menu->setPosition(0, 0);
  page->setContentSize(item->getContentSize());
  page->addChild(menu);
  view->setContentSize(bannerArea(visible));
  view->setCurrentPageIndex(0);
  view->addPage(page);
  view->setVisible(false);
}

void CommonSettingLayer::allPromotionalSpriteDownloaded(int count) {
  if (auto* view = dynamic_cast<engine::ui::PageView*>(pageView())) {
    if (count < 2) {
      view->scrollToPage(0);
      CustomsPageView::hidePageDots(view);
      view->stopActionByTag(kAutoTurnAction);
    } else {
      CustomsPageView::showPageDots(view, PageDotsStyle::forScreen(portrait()));
    }
    view->setVisible(true);
  }
  removeTempPageView();
}

void CommonSettingLayer::promotionBtnPressed(engine::Ref* sender) {
  GameHelper::logCrash("CommonSettingLayer", "Promotional Banner Pressed inside Setting layer");
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item) return;
  const int index = item->getTag() - kBannerItemTag;
  if (index < 0 || static_cast<size_t>(index) >= bannerLinks.size() || bannerLinks[index].empty()) return;
  const std::string link = bannerLinks[index];
  // The menu and this drawer go with the touch, so no rebuild of the lobby
  // may bring them back: nothing of the menu is recorded as open any more
  // (the banner's action may record a screen of its own after this).
  if (SettingsFace* current = app()) {
    current->setLayerState(0);
    current->processDeepLink(link);
  }
  stopAtionOnPageView();
  engine::RefPtr<CommonSettingLayer> hold(this);
  if (engine::Node* menu = getParent()) menu->removeFromParentAndCleanup(true);
}

void CommonSettingLayer::stopAtionOnPageView() {
  engine::Node* view = pageView();
  if (view && view->getNumberOfRunningActions() > 0) view->stopAllActions();
}
