// PopUpDialog: the welcome pages, one page at a time on a framed background
// with previous and next arrows (wrapping), an action button and a cross.
#include "PopUpDialog.h"

#include <algorithm>

#include "Classes/app/CommonFace.h"
#include "DialogLinks.h"
#include "ScreenContext.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/WebView.h"
#include "velmo/GameHelper.h"
#include "velmo/UrlPlaceholders.h"
#include "velmo/WebManager.h"

namespace {

constexpr const char* kCrashTag = "POPUP DIALOG";
// One picture serves both arrows; the next arrow is the same picture mirrored by arrowFace.
constexpr const char* kArrowPicture = "welcomePopupPrev_btn.png";
constexpr const char* kActionPicture = "ps_subscriptionbuybg.png";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr int kPressedOpacity = 229;
constexpr int kContentZOrder = 1;
constexpr int kWebViewZOrder = 10206;

// Turns a picture's address into the name of a local file, through the hook if there is one and
// the web manager otherwise. An empty address gives an empty name, which getSPriteForUrl answers
// with null.
std::string localFile(const std::string& address) {
  if (address.empty()) return "";
  if (PopUpDialog::hooks().localFileFor) return PopUpDialog::hooks().localFileFor(address);
  return velmo::WebManager::getInstance()->getCompleteFileName(address, "");
}

// A sprite of the picture in the local file, or null when it cannot be read or decoded.
engine::Sprite* getSPriteForUrl(const std::string& path) {
  GameHelper::logCrash(kCrashTag, "GETSPRITE FOR URL");
  if (path.empty()) return nullptr;
  const std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(path);
  engine::Image image;
  // Empty data is tested first, so the decoder is never given an empty buffer.
  if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size())) return nullptr;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::createWithImage(image);
  return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

// Builds a new sprite at each call, as each state of each arrow needs a node of its own. The
// pressed face is dimmer and a tenth smaller.
engine::Sprite* arrowFace(bool flipped, bool pressed) {
  engine::Sprite* face = engine::Sprite::create(kArrowPicture);
  if (!face) return nullptr;
  face->setFlippedX(flipped);
  if (pressed) {
    face->setOpacity(kPressedOpacity);
    face->setScale(0.9f);
  }
  return face;
}

}  // namespace

void PopUpDialog::createAndShowWelcomePopup() {
  // The hook returns a pointer that may be null; that counts as an empty list.
  const std::vector<Zuver_Ediriz::WelcomePopupData>* pages =
      hooks().welcomePages ? hooks().welcomePages() : nullptr;
  createAndShowWelcomePopup(pages ? *pages : std::vector<Zuver_Ediriz::WelcomePopupData>{});
}

void PopUpDialog::createAndShowWelcomePopup(const std::vector<Zuver_Ediriz::WelcomePopupData>& pages) {
  PopUpDialog* dialog = new PopUpDialog(textContent(DialogLayout::PopupVariant::kDefault, "Quandrelo", "", "", "", "",
                                                 nullptr));
  // Gives up the creator's own reference; from here on the scene graph keeps the dialog alive.
  dialog->autorelease();
  // The pages must be in place before showWelcomePopup, which removes the dialog at once when it
  // finds none. They are copied, so the caller's list may go away.
  dialog->welcomePages_ = pages;
  dialog->showWelcomePopup();
}

engine::Node* PopUpDialog::welcomeBackground() const { return getChildByTag(kWelcomeBackgroundTag); }

void PopUpDialog::showWelcomePopup() {
  engine::Node* panelNode = panel();
  if (!backdrop() || !panelNode) return;
  if (welcomePages_.empty()) {
    // Leaves directly and not through removeDialog, so no closing steps run for a pager that was
    // never shown.
    removeFromParentAndCleanup(true);
    return;
  }
  for (int tag : {kHeaderTag, kCrossRowTag, kButtonRowTag}) {
    if (engine::Node* node = panelNode->getChildByTag(tag)) node->setVisible(false);
  }
  // The panel is hidden but kept, because onBackdropTouchEnded gives up when there is no panel.
  panelNode->setVisible(false);
  welcomePageIndex_ = 0;
  engine::Scale9Sprite* background = engine::Scale9Sprite::create("bonus_bg.png");
  // Without the frame picture an empty sprite takes its place, so the pages still have a node of
  // the right size to hang on.
  if (!background) background = engine::Scale9Sprite::create();
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  // In portrait the background is a square taken from the width: a 1000 by 2000 screen gives 830
  // by 830. In landscape 2000 by 1000 gives 1600 by 800.
  background->setPreferredSize(portrait ? engine::Size(0.83f * visibleSize_.width, 0.83f * visibleSize_.width)
                                        : engine::Size(0.8f * visibleSize_.width, 0.8f * visibleSize_.height));
  background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(background, 1, kWelcomeBackgroundTag);
  // The page comes before the buttons. On this first call there may be no menu to update yet, and
  // addButtonsOnWelcomePopup fills in the action text itself once it has built one.
  showNextLayer(background);
  addButtonsOnWelcomePopup(background);
}

void PopUpDialog::showNextLayer(engine::Node* background) {
  if (!background || welcomePages_.empty()) return;
  // The old web view is closed before anything else changes, so it does not stay over the next
  // page.
  closeWebPage();
  if (background->getChildByTag(kWelcomeHeaderTag)) background->removeChildByTag(kWelcomeHeaderTag, true);
  // Pages are counted from 1 in the events and from 0 in the list: index 0 is logged as
  // "welcome_popup_impression_1".
  const int n = welcomePageIndex_ + 1;
  if (CommonFace* app = CommonFace::current()) {
    app->LogEventToServer("welcome_popup_impression_" + std::to_string(n), std::string());
  }
  const Zuver_Ediriz::WelcomePopupData& page = welcomePages_[static_cast<std::size_t>(welcomePageIndex_)];
  const engine::Size size = background->getContentSize();
  engine::Sprite* header = getSPriteForUrl(localFile(page.top_header_url));
  if (!header) return;  // the previous page's content and button stay as they were
  // The anchor sets how far the header hangs into the page from the top edge. A 200 high header
  // reaches 100 down on most pages, but only 50 on a web page.
  header->setAnchorPoint(page.datatype == "webpage" ? engine::Vec2(0.5f, 0.25f) : engine::Vec2(0.5f, 0.5f));
  header->setPosition(0.5f * size.width, size.height);
  // The header has to be added before the content, since a text page measures it to find its own
  // top. Its tag serves as its z-order too.
  background->addChild(header, kWelcomeHeaderTag, kWelcomeHeaderTag);
  addWelcomeContent(background, page);
}

void PopUpDialog::addWelcomeContent(engine::Node* background, const Zuver_Ediriz::WelcomePopupData& page) {
  // Only one content layer exists at a time; the old page's layer goes with everything in it.
  if (background->getChildByTag(kWebContainerTag)) background->removeChildByTag(kWebContainerTag, true);
  const engine::Size size = background->getContentSize();
  engine::Layer* content = engine::Layer::create();
  content->setContentSize(engine::Size(size.width + 5, size.height + 5));
  content->setIgnoreAnchorPointForPosition(false);
  content->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  content->setPosition(size.width / 2, size.height / 2);
  background->addChild(content, kContentZOrder, kWebContainerTag);
  const engine::Size area = content->getContentSize();
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  if (page.datatype == "text") {
    // The width is limited and the height left open, so long text wraps and runs on downwards from
    // its top left anchor.
    engine::Label* label = engine::Label::createWithSystemFont(page.text, kBoldFont, ScreenContext::smaller(),
                                                               engine::Size(0.95f * area.width, 0),
                                                               engine::TextHAlignment::CENTER);
    if (label) {
      label->setTextColor(engine::Color4B::WHITE);
      label->setAnchorPoint(engine::Vec2(0, 1));
      // Below the header picture, which hangs half its height over the top edge.
      engine::Node* header = background->getChildByTag(kWelcomeHeaderTag);
      const float headerBottom = header ? area.height - header->getContentSize().height / 2 - 10 : area.height;
      // The lower of the two limits wins. With an area 505 high and a header 200 high, the header
      // limit is 395 and the other about 480, so the text starts at 395. Without a header it
      // starts at about 480.
      label->setPosition(0.025f * area.width, std::min(0.95f * area.height, headerBottom));
      content->addChild(label);
    }
  } else if (page.datatype == "image") {
    const std::string address =
        portrait && !page.portrait_image_url.empty() ? page.portrait_image_url : page.image_url;
    engine::Sprite* normal = getSPriteForUrl(localFile(address));
    engine::Sprite* pressed = getSPriteForUrl(localFile(address));
    if (!normal) return;  // an empty content layer; the action button is not updated
    // Copied for the press handler, so the item does not depend on the page reference.
    const std::string link = page.image_link_deeplink;
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(normal, pressed, [this, link](engine::Ref*) { welcomeImagePressed(link); });
    const engine::Size own = item->getContentSize();
    // Guards the divisions below against an empty picture.
    if (own.width > 0 && own.height > 0) {
      // Width and height are fitted separately, so the picture fills the frame and its proportions
      // may change. In landscape, a 500 by 250 picture on a 1000 by 500 background is scaled by
      // 1.9 across and 1.82 up.
      item->setScaleX((portrait ? 0.91f : 0.95f) * size.width / own.width);
      item->setScaleY(0.91f * size.height / own.height);
    }
    engine::Menu* menu = engine::Menu::createWithItem(item);
    // The item keeps its place at the menu's origin, so moving the menu to the middle centres the
    // picture.
    menu->setPosition(area.width / 2, area.height / 2);
    content->addChild(menu, 0, kWelcomeImageMenuTag);
    // The header picture stays above the picture: its z-order on the background is the higher one.
    if (portrait) addButtonsOnWelcomePopup(background);
  } else if (page.datatype == "webpage") {
    // A page from the server opens inside the game only from the game's own hosts.
    if (DialogLinks::mayOpenInApp(page.webpage_link)) {
      engine::experimental::ui::WebView* web = engine::experimental::ui::WebView::create();
      web->setContentSize(engine::Size(0.95f * size.width, 0.91f * size.height));
      web->setAnchorPoint(engine::Vec2::ZERO);
      web->setPosition(engine::Vec2(0.025f * size.width, 0.06f * size.height));
      web->loadURL(page.webpage_link);
      content->addChild(web, kWebViewZOrder, kWebViewTag);
    } else {
      GameHelper::logCrash(kCrashTag, "welcome page refused");
    }
  }
  // A page of an unknown datatype also ends here, with an empty content layer but the right action
  // button.
  updateWelcomeActionButton(background, page);
}

void PopUpDialog::updateWelcomeActionButton(engine::Node* background, const Zuver_Ediriz::WelcomePopupData& page) {
  engine::Node* menu = background->getChildByTag(kWelcomeMenuTag);
  auto* action = menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kWelcomeActionTag)) : nullptr;
  // Expected while the first page is being built, before the menu exists.
  if (!action) return;
  // A page without a button text hides the button, which leaves its action link out of reach.
  action->setVisible(!page.action_btn_text.empty());
  // Each state has a label of its own, so both must be set, or the old text would reappear while
  // the button is held.
  for (engine::Node* face : {action->getNormalImage(), action->getSelectedImage()}) {
    auto* label = face ? dynamic_cast<engine::Label*>(face->getChildByTag(kWelcomeActionLabelTag)) : nullptr;
    if (label) label->setString(page.action_btn_text);
  }
}

void PopUpDialog::addButtonsOnWelcomePopup(engine::Node* background) {
  if (!background || welcomePages_.empty()) return;
  // The menu is rebuilt from scratch, so calling this again does not double the buttons.
  if (background->getChildByTag(kWelcomeMenuTag)) background->removeChildByTag(kWelcomeMenuTag, true);
  const engine::Size size = background->getContentSize();
  const float w = size.width;
  const float h = size.height;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  std::vector<engine::MenuItem*> items;
  // With a single page there is nowhere to step to, so the arrows are left out.
  if (welcomePages_.size() > 1) {
    auto arrow = [&](bool next, int tag, float x) {
      engine::MenuItemSprite* item = engine::MenuItemSprite::create(
          arrowFace(next, false), arrowFace(next, true), [this, next](engine::Ref*) { welcomeStep(next ? 1 : -1); });
      item->setTag(tag);
      // y 0 puts the arrows on the background's bottom edge. Across a 1000 wide background they
      // stand at 250 and 750 in landscape, and at 130 and 870 in portrait.
      item->setPosition(x, 0);
      item->setScale(portrait ? 1.3f : 0.8f);
      items.push_back(item);
    };
    arrow(false, kWelcomePreviousTag, (portrait ? 0.13f : 0.25f) * w);
    arrow(true, kWelcomeNextTag, (portrait ? 0.87f : 0.75f) * w);
  }
  const engine::Size face = portrait ? engine::Size(0.46f * w, 0.17f * h) : engine::Size(0.25f * w, 0.14f * h);
  const float actionFont = portrait ? ScreenContext::large() : fontSize_;
  auto actionFace = [&](bool pressed) -> engine::Node* {
    engine::Scale9Sprite* box = engine::Scale9Sprite::create(kActionPicture);
    if (!box) return nullptr;
    box->setPreferredSize(face);
    // Created empty; the text of the current page is written by updateWelcomeActionButton, which
    // finds the label by its tag.
    engine::Label* label = engine::Label::createWithSystemFont("", kBoldFont, actionFont);
    if (label) {
      label->setTextColor(engine::Color4B::WHITE);
      label->setPosition(face.width / 2, face.height / 2);
      box->addChild(label, 0, kWelcomeActionLabelTag);
    }
    if (pressed) {
      box->setOpacity(kPressedOpacity);
      box->setScale(0.9f);
    }
    return box;
  };
  engine::MenuItemSprite* action = engine::MenuItemSprite::create(actionFace(false), actionFace(true),
                                                                  [this](engine::Ref*) { welcomeActionPressed(); });
  action->setTag(kWelcomeActionTag);
  action->setPosition(0.5f * w, portrait ? 8.0f : 0.0f);
  action->setScale(0.8f);
  items.push_back(action);
  engine::MenuItemSprite* cross = engine::MenuItemSprite::create(engine::Sprite::create("greencrosssolid.png"),
                                                                 engine::Sprite::create("greencrosssolid_pressed.png"),
                                                                 [this](engine::Ref* sender) { crossPressed(sender); });
  cross->setTag(kWelcomeCrossTag);
  // The top right corner of the background, since the menu's origin is the background's own.
  cross->setPosition(w, h);
  if (portrait) cross->setScale(1.2f);
  items.push_back(cross);
  engine::Menu* menu = engine::Menu::createWithArray(items);
  menu->setAnchorPoint(engine::Vec2::ZERO);
  menu->setPosition(0, 0);
  background->addChild(menu, kWelcomeMenuTag, kWelcomeMenuTag);
  // Must come after the menu is added, because the update looks the button up through the
  // background.
  updateWelcomeActionButton(background, welcomePages_[static_cast<std::size_t>(welcomePageIndex_)]);
}

void PopUpDialog::welcomeStep(int delta) {
  GameHelper::logCrash(kCrashTag, delta > 0 ? "welcome next" : "welcome previous");
  const int count = static_cast<int>(welcomePages_.size());
  if (count == 0) return;
  // Adding count before the remainder keeps the value from going negative, since % in C++ keeps
  // the sign. With 3 pages, back from index 0 gives (0 - 1 + 3) % 3 = 2, and forward from index 2
  // gives 6 % 3 = 0.
  welcomePageIndex_ = (welcomePageIndex_ + delta + count) % count;
  showNextLayer(welcomeBackground());
}

void PopUpDialog::welcomeActionPressed() {
  if (welcomePages_.empty()) return;
  // openUrl receives a reference into welcomePages_ and removes the dialog at its end. The hold
  // keeps the list, and so the address, alive until then.
  engine::RefPtr<PopUpDialog> hold(this);
  const int n = welcomePageIndex_ + 1;
  if (CommonFace* app = CommonFace::current()) {
    app->LogEventToServer("welcome_popup_click_" + std::to_string(n), std::string());
  }
  openUrl(welcomePages_[static_cast<std::size_t>(welcomePageIndex_)].action_btn_link_deeplink);
}

void PopUpDialog::welcomeImagePressed(const std::string& link) {
  engine::RefPtr<PopUpDialog> hold(this);
  CommonFace* app = CommonFace::current();
  // The application pointer was fetched before openUrl, so the journey event below can still be
  // sent once the dialog has been removed.
  if (app) app->LogEventToServer("welcome_popup_click_" + std::to_string(welcomePageIndex_ + 1), std::string());
  openUrl(link);
  if (app) app->sendUserJourneyEvent("Lobby_Welcome_Popup");
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_Welcome_pop_up", "1");
}

// An address of the game's own scheme opens inside the game; any other one
// in the system browser, its placeholders filled only for the game's own
// hosts. Either way the pager closes; an empty address does nothing.
void PopUpDialog::openUrl(const std::string& address) {
  // The early return also skips removeDialog, so a page without a link keeps the pager open when
  // pressed.
  if (address.empty()) return;
  if (DialogLinks::isOwnDeepLink(address)) {
    // As with the other hooks, openInGame replaces the application's own handling and does not add
    // to it.
    if (hooks().openInGame) {
      hooks().openInGame(address);
    } else if (CommonFace* app = CommonFace::current()) {
      app->processDeepLink(address);
    }
  } else {
    std::string decoded = DialogLinks::percentDecode(address);
    // Works on the decoded text in place, so decoding has to come first for placeholders written
    // in percent form to be recognised.
    velmo::UrlPlaceholders::formatUrl(decoded);
    GameHelper::openUrl(decoded);
  }
  removeDialog();
}
