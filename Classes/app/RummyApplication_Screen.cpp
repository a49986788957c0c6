// The screen of the application object: orientation, the frame's size
// changes with the rebuild of the showing screen, the login screen's rebuild
// and the recorded secondary screen. The decisions are appcore's
// (Orientation.h, SubLayers.h).
#include "RummyApplication.h"

#include "DialogRules.h"
#include "Orientation.h"
#include "PauseResume.h"
#include "SceneManager.h"
#include "ShowSplash.h"
#include "SubLayers.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

namespace {

// Reacts to a changed frame by resizing the engine's view and then renewing the screen that is
// showing, and answers the host's questions about orientation. applicationScreenSizeChanged()
// branches on the scene layer's kind: a new lobby, splash or login scene, or a re-synchronised
// table. The view is resized before a screen is built, since syncLoginScene(), for one, places its
// panel by the director's visible size. Sub-layers come back separately through
// OnLayerStateChange(), which takes the code in m_layerState and serves it here or hands it to a
// life-cycle hook.
constexpr const char* kShowOtpEvent = "showotp";
constexpr int kLoginPanelAnchorTag = 62;  // the login screen's child the panel goes above
constexpr float kTutorialOfferDelay = 0.5f;
constexpr const char* kReopenLaterKey = "OnLayerStateChange";

engine::Director* director() { return engine::Director::getInstance(); }

std::string storedOrientation() {
  return engine::UserDefault::getInstance()->getStringForKey(appcore::kUserOrientationKey);
}

// The frame becomes width x height pixels with the view's policy.
void resizeView(int width, int height) {
  // The design resolution is first set equal to the frame, one unit per pixel. Both callers follow
  // with setDesignResolutionByRatio(), which needs the new frame size in place.
  engine::Director* d = director();
  d->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  d->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height), d->getResolutionPolicy());
}

}  // namespace

// Judges by the frame, and a square frame counts as portrait. isLandscape() judges by the window
// size instead, so the two are not exact opposites of each other.
bool RummyApplication::isPortraitMode() const {
  const engine::Size frame = director()->getFrameSize();
  return frame.width <= frame.height;
}

bool RummyApplication::isLandscape() const {
  const engine::Size window = director()->getWinSize();
  return window.width > window.height;
}

int RummyApplication::getDeviceType() const {
  const engine::Size frame = director()->getFrameSize();
  const engine::Size visible = director()->getVisibleSize();
  return appcore::getDeviceType(frame.width, frame.height, visible.width, visible.height);
}

// Each answer worked out on the main thread is remembered before it is returned, which is what a
// call from another thread receives. The director and the scene are therefore read on the main
// thread only.
std::string RummyApplication::androidFocusChnaged() {
  // The host asks on its own thread: it gets the answer last given here.
  if (!director()->isMainThread()) return lastFocusAnswer();
  appcore::FocusState state;
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  // A table counts as showing when a game play layer exists, even if the scene layer's kind says
  // otherwise; the tutorial table counts too.
  state.tableLayerShowing = getGamePlayLayer() != nullptr || kind == appcore::SceneLayerKind::kTableScene ||
                            kind == appcore::SceneLayerKind::kTutorialTableScene;
  state.tableForcesLandscape = m_tableLandscape || m_landscapeByHelp;
  state.tutorialForcesLandscape = m_tutorialForcesLandscape;
  state.isAutomaticOrientation = m_isAutomaticOrientation;
  state.webPageOpen = m_webPageOpen;
  state.runningLayer = kind;
  state.lobbyShowsWebView = kind == appcore::SceneLayerKind::kLobby && webViewLayerShowing();
  state.storedOrientation = storedOrientation();
  const std::string answer = appcore::androidFocusChnaged(state);
  rememberFocusAnswer(answer);
  return answer;
}

void RummyApplication::toOrientation(bool allowRotation, bool lockAfterwards, const std::string& target) {
  // The decision uses the orientation at this moment, so a call may end with nothing to do.
  // Otherwise the rotation setting goes out before the orientation value, and the lock comes last:
  // locking earlier would put the rotation setting back before the new value was passed on.
  const appcore::OrientationRequest request =
      appcore::toOrientation(m_isAutomaticOrientation, isLandscape(), allowRotation, lockAfterwards, target);
  if (!request.act) return;
  GameHelper::setGameRotationvalue(request.rotation);
  GameHelper::setOrientationValue(request.value);
  if (request.lockAfterwards) GameHelper::setGameRotationvalue(false);
}

void RummyApplication::applicationScreenSizeChanged(int width, int height) {
  if (m_inBackground || !m_session) {
    // Only the view follows; the resume rebuilds the screen.
    resizeView(width, height);
    setDesignResolutionByRatio();
    return;
  }
  // Strictly smaller, so a square screen is recorded as not portrait here, while isPortraitMode()
  // calls the same frame portrait.
  m_screenIsPortrait = width < height;
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  const bool rebuildable = kind == appcore::SceneLayerKind::kLobby || kind == appcore::SceneLayerKind::kLogin ||
                           kind == appcore::SceneLayerKind::kTableScene;
  // On these three kinds a change of height alone is ignored: with a frame of 1080 x 1920, a call
  // with 1080 x 1200 returns here and leaves the view as it was. The test must stand before
  // resizeView(), which overwrites the width it compares with.
  if (rebuildable && static_cast<float>(width) == director()->getFrameSize().width) return;
  resizeView(width, height);
  // Reached only when the size change is really applied, so a height-only change on the lobby,
  // login or table screen does not close the keyboard.
  if (engine::GLView* view = director()->getOpenGLView()) {
    view->setIMEKeyboardState(false);
    view->setCursorVisible(false);
  }
  setDesignResolutionByRatio();
  if (!director()->getRunningScene()) return;
  const bool tableShowing = getGamePlayLayer() != nullptr || kind == appcore::SceneLayerKind::kTableScene;
  if (kind == appcore::SceneLayerKind::kLobby) {
    // An open web view keeps the lobby from being rebuilt; the view itself has been resized all
    // the same.
    if (!webViewLayerShowing()) {
      // Taken before StartMainScene() so that the flag already tells whether a seat question is
      // pending when the new lobby starts.
      m_reaskSeatQuestion = m_pendingSeatQuestion.has_value();
      StartMainScene();
    }
  } else if (kind == appcore::SceneLayerKind::kSplash) {
    // The old splash goes with its timers, so only the new one hands over.
    if (engine::Node* splash = getSceneLayer()) splash->removeFromParent();
    SceneManager::getInstance()->addScene(ShowSplash::showSplash());
  } else if (kind == appcore::SceneLayerKind::kLogin) {
    // While a login is in progress the login screen stays as it is, and only the view has the new
    // size.
    if (!m_isLoginInProgress) syncLoginScene();
  } else if (tableShowing && !isTutorialTable()) {
    // The offline tutorial table has no server to re-synchronise from. An
    // arrangement still counting down would go with the layout replaced: it
    // is sent now.
    sendPendingGrouping();
    // Set before the synchronisation starts, so that the flag is already there for whatever that
    // call sets off.
    m_screenSizeChanged = true;
    syncRummyTable("");
  }
}

// Replaces the login scene in two stages. The OTP panel and the open section are saved from the
// old scene first, then the new scene is added, and the saved parts are put back only when the
// "showotp" event arrives.
void RummyApplication::syncLoginScene() {
  if (!getSignUp_SignIn_view()) return;
  engine::Node* loginLayer = getSceneLayer();
  if (m_lifeCycleHooks.dropLoginController) m_lifeCycleHooks.dropLoginController();
  // Between the removal of the old panel and the event the new panel has no parent. This
  // reference, and the listener's copy of it, keep it alive during that time.
  engine::RefPtr<engine::Node> panel;
  if (engine::Node* old = loginLayer->getChildByTag(appcore::kOtpPanelTag)) {
    // The hook gets the old panel as its source, so the old one may be removed only after this
    // call. If the hook is unset or returns null, no panel comes back after the rebuild.
    if (m_lifeCycleHooks.rebuildOtpPanel) panel = engine::RefPtr<engine::Node>::adopt(m_lifeCycleHooks.rebuildOtpPanel(old));
    if (panel) {
      const engine::Size visible = director()->getVisibleSize();
      panel->setIgnoreAnchorPointForPosition(false);
      panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
      panel->setPosition(visible.width / 2, visible.height / 2);
      panel->setTag(appcore::kOtpPanelTag);
    }
    old->removeFromParent();
  }
  // Read before the new login scene is created, because the listener needs to know what was open
  // in the old one.
  const bool displayNameWasOpen = m_loginSceneSection == 7;
  engine::Scene* login = m_screens ? m_screens->createLoginScene() : nullptr;
  if (login) SceneManager::getInstance()->addScene(login);
  // The comma operator calls lifeCycle() first and only then copies m_lifeCycle. The listener
  // tests this weak pointer before it touches the application object.
  std::weak_ptr<LifeCycleArea> alive = (lifeCycle(), m_lifeCycle);
  director()->getEventDispatcher()->addCustomEventListener(
      kShowOtpEvent, [this, alive, panel, displayNameWasOpen](engine::EventCustom*) {
        // Removes the listeners of this event, so one event restores the panel once and a later
        // one does not add it again.
        director()->getEventDispatcher()->removeCustomEventListeners(kShowOtpEvent);
        if (alive.expired() || !getSignUp_SignIn_view()) return;
        engine::Node* layer = getSceneLayer();
        if (panel) {
          engine::Node* anchor = layer->getChildByTag(kLoginPanelAnchorTag);
          // The panel goes one step above the anchor child: an anchor at order 4 puts it at 5.
          // Without an anchor it gets order 1.
          layer->addChild(panel.get(), anchor ? anchor->getLocalZOrder() + 1 : 1, appcore::kOtpPanelTag);
          if (m_otpTimerResyncPending && m_lifeCycleHooks.recomputeOtpCountdown) {
            m_lifeCycleHooks.recomputeOtpCountdown(panel.get());
          }
        }
        if (displayNameWasOpen && m_lifeCycleHooks.showDisplayNameLayer) m_lifeCycleHooks.showDisplayNameLayer(layer);
      });
}

// The codes whose reopening is an operation of the application itself (the
// choosers, the forced popup, a waiting welcome popup); false for the codes
// the screens reopen.
bool RummyApplication::reopenApplicationSubLayer(SubLayer code) {
  // OnLayerStateChange() asks here first and calls the reopenSubLayer hook only on false, so a
  // code handled here must return true or it would be opened twice. Codes 30 and 31 repeat 2 and
  // 20 with the second argument true.
  switch (code) {
    case 2:
      showPointsTable("", false);
      return true;
    case 4:
      createAndShowPoolSelectLayer();
      return true;
    case 20:
      showPointsTable("TwentyOneCards", false);
      return true;
    case 30:
      showPointsTable("", true);
      return true;
    case 31:
      showPointsTable("TwentyOneCards", true);
      return true;
    case appcore::kSubLayerWelcomePopup:
      reopenWelcomePopup();
      return true;
    case 33:
      showForcePopupLayer();
      return true;
    default:
      return false;
  }
}

// The configuration's welcome pages go to the welcome popup again (shown at
// once when the configuration says so, else once their pictures arrived),
// unless an update or mission popup takes the lobby's entry.
void RummyApplication::reopenWelcomePopup() {
  if (!m_gameStuff) return;
  const Zuver_Ediriz::GameStuffStruct& config = *m_gameStuff;
  if (!config.show_update_popup && !config.show_mission_popup) {
    auto* record = new Zuver_Ediriz::WelcomePopupDataStruct();
    if (config.welcome_popup) record->popups = *config.welcome_popup;
    if (config.welcome_popup_show) {
      welcomePopupDataInfoRecived(record, true);
    } else {
      welcomePopupDataInfoRecived(record, false);
      downloadWelcomePopupAssests(false);
    }
  }
  const std::string orientation = engine::UserDefault::getInstance()->getStringForKey("userOrientation");
  const engine::Size frame = director()->getFrameSize();
  // The flag is cleared for a stored "landscape" in any frame, but for "portrait" only once the
  // frame is portrait too: with 1920 x 1080 it stays as it is. This also runs when the popup was
  // held back above.
  if (orientation == "landscape" || (orientation == "portrait" && frame.width <= frame.height)) {
    setWelcomePopUpRecieved(false);
  }
}

void RummyApplication::OnLayerStateChange() {
  if (!director()->getRunningScene()) return;
  const appcore::SubLayerStep step = appcore::subLayerStep(m_layerState, getSceneLayerKind(), m_gameStuff != nullptr);
  if (step.clearCode) m_layerState = appcore::kNoSubLayer;
  if (step.silenceSettingsSound) m_playSettingsOpenSound = false;
  // Copied after the clearing above, so a cleared code is seen as kNoSubLayer. The delayed
  // reopening keeps this copy even if m_layerState changes in the meantime.
  const SubLayer code = m_layerState;
  switch (step.reopen) {
    case appcore::SubLayerReopen::kNothing:
      break;
    case appcore::SubLayerReopen::kLoadingDialog:
      showMessageDialog(appcore::kConnectingToTablesText);
      break;
    case appcore::SubLayerReopen::kScreens:
      if (reopenApplicationSubLayer(code)) break;
      if (m_lifeCycleHooks.reopenSubLayer) m_lifeCycleHooks.reopenSubLayer(code, getSceneLayer());
      break;
    case appcore::SubLayerReopen::kAfterHalfSecond:
      scheduleOnceUnderKey(kReopenLaterKey, kTutorialOfferDelay, [this, code] {
        // The lobby may be gone after the half second, so the main scene is looked up again here,
        // and the layer is the one showing at that time.
        if (getMainScene() && m_lifeCycleHooks.reopenSubLayer) m_lifeCycleHooks.reopenSubLayer(code, getSceneLayer());
      });
      break;
  }
  // Every branch of the switch ends here, so the tournament confirmation is asked again even when
  // no sub-layer was reopened.
  reaskPendingMTTConfirmation();
}
