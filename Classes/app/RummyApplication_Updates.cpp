// The forced popup of the lobby, the start of an app update, the launch from
// a push notification, and the records these areas keep.

#include "RummyApplication.h"

#include <memory>
#include <vector>

#include "DeferredPopups.h"
#include "ForcePopupDocument.h"
#include "NotificationStatus.h"
#include "RummyApplication_SessionArea_internal.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "xmpp/session/CJabber.h"
#include "engine/core/Node.h"

void RummyApplication::SessionAreaDeleter::operator()(SessionArea* area) const { delete area; }

RummyApplication::SessionArea& RummyApplication::sessionArea() {
  if (!m_sessionArea) m_sessionArea.reset(new SessionArea());
  return *m_sessionArea;
}

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kCrashTag = "RummyApplication";
constexpr int kForcePopupTag = 2101;
constexpr int kForcePopupLayerState = 33;
constexpr int kForcePopupZAboveLobby = 10;
constexpr float kApkDownloadDelay = 1.0f;
constexpr const char* kApkDownloadKey = "startDownloadApk";
constexpr const char* kStorageRationale = "WRITE_EXTERNAL_STORAGE";
constexpr const char* kStorageRationaleText = "Please allow access to storage permission to update app";
constexpr const char* kStoragePermissionText = "Please grant storage permission.";

const std::vector<Zuver_Ediriz::ForcePopupInfoStruct>& noForcePopups() {
  static const std::vector<Zuver_Ediriz::ForcePopupInfoStruct> none;
  return none;
}

}  // namespace

void RummyApplication::scheduleOncePopup(const char* key, float delay, std::function<void()> show) {
  std::weak_ptr<bool> alive = m_contentAlive;
  scheduleOnceUnderKey(key, delay, [alive, show = std::move(show)] {
    if (!alive.expired()) show();
  });
}

// ---- The forced popup ----

void RummyApplication::parseJsonforForceUpdate(const std::string& text) {
  SessionArea& area = sessionArea();
  area.forcePopupInfo.clear();
  const Zuver_Ediriz::GameStuffStruct* config =
      m_sessionSeams.gameConfiguration ? m_sessionSeams.gameConfiguration() : getGameStuff();
  Zuver_Ediriz::ForcePopupInfoStruct record;
  if (!appcore::forcePopupFromDocument(text, config, &record)) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "%s", "forced popup: not a JSON text");
    return;
  }
  area.forcePopupInfo.push_back(record);
}

void RummyApplication::showForcePopupLayer() {
  engine::Node* lobby = dynamic_cast<engine::Node*>(getMainScene());
  if (lobby && m_screens) {
    if (engine::Node* popup = m_screens->createForcePopupLayer()) {
      popup->setTag(kForcePopupTag);
      lobby->addChild(popup, lobby->getLocalZOrder() + kForcePopupZAboveLobby, kForcePopupTag);
    }
  }
  // Recorded also without a lobby: a rebuilt lobby shows it again.
  setLayerState(kForcePopupLayerState);
}

void RummyApplication::removeForcePopupLayer() {
  engine::Node* lobby = dynamic_cast<engine::Node*>(getMainScene());
  if (!lobby) return;
  lobby->removeChildByTag(kForcePopupTag, true);
  setLayerState(appcore::kNoSubLayer);
}

const std::vector<Zuver_Ediriz::ForcePopupInfoStruct>& RummyApplication::getForcePopupInfo() const {
  const SessionArea* area = sessionAreaIfMade();
  return area ? area->forcePopupInfo : noForcePopups();
}

Zuver_Ediriz::UpdateGameVersionStruct RummyApplication::getGameUpdateRelatedInfo() const {
  const SessionArea* area = sessionAreaIfMade();
  return area ? area->gameUpdateInfo : Zuver_Ediriz::UpdateGameVersionStruct();
}

void RummyApplication::setGameUpdateRelatedInfo(const Zuver_Ediriz::UpdateGameVersionStruct& info) {
  sessionArea().gameUpdateInfo = info;
}

// ---- The app update ----

void RummyApplication::updateForGame() {
  std::weak_ptr<bool> alive = m_contentAlive;
  velmo::DeviceHelper::getInstance()->saveAndGetImagePathInExternalStorage(
      "", [this, alive](bool granted, const std::string&) {
        if (alive.expired()) return;
        if (granted) {
          velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "PERMISSION", "%s", "storage granted");
          // Once: the download starts a single time.
          scheduleOncePopup(kApkDownloadKey, kApkDownloadDelay, [this] {
            if (m_sessionSeams.startDownloadApk) m_sessionSeams.startDownloadApk();
          });
          return;
        }
        notifyPermissionDenied(appcore::permissionRefusal(appcore::PermissionKind::kStorage).name);
        if (GameHelper::shouldShowRequestConsent(kStorageRationale)) {
          const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kErrorPopup);
          scheduleOncePopup(row.key, row.delaySeconds, [this] { showErrMsg(0, kStorageRationaleText); });
        } else {
          const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kPermissionPopup);
          scheduleOncePopup(row.key, row.delaySeconds, [this] { showPermissionPopup(0, kStoragePermissionText); });
        }
      });
}

// ---- Launch from a push notification ----

void RummyApplication::onLaunchedFromPush(const std::string& payload, const std::string& messageId,
                                          const std::string& timer, const std::string& imageError) {
  GameHelper::logCrash(kCrashTag, "on launced from push_1");
  auto record = std::make_unique<Zuver_Ediriz::PushPayload>();
  record->payload = payload;
  record->g_msg_id = messageId;
  record->notification_timer = timer;
  record->push_image_error = imageError;
  sessionArea().pushLaunchRecord = std::move(record);
  GameHelper::logCrash(kCrashTag, "on launced from push_2");
  CJabber* jabber = CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr;
  if (jabber && jabber->IsLoggedIn()) sendPushDetailsToServer(payload, messageId, timer, imageError);
  GameHelper::logCrash(kCrashTag, "on launced from push_3");
}

const Zuver_Ediriz::PushPayload* RummyApplication::getPushLaunchRecord() const {
  const SessionArea* area = sessionAreaIfMade();
  return area ? area->pushLaunchRecord.get() : nullptr;
}
