/*
 * Turns one request into a plan without touching the screen. planOpenWeb starts from a plan whose
 * route is kNothing and lets the branch for the running screen fill it in. The lobby is tested
 * first, then the table layer, then the login screen, so a showing table layer wins over the login
 * screen. A request that fits no branch keeps kNothing.
 */
#include "WebRoutes.h"

namespace web {

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

void planLobby(const OpenWebRequest& r, OpenWebPlan& plan) {
  plan.markWebPageOpen = true;
  plan.orientationFlag = !r.windowLandscape;
  // A stored "landscape" with a tall frame is not in place: the page is held, and openHeldNow
  // comes out true. A word other than these two is never in place, so with a wide frame such a
  // page is held and waits.
  const bool inPlace = (r.storedOrientation == "landscape" && r.frameWide) ||
                       (r.storedOrientation == "portrait" && !r.frameWide);
  if (!inPlace) {
    plan.route = WebRoute::kHoldForPortrait;
    // A fixed choice is never turned to (toOrientation acts in automatic mode
    // only): a page held for it would wait for good, so it opens at once too.
    const bool fixedChoice = r.storedOrientation == "portrait" || r.storedOrientation == "landscape";
    plan.openHeldNow = !r.frameWide || fixedChoice;
    return;
  }
  if (!has(r.address, "forcedPopup.php")) {
    plan.route = WebRoute::kLobbyPage;
    return;
  }
  if (!r.configurationHeld) return;
  plan.route = WebRoute::kForcedPopup;
  plan.closeRunningFirst = r.lobbyShowsWebView;
}

void planLogin(const OpenWebRequest& r, OpenWebPlan& plan) {
  plan.markWebPageOpen = true;
  plan.orientationFlag = !r.windowLandscape;
  if (r.storedOrientation == "landscape" || r.storedOrientation == "portrait") {
    plan.route = has(r.address, "loginHelpPage") ? WebRoute::kLoginHelpPage : WebRoute::kLoginPage;
    return;
  }
  plan.route = WebRoute::kHoldForPortrait;
  plan.openHeldNow = !r.frameWide;
}

}  // namespace

OpenWebPlan planOpenWeb(const OpenWebRequest& r) {
  OpenWebPlan plan;
  plan.minimizableAfter = r.minimizable;
  if (r.screen == appcore::SceneLayerKind::kNone) return plan;
  plan.showLoading = true;
  if (r.screen == appcore::SceneLayerKind::kLobby) {
    planLobby(r, plan);
  } else if (r.tableLayerShowing) {
    // An address with "deposit" gets the minimizable layer even while the flag is off. The flag is
    // spent either way.
    const bool minimizable = r.minimizable || has(r.address, "deposit");
    plan.route = minimizable ? WebRoute::kTableMinimizable : WebRoute::kTablePlain;
    plan.minimizableAfter = false;
  } else if (r.screen == appcore::SceneLayerKind::kLogin) {
    planLogin(r, plan);
  }
  return plan;
}

}  // namespace web
