#pragma once
// SettingsFace: what the settings screens (Classes/ui/settings) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through SettingsFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

#include <string>

#include "FontSizes.h"
#include "SubLayers.h"

class AppScreens;
class RummyGame;
class RummyViewController;
namespace engine {
struct Size;
struct Vec2;
}  // namespace engine
namespace Zuver_Ediriz {
struct GameStuffStruct;
struct SettingBannerStruct;
struct UpdateGameVersionStruct;
}  // namespace Zuver_Ediriz

class SettingsFace {
 public:
  virtual ~SettingsFace() = default;

  // The application object's face for these screens, or null before one is made.
  static SettingsFace* current();

  // ---- The screen and its safe area ----
  virtual bool isPortraitMode() const = 0;
  // 2 on a tablet.
  virtual int getDeviceType() const = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  // The position moved so that the node clears the safe area's left (right) inset; y is kept.
  virtual engine::Vec2 getUpdatedLeftPositionAsPerSafeArea(const engine::Vec2& position, const engine::Vec2& anchor,
                                                           const engine::Size& size) const = 0;
  virtual engine::Vec2 getUpdatedRightPositionAsPerSafeArea(const engine::Vec2& position, const engine::Vec2& anchor,
                                                            const engine::Size& size) const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  virtual AppScreens* getScreens() const = 0;
  // The open secondary screen's code.
  virtual void setLayerState(SubLayer code) = 0;
  // Rebuilds the running scene for the orientation just chosen.
  virtual void removeSceneAndUpdateOrientation() = 0;
  virtual void showMessageDialog(const std::string& text) = 0;

  // ---- Account and configuration ----
  virtual void doVelmoLogOut() = 0;
  virtual const Zuver_Ediriz::GameStuffStruct* getGameStuff() const = 0;
  virtual bool getIsChatEnable() const = 0;
  virtual bool isgooglePlayStoreBuild() const = 0;
  virtual bool isActivityNotificationEnabled() const = 0;
  virtual void setActivityNotificationEnabled(bool on) = 0;

  // ---- The settings banners ----
  // The banners' record, or null before the server sent it.
  virtual const Zuver_Ediriz::SettingBannerStruct* getBannerData() const = 0;
  virtual void downloadBanner(const std::string& address, const std::string& link) = 0;
  virtual void processDeepLink(std::string link) = 0;

  // ---- The table: grouping and the card layout ----
  virtual RummyGame* getRummyGame() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  virtual bool isGroupingEnabledOnTable() const = 0;
  virtual void setGroupingEnabledForUser(bool on, bool tellServer) = 0;
  virtual void startSendCardsGroupingTimer() = 0;
  virtual void syncRummyTable(const std::string& message) = 0;
  // "double_tier" or the single tier's name.
  virtual const std::string& getTierType() const = 0;
  virtual void setTierType(const std::string& tier) = 0;
  virtual void setTierWatchedStatus(bool watched) = 0;
  virtual void setTutorialWatchedStatus(bool watched) = 0;
  virtual void setTierSelectionPopupShowing(bool showing) = 0;
  virtual void sendTierSelectionInfoToServer(const std::string& tier) = 0;

  // ---- The game's update ----
  virtual Zuver_Ediriz::UpdateGameVersionStruct getGameUpdateRelatedInfo() const = 0;
  virtual void setUpdateAccepted(bool accepted) = 0;
  virtual void updateForGame() = 0;

  // ---- Events ----
  virtual void sendUserJourneyEvent(const std::string& event) = 0;
};
