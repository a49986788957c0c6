#pragma once
// The screen seams of the downloaded pictures area (RummyApplication_Pictures.cpp).
//
// Main thread. Whoever builds the lobby and the dialogs fills these with
// RummyApplication::setPictureHooks; an empty hook does nothing.

#include <functional>

struct PictureHooks {
  // The lobby redraws its game buttons from RummyApplication::getButtonOrder
  // (updateButtonsOfMainScene).
  std::function<void()> updateButtonsOfMainScene;
  // The lobby button downloads start again (retryButtonDownload).
  std::function<void()> retryButtonDownload;
  // The message dialog is removed even when it asked to stay (removeMessageDialogForced).
  std::function<void()> removeMessageDialogForced;
  // A splash ads package was unpacked; its folder is stored under "banner_ads_local_path".
  std::function<void()> splashAdsInstalled;
};
