// Downloaded picture packages: the splash ads package named by the
// splash-zip text, and the bookkeeping of the lobby buttons' packages
// (where each was unpacked, which failed, when the new order is shown).
//
// Fetches go through velmo::WebManager (network thread, completion on the
// main thread); packages are unpacked by velmo::ZipExtractor on a detached
// worker thread whose report is posted to the main thread. Entry names are
// confined to the writable folder there (absolute names and ".." refused).
// Each completion carries the generation it was started in: a newer start or
// the logout makes it install nothing.

#include "RummyApplication.h"

#include <map>
#include <utility>

#include "PictureDecisions.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "velmo/ZipExtractor.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kSplashPackageTag = "splashAdsZip";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

}  // namespace

struct RummyApplication::PicturesArea {
  std::vector<Zuver_Ediriz::ButtonOrderStruct> buttonOrder;
  std::vector<Zuver_Ediriz::ButtonOrderStruct> pendingButtonOrder;
  std::vector<std::string> failedButtonImageUrls;
  std::map<std::string, std::string> buttonImagePaths;
  std::map<std::string, std::string> poolButtonImagePaths;  // nothing fills it
  // Advanced by each new button order and by the logout.
  unsigned buttonGeneration = 0;
  // Advanced by each splash package fetch and by the logout.
  unsigned splashGeneration = 0;
};

void RummyApplication::AreaDeleter::operator()(PicturesArea* area) const { delete area; }

RummyApplication::PicturesArea& RummyApplication::picturesArea() {
  if (!m_pictures) m_pictures.reset(new PicturesArea());
  return *m_pictures;
}

// ---- Splash ads package ----

void RummyApplication::readBannerDownloadModifiedDate() {
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) return;
  if (m_contentHosts.staticContentUrl.empty()) return;
  auto request = engine::network::HttpRequest::create();
  request->setUrl(m_contentHosts.staticContentUrl + appcore::kSplashZipPath);
  request->setRequestType(engine::network::HttpRequest::Type::GET);
  request->setRequestData("&os=" + GameHelper::getPlatformType() + "&appver=" + velmo::DeviceHelper::getAppVersion());
  std::weak_ptr<bool> alive = m_contentAlive;
  request->setResponseCallback([this, alive](engine::network::HttpClient*, engine::network::HttpResponse* response) {
    if (alive.expired() || response == nullptr) return;
    // A failed request is not retried until the next start.
    if (response->getResponseCode() != 200) return;
    onAddsImageHttpRequestCompleted(response->getResponseDataString());
  });
  engine::network::HttpClient::getInstance()->send(request);
}

void RummyApplication::onAddsImageHttpRequestCompleted(const std::string& body) {
  if (IsApplicationRunningInBackground()) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag,
                                        "in onHttpRequestCompleted Function in background");
    return;
  }
  if (m_pictureHooks.removeMessageDialogForced) m_pictureHooks.removeMessageDialogForced();
  if (body.empty()) return;
  const std::string text = appcore::removeWhitespace(body);
  if (store()->getStringForKey(appcore::kBannerAdsDateKey).empty()) {
    store()->setStringForKey(appcore::kBannerAdsDateKey, text);
  }
  downloadAddsZipImageFile(text);
}

void RummyApplication::downloadAddsZipImageFile(const std::string& text) {
  const std::string folder = store()->getStringForKey(appcore::kBannerAdsPathKey);
  const bool folderExists = !folder.empty() && engine::FileUtils::getInstance()->isDirectoryExist(folder);
  if (!appcore::shouldFetchSplashPackage(text, store()->getStringForKey(appcore::kBannerAdsDateKey), folderExists)) {
    return;
  }
  const std::string address = appcore::splashPackageAddress(text);
  const unsigned generation = ++picturesArea().splashGeneration;
  std::weak_ptr<bool> alive = m_contentAlive;
  RummyApplication* self = this;
  auto onFetched = [self, alive, generation, address, text](velmo::VResponse* response) {
    if (alive.expired() || self->picturesArea().splashGeneration != generation) return;
    // A failed fetch is not retried until the next start.
    if (response == nullptr || response->isError || !response->data) return;
    // The text of the package now in place, put back if this one cannot be
    // unpacked, so that the next start fetches this package again.
    const std::string previousText = store()->getStringForKey(appcore::kBannerAdsDateKey);
    store()->setStringForKey(appcore::kBannerAdsDateKey, text);
    std::string archive = response->filePath;
    if (archive.empty()) archive = velmo::WebManager::getInstance()->getCompleteFileName(address, "");
    velmo::ZipExtractor::unCompressZipedFile(
        archive, [self, alive, generation, address, previousText](bool ok, const std::string& root) {
          if (alive.expired() || self->picturesArea().splashGeneration != generation) return;
          if (!ok) {
            velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "splash ads package not unpacked");
            velmo::WebManager::getInstance()->deleteFileWithUrl(address, "");
            store()->setStringForKey(appcore::kBannerAdsDateKey, previousText);
            return;
          }
          store()->setStringForKey(appcore::kBannerAdsPathKey, appcore::unpackedPictureFolder(root));
          if (self->m_pictureHooks.splashAdsInstalled) self->m_pictureHooks.splashAdsInstalled();
        });
  };
  auto* request = new velmo::VRequest(address, onFetched, kSplashPackageTag, false, appcore::kPackageTtlSeconds, true);
  velmo::WebManager::getInstance()->getWebPage(request);
}

// ---- Lobby button packages ----

void RummyApplication::setPendingButtonOrder(const std::vector<Zuver_Ediriz::ButtonOrderStruct>& buttons) {
  PicturesArea& area = picturesArea();
  ++area.buttonGeneration;
  area.pendingButtonOrder = buttons;
  area.failedButtonImageUrls.clear();
  area.buttonImagePaths.clear();
  m_retryButtonDownloadNeeded = false;
  clearButtonsWithIssue();
}

void RummyApplication::addFailedButtonImageUrl(const std::string& address) {
  picturesArea().failedButtonImageUrls.push_back(address);
}

void RummyApplication::unpackButtonPackage(const Zuver_Ediriz::ButtonOrderStruct& button,
                                           const std::string& archivePath) {
  const unsigned generation = picturesArea().buttonGeneration;
  const std::string type = button.type;
  const std::string address = appcore::buttonPictureAddress(button.btnimageurl, button.btnhash);
  std::weak_ptr<bool> alive = m_contentAlive;
  RummyApplication* self = this;
  velmo::ZipExtractor::unCompressZipedFile(
      archivePath, [self, alive, generation, type, address](bool ok, const std::string& root) {
        if (alive.expired() || self->picturesArea().buttonGeneration != generation) return;
        if (ok) {
          self->picturesArea().buttonImagePaths[type] = appcore::unpackedPictureFolder(root);
        } else {
          velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "lobby button package not unpacked");
          self->addFailedButtonImageUrl(address);
        }
        self->showButtonsOnDownload();
      });
}

bool RummyApplication::isCorruptedBtnUrl(const Zuver_Ediriz::ButtonOrderStruct& button) const {
  const PicturesArea* area = picturesAreaIfMade();
  if (area == nullptr) return false;
  const std::string address = appcore::buttonPictureAddress(button.btnimageurl, button.btnhash);
  for (const std::string& failed : area->failedButtonImageUrls) {
    if (failed == address) return true;
  }
  return false;
}

void RummyApplication::showButtonsOnDownload() {
  PicturesArea& area = picturesArea();
  if (!appcore::allButtonPackagesEnded(area.buttonImagePaths.size(), area.failedButtonImageUrls.size(),
                                       area.pendingButtonOrder.size())) {
    return;
  }
  if (m_retryButtonDownloadNeeded && m_pictureHooks.retryButtonDownload) m_pictureHooks.retryButtonDownload();
  area.buttonOrder.clear();
  for (const Zuver_Ediriz::ButtonOrderStruct& button : area.pendingButtonOrder) {
    if (!isCorruptedBtnUrl(button)) area.buttonOrder.push_back(button);
  }
  area.pendingButtonOrder.clear();
  if (m_pictureHooks.updateButtonsOfMainScene) m_pictureHooks.updateButtonsOfMainScene();
}

bool RummyApplication::isUnZipCompleated() const {
  const PicturesArea* area = picturesAreaIfMade();
  if (area == nullptr) return true;
  return area->buttonImagePaths.size() == area->buttonOrder.size() && area->pendingButtonOrder.empty();
}

std::string RummyApplication::getImagePathForKey(const std::string& type) const {
  const PicturesArea* area = picturesAreaIfMade();
  if (area == nullptr) return std::string();
  auto found = area->buttonImagePaths.find(type);
  return found == area->buttonImagePaths.end() ? std::string() : found->second;
}

std::string RummyApplication::getPoolImagePathForKey(const std::string& type) const {
  const PicturesArea* area = picturesAreaIfMade();
  if (area == nullptr) return std::string();
  auto found = area->poolButtonImagePaths.find(type);
  return found == area->poolButtonImagePaths.end() ? std::string() : found->second;
}

std::vector<Zuver_Ediriz::ButtonOrderStruct> RummyApplication::getButtonOrder() const {
  const PicturesArea* area = picturesAreaIfMade();
  return area == nullptr ? std::vector<Zuver_Ediriz::ButtonOrderStruct>() : area->buttonOrder;
}

void RummyApplication::dropPictureDownloadsAtLogout() {
  PicturesArea& area = picturesArea();
  ++area.buttonGeneration;
  ++area.splashGeneration;
}
