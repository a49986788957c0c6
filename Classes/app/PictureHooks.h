#pragma once
// The screen seams of the downloaded pictures area (RummyApplication_Pictures.cpp).
//
// Main thread. Whoever builds the lobby and the dialogs fills these with
// RummyApplication::setPictureHooks; an empty hook does nothing.

#include <functional>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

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

  // ---- Pictures handed to the lobby and the settings screen ----
  // Sprites handed to a hook are the application's until the hook returns:
  // a screen that shows one adds it to its tree.
  // The lobby is the running scene.
  std::function<bool()> isLobbyRunning;
  // The number of promotion pictures of the kept configuration (promotion_btn_new).
  std::function<int()> promotionPictureCount;
  // MainScene::showPromotionBtn(sprite, action, index in order of arrival).
  std::function<void(engine::Sprite* sprite, const std::string& action, int index)> showPromotionBtn;
  // MainScene::allPromotionalSpriteDownloaded(count).
  std::function<void(int count)> allPromotionalSpriteDownloaded;
  // MainScene::getplayerAvtarSprite, or null.
  std::function<engine::Sprite*()> lobbyAvatarSprite;
  // The settings screen is open.
  std::function<bool()> isSettingsOpen;
  // The number of banners of the kept settings banner record.
  std::function<int()> settingsBannerCount;
  // CommonSettingLayer::showPromotionBtn(sprite, link, index in order of arrival).
  std::function<void(engine::Sprite* sprite, const std::string& link, int index)> showSettingsBanner;
  // CommonSettingLayer::allPromotionalSpriteDownloaded(count).
  std::function<void(int count)> allSettingsBannersDownloaded;
};
