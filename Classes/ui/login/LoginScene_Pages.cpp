// LoginScene: the web pages of the login screen (terms, help desk, RNG
// certificate, a reply's captcha page) and the certificate row and help
// button that lead to two of them.
//
// A page opens in the in-app web view that LoginPageViews makes (tag
// 9999999 on the screen); without one it opens through the engine's link
// opener (GameHelper::openUrl, the system's browser). Only http and https
// addresses are opened (loginweb::isOpenablePage).
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "DevServerSwitch.h"
#include "LoginController.h"
#include "LoginPageViews.h"
#include "LoginPages.h"
#include "LoginScene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "velmo/GameHelper.h"

namespace {

// The press handlers for the terms link, help button and certificate logo report a journey event,
// have a loginweb builder make the address and pass it to openWebView. That method refuses what is
// not openable, then tries the view hooks and last the system's opener. The row and help button
// hang under the background node and are found again by tag. So addPageButtons has to run before
// showHelpButtonByServer can have an effect.
constexpr const char* kFont = "helvetica.ttf";

// Can be null, so each use in this file tests it first.
LoginFace* app() { return LoginFace::current(); }

void journey(const char* name) {
  if (app()) app()->sendUserJourneyEvent(name);
}

// Empty when there is no current face; the page builders then receive an empty string as the web
// address.
std::string productWeb() { return app() ? app()->getServerContentHosts().webUrl : std::string(); }

engine::Label* blackLabel(const char* text, float size, const engine::Vec2& anchor) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
  if (!label) return nullptr;
  label->setTextColor(engine::Color4B::BLACK);
  label->setAnchorPoint(anchor);
  return label;
}

}  // namespace

// Both checks come before any change, so a refused address leaves the stored title and an open
// message dialog as they were.
void LoginScene::openWebView(const std::string& address, const std::string& title) {
  engine::Node* bg = background();
  if (!bg || !loginweb::isOpenablePage(address)) return;
  pageTitle_ = title;
  if (app()) app()->removeMessageDialog();
  const LoginPageViews& views = LoginPageViews::get();
  // A missing hook and a hook that returns null are treated alike: both lead to the system's
  // opener.
  engine::Node* page = views.createPageWithHeader ? views.createPageWithHeader(address, title) : nullptr;
  if (!page) {
    GameHelper::openUrl(address);
    return;
  }
  // The height is relative to the background's own, so the page stays above it if that order
  // changes.
  addChild(page, bg->getLocalZOrder() + kPageZAboveBackground, kPageViewTag);
}

// The address is recorded as pending before the checks, so even one that is then refused replaces
// the earlier pending address.
void LoginScene::openWebViewLayer(const std::string& address) {
  setPendingWebAddress(address);
  if (!background() || !loginweb::isOpenablePage(address)) return;
  const LoginPageViews& views = LoginPageViews::get();
  // The hook reports success by its result. Only when it is unset or returns false does
  // openWebView take over, with an empty title.
  if (!views.openPageLayer || !views.openPageLayer(this, kPageLayerZ, kPageViewTag, address)) openWebView(address, "");
}

void LoginScene::termsAndConditionLabelPressed(engine::Ref*) { openTermsPage(); }

void LoginScene::openTermsPage() {
  journey("New_UI_TandC");
  openWebView(loginweb::termsPage(loginDomain_, GameHelper::getPlatform()), "Quandrelo Terms And Conditions");
}

void LoginScene::helpButtonPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  // A touch listener hears each phase of a press; acting on the last one alone opens the page once
  // per press.
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  journey("New_UI_HelpButton");
  const DevServerSwitch::Servers known;
  // Only the development values are read from this default-made set. front() requires
  // developmentWeb to hold at least one entry.
  const loginweb::HelpServers servers{known.developmentA, known.developmentB, known.developmentWeb.front()};
  engine::UserDefault* store = engine::UserDefault::getInstance();
  openWebView(loginweb::helpPage(servers, store->getStringForKey("loginserver"), store->getStringForKey("loginport"),
                                 productWeb(), GameHelper::getPlatform()),
              "Quandrelo Help Desk");
}

void LoginScene::rngButtonSelector(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  journey("New_UI_RNG");
  openWebView(loginweb::certificatePage(productWeb()), "Quan Drelo");
}

// The certificate row at the bottom (in its final places) and the hidden
// help button in the top-left corner, unless the background has them already.
void LoginScene::addPageButtons() {
  engine::Node* bg = background();
  // The row's five pieces are added together, so the certificate button alone can stand for the
  // whole row.
  if (!bg || bg->getChildByTag(kRngButtonTag)) return;
  const float scale = portrait_ ? 1.85f : 1.2f;
  const int z = bg->getLocalZOrder() + 3;
  const float rowY = 0.03f * bg->getContentSize().height;
  engine::Scale9Sprite* separator = engine::Scale9Sprite::create("QDLogin/btnLineSeparator.png");
  engine::Label* certified = blackLabel("RNG Certified", ScreenContext::smaller() - 1, engine::Vec2(1, 0.5f));
  engine::Label* powered = blackLabel("Powered by", ScreenContext::smaller(), engine::Vec2(0, 0.5f));
  engine::Sprite* maker = engine::Sprite::create("QDLogin/velmo_logo.png");
  engine::ui::Button* rng = engine::ui::Button::create("QDLogin/RngLogoWithoutTxt.png");
  // The pieces are all made before one is attached, so a picture that fails to load leaves no
  // half-built row; the help button is then left out too.
  if (!separator || !certified || !powered || !maker || !rng) return;
  separator->setPreferredSize(engine::Size(4, ScreenContext::small() + 27));
  // Half the separator's height lifts its centre above rowY; the other pieces share that centre
  // line.
  separator->setPosition(0.5f * visibleSize_.width, rowY + 0.5f * separator->getContentSize().height);
  const float gap = portrait_ ? 30 : 10;
  const float y = separator->getPositionY();
  certified->setPosition(separator->getPositionX() - separator->getContentSize().width - gap, y);
  rng->setAnchorPoint(engine::Vec2(1, 0.5f));
  rng->setScale(scale);
  const float labelWidth = certified->getContentSize().width;
  // Right-anchored pieces chain leftwards. In portrait, with the separator at 540 and 4 wide, the
  // label ends at 540 - 4 - 30 = 506; a label 200 wide puts the logo's right edge at 506 - 220 =
  // 286.
  rng->setPosition(engine::Vec2(certified->getPositionX() - (portrait_ ? 1.1f * labelWidth : labelWidth + 10), y));
  // The listener keeps a bare pointer to the scene, so the button must not outlive it.
  rng->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { rngButtonSelector(sender, type); });
  powered->setPosition(separator->getPositionX() + separator->getContentSize().width + gap, y);
  maker->setAnchorPoint(engine::Vec2(0, 0.5f));
  maker->setScale(scale);
  maker->setPosition(powered->getPositionX() + powered->getBoundingBox().size.width + (portrait_ ? 0 : 5), y);
  bg->addChild(separator, z, kSeparatorTag);
  bg->addChild(certified, z, kCertifiedLabelTag);
  bg->addChild(rng, z, kRngButtonTag);
  bg->addChild(powered, z, kPoweredLabelTag);
  bg->addChild(maker, z, kMakerLogoTag);

  engine::ui::Button* help = engine::ui::Button::create("QDLogin/help_icon.png");
  if (!help) return;
  help->setScale(scale);
  // Measured after setScale, since the bounding box includes the scale: a picture 100 wide counts
  // as 185 in portrait, and its centre lands at 15 + 92.5 = 107.5.
  const engine::Size size = help->getBoundingBox().size;
  help->setPosition(engine::Vec2(15 + size.width / 2, visibleSize_.height - size.height / 2 - 15));
  help->setVisible(false);
  help->addTouchEventListener(
      [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { helpButtonPressed(sender, type); });
  bg->addChild(help, bg->getLocalZOrder() + 1, kHelpButtonTag);
}

// Asks the controller anew on each call, so it can hide the button again as well as show it.
void LoginScene::showHelpButtonByServer() {
  engine::Node* bg = background();
  engine::Node* help = bg ? bg->getChildByTag(kHelpButtonTag) : nullptr;
  if (help) help->setVisible(LoginController::getInstance()->getHelpBtnVisibilityStatus());
}
