#pragma once
// The seams of the life-cycle areas (RummyApplication_Launch.cpp,
// RummyApplication_Scenes.cpp, RummyApplication_PauseResume.cpp,
// RummyApplication_Screen.cpp): the screens, the web actions and the lobby
// services that the launch, the resume and the screen-size handler reach but
// that are built elsewhere.
//
// Main thread. Whoever builds one fills its hook with
// RummyApplication::setLifeCycleHooks; an empty hook does nothing (one that
// answers gives null).

#include <functional>
#include <string>

#include "SubLayers.h"

namespace engine {
class Node;
}  // namespace engine

struct LifeCycleHooks {
  // ---- Web actions ----
  // Runs the pending deep link (RummyApplication::processDeepLinkURL); the
  // parameters are RummyApplication::getDeepLinkValues.
  std::function<void()> processDeepLinkURL;
  // The app-package download that waited for the install permission
  // (RummyApplication::startDownloadApk), 1.0 s after a resume.
  std::function<void()> startDownloadApk;
  // The server's pushed page (off the table): the location is asked first,
  // then the page opens signed (RummyApplication::processWebViewOpenLink).
  std::function<void(const std::string& address)> processWebViewOpenLink;
  // The page held for portrait, opened on the running lobby once it has
  // turned (its own page, MainScene::openWebView, when the lobby has one).
  std::function<void(const std::string& address, const std::string& title)> openHeldWebPage;

  // ---- Lobby services ----
  // The network came back on the login screen: the installed UPI apps are
  // listed afresh and reported (setInstalledUpiList, sendInstalledUpiAppsList).
  std::function<void()> refreshInstalledUpiApps;

  // ---- The login screens ----
  // LoginController::deleteLoginControllerInstance.
  std::function<void()> dropLoginController;
  // The login screen's one-time-password panel (its child tagged 5000), or
  // null: a new panel made from the old one's values (OtpLayer::createOtpLayer),
  // retained for the caller, which releases it.
  std::function<engine::Node*(engine::Node* oldPanel)> rebuildOtpPanel;
  // The rebuilt panel's countdown is recomputed (RummyApplication::otpBackgroundTime).
  std::function<void(engine::Node* panel)> recomputeOtpCountdown;
  // LoginScene::createAndShowDisplayNameLayer on the running login screen.
  std::function<void(engine::Node* loginLayer)> showDisplayNameLayer;

  // ---- The launch ----
  // One more launch for the rate-the-app bookkeeping
  // (ApplicationRatingManager::applicationLaunched), once a launch.
  std::function<void()> countLaunchForRating;

  // ---- Secondary screens ----
  // Reopens the secondary screen of the code on the running scene layer (the
  // rows of appcore::subLayerStep that the screens own).
  std::function<void(SubLayer code, engine::Node* sceneLayer)> reopenSubLayer;
};
