// The forced popup of the lobby, the start of an app update, the launch from
// a push notification, and the records these areas keep.

#include "RummyApplication.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DeferredPopups.h"
#include "ForcePopupDocument.h"
#include "NotificationStatus.h"
#include "RummyApplication_SessionArea_internal.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "engine/core/FileUtils.h"
#include "xmpp/session/CJabber.h"
#include "engine/core/Node.h"

// Keeps the update, forced popup and push launch records in one session area, which is created by
// the first write; readers go through sessionAreaIfMade and fall back to empty values. An update
// runs in two stages: updateForGame asks for storage access and schedules the supplied download
// hook, while downloadApk fetches the package, writes it under an unused name and records its
// path. Work that finishes later holds the content's liveness flag and does nothing once that flag
// is down. The area is deleted here, where its internal header makes the type complete.
void RummyApplication::SessionAreaDeleter::operator()(SessionArea* area) const { delete area; }

RummyApplication::SessionArea& RummyApplication::sessionArea() {
  // Created on first use, so callers that change something need no null test. Const readers must
  // not come through here, as they would have to create the area just to find it empty.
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

constexpr const char* kApkStem = "quandrelo";
constexpr const char* kApkExtension = ".apk";
// One day (24 * 3600), passed to the request as its cache time.
constexpr std::uint32_t kApkCacheSeconds = 86400;

// "quandrelo.apk" in the folder, or the first "quandrelo-<n>.apk" not taken,
// so an earlier package (perhaps being installed) is never overwritten.
std::string freePackagePath(const std::string& folder) {
  // The folder is joined to the name without a separator, so it must already end in one. With
  // quandrelo.apk and quandrelo-1.apk present, the loop tries n = 1, finds that name taken, goes
  // on to n = 2 and returns quandrelo-2.apk.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  std::string path = folder + kApkStem + kApkExtension;
  for (int n = 1; files->isFileExist(path); ++n) path = folder + kApkStem + "-" + std::to_string(n) + kApkExtension;
  return path;
}

bool writePackage(const std::string& path, const velmo::VResponse::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the state is tested, because buffered bytes may fail to reach the disk only at
  // this point. A file that could not be opened also ends as false, since the stream is then
  // already in a failed state.
  out.close();
  return static_cast<bool>(out);
}

const std::vector<Zuver_Ediriz::ForcePopupInfoStruct>& noForcePopups() {
  // A static list, because getForcePopupInfo returns a reference and needs something that outlives
  // the call when there is no area.
  static const std::vector<Zuver_Ediriz::ForcePopupInfoStruct> none;
  return none;
}

}  // namespace

void RummyApplication::scheduleOncePopup(const char* key, float delay, std::function<void()> show) {
  // The flag is shared with the timer's lambda and tested when it fires, so callers may pass a
  // show function that captures only this.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  scheduleOnceUnderKey(key, delay, [alive, show = std::move(show)] {
    if (alive->alive()) show();
  });
}

// ---- The forced popup ----

void RummyApplication::parseJsonforForceUpdate(const std::string& text) {
  SessionArea& area = sessionArea();
  // Emptied before parsing: a text that cannot be read leaves no popup behind, not the previous
  // one. The list therefore holds one record at most.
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
      // Placed relative to the lobby's own order: a lobby at 0 gets the popup at 10.
      lobby->addChild(popup, lobby->getLocalZOrder() + kForcePopupZAboveLobby, kForcePopupTag);
    }
  }
  // Recorded also without a lobby: a rebuilt lobby shows it again.
  setLayerState(kForcePopupLayerState);
}

void RummyApplication::removeForcePopupLayer() {
  engine::Node* lobby = dynamic_cast<engine::Node*>(getMainScene());
  // Without a lobby the recorded layer state is left as it is; it is reset only together with the
  // removal.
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
  // The permission answer arrives through a callback, so the flag is captured by value and tested
  // there before any member is used.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  velmo::DeviceHelper::getInstance()->saveAndGetImagePathInExternalStorage(
      "", [this, alive](bool granted, const std::string&) {
        if (!alive->alive()) return;
        if (granted) {
          velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, "PERMISSION", "%s", "storage granted");
          // Once: the download starts a single time.
          scheduleOncePopup(kApkDownloadKey, kApkDownloadDelay, [this] {
            // The hook is looked up when the delay of one second has passed, so one that is set in
            // the meantime is still used.
            if (m_sessionSeams.startDownloadApk) m_sessionSeams.startDownloadApk();
          });
          return;
        }
        // Sent for every refusal, before the choice of popup below.
        notifyPermissionDenied(appcore::permissionRefusal(appcore::PermissionKind::kStorage).name);
        // If the system would still show a request, the user gets the reason for it as a message;
        // otherwise the permission popup is shown. Key and delay come from the shared table of
        // deferred popups in both cases.
        if (GameHelper::shouldShowRequestConsent(kStorageRationale)) {
          const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kErrorPopup);
          scheduleOncePopup(row.key, row.delaySeconds, [this] { showErrMsg(0, kStorageRationaleText); });
        } else {
          const appcore::DeferredPopupRow& row = appcore::deferredPopup(appcore::DeferredPopup::kPermissionPopup);
          scheduleOncePopup(row.key, row.delaySeconds, [this] { showPermissionPopup(0, kStoragePermissionText); });
        }
      });
}

// ---- The update package download ----

void RummyApplication::setUpdateAccepted(bool accepted) { sessionArea().updateAccepted = accepted; }
// False while no area exists, the same answer as for an update not yet accepted.
bool RummyApplication::isUpdateAccepted() const { return sessionAreaIfMade() && sessionAreaIfMade()->updateAccepted; }
void RummyApplication::setUpdateDownloaded(bool downloaded) { sessionArea().updateDownloaded = downloaded; }
bool RummyApplication::isUpdateDownloaded() const {
  return sessionAreaIfMade() && sessionAreaIfMade()->updateDownloaded;
}

std::string RummyApplication::getDownloadedApkPath() const {
  const SessionArea* area = sessionAreaIfMade();
  return area ? area->downloadedApkPath : std::string();
}

// Reports the outcome through the downloaded callback: the path of the written file, or an empty
// string on failure. Both callbacks may be empty functions and are tested before use. If the
// application's content goes away first, neither is called.
void RummyApplication::downloadApk(const std::string& address, std::function<void(int)> progress,
                                   std::function<void(const std::string&)> downloaded) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "apkPath in dowloadApk = %s", address.c_str());
  if (address.empty()) {
    if (downloaded) downloaded("");
    return;
  }
  velmo::WebManager* web = velmo::WebManager::getInstance();
  // The file kept for this address is dropped first, so that an older package is not handed back
  // as the new one.
  web->deleteFileWithUrl(address, "");
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  auto done = [this, alive, progress, downloaded](velmo::VResponse* response) {
    if (!alive->alive()) return;
    const bool arrived = response && !response->isError && response->data && !response->data->empty();
    std::string path;
    if (arrived) {
      path = freePackagePath(engine::FileUtils::getInstance()->getWritablePath());
      if (!writePackage(path, *response->data)) {
        // A package written only in part is removed, and the cleared path sends it down the same
        // failure branch as a failed or empty response.
        engine::FileUtils::getInstance()->removeFile(path);
        path.clear();
      }
    }
    if (path.empty()) {
      velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "%s", "update package: not downloaded");
      if (downloaded) downloaded("");
      return;
    }
    // Stored before the callbacks run, so that one of them can already read it through
    // getDownloadedApkPath.
    sessionArea().downloadedApkPath = path;
    if (progress) progress(100);
    if (downloaded) downloaded(path);
  };
  auto* request = new velmo::VRequest(address, done, "downloadApk", false, kApkCacheSeconds, true);
  request->progressCallback = [alive, progress](velmo::ProgressUpdate* update) {
    // 100 is kept for the package written in full.
    if (alive->alive() && progress && update) progress(std::min(99, static_cast<int>(update->percentage)));
  };
  // A negative result means the request was not taken, so the failure is reported at once.
  if (web->getWebPage(request) < 0 && downloaded) downloaded("");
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
  // Kept whether or not the server can be told now. Each launch replaces the record before it.
  sessionArea().pushLaunchRecord = std::move(record);
  GameHelper::logCrash(kCrashTag, "on launced from push_2");
  // The initialised test comes first so that getInstance is not called before the client exists.
  CJabber* jabber = CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr;
  if (jabber && jabber->IsLoggedIn()) sendPushDetailsToServer(payload, messageId, timer, imageError);
  GameHelper::logCrash(kCrashTag, "on launced from push_3");
}

// The application keeps ownership. The pointer is null before the first push launch and goes stale
// when the next launch replaces the record.
const Zuver_Ediriz::PushPayload* RummyApplication::getPushLaunchRecord() const {
  const SessionArea* area = sessionAreaIfMade();
  return area ? area->pushLaunchRecord.get() : nullptr;
}
