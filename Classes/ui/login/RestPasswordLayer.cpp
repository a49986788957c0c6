/*
 * Asks for an e-mail address and posts a password-reset request for it to the login server. The
 * form is built when the layer enters the scene; submitting looks the box up through the tags of
 * background, panel and field, checks the text and only then sends. A progress dialog covers the
 * time from sending to the reply, and the reply ends in a popup with either the server's own text
 * or a general failure message. The reply handler is tied to no layer, so the form may be closed
 * while a request is still under way.
 */
#include "RestPasswordLayer.h"

#include <memory>

#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "velmo/DeviceHelper.h"
#include "velmo/UrlPlaceholders.h"

namespace {

constexpr int kPopupTag = 3211;

// Plain ASCII letters only, independent of the locale; digits and accented letters do not count.
bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

RestPasswordLayer* RestPasswordLayer::createRestPasswordLayer() {
  auto* layer = new RestPasswordLayer();
  // A layer that fails to initialise is deleted here because nothing else owns it yet. On success
  // autorelease() hands it over, and the caller keeps it alive by adding it to a parent.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool RestPasswordLayer::isValidEmailAddress(const std::string& text) {
  if (text.empty() || !letter(text[0])) return false;
  std::string::size_type at = std::string::npos;
  std::string::size_type dot = std::string::npos;
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    if (text[i] == '@') {
      if (at != std::string::npos) return false;
      at = i;
    } else if (text[i] == '.') {
      dot = i;
    }
  }
  if (at == std::string::npos || dot == std::string::npos || at > dot) return false;
  return dot + 1 != text.size();
}

std::string RestPasswordLayer::forgotBody(const std::string& email, const std::string& packageName) {
  // Both values are encoded because the body is a form: a raw '&' in an address would start a new
  // field, and a raw '+' would be read as a space.
  return "data=forgot&forgotemail=" + velmo::UrlPlaceholders::urlEncode(email) +
         "&p_n=" + velmo::UrlPlaceholders::urlEncode(packageName);
}

void RestPasswordLayer::onEnter() {
  Layer::onEnter();
  // onEnter can run again when the layer re-enters a scene. Clearing first keeps a second form
  // from being built over the old one, but it also drops text already typed.
  removeAllChildren();
  const engine::Size visible = ScreenContext::visibleSize();
  const float fontSize = ScreenContext::large();
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 190), visible.width, visible.height);
  addChild(dim);
  engine::Scale9Sprite* bg = engine::Scale9Sprite::create("bg.png");
  bg->setPreferredSize(visible);
  bg->setPosition(visible.width / 2, visible.height / 2);
  addChild(bg, 1, kBackgroundTag);
  engine::Scale9Sprite* panel = engine::Scale9Sprite::create("Login_signup_popup_base.png");
  panel->setPreferredSize(engine::Size(0.7f * visible.width, 0.5f * visible.height));
  panel->setPosition(visible.width / 2, visible.height / 2);
  bg->addChild(panel, 0, kPanelTag);
  // Measured after setPreferredSize, since the field and the button are placed in the panel's
  // coordinates.
  const engine::Size p = panel->getContentSize();

  engine::ui::EditBox* email = engine::ui::EditBox::create(engine::Size(0.8f * p.width, 50), "login_text_box.png");
  email->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  email->setPosition(engine::Vec2(p.width / 2, 0.75f * p.height));
  email->setFont("Helvetica", static_cast<int>(fontSize));
  email->setFontColor(engine::Color3B::BLACK);
  email->setPlaceHolder("Email");
  email->setPlaceholderFont("Helvetica", static_cast<int>(fontSize));
  email->setPlaceholderFontColor(engine::Color3B(117, 153, 109));
  email->setInputMode(engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
  email->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  email->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  panel->addChild(email, 0, kEmailTag);

  engine::ui::Button* submit = engine::ui::Button::create("qd_submit_btn.png");
  submit->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  // Both controls are anchored at their top edge, so this is the field's top less its height of 50
  // and a gap of 45. In a panel 400 high the field covers 300 down to 250 and the button starts at
  // 205.
  submit->setPosition(engine::Vec2(p.width / 2, 0.75f * p.height - 50 - 45));
  engine::Label* label = engine::Label::createWithSystemFont("SUBMIT", "helvetica-bold.ttf", ScreenContext::regular());
  label->setTextColor(engine::Color4B::WHITE);
  label->setPosition(submit->getContentSize().width / 2, submit->getContentSize().height / 2);
  submit->addChild(label);
  submit->addTouchEventListener(
      [this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { forgotPassSubmitBtnPressed(s, t); });
  panel->addChild(submit, 0, kSubmitTag);

  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Key releases stop at this layer so that the screen below does not handle the same back key.
    if (event) event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) removeFromParentAndCleanup(true);
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void RestPasswordLayer::forgotPassSubmitBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED) return;
  engine::Node* bg = getChildByTag(kBackgroundTag);
  engine::Node* panel = bg ? bg->getChildByTag(kPanelTag) : nullptr;
  auto* box = panel ? dynamic_cast<engine::ui::EditBox*>(panel->getChildByTag(kEmailTag)) : nullptr;
  // A missing field reads as empty text and so ends in the same "Please fill the email" popup as a
  // blank one. The lookup follows the nesting built in onEnter(), so the tags and the parents
  // there must change together with it.
  const std::string text = box ? box->getText() : "";
  if (LoginFace* app = LoginFace::current()) app->removePopupDialogsIfAny();
  if (text.empty()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Please fill the email", kPopupTag);
    return;
  }
  if (!panel) return;
  if (!isValidEmailAddress(text)) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Please Enter A valid email", kPopupTag);
    return;
  }
  sendForgotPassDetails(text);
}

void RestPasswordLayer::sendForgotPassDetails(const std::string& email) {
  // The dialog opened here is taken down by the response callback, so that callback has to keep
  // removing it on success and on failure alike.
  if (LoginFace* app = LoginFace::current()) app->showMessageDialog("Processing...", false);
  auto request = std::make_shared<engine::network::HttpRequest>();
  // The host is read from the stored settings at each request, so a changed "logindomain" takes
  // effect with the next submit.
  request->setUrl(engine::UserDefault::getInstance()->getStringForKey("logindomain") + "/updateData.php");
  request->setRequestType(engine::network::HttpRequest::Type::POST);
  request->setRequestData(forgotBody(email, velmo::DeviceHelper::getInstance()->getPackageName()));
  // The callback is a plain function without a layer pointer. The back key can therefore remove
  // this layer before the reply comes, and the result popup still appears.
  request->setResponseCallback(&RestPasswordLayer::onForgotPassHttpRequestCompleted);
  engine::network::HttpClient::getInstance()->send(request);
}

void RestPasswordLayer::onForgotPassHttpRequestCompleted(engine::network::HttpClient*,
                                                         engine::network::HttpResponse* response) {
  if (LoginFace* app = LoginFace::current()) app->removeMessageDialog();
  // A missing response and a status other than 200 share the general message below. With 200 the
  // body is shown to the player as it came, so its wording is up to the server.
  if (response && response->getResponseCode() == 200) {
    PopUpDialog::createAndShowPopUpDialog("Quan Drelo", response->getResponseDataString(), kPopupTag);
    return;
  }
  PopUpDialog::createAndShowPopUpDialog("Quan Drelo", "Something went wrong", kPopupTag);
}
