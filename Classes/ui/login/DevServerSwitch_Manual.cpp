// DevServerSwitch: the manual entry of a server and port, and SET.
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "DevServerSwitch.h"
#include "LoginScene.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr const char* kBoxPicture = "login_text_box.png";
const engine::Color3B kPlaceholderColour(117, 153, 109);

// Returns null when the box cannot be made, and the caller then leaves that box out. The delegate
// is the login screen, not the switch, so edits reach host_ and port_ only when the screen passes
// them to takeBoxText.
engine::ui::EditBox* entryBox(const engine::Size& size, const char* placeholder, const std::string& text,
                              LoginScene* delegate) {
  engine::ui::EditBox* box = engine::ui::EditBox::create(size, kBoxPicture);
  if (!box) return nullptr;
  // The position of a box is its top right corner, which the layout in createServerAndPortEditBox
  // counts on.
  box->setAnchorPoint(engine::Vec2(1, 1));
  box->setFont("Helvetica", static_cast<int>(ScreenContext::regular()));
  box->setFontColor(engine::Color3B::BLACK);
  box->setInputMode(engine::ui::EditBox::InputMode::EMAIL_ADDRESS);
  box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
  box->setPlaceHolder(placeholder);
  box->setPlaceholderFontColor(kPlaceholderColour);
  box->setPlaceholderFont("Helvetica", static_cast<int>(ScreenContext::regular()));
  box->setText(text);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setDelegate(delegate);
  return box;
}

}  // namespace

void DevServerSwitch::createServerAndPortEditBox() {
  // A second call ends here, so it neither doubles the boxes nor writes the store again.
  if (getChildByTag(kServerBoxTag)) return;
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setStringForKey("loginserver", host_);
  store->setStringForKey("loginport", port_);
  if (screen_) store->setStringForKey("logindomain", screen_->getDomain());
  const std::string server = store->getStringForKey("loginserver");
  // Development A is shown with 5222 whatever port is stored; the other hosts show the stored one.
  const std::string port = server == servers_.developmentA ? std::string("5222") : store->getStringForKey("loginport");

  const engine::Size visible = ScreenContext::visibleSize();
  const engine::Size size(0.25f * visible.width, 0.05f * visible.height);
  const float y = (ScreenContext::isPortrait(visible) ? 0.875f : 0.735f) * visible.height;
  const float x = 0.525f * visible.width;
  if (engine::ui::EditBox* box = entryBox(size, "Server", server, screen_)) {
    // On a screen 1000 wide the server box covers 275 to 525, and the port box, 15 to its left,
    // covers 10 to 260.
    box->setPosition(engine::Vec2(x, y));
    addChild(box, 0, kServerBoxTag);
  }
  if (engine::ui::EditBox* box = entryBox(size, "Port", port, screen_)) {
    box->setPosition(engine::Vec2(x - size.width - 15, y));
    addChild(box, 0, kPortBoxTag);
  }
  engine::ui::Button* set = engine::ui::Button::create("qn_standup_btn.png");
  engine::Label* text = engine::Label::createWithSystemFont("  SET  ", "helvetica.ttf", ScreenContext::small());
  // Without its button or label SET is left out, but the boxes already added stay.
  if (!set || !text) return;
  const engine::Size setSize(text->getContentSize().width + 30, text->getContentSize().height + 18);
  set->setScale9Enabled(true);
  set->setContentSize(setSize);
  text->setPosition(setSize.width / 2, setSize.height / 2);
  set->addChild(text);
  set->setPosition(engine::Vec2(x + setSize.width / 2, y - 24));
  // Once per press: the release only (a press and its release are one SET).
  set->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) setManualBtnPressed();
  });
  addChild(set, 0, kSetButtonTag);
}

// Tags are unique only among siblings, so the parent check keeps out a box of the screen that
// happens to have the same tag. The text is held in memory only; storing waits for SET.
void DevServerSwitch::takeBoxText(const engine::Node* box, const std::string& text) {
  if (!box || box->getParent() != this) return;
  if (box->getTag() == kServerBoxTag) host_ = text;
  if (box->getTag() == kPortBoxTag) port_ = text;
}

// The boxes are read again here, so text whose edit has not been reported yet counts too. It also
// means that SET after a preset applies what the boxes show, not the preset. A missing box leaves
// its value as it was.
void DevServerSwitch::setManualBtnPressed() {
  if (auto* box = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kServerBoxTag))) host_ = box->getText();
  if (auto* box = dynamic_cast<engine::ui::EditBox*>(getChildByTag(kPortBoxTag))) port_ = box->getText();
  if (LoginFace* app = LoginFace::current()) app->clearSessionId();
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setStringForKey("server", "");
  store->setStringForKey("loginserver", host_);
  store->setStringForKey("loginport", port_);
  // Needs the new host_ and port_, and the old domain as the fallback.
  if (screen_) screen_->setDomain(manualDomain(servers_, host_, port_, screen_->getDomain()));
  paintPresets(0);
}

std::string DevServerSwitch::manualDomain(const Servers& servers, const std::string& host, const std::string& port,
                                          const std::string& currentDomain) {
  struct Rule {
    const std::string& host;
    const char* port;
    std::size_t web;
  };
  const Rule rules[] = {{servers.developmentA, "5222", 0},
                        {servers.developmentA, "9222", 1},
                        {servers.developmentB, "4222", 2},
                        {servers.developmentB, "3222", 3}};
  for (const Rule& rule : rules) {
    // The size check matters because callers may pass a list that create has not padded; a rule
    // without an entry is passed over.
    if (host == rule.host && port == rule.port && rule.web < servers.developmentWeb.size()) {
      return servers.developmentWeb[rule.web];
    }
  }
  if (host == servers.developmentA || host == servers.developmentB) return currentDomain;
  return servers.productionWeb;
}
