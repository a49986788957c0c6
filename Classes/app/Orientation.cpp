/*
 * Maps stored orientation words, frame sizes and screen state to the orientation, layout policy
 * and device type to use. All functions are pure: the caller supplies current values and applies
 * or stores what comes back.
 */
#include "Orientation.h"

namespace appcore {

OrientationChoice crcCheckForOrientation(const std::string& storedOrientation) {
  if (storedOrientation == kAutomode) return {kAutomode, true, false};
  if (storedOrientation == kLandscape || storedOrientation == kPortrait) return {storedOrientation, false, false};
  return {kPortrait, false, true};
}

ResolutionPolicy designResolutionPolicyFor(float frameWidth, float frameHeight) {
  // width / height < 1.5, without dividing (an empty frame gives fixed height).
  const double width = frameWidth;
  const double height = frameHeight;
  // Multiplying keeps the border exact: 960 x 640 compares 960 with 960, is not below, and gets
  // fixed height.
  return width < 1.5 * height ? ResolutionPolicy::kFixedWidth : ResolutionPolicy::kFixedHeight;
}

int getDeviceType(float frameWidth, float frameHeight, float visibleWidth, float visibleHeight) {
  const bool wide = frameWidth > frameHeight;
  const double numerator = wide ? visibleWidth : visibleHeight;
  const double denominator = wide ? visibleHeight : visibleWidth;
  // Written as a negated test so that a NaN size also ends here, as does a zero or negative one.
  if (!(denominator > 0.0)) return kDeviceTypeLongPhone;
  const double r = numerator / denominator;
  // For example 1024 x 768 gives 1.33, a tablet; 960 x 640 gives 1.5, a phone; 2000 x 1000 gives
  // 2.0, a long phone.
  if (r < 1.35) return kDeviceTypeTablet;
  // The ordinary phones lie strictly between 1.35 and 1.8; 1.35 itself counts with the long ones.
  if (r > 1.35 && r < 1.8) return kDeviceTypePhone;
  return kDeviceTypeLongPhone;
}

std::string androidFocusChnaged(const FocusState& state) {
  // Tables come before the player's own choice: even a stored "portrait" yields landscape here.
  if (state.tableLayerShowing || state.tableForcesLandscape || state.tutorialForcesLandscape) return kLandscape;
  if (state.storedOrientation == kPortrait) return kPortrait;
  if (!state.isAutomaticOrientation) return kLandscape;
  // Only "automode" turns the lobby to portrait for a web page; a stored "landscape" falls through
  // and is returned as it is.
  if (state.runningLayer == SceneLayerKind::kLobby && state.storedOrientation == kAutomode &&
      (state.lobbyShowsWebView || state.webPageOpen)) {
    return kPortrait;
  }
  if (state.runningLayer == SceneLayerKind::kLogin && state.webPageOpen) return kPortrait;
  return state.storedOrientation;
}

OrientationRequest toOrientation(bool isAutomaticOrientation, bool windowIsLandscape, bool allowRotation,
                                 bool lockAfterwards, const std::string& target) {
  OrientationRequest request;
  if (!isAutomaticOrientation) return request;
  const std::string current = windowIsLandscape ? kLandscape : kPortrait;
  request.act = true;
  // A portrait window gets rotation even when the caller did not allow it; a landscape window gets
  // it only on request.
  request.rotation = allowRotation || current == kPortrait;
  request.value = target.empty() ? current : target;
  request.lockAfterwards = lockAfterwards;
  return request;
}

std::string flippedOrientation(const std::string& storedOrientation) {
  return storedOrientation == kPortrait ? kLandscape : kPortrait;
}

std::string orientationAfterReply(const std::string& replyValue, const std::string& storedOrientation) {
  // A differing reply only triggers the flip and is not itself returned: stored "portrait" with
  // the reply "automode" gives "landscape".
  if (replyValue.empty() || replyValue == storedOrientation) return std::string();
  return flippedOrientation(storedOrientation);
}

PortraitSwitch portraitSwitchFor(float frameWidth, float frameHeight) {
  if (frameWidth > frameHeight) return {kPortrait, "Lobby_Settings_Enable_Portrait_On"};
  return {kLandscape, "Lobby_Settings_Enable_Portrait_Off"};
}

}  // namespace appcore
