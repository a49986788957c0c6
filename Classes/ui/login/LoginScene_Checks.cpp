// LoginScene: what being shown asks around the form: the install event, the
// location warm-up, the help-button and Facebook-option questions to the web
// server (their replies show the controls), the page held for the end of the
// entering transition, the application's part of being shown (the sub-layer
// reopening and the local information file), the field's focus and the
// e-mail link of a Facebook login.
#include "Classes/app/LoginFace.h"
#include "DevServerSwitch.h"
#include "LoginController.h"
#include "LoginPages.h"
#include "LoginScene.h"
#include "engine/core/Actions.h"
#include "engine/core/SecureStore.h"
#include "engine/ui/EditBox.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/InstallTracker.h"
#include "velmo/LocationRetriever.h"

namespace {

constexpr float kOptionQuestionDelay = 2.0f;
constexpr float kFocusDelay = 0.3f;
constexpr int kOptionQuestionActionTag = 4997;
constexpr int kFocusActionTag = 4996;
constexpr const char* kGet = "GET";
constexpr const char* kFacebookTokenKey = "FB_AccessTokenKey";  // a secret: protected store

LoginFace* app() { return LoginFace::current(); }

bool storeBuild() { return app() && app()->isgooglePlayStoreBuild(); }

}  // namespace

void LoginScene::beforeBuilding() {
  if (!velmo::InstallTracker::getInstance()->is_install_notified()) {
    GameHelper::LogGoogleAnalyticsEvents("app_install", "true");
  }
  // Only warms the location up for the requests that follow.
  velmo::LocationRetriever::getInstance()->getLocation([](bool, const std::string&, const std::string&) {}, false);
}

void LoginScene::askOptionsWhenDue(int state) {
  LoginFace* application = app();
  if (!application) return;
  if (state != 0 && state != 1 && application->getLayerState() != 0) return;
  if (application->isLoginAnimationShown()) {
    checkforHelpBtn();
    checkForFb();
    return;
  }
  auto* later = engine::Sequence::create(engine::DelayTime::create(kOptionQuestionDelay), engine::CallFunc::create([this] {
                                           checkforHelpBtn();
                                           checkForFb();
                                         }),
                                         nullptr);
  later->setTag(kOptionQuestionActionTag);
  runAction(later);
}

void LoginScene::afterBuilding() {
  LoginFace* application = app();
  if (!application) return;
  application->setOtpTimerResyncPending(false);
  application->OnLayerStateChange();
  // The sign-up lines start from their defaults (and "signUpInfo.json" with
  // them); the local information file then brings the server's.
  if (!application->getSignUpInfo()) application->setDummySignUpInfo();
  application->getSignUpInfoFromPhp(false);
}

// The game server of the coming login is the deployment's unless the
// developer's switch names another.
bool LoginScene::isProductionServer() const {
  const auto* chooser = dynamic_cast<const DevServerSwitch*>(getChildByTag(kDevServerSwitchTag));
  if (!chooser || chooser->host().empty() || !app()) return true;
  return chooser->host() == app()->getBuiltInSettings().xmppHost;
}

loginweb::OptionQuestion LoginScene::optionQuestion(int option) const {
  const DevServerSwitch::Servers known;
  const std::string contentHost = app() ? app()->getServerContentHosts().staticContentUrl : std::string();
  return loginweb::optionQuestion(static_cast<loginweb::LoginOption>(option), isProductionServer(), storeBuild(),
                                  known.developmentWeb.front(), contentHost,
                                  velmo::DeviceHelper::getInstance()->getPackageName());
}

void LoginScene::checkforHelpBtn() {
  const loginweb::OptionQuestion question = optionQuestion(static_cast<int>(loginweb::LoginOption::kHelpButton));
  if (question.address.empty()) return;
  LoginController::getInstance()->help_BtnVisibility(question.address, question.key, kGet);
}

void LoginScene::checkForFb() {
  const loginweb::OptionQuestion question = optionQuestion(static_cast<int>(loginweb::LoginOption::kFacebook));
  if (question.address.empty()) return;
  LoginController::getInstance()->SendLoginDdetails_fbLogin(question.address, question.key, kGet);
}

void LoginScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  LoginFace* application = app();
  if (!application) return;
  if (const appcore::WebViewData* page = application->getPendingWebViewData()) {
    const std::string address = page->address;
    const std::string title = page->title;
    application->showMessageDialog("Processing...");
    openWebView(address, title);
    return;
  }
  application->toOrientation(true, false, application->androidFocusChnaged());
  application->resetVariableForGamePlay(true);
}

// Opens the keyboard on the field a moment later (the hint picker has just
// closed). Run on the screen, so a screen that goes first takes it along.
void LoginScene::updateLoginEditBoxFocus() {
  engine::Node* bg = background();
  if (!bg || !bg->getChildByTag(kFieldTag)) return;
  stopActionByTag(kFocusActionTag);
  auto* focus = engine::Sequence::create(engine::DelayTime::create(kFocusDelay), engine::CallFunc::create([this] {
                                           engine::Node* field = background() ? background()->getChildByTag(kFieldTag)
                                                                              : nullptr;
                                           if (auto* box = dynamic_cast<engine::ui::EditBox*>(field)) box->openKeyboard();
                                         }),
                                         nullptr);
  focus->setTag(kFocusActionTag);
  runAction(focus);
}

// The reply of a Facebook login named the e-mail account the Facebook one
// may join: ask the web server to link them. The address is the
// deployment's web server, or the first development web server while the
// developer's switch points elsewhere.
void LoginScene::sendEmailDetailsforFb() {
  const DevServerSwitch::Servers known;
  const std::string webServer = isProductionServer() ? (app() ? app()->getServerContentHosts().webUrl : std::string())
                                                     : known.developmentWeb.front();
  if (webServer.empty()) return;
  LoginController::getInstance()->sendEmailLink(
      webServer, facebookEmailKey_, engine::SecureStore::getInstance()->getStringForKey(kFacebookTokenKey, ""));
}

bool LoginScene::reopenPanel(int code) {
  switch (code) {
    case 1:
      createAndShowDisplayNameLayer();
      return true;
    case 12:
      showNumberLoginLayer();
      return true;
    case 15:
      LoginController::getInstance()->showPopupDilogWithEditBox(linkMessage_);
      return true;
    case 29:
      createAndShowForgotPasswordLayer();
      return true;
    default:
      return false;
  }
}
