/*
 * Shows a cluster of preset buttons and applies the one that is pressed. The presets are a table
 * rebuilt from servers_ at each use, and a row's tag ties it to its button, its touch callback and
 * its colour. A press ends in choose, which sets host_ and port_, writes them to the plain store,
 * gives the web server to the screen and, for some rows, forgets login data. Creation already
 * selects the Local server, so a host and port are stored before the first press.
 */
#include "DevServerSwitch.h"

#include "Classes/app/LoginDecisions.h"
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LoginScene.h"
#include "engine/core/SecureStore.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"

namespace {

const engine::Color3B kChosen(255, 255, 255);
const engine::Color3B kGrey(166, 166, 166);

}  // namespace

// Row order and tags are relied on elsewhere: build places the buttons by index and starts with
// tag 7 chosen. The three flags closing a row are clearsSession, logsOut and storesDomain. web[0]
// to web[4] are read without a check, so developmentWeb must hold at least five entries.
std::vector<DevServerSwitch::Preset> DevServerSwitch::presets(const Servers& s) {
  const auto& web = s.developmentWeb;
  return {
      {"  Live   ", 8, s.productionHost, "5222", s.productionWeb, false, true, false},
      {" Local ", 7, s.developmentA, "5222", web[0], true, true, false},
      {"  QN1  ", 9, s.presetP, "6225", s.productionWeb, false, false, false},
      {"  QN2  ", 10, s.presetP, "6227", s.productionWeb, false, false, true},
      {"  Local2  ", 166, s.developmentA, "9222", web[1], true, false, false},
      {"  Local3  ", 177, s.developmentB, "4222", web[2], true, false, false},
      {"  uat1  ", 178, s.developmentB, "3222", web[3], true, false, false},
      {"  SQL8  ", 179, s.developmentB, "8222", web[4], true, false, false},
  };
}

DevServerSwitch* DevServerSwitch::create(LoginScene* screen, const Servers& servers) {
  auto* node = new DevServerSwitch();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->screen_ = screen;
  node->servers_ = servers;
  // Has to come before build, which indexes the list through presets; a longer list is cut to
  // five.
  node->servers_.developmentWeb.resize(5);  // one per development preset, even when fewer were given
  node->build();
  node->autorelease();
  return node;
}

void DevServerSwitch::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const float rowY = (ScreenContext::isPortrait(visible) ? 0.9f : 0.8f) * visible.height;
  float x = 10;
  float rowHeight = 0;
  std::vector<engine::ui::Button*> buttons;
  for (const Preset& preset : presets(servers_)) {
    engine::ui::Button* button = engine::ui::Button::create("qn_standup_btn.png");
    engine::Label* text = engine::Label::createWithSystemFont(preset.label, "helvetica.ttf", ScreenContext::small());
    const engine::Size size(text->getContentSize().width + 20, text->getContentSize().height + 14);
    button->setScale9Enabled(true);
    button->setContentSize(size);
    button->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setPosition(size.width / 2, size.height / 2);
    button->addChild(text);
    const int tag = preset.tag;
    // The tag is copied because the preset belongs to a temporary table that is gone once the loop
    // ends, well before a touch arrives.
    button->addTouchEventListener([this, tag](engine::Ref*, engine::ui::Widget::TouchEventType type) {
      if (type == engine::ui::Widget::TouchEventType::ENDED) choose(tag);
    });
    addChild(button, 0, tag);
    buttons.push_back(button);
    rowHeight = size.height;
  }
  // One row of six; "  uat1  " above "  Local3  " and "  SQL8  " above "  Local2  ".
  for (int i = 0; i < 6; ++i) {
    // x is a left edge (anchor 0), so a first button 100 wide at 10 puts the next one at 120.
    buttons[i]->setPosition(engine::Vec2(x, rowY));
    x += 1.1f * buttons[i]->getContentSize().width;
  }
  buttons[6]->setPosition(engine::Vec2(buttons[5]->getPositionX(), rowY + 1.1f * rowHeight));
  buttons[7]->setPosition(engine::Vec2(buttons[4]->getPositionX(), rowY + 1.1f * rowHeight));
  paintPresets(7);
  // The host and the domain are set before the boxes are made, because createServerAndPortEditBox
  // stores both; port_ still has its initial "5222".
  host_ = servers_.developmentA;
  if (screen_) screen_->setDomain(servers_.developmentWeb[0]);
  createServerAndPortEditBox();
}

// A tag without a row changes nothing.
void DevServerSwitch::choose(int tag) {
  for (const Preset& preset : presets(servers_)) {
    if (preset.tag != tag) continue;
    host_ = preset.host;
    port_ = preset.port;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    LoginFace* app = LoginFace::current();
    if (preset.clearsSession) {
      if (app) app->clearSessionId();
      store->setStringForKey("server", "");
    }
    store->setStringForKey("loginserver", host_);
    store->setStringForKey("loginport", port_);
    if (screen_) screen_->setDomain(preset.web);
    if (preset.storesDomain) store->setStringForKey("logindomain", preset.web);
    paintPresets(tag);
    if (preset.logsOut) {
      // The tokens live in the protected store: emptying only the plain copy would keep the login.
      for (const char* key : {"Velmo_access_token_key", "", "0", "FB_AccessTokenKey", "FB_AccountIdKey"}) {
        if (appcore::isSecretLoginKey(key)) {
          engine::SecureStore::getInstance()->setStringForKey(key, "");
        } else {
          store->setStringForKey(key, "");
        }
      }
      // Flushed before dologout, so the emptied secrets are handed on before the logout begins.
      engine::SecureStore::getInstance()->flush();
      if (app) app->dologout();
    }
    return;
  }
}

void DevServerSwitch::paintPresets(int chosenTag) {
  for (const Preset& preset : presets(servers_)) {
    if (engine::Node* button = getChildByTag(preset.tag)) button->setColor(preset.tag == chosenTag ? kChosen : kGrey);
  }
  chosen_ = chosenTag;
}
