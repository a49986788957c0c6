/*
 * Turns a few plain facts about the scene and the shown dialog into a step record that the caller
 * then carries out. The functions touch no engine object and keep no state, so an answer depends
 * on the arguments alone. A step starts out as "do nothing", and an early return hands back
 * whatever has been set up to that point.
 */
#include "DialogRules.h"

namespace appcore {

bool removedOnPopupCleanup(SceneLayerKind layer, int popupTag) {
  const bool alwaysKept =
      popupTag == kCustomPopupTag || popupTag == kPersonalisedExpPopupTag || popupTag == kWatcherHintTag;
  switch (layer) {
    case SceneLayerKind::kLobby:
      return !alwaysKept && popupTag != kLobbyKeptPopupTag;
    case SceneLayerKind::kTableScene:
      return !alwaysKept;
    default:
      return false;
  }
}

LoadingDialogStep showMessageDialogStep(bool inBackground, bool textEmpty, bool dialogShown) {
  LoadingDialogStep step;
  if (inBackground) return step;
  step.removePopups = true;
  // The popups still go for an empty text: the step returned here has removePopups true and action
  // kNone.
  if (textEmpty) return step;
  step.action = dialogShown ? LoadingDialogAction::kSetText : LoadingDialogAction::kCreate;
  return step;
}

LoadingDialogStep showMessageDialogWithCancelStep(bool inBackground, bool textEmpty, bool dialogShown,
                                                  bool showCancel) {
  LoadingDialogStep step;
  if (inBackground) return step;
  step.removePopups = true;
  if (textEmpty) return step;
  step.action = dialogShown ? LoadingDialogAction::kRemove : LoadingDialogAction::kCreate;
  // Only a dialog being created can carry the cancel choice, so a removal step leaves this false
  // even when showCancel was asked for.
  step.showCancel = !dialogShown && showCancel;
  return step;
}

LoadingDialogStep showMessageDialogForOtpStep(bool inBackground, bool textEmpty, bool dialogShown) {
  LoadingDialogStep step;
  if (inBackground || textEmpty) return step;
  step.action = dialogShown ? LoadingDialogAction::kSetText : LoadingDialogAction::kCreate;
  return step;
}

LoadingDialogStep showLoadingWithTimeoutStep(bool inBackground, bool textEmpty, bool dialogShown, int seconds) {
  LoadingDialogStep step;
  if (inBackground || textEmpty || dialogShown) return step;
  step.action = LoadingDialogAction::kCreate;
  // Zero and negative seconds both become 0, which means no automatic closing: -5 gives 0, while 1
  // gives 1.
  step.dismissAfterSeconds = seconds >= 1 ? seconds : 0;
  return step;
}

LoadingDialogStep removeMessageDialogStep(bool inBackground, bool dialogShown) {
  LoadingDialogStep step;
  if (!inBackground && dialogShown) step.action = LoadingDialogAction::kRemove;
  return step;
}

TimedPopupStep showMessageDialogWithTimeoutStep(bool sceneRunning, bool layerIsGamePlayLayer, bool popupHeld) {
  TimedPopupStep step;
  if (!sceneRunning || layerIsGamePlayLayer) return step;
  step.act = true;
  step.create = !popupHeld;
  return step;
}

SystemAlertButtonStep callfunctionOfSystemAlert(int button, bool networkAvailable, bool webViewRunning) {
  SystemAlertButtonStep step;
  if (button != 1 && button != -1) return step;
  if (networkAvailable) {
    step.dismissRetry = true;
    // The web view counts only with a network; without one the settings redirect is the sole
    // outcome.
    step.reloadWebView = webViewRunning;
  } else {
    step.showSettingsRedirect = true;
  }
  return step;
}

}  // namespace appcore
