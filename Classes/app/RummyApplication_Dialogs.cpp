// The loading dialog, the self-closing popup, the popup clean-up, the host
// alert, the deferred error popups and the auto-hide overlay. The decisions
// are appcore's (DialogRules.h); the dialogs are made through AppScreens.
#include "RummyApplication.h"

#include <algorithm>

#include "DialogRules.h"
#include "DeferredPopups.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/LayerColor.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

constexpr const char* kDialogCrashTag = "LoadingDialog";
constexpr const char* kLocationDeniedText =
    "This app requires access to your location. Please enable your location from mobile settings";

void breadcrumb(const char* step) { GameHelper::logCrash(kDialogCrashTag, step); }

}  // namespace

// ---- Keyed one-shot callbacks ----

void RummyApplication::scheduleOnceUnderKey(const std::string& key, float delay, std::function<void()> callback) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  // A callback still pending under the key is dropped, so a second call replaces the first and
  // restarts the wait. With a delay of 3 seconds and a second call after 2, the callback runs
  // once, 5 seconds after the first call.
  scheduler->unschedule(key, this);
  scheduler->scheduleOnce(
      [this, key, callback = std::move(callback)](float) {
        // The key is freed before the callback runs, so the callback may schedule itself under the
        // same key again. In the other order this line would cancel that new entry.
        unscheduleKey(key);
        callback();
      },
      this, delay, key);
}

void RummyApplication::unscheduleKey(const std::string& key) {
  engine::Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool RummyApplication::isKeyScheduled(const std::string& key) const {
  // The scheduler knows its targets by a non-const pointer. The cast serves the lookup alone;
  // nothing in this object is changed.
  return engine::Director::getInstance()->getScheduler()->isScheduled(key, const_cast<RummyApplication*>(this));
}

// ---- The loading dialog ----

AppLoadingDialog* RummyApplication::getMessageDialog() const {
  // The dialog is looked up by tag on each call instead of being kept in a member, so no pointer
  // can go stale when the scene changes or the dialog closes itself. A child of another kind under
  // the tag counts as no dialog.
  engine::Node* layer = getSceneLayer();
  if (!layer) return nullptr;
  return dynamic_cast<AppLoadingDialog*>(layer->getChildByTag(appcore::kLoadingDialogTag));
}

namespace {

// Makes the dialog through the screens and re-tags it 3001.
AppLoadingDialog* createLoadingDialog(AppScreens* screens, const std::string& text, bool showCancel) {
  if (!screens) return nullptr;
  engine::Node* node = screens->createLoadingDialog(text, showCancel);
  if (!node) return nullptr;
  // Without this tag getMessageDialog would not find the dialog: the next request would take it
  // for absent, and removeMessageDialog would leave it up. Nothing here adds the node to a layer,
  // and the lookup works only once it is a child of the scene layer.
  node->setTag(appcore::kLoadingDialogTag);
  return dynamic_cast<AppLoadingDialog*>(node);
}

}  // namespace

void RummyApplication::showMessageDialog(const std::string& text) {
  AppLoadingDialog* shown = getMessageDialog();
  // The rule sees three facts: background or not, empty text or not, dialog up or not. What it
  // returns is carried out below, popups first and then the dialog.
  appcore::LoadingDialogStep step =
      appcore::showMessageDialogStep(IsApplicationRunningInBackground(), text.empty(), shown != nullptr);
  if (step.removePopups) {
    breadcrumb("showMessageDialog removePopupDialogsIfAny");
    removePopupDialogsIfAny();
  }
  // Relies on the rule returning kSetText only when a dialog was up, since shown is used here
  // without a null check.
  if (step.action == appcore::LoadingDialogAction::kSetText) {
    breadcrumb("showMessageDialog setMessage");
    shown->setMessage(text);
  } else if (step.action == appcore::LoadingDialogAction::kCreate) {
    breadcrumb("showMessageDialog create");
    createLoadingDialog(m_screens, text, false);
  }
}

// Unlike the version without a cancel choice, this one does not change the text of a dialog that
// is up: it removes it, creates one or does nothing.
void RummyApplication::showMessageDialog(const std::string& text, bool showCancel) {
  appcore::LoadingDialogStep step = appcore::showMessageDialogWithCancelStep(
      IsApplicationRunningInBackground(), text.empty(), getMessageDialog() != nullptr, showCancel);
  if (step.removePopups) removePopupDialogsIfAny();
  if (step.action == appcore::LoadingDialogAction::kRemove) {
    removeMessageDialog();
  } else if (step.action == appcore::LoadingDialogAction::kCreate) {
    breadcrumb("showMessageDialog(cancel) create");
    // The cancel button follows the step, not the argument, so the rule has the last word on it.
    createLoadingDialog(m_screens, text, step.showCancel);
  }
}

void RummyApplication::showMessageDialogForOtp(const std::string& text) {
  AppLoadingDialog* shown = getMessageDialog();
  appcore::LoadingDialogStep step =
      appcore::showMessageDialogForOtpStep(IsApplicationRunningInBackground(), text.empty(), shown != nullptr);
  // A dialog already up gets the text through its OTP setter, while a new one is made like an
  // ordinary loading dialog. The popup part of the step is not read here, so open popups stay.
  if (step.action == appcore::LoadingDialogAction::kSetText) {
    shown->setMessageForOtp(text);
  } else if (step.action == appcore::LoadingDialogAction::kCreate) {
    createLoadingDialog(m_screens, text, false);
  }
}

void RummyApplication::showLoadingWithTimeout(const std::string& text, int seconds) {
  appcore::LoadingDialogStep step = appcore::showLoadingWithTimeoutStep(
      IsApplicationRunningInBackground(), text.empty(), getMessageDialog() != nullptr, seconds);
  if (step.action != appcore::LoadingDialogAction::kCreate) return;
  AppLoadingDialog* dialog = createLoadingDialog(m_screens, text, false);
  // The time comes from the step, not from the argument. At zero or below no timer is set, and the
  // dialog stays until something else removes it.
  if (dialog && step.dismissAfterSeconds > 0) dialog->dismissLoadingIn(step.dismissAfterSeconds);
}

void RummyApplication::removeMessageDialog() {
  AppLoadingDialog* shown = getMessageDialog();
  // Callers may call this without knowing whether a dialog is up, as the rule is told. It must
  // answer kRemove only when there is one, because shown is used unchecked below.
  appcore::LoadingDialogStep step = appcore::removeMessageDialogStep(IsApplicationRunningInBackground(), shown != nullptr);
  if (step.action != appcore::LoadingDialogAction::kRemove) return;
  breadcrumb("removeMessageDialog before");
  shown->removeDialog();
  breadcrumb("removeMessageDialog after");
}

// Takes the same road as the plain removal, so the background state is passed to the rule here
// too.
void RummyApplication::removeMessageDialogForced() { removeMessageDialog(); }

// ---- The self-closing popup ----

void RummyApplication::showMessageDialogWithTimeout(const std::string& text, int seconds) {
  // A held popup that left the tree (a popup clean-up, a new scene) lost its
  // timer with it and would never show nor close again: let it go.
  if (m_timedMessagePopup && !m_timedMessagePopup->getParent()) {
    // Gives up the creating reference kept since the popup was made. Clearing the pointer then
    // lets the rule below see that no popup is held.
    m_timedMessagePopup->release();
    m_timedMessagePopup = nullptr;
  }
  engine::Node* layer = getSceneLayer();
  // The table's game layer as the scene layer itself: only until the table screens name it.
  appcore::TimedPopupStep step = appcore::showMessageDialogWithTimeoutStep(
      engine::Director::getInstance()->getRunningScene() != nullptr,
      layer != nullptr && layer == getGamePlayLayer(), m_timedMessagePopup != nullptr);
  if (!step.act) return;
  if (step.create) {
    if (!m_screens) return;
    // The member keeps the creating reference until the popup is removed or found without a
    // parent. When the step does not ask for a new popup, the held one is reused with the new text
    // and time.
    m_timedMessagePopup = m_screens->createMessagePopup(appcore::kPopupTitle, text);
    if (!m_timedMessagePopup) return;
  }
  auto* popup = dynamic_cast<AppPopUpDialog*>(m_timedMessagePopup);
  if (!popup) return;
  popup->dismissDialogIn(seconds);
  popup->setMessage(text);
  popup->dismissDialogIn(seconds);
}

void RummyApplication::removeMessageDialogWithTimeout() {
  // In the background the popup and its reference stay as they are, so a later call can still
  // remove it.
  if (IsApplicationRunningInBackground() || !m_timedMessagePopup) return;
  engine::Node* node = m_timedMessagePopup;
  // Cleared before the dialog is closed: should closing lead back into this method, the second
  // call finds nothing and does not release the node twice.
  m_timedMessagePopup = nullptr;
  if (auto* popup = dynamic_cast<AppPopUpDialog*>(node)) popup->removeDialog();
  node->release();  // the creating reference
}

// ---- Popup clean-up ----

void RummyApplication::removePopupDialogsIfAny() {
  if (IsApplicationRunningInBackground()) return;
  engine::Node* layer = getSceneLayer();
  if (!layer) return;
  appcore::SceneLayerKind kind = getSceneLayerKind();
  // On a layer of another kind no popup is touched.
  if (kind != appcore::SceneLayerKind::kLobby && kind != appcore::SceneLayerKind::kTableScene) return;
  // A copy of the child list, because removeDialog may change the layer's own list during the
  // walk.
  std::vector<engine::Node*> children = layer->getChildren();
  // Hold each child while the walk removes its neighbours.
  std::vector<engine::RefPtr<engine::Node>> held(children.begin(), children.end());
  // From the last child to the first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* popup = dynamic_cast<AppPopUpDialog*>(*it);
    // Spares children that are not popups, and popups whose tag the rule keeps for this kind of
    // layer.
    if (!popup || !appcore::removedOnPopupCleanup(kind, (*it)->getTag())) continue;
    // Closing one popup may already have taken another off the layer. Such a child is still alive
    // through held, but is not closed a second time.
    if ((*it)->getParent() == layer) popup->removeDialog();
  }
}

// ---- The host alert ----

void RummyApplication::showSystemAlert(const std::string& title, const std::string& message) {
  GameHelper::showSystemAlert(title, message);
}

void RummyApplication::callfunctionOfSystemAlert(int button) {
  engine::Node* running = nullptr;
  // When the hook is set its answer is final, even if it is null: the search by tag is made only
  // without a hook.
  if (m_storeSeams.getRunninWebView) {
    running = m_storeSeams.getRunninWebView();
  } else if (engine::Node* layer = getSceneLayer()) {
    running = layer->getChildByTag(appcore::kWebViewLayerTag);
  }
  appcore::SystemAlertButtonStep step = appcore::callfunctionOfSystemAlert(
      button, velmo::DeviceHelper::getInstance()->IsNetworkAvailable(), running != nullptr);
  if (step.dismissRetry) GameHelper::dismissRetryOnClick();
  // A web view found by tag can still count in the step above, but it is reloaded only when the
  // reload hook is set. The three flags are independent, so one button press may act on several.
  if (step.reloadWebView && m_storeSeams.reloadWebView) m_storeSeams.reloadWebView(running);
  if (step.showSettingsRedirect) {
    GameHelper::showSystemAlertWithSettingRedirection(appcore::kNetworkIssueTitle, appcore::kNetworkIssueMessage);
  }
}

// ---- Deferred error popups ----

namespace {

void removeWebViewLayer(engine::Node* layer) {
  if (layer) layer->removeChildByTag(appcore::kWebViewLayerTag, true);
}

}  // namespace

void RummyApplication::showErrMsg(float, const std::string& text) {
  // Cancels a pending run under this key, so that a direct call is not followed by the same popup
  // again from the timer.
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kErrorPopup).key);
  // The web view and the loading dialog are cleared first, so neither remains up along with the
  // error.
  removeWebViewLayer(getSceneLayer());
  removeMessageDialog();
  if (m_screens) m_screens->createAndShowPopUpDialog(appcore::kErrorPopupTitle, text, appcore::kMessagePopupTag);
}

void RummyApplication::showErrorMsg(float) {
  unscheduleKey(appcore::deferredPopup(appcore::DeferredPopup::kLocationDeniedError).key);
  removeWebViewLayer(getSceneLayer());
  removeMessageDialog();
  // Sent before the check for screens, so the event is reported even when no popup can be shown.
  sendUserJourneyEvent("New_UI_Error_Location_Denied");
  if (m_screens) {
    m_screens->createAndShowPopUpDialog(appcore::kErrorPopupTitle, kLocationDeniedText, appcore::kMessagePopupTag);
  }
}

void RummyApplication::showErrorPopUp(const std::string& text) {
  // Without the lobby scene the text is dropped, not kept for later.
  if (!getMainScene()) return;
  const appcore::DeferredPopupRow& row = appcore::popupWithDelay(false);
  // The text is copied into the callback, as the caller's string may be gone when the delay ends.
  // A second error within the delay replaces the first under the same key, so only the later text
  // is shown.
  scheduleOnceUnderKey(row.key, row.delaySeconds, [this, text] { showPopUpWithDelay(0, text); });
}

void RummyApplication::showPopUpWithDelay(float, const std::string& text) {
  // Must name the same row as showErrorPopUp, or it would free another key. The scheduled path has
  // already freed it; the line matters when this method is called directly.
  unscheduleKey(appcore::popupWithDelay(false).key);
  if (m_screens) m_screens->createAndShowPopUpDialog(appcore::kPopupTitle, text, appcore::kMessagePopupTag);
}

// ---- The auto-hide overlay ----

void RummyApplication::showAutoHideInfoPopupDialogWithTitleAndMessage(const std::string& title,
                                                                      const std::string& message) {
  engine::Node* layer = getSceneLayer();
  // An empty message shows nothing, while an empty title still gets its header panel.
  if (message.empty() || !layer) return;
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // Black at 192 of 255, about three quarters opaque, so the screen stays faintly visible behind
  // the message.
  engine::LayerColor* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 192), visible.width, visible.height);
  overlay->setAnchorPoint(engine::Vec2(0, 0));
  overlay->setPosition(engine::Vec2(0, 0));
  layer->addChild(overlay);
  auto* swallow = engine::EventListenerTouchOneByOne::create();
  swallow->setSwallowTouches(true);
  // Claiming the touch is what makes swallowing work: with false the touch would pass on to the
  // buttons beneath. The listener is tied to the overlay and goes away with it.
  swallow->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, overlay);

  const float width = visible.width * 0.8f;
  const float fontSize = GET_FONT_SIZE_REGULAR();
  auto makeLabel = [&](const std::string& text) {
    // A height of 0 leaves the label free to grow downwards as the text wraps at the fixed width.
    // With a visible width of 1000 the text wraps at 800.
    engine::Label* label = engine::Label::createWithTTF(text, "helvetica.ttf", fontSize, engine::Size(width, 0),
                                                        engine::TextHAlignment::CENTER,
                                                        engine::TextVAlignment::CENTER);
    if (label) label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
  };
  engine::Label* titleLabel = makeLabel(title);
  engine::Label* messageLabel = makeLabel(message);
  auto panel = [](const char* picture, engine::Label* label) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(picture);
    if (!sprite) return sprite;
    engine::Size own = sprite->getContentSize();
    engine::Size text = label ? label->getContentSize() : engine::Size();
    // Leaves 10 units around the text but does not go below the picture's own height. For a
    // picture 60 high, a text 30 high gives 60 and a text 100 high gives 110.
    sprite->setPreferredSize(engine::Size(text.width + 10, std::max(text.height + 10, own.height)));
    if (label) {
      label->setPosition(engine::Vec2(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2));
      sprite->addChild(label);
    }
    return sprite;
  };
  engine::Scale9Sprite* header = panel("newheader.png", titleLabel);
  engine::Scale9Sprite* body = panel("newpopupbg1.png", messageLabel);
  engine::Scale9Sprite* container = engine::Scale9Sprite::create("transparentbg_new.png");
  // If one of the three pictures is missing no panel is shown, yet the overlay still dims the
  // screen and takes the touches until its time is up.
  if (container && header && body) {
    float headerHeight = header->getContentSize().height;
    float bodyHeight = body->getContentSize().height;
    container->setPreferredSize(engine::Size(width, headerHeight + bodyHeight));
    // Positions are centres, measured from the container's lower left corner. With a header of 60
    // and a body of 100 the container is 160 high, the header's centre lies at 130 and the body's
    // at 50, so the two meet at 100.
    header->setPosition(engine::Vec2(width / 2, headerHeight + bodyHeight - headerHeight / 2));
    body->setPosition(engine::Vec2(width / 2, bodyHeight / 2));
    container->addChild(header);
    container->addChild(body);
    container->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    overlay->addChild(container);
  }
  // Keeps the overlay alive for the delayed call, even if something else takes it off the layer
  // within the two seconds.
  engine::RefPtr<engine::Node> held(overlay);
  // The wait runs as an action of the layer, not of the overlay, so the overlay is not removed
  // from inside its own action.
  layer->runAction(engine::Sequence::create(
      {engine::DelayTime::create(2.0f), engine::CallFunc::create([held] { held->removeFromParentAndCleanup(true); })}));
}

void RummyApplication::setUiUnblockingVector() {
  // Adds to what is already there without clearing it, so a second call would hold each text
  // twice.
  for (const char* text : appcore::kUiUnblockingTexts) m_uiUnblockingTexts.emplace_back(text);
}

// ---- A request the session could not take ----

void RummyApplication::onRequestDropped() {
  // Only a request that put up the loading dialog leaves the player waiting.
  if (!getMessageDialog()) return;
  removeMessageDialog();
  // The dialog is down by now even when there are no screens to show the popup, so the player is
  // not left waiting in either case.
  if (m_screens) {
    m_screens->createAndShowPopUpDialog(appcore::kNetworkIssueTitle, appcore::kRequestDroppedText,
                                        appcore::kMessagePopupTag);
  }
}
