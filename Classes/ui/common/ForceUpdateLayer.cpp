// ForceUpdateLayer: the page, the OK button and the download widgets.
#include "ForceUpdateLayer.h"

#include "Classes/app/CommonFace.h"
#include "ForceUpdateLayout.h"
#include "UpdatePackage.h"
#include "ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace {

constexpr const char* kCrashTag = "ForceUpdateLayer";
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
const engine::Color4B kBlack(0, 0, 0, 255);

// The application's setting wins; the shape of the visible size is used only without one.
bool portraitNow() {
  CommonFace* app = CommonFace::current();
  return app ? app->isPortraitMode() : ScreenContext::isPortrait(ScreenContext::visibleSize());
}

float headingSize() {
  CommonFace* app = CommonFace::current();
  return app ? app->GET_FONT_SIZE_HEADING() : ScreenContext::larger();
}

}  // namespace

// Makes the page without putting it on screen; the caller adds it to the scene, and shownPage
// finds it only as a child of the lobby with kLobbyTag.
ForceUpdateLayer* ForceUpdateLayer::showForceUpdateLayer() {
  auto* layer = new ForceUpdateLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

void ForceUpdateLayer::onEnter() {
  Layer::onEnter();
  if (!built_) build();
}

// Lays the page out from top to bottom, each piece placed from the one above it, so the logo must
// come before the "powered" picture, that before the message and the message before the button. A
// picture that fails to load is left out and the next piece falls back to the last known height.
void ForceUpdateLayer::build() {
  built_ = true;
  // Kept because the download widgets are placed later against this same size.
  visibleSize_ = ScreenContext::visibleSize();
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  const bool portrait = portraitNow();
  background_ = engine::Sprite::create(portrait ? "Download-bg.jpg" : "Download-bg-landscape.jpeg");
  if (background_) {
    const engine::Size own = background_->getContentSize();
    if (own.width > 0 && own.height > 0) {
      background_->setScaleX(w / own.width);
      background_->setScaleY(h / own.height);
    }
    background_->setPosition(0.5f * w, 0.5f * h);
    addChild(background_);
  }
  engine::Sprite* logo = engine::Sprite::create("logo-qd.png");
  float poweredY = portrait ? 0.6f * h : 0.63f * h;
  float poweredHeight = 0;
  if (logo) {
    logo->setScale(portrait ? 1.2f : 0.85f);
    logo->setPosition(0.5f * w, portrait ? 0.6f * h : 0.63f * h);
    addChild(logo);
    // The bounding box includes the scale, so it is read after setScale. In portrait with h 1000
    // and a logo 200 high once scaled, this gives 600 - 0.78 x 200 = 444.
    poweredY = logo->getPositionY() - (portrait ? 0.78f : 0.72f) * logo->getBoundingBox().size.height;
  }
  if (engine::Sprite* powered = engine::Sprite::create("powerd-by.png")) {
    powered->setScale(portrait ? 1.13f : 0.8f);
    powered->setPosition(0.5f * w, poweredY);
    addChild(powered);
    poweredHeight = powered->getBoundingBox().size.height;
  }
  messageLabel_ = engine::Label::createWithTTF(ForceUpdateLayout::kMessage, kFont, ScreenContext::small());
  if (messageLabel_) {
    messageLabel_->setTextColor(kBlack);
    messageLabel_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    messageLabel_->setPosition(0.5f * w, poweredY - 0.85f * poweredHeight);
    addChild(messageLabel_);
  }
  okButton_ = engine::ui::Button::create("qn_standup_btn.png");
  if (okButton_) {
    engine::Label* ok = engine::Label::createWithTTF("OK", kFont, ScreenContext::small());
    // Stands in for the label's size when the font fails, giving a button of 40 x 28 before its
    // scale.
    const engine::Size okSize = ok ? ok->getContentSize() : engine::Size(20, 14);
    okButton_->setScale9Enabled(true);
    okButton_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
    okButton_->setContentSize(engine::Size(okSize.width + 20, okSize.height + 14));
    // The message hangs from its top edge, so its lower end is its position less its height; the
    // button starts 20 below.
    const float messageBottom =
        messageLabel_ ? messageLabel_->getPositionY() - messageLabel_->getContentSize().height : poweredY;
    okButton_->setPosition(engine::Vec2(0.5f * w, messageBottom - 20));
    okButton_->setScale(1.15f);
    if (ok) {
      ok->setPosition(0.5f * okButton_->getContentSize().width, 0.5f * okButton_->getContentSize().height);
      okButton_->addChild(ok);
    }
    okButton_->addClickEventListener([this](engine::Ref* sender) { ohkButtonPressed(sender); });
    addChild(okButton_, 1);
  }
  acceptTouchesOnPopUp();
}

// Claims and swallows each touch that reaches the page, so the lobby beneath does not react to it.
void ForceUpdateLayer::acceptTouchesOnPopUp() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event* event) {
    event->stopPropagation();
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// The application's update-accepted flag is not offered to screens yet; the
// application's own download step decides on the download.
void ForceUpdateLayer::ohkButtonPressed(engine::Ref*) {
  GameHelper::logCrash(kCrashTag, "ok btn pressed 1");
  CommonFace* app = CommonFace::current();
  if (!app) return;
  // Set before updateForGame, so that step already finds the consent recorded. The download
  // widgets are not touched here; they appear in startDownloadApk.
  app->setUpdateAccepted(true);
  app->updateForGame();
}

namespace {

// The page in the running lobby, looked up at each report: a page that has
// gone in the meantime hears nothing.
ForceUpdateLayer* shownPage() {
  CommonFace* app = CommonFace::current();
  engine::Node* lobby = app ? app->getSceneLayer() : nullptr;
  // The cast gives null when another kind of node carries the tag.
  return lobby ? dynamic_cast<ForceUpdateLayer*>(lobby->getChildByTag(ForceUpdateLayer::kLobbyTag)) : nullptr;
}

}  // namespace

// The application downloads the package; its progress and its end come back
// to the page shown then. Returns the address asked for.
std::string ForceUpdateLayer::startDownloadApk() {
  GameHelper::logCrash(kCrashTag, "start download apk");
  CommonFace* app = CommonFace::current();
  const std::string address = ForceUpdateLayout::downloadAddress(
      app ? app->getGameUpdateRelatedInfo().update_url : std::string(), GameHelper::getPlatform());
  disableOhkBtn();
  // Clearing the old widgets first keeps a second attempt from drawing over the first, and the
  // percentage comes last because it is placed beside the bar.
  removeDownloadWidgets();
  addDownloadingLabel();
  addProgressBar();
  downloadPercentageLabel();
  GameHelper::logCrash(kCrashTag, "start download apk5");
  // The page's own flag or the application's is enough: a page built anew after a finished
  // download then says so and does not fetch the package again.
  const bool downloaded = completed_ || (app && app->isUpdateDownloaded());
  if (downloaded && downloadingLabel_) downloadingLabel_->setString(ForceUpdateLayout::kCompleted);
  // An empty update_url starts no download, whatever downloadAddress made of it; the address is
  // returned in either case.
  if (app && !downloaded && !app->getGameUpdateRelatedInfo().update_url.empty()) {
    app->downloadApk(
        address,
        [](int percent) {
          if (ForceUpdateLayer* page = shownPage()) page->updateDownloadPercentagelabel(percent);
        },
        [](const std::string& path) {
          if (ForceUpdateLayer* page = shownPage()) page->packageArrived(path);
        });
  }
  return address;
}

// A failed download says so and offers OK again; a complete one is installed
// only after the host's check.
void ForceUpdateLayer::packageArrived(const std::string& path) {
  // An empty path is the sign of failure. OK comes back then, and pressing it goes through
  // updateForGame again.
  if (!path.empty()) {
    installDownloadedPackage(path);
    return;
  }
  if (downloadingLabel_) downloadingLabel_->setString(ForceUpdateLayout::kFailed);
  if (okButton_) {
    okButton_->setEnabled(true);
    okButton_->setVisible(true);
  }
}

bool ForceUpdateLayer::installDownloadedPackage(const std::string& path) {
  if (UpdatePackage::installIfVerified(path)) return true;
  if (downloadingLabel_) downloadingLabel_->setString("Update could not be verified");
  return false;
}

// The timer is a child of the bar and goes with it, so it is not removed on its own. The pointers
// are cleared because the other methods take a non-null one as a widget still on the page.
void ForceUpdateLayer::removeDownloadWidgets() {
  for (engine::Node* node : {static_cast<engine::Node*>(downloadingLabel_), static_cast<engine::Node*>(progressBar_),
                             static_cast<engine::Node*>(percentageLabel_)}) {
    if (node) node->removeFromParentAndCleanup(true);
  }
  downloadingLabel_ = nullptr;
  progressBar_ = nullptr;
  progressTimer_ = nullptr;
  percentageLabel_ = nullptr;
}

void ForceUpdateLayer::addDownloadingLabel() {
  if (!messageLabel_) return;
  // Hidden, not removed: its position and height still place the new label and the bar.
  messageLabel_->setVisible(false);
  downloadingLabel_ = engine::Label::createWithTTF(ForceUpdateLayout::kDownloading, kBoldFont, headingSize(),
                                                   engine::Size::ZERO, engine::TextHAlignment::CENTER);
  if (!downloadingLabel_) return;
  downloadingLabel_->setTextColor(kBlack);
  const float messageHeight = messageLabel_->getContentSize().height;
  downloadingLabel_->setPosition(0.5f * visibleSize_.width,
                                 messageLabel_->getPositionY() - (portraitNow() ? 1.0f : 1.35f) * messageHeight);
  addChild(downloadingLabel_);
}

void ForceUpdateLayer::addProgressBar() {
  progressBar_ = engine::Sprite::create("loading-bar.png");
  if (!progressBar_) return;
  progressBar_->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  const float y = messageLabel_ ? messageLabel_->getPositionY() : 0.5f * visibleSize_.height;
  progressBar_->setPosition(0.5f * visibleSize_.width, y);
  addChild(progressBar_);
  engine::Sprite* fill = engine::Sprite::create("loading-hover2.png");
  if (!fill) return;
  fill->setContentSize(progressBar_->getContentSize());
  progressTimer_ = engine::ProgressTimer::create(fill);
  progressTimer_->setType(engine::ProgressTimer::Type::BAR);
  // With the midpoint on the left edge and change along x only, the fill grows from left to right.
  progressTimer_->setMidpoint(engine::Vec2(0, 0.5f));
  progressTimer_->setBarChangeRate(engine::Vec2(1, 0));
  progressTimer_->setPercentage(0);
  const engine::Size bar = progressBar_->getContentSize();
  progressTimer_->setPosition(0.5f * bar.width, 0.5f * bar.height);
  progressBar_->addChild(progressTimer_);
}

void ForceUpdateLayer::downloadPercentageLabel() {
  percentageLabel_ = engine::Label::createWithTTF("0 %", kBoldFont, ScreenContext::small(), engine::Size::ZERO,
                                                  engine::TextHAlignment::CENTER);
  if (!percentageLabel_) return;
  percentageLabel_->setTextColor(kBlack);
  percentageLabel_->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
  const float barX = progressBar_ ? progressBar_->getPositionX() : 0.5f * visibleSize_.width;
  const float barWidth = progressBar_ ? progressBar_->getBoundingBox().size.width : 0;
  const float barY = progressBar_ ? progressBar_->getPositionY() : 0.5f * visibleSize_.height;
  // The bar is centred on its position, so half its width reaches the right edge: a bar 400 wide
  // at 500 puts the text's left edge at 500 + 200 + 30 = 730.
  percentageLabel_->setPosition(barX + 0.5f * barWidth + 30, barY);
  addChild(percentageLabel_);
}

void ForceUpdateLayer::updateDownloadPercentagelabel(int percent) {
  // The timer exists only between addProgressBar and removeDownloadWidgets, so a report outside
  // that time is ignored.
  if (!progressTimer_) return;
  const ForceUpdateLayout::Progress progress = ForceUpdateLayout::progressFor(percent);
  progressTimer_->setPercentage(progress.percentage);
  if (percentageLabel_) percentageLabel_->setString(progress.percentText);
  if (progress.completed) {
    // Recorded on the page and in the application, the two places startDownloadApk asks.
    completed_ = true;
    if (CommonFace* app = CommonFace::current()) app->setUpdateDownloaded(true);
    if (downloadingLabel_) downloadingLabel_->setString(ForceUpdateLayout::kCompleted);
  }
}

// Hidden as well as disabled while a download runs; packageArrived undoes both after a failure.
void ForceUpdateLayer::disableOhkBtn() {
  if (!okButton_) return;
  okButton_->setEnabled(false);
  okButton_->setVisible(false);
}
