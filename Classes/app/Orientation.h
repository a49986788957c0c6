#pragma once
// Decides the screen's orientation words, the design-resolution policy and
// the device type from plain values: the stored "userOrientation", the
// application's orientation flags and the frame and visible sizes.
//
// Called by the application object on the main thread (launch, focus and
// size reports, the orientation reply, the lobby's portrait switch); it reads
// the store, the view and the screens itself and hands the values in.
// Namespace appcore: the application core's plain decisions.

#include <string>

#include "SceneLayerKind.h"

namespace appcore {

// Orientation words, stored under kUserOrientationKey and passed to the host.
inline constexpr const char* kUserOrientationKey = "userOrientation";
inline constexpr const char* kPortrait = "portrait";
inline constexpr const char* kLandscape = "landscape";
inline constexpr const char* kAutomode = "automode";

// The design resolution every screen is laid out in.
inline constexpr float kDesignWidth = 960.0f;
inline constexpr float kDesignHeight = 640.0f;

// What the launch makes of the stored "userOrientation".
struct OrientationChoice {
  std::string orientation;      // the value handed to the host (and kept)
  bool isAutomaticOrientation;  // true for "automode" only
  bool mustStore;               // the stored value was none of the three words: store "portrait" and flush
};

// "automode", "landscape" and "portrait" (exact, case-sensitive) stay; any
// other value, the empty one included, becomes "portrait" and must be stored.
OrientationChoice crcCheckForOrientation(const std::string& storedOrientation);

enum class ResolutionPolicy { kFixedWidth, kFixedHeight };

// The policy for the 960 x 640 design resolution: fixed width when the
// frame's width-to-height ratio is below 1.5, fixed height otherwise (1.5
// included; also for an empty frame).
ResolutionPolicy designResolutionPolicyFor(float frameWidth, float frameHeight);

// Device types of getDeviceType.
inline constexpr int kDeviceTypePhone = 0;      // 1.35 < r < 1.8
inline constexpr int kDeviceTypeLongPhone = 1;  // r >= 1.8, and r == 1.35
inline constexpr int kDeviceTypeTablet = 2;     // r < 1.35

// r is the visible width over the visible height when the frame is wider
// than tall, else the visible height over the visible width. A ratio of
// exactly 1.35 counts as a long phone (1). An empty visible size counts as a
// long phone.
int getDeviceType(float frameWidth, float frameHeight, float visibleWidth, float visibleHeight);

// What androidFocusChnaged reads.
struct FocusState {
  bool tableLayerShowing = false;  // a GamePlayLayer is on screen
  bool tableForcesLandscape = false;
  bool tutorialForcesLandscape = false;
  bool isAutomaticOrientation = false;
  bool webPageOpen = false;
  SceneLayerKind runningLayer = SceneLayerKind::kNone;
  bool lobbyShowsWebView = false;
  std::string storedOrientation;  // "userOrientation"
};

// The orientation to apply now, first match wins: a table, or a table or
// tutorial that forces it: "landscape"; stored "portrait": "portrait"; not
// automatic: "landscape"; the lobby with stored "automode" and a web view
// or an open page: "portrait"; the login screen with an open page:
// "portrait"; otherwise the stored value (which may be "automode").
std::string androidFocusChnaged(const FocusState& state);

// What toOrientation hands the host.
struct OrientationRequest {
  bool act = false;             // false outside automatic mode: nothing is passed
  bool rotation = false;        // GameHelper::setGameRotationvalue first
  std::string value;            // then GameHelper::setOrientationValue
  bool lockAfterwards = false;  // then rotation false once more
};

// In automatic mode only: rotation is allowed when asked, or when the window
// is portrait now; the value is the target, or the current orientation when
// the target is empty.
OrientationRequest toOrientation(bool isAutomaticOrientation, bool windowIsLandscape, bool allowRotation,
                                 bool lockAfterwards, const std::string& target);

// The flip rule of the server's orientation reply and of the schedule:
// "landscape" after a stored "portrait", "portrait" after anything else.
std::string flippedOrientation(const std::string& storedOrientation);

// The server's orientation reply: the new stored choice, or empty when
// nothing changes (an empty reply value, or one equal to the stored value).
std::string orientationAfterReply(const std::string& replyValue, const std::string& storedOrientation);

// The lobby's portrait switch: the new choice and its user-journey event.
struct PortraitSwitch {
  const char* orientation;
  const char* journeyEvent;
};
PortraitSwitch portraitSwitchFor(float frameWidth, float frameHeight);

}  // namespace appcore
