#pragma once
// Decides what the application object's dialog operations do: the single
// loading dialog, the self-closing message popup, the popup clean-up of the
// lobby and table scenes (which tags survive it) and the host alert's
// buttons; and names the scene-layer tags those dialogs use.
//
// Called by the application object on the main thread: it finds the scene
// layer and the shown dialog, asks here, then acts on the engine.
// Namespace appcore: the application core's plain decisions.

#include "SceneLayerKind.h"

namespace appcore {

// Tags on the scene layer.
inline constexpr int kLoadingDialogTag = 3001;
inline constexpr int kLoadingDialogBuildingTag = 3210;  // the dialog's own tag while it builds
inline constexpr int kMessagePopupTag = 3211;           // every message and error popup of the application
inline constexpr int kNotificationBannerTag = 3000;
inline constexpr int kWebViewLayerTag = 9999999;  // removed before an error popup is shown
inline constexpr int kPersonalisedExpPopupTag = 6000;
inline constexpr int kCustomPopupTag = 6001;  // the add-cash and admin custom popups
inline constexpr int kWatcherHintTag = 6999;
inline constexpr int kLobbyKeptPopupTag = 2121;  // kept on the lobby, removed on the table
inline constexpr int kOtpPanelTag = 5000;        // on the login screen

// Popup titles.
inline constexpr const char* kPopupTitle = "Quandrelo";
inline constexpr const char* kErrorPopupTitle = "Quan Drelo";  // error popups and the location refusal

// The loading texts that leave the screen usable, in their order.
inline constexpr const char* kUiUnblockingTexts[] = {"Connecting to rummy tables...", "Switching table..."};

// removePopupDialogsIfAny: whether a PopUpDialog with this tag on this scene
// layer is removed. On the lobby 6001, 2121, 6000 and 6999 survive; on the
// table scene 6000, 6001 and 6999 (2121 goes); no other layer is cleaned.
bool removedOnPopupCleanup(SceneLayerKind layer, int popupTag);

// What one loading-dialog operation does.
enum class LoadingDialogAction {
  kNone,
  kSetText,  // change the shown dialog's text
  kCreate,   // a new LoadingDialog, re-tagged 3001
  kRemove,   // LoadingDialog::removeDialog on the shown one
};

struct LoadingDialogStep {
  bool removePopups = false;  // removePopupDialogsIfAny first
  LoadingDialogAction action = LoadingDialogAction::kNone;
  bool showCancel = false;      // for kCreate
  int dismissAfterSeconds = 0;  // for kCreate by showLoadingWithTimeout; 0: stays until removed
};

// showMessageDialog(text): nothing in the background; else the popups go,
// and a non-empty text changes the shown dialog or makes one.
LoadingDialogStep showMessageDialogStep(bool inBackground, bool textEmpty, bool dialogShown);
// showMessageDialog(text, showCancel): as above, but a shown dialog is
// removed instead of changed (a second call closes the first dialog).
LoadingDialogStep showMessageDialogWithCancelStep(bool inBackground, bool textEmpty, bool dialogShown, bool showCancel);
// showMessageDialogForOtp(text): no popup is removed; the shown dialog's
// text changes (setMessageForOtp) or a dialog is made.
LoadingDialogStep showMessageDialogForOtpStep(bool inBackground, bool textEmpty, bool dialogShown);
// showLoadingWithTimeout(text, seconds): a dialog only when none is shown;
// it closes itself after the seconds when they are 1 or more.
LoadingDialogStep showLoadingWithTimeoutStep(bool inBackground, bool textEmpty, bool dialogShown, int seconds);
// removeMessageDialog and removeMessageDialogForced.
LoadingDialogStep removeMessageDialogStep(bool inBackground, bool dialogShown);

// showMessageDialogWithTimeout: nothing without a scene or on a table layer
// itself; a popup titled "Quandrelo" is made when none is held, then its
// text is set and its countdown (re)started. The background plays no part.
struct TimedPopupStep {
  bool act = false;
  bool create = false;
};
TimedPopupStep showMessageDialogWithTimeoutStep(bool sceneRunning, bool layerIsGamePlayLayer, bool popupHeld);

// callfunctionOfSystemAlert(button): only buttons 1 and -1 act.
struct SystemAlertButtonStep {
  bool dismissRetry = false;          // GameHelper::dismissRetryOnClick
  bool reloadWebView = false;         // WebViewLayer::webviewReloadNeed
  bool showSettingsRedirect = false;  // "Network Issue" / "Check your phone network" with a settings link
};
SystemAlertButtonStep callfunctionOfSystemAlert(int button, bool networkAvailable, bool webViewRunning);

inline constexpr const char* kNetworkIssueTitle = "Network Issue";
// Told when a request is dropped because the session is not open.
inline constexpr const char* kRequestDroppedText = "Not connected to the game server. Please try again.";
inline constexpr const char* kNetworkIssueMessage = "Check your phone network";

}  // namespace appcore
