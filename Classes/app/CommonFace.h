#pragma once
// CommonFace: what the common dialogs (Classes/ui/common) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through CommonFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FontSizes.h"
#include "SceneLayerKind.h"
#include "SubLayers.h"

class ChatSqliteHelper;
namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace talk_base {
class SafetyFlag;
}
namespace Zuver_Ediriz {
struct ForcePopupInfoStruct;
struct UpdateGameVersionStruct;
}  // namespace Zuver_Ediriz

class CommonFace {
 public:
  virtual ~CommonFace() = default;

  // The application object's face for these screens, or null before one is made.
  static CommonFace* current();

  // ---- The running screen ----
  virtual engine::Node* getSceneLayer() const = 0;
  virtual appcore::SceneLayerKind getSceneLayerKind() const = 0;
  // The table screen's game-play layer, or null off the table.
  virtual engine::Node* getGamePlayLayer() const = 0;
  virtual bool isLandscape() const = 0;
  virtual bool isPortraitMode() const = 0;
  // 2 on a tablet.
  virtual int getDeviceType() const = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  virtual float GET_FONT_SIZE_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLER() const = 0;
  virtual float GET_FONT_SIZE_SMALL() const = 0;
  virtual float GET_FONT_SIZE_REGULAR() const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  virtual float GET_FONT_SIZE_LARGE() const = 0;
  virtual float GET_FONT_SIZE_LARGER() const = 0;
  virtual float GET_FONT_SIZE_VERY_VERY_LARGE() const = 0;
  // The open secondary screen's code.
  virtual void setLayerState(SubLayer code) = 0;

  // ---- Loading dialog and forced popups ----
  virtual void showMessageDialog(const std::string& text) = 0;
  virtual void removeMessageDialog() = 0;
  // Takes the loading dialog down once its time is up (the dialog's own timer asks).
  virtual void removeMessageDialogWithTimeout() = 0;
  // The forced popups the server sent, first shown first.
  virtual const std::vector<Zuver_Ediriz::ForcePopupInfoStruct>& getForcePopupInfo() const = 0;
  virtual void removeForcePopupLayer() = 0;

  // ---- Account and session ----
  virtual bool isLoggedIn() const = 0;
  virtual void doVelmoLogOut() = 0;
  virtual std::string getMyJidString() const = 0;
  // Guards replies: one that arrives after the application is gone is dropped.
  virtual std::shared_ptr<talk_base::SafetyFlag> requestGuard() const = 0;
  virtual bool isgooglePlayStoreBuild() const = 0;

  // ---- The table ----
  // "double_tier" or the single tier's name.
  virtual const std::string& getTierType() const = 0;
  virtual void syncRummyTable(const std::string& message) = 0;
  // The table-shuffle banner's pending flag and its time on screen.
  virtual bool isTableShuffleNotification() const = 0;
  virtual void setTableShuffleNotification(bool pending) = 0;
  virtual double getTableShuffleNotificationShowTime() const = 0;
  virtual void setTableShuffleNotificationShowTime(float time) = 0;

  // ---- Messages and friends ----
  virtual ChatSqliteHelper* getChatSqliteHelper() const = 0;
  virtual engine::Sprite* getSpriteForId(const std::string& playerId) = 0;
  virtual bool isInFriendStore(const std::string& jid) const = 0;
  virtual void showChatLayerFor(const std::string& peer, bool closeOnSend) = 0;
  virtual void updateIncomingMessageButton() = 0;

  // ---- The game's update ----
  virtual Zuver_Ediriz::UpdateGameVersionStruct getGameUpdateRelatedInfo() const = 0;
  virtual void updateForGame() = 0;
  virtual void setUpdateAccepted(bool accepted) = 0;
  virtual bool isUpdateDownloaded() const = 0;
  virtual void setUpdateDownloaded(bool downloaded) = 0;
  // Fetches the package; progress in percent below 100, then its path ("" on failure).
  virtual void downloadApk(const std::string& address, std::function<void(int percent)> progress,
                           std::function<void(const std::string& path)> downloaded) = 0;

  // ---- Links and events ----
  virtual void processDeepLink(std::string link) = 0;
  virtual void sendUserJourneyEvent(const std::string& event) = 0;
  virtual void LogEventToServer(const std::string& name, const std::string& value) = 0;

  // ---- The splash (ShowSplash) and the notification queue (NotificationHelper) ----
  virtual void readBannerDownloadModifiedDate() = 0;
  virtual void showStartingScene() = 0;
  // Shows the next queued notification, if any.
  virtual void showNextMessage() = 0;
};
