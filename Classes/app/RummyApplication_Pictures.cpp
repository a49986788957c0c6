// Downloaded picture packages: the splash ads package named by the
// splash-zip text, and the bookkeeping of the lobby buttons' packages
// (where each was unpacked, which failed, when the new order is shown).
//
// Fetches go through velmo::WebManager (network thread, completion on the
// main thread); packages are unpacked by velmo::ZipExtractor on a detached
// worker thread whose report is posted to the main thread. Entry names are
// confined to the package's own folder there (absolute names, "..", entries
// beside the folder and links refused, sizes capped). Packages are fetched
// over https only.
// Each completion carries the generation it was started in: a newer start or
// the logout makes it install nothing.

#include "RummyApplication.h"

#include <functional>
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
#include "Orientation.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/gfx/TextureCache.h"
#include "engine/net/HttpClient.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kSplashPackageTag = "splashAdsZip";

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

// A sprite kept alive while its picture is on its way; released on the main
// thread when the last copy of the completion goes.
using HeldSprite = std::shared_ptr<engine::Sprite>;
HeldSprite hold(engine::Sprite* sprite) {
  if (sprite == nullptr) return HeldSprite();
  sprite->retain();
  return HeldSprite(sprite, [](engine::Sprite* s) { s->release(); });
}

// A shipped placeholder picture: a file, else a frame of the loaded sheets; null when neither exists.
engine::Sprite* shippedPicture(const std::string& name) {
  engine::Sprite* sprite = engine::Sprite::create(name);
  return sprite != nullptr ? sprite : engine::Sprite::createWithSpriteFrameName(name);
}

void breadcrumb(const char* tag, const char* step) { GameHelper::logCrash(tag, step); }

// Asks the web manager for a picture with the normal queue and the one-day cache.
void fetchPicture(const std::string& address, velmo::VRequest::Callback callback) {
  auto* request = new velmo::VRequest(address, std::move(callback), "ImageWithTag" + address, false,
                                      appcore::kPictureTtlSeconds, false);
  velmo::WebManager::getInstance()->getWebPage(request);
}

// A set of pictures (the promotion pages, the settings banners) is complete
// when each of its `expected` pictures has either arrived or failed; the
// screen is then told how many pages came, so that a failed picture never
// keeps the others hidden. Both counts start again from 0.
void closeSetIfComplete(int& arrived, int& failed, int expected, const std::function<void(int)>& complete) {
  if (arrived + failed != expected) return;
  if (arrived > 0 && complete) complete(arrived);
  arrived = 0;
  failed = 0;
}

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

// ---- Pictures ----

std::shared_ptr<engine::Texture2D> RummyApplication::textureFromPicture(const velmo::VResponse* response,
                                                                       const char* crashTag) {
  if (response == nullptr || !response->data || response->data->empty()) return nullptr;
  if (IsApplicationRunningInBackground()) return nullptr;
  if (crashTag != nullptr) breadcrumb(crashTag, "downloadImageAndChangeTextureOnComplete 1");
  engine::Image image;
  const velmo::VResponse::Bytes& bytes = *response->data;
  if (!image.initWithImageData(bytes.data(), bytes.size())) {
    // Not a picture: the cached copy goes, so that the next ask fetches it
    // again rather than serving the same bytes for the rest of their day.
    velmo::WebManager::getInstance()->deleteFileWithUrl(response->url, response->extraKey);
    return nullptr;
  }
  if (crashTag != nullptr) breadcrumb(crashTag, "downloadImageAndChangeTextureOnComplete 2");
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  cache->removeUnusedTextures();
  return cache->addImage(image, response->url);
}

void RummyApplication::downloadImage(const std::string& address, const std::string& action) {
  HeldSprite placeholder = hold(shippedPicture("transparentImage_1.png"));
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  fetchPicture(address, [self, alive, placeholder, action](velmo::VResponse* response) {
    if (!alive->alive()) return;
    std::shared_ptr<engine::Texture2D> texture = self->textureFromPicture(response, nullptr);
    const PictureHooks& hooks = self->m_pictureHooks;
    const bool lobbyRunning = hooks.isLobbyRunning && hooks.isLobbyRunning();
    const int expected = hooks.promotionPictureCount ? hooks.promotionPictureCount() : -1;
    if (!texture) {
      ++self->m_promotionImagesFailed;
      if (lobbyRunning) {
        closeSetIfComplete(self->m_promotionImagesArrived, self->m_promotionImagesFailed, expected,
                           hooks.allPromotionalSpriteDownloaded);
      }
      return;
    }
    ++self->m_promotionImagesArrived;
    if (!lobbyRunning) return;
    engine::Sprite* sprite = placeholder ? placeholder.get() : engine::Sprite::createWithTexture(texture);
    if (placeholder) {
      // The banner shows whole: the placeholder takes the picture's size, not
      // only its own corner of it.
      placeholder->setTexture(texture);
      placeholder->setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
    }
    if (hooks.showPromotionBtn) hooks.showPromotionBtn(sprite, action, self->m_promotionImagesArrived - 1);
    closeSetIfComplete(self->m_promotionImagesArrived, self->m_promotionImagesFailed, expected,
                       hooks.allPromotionalSpriteDownloaded);
  });
}

void RummyApplication::downloadImageAndChangeTextureOnComplete(const std::string& address, engine::Sprite* sprite) {
  if (sprite == nullptr || address.empty()) return;
  constexpr const char* kTag = "RummyApplication";
  breadcrumb(kTag, "downloadImageAndChangeTextureOnComplete");
  HeldSprite target = hold(sprite);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  fetchPicture(address, [self, alive, target](velmo::VResponse* response) {
    if (!alive->alive()) return;
    std::shared_ptr<engine::Texture2D> texture = self->textureFromPicture(response, kTag);
    if (!texture) return;
    breadcrumb(kTag, "downloadImageAndChangeTextureOnComplete 3");
    breadcrumb(kTag, "downloadImageAndChangeTextureOnComplete 5");
    breadcrumb(kTag, "downloadImageAndChangeTextureOnComplete 5-1");
    target->setTexture(texture);
    target->setVisible(true);
    breadcrumb(kTag, "downloadImageAndChangeTextureOnComplete 5-2");
    breadcrumb(kTag, "downloadImageAndChangeTextureOnComplete 4");
  });
}

void RummyApplication::downloadSpriteForRefreshPlayerAvtar(const std::string& address, engine::Sprite* sprite) {
  if (sprite == nullptr || address.empty()) return;
  constexpr const char* kTag = "RummyApplication_Scene";
  breadcrumb(kTag, "refreshPlayerAvatar 2");
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  breadcrumb(kTag, "refreshPlayerAvatar 2-1");
  fetchPicture(address, [self, alive](velmo::VResponse* response) {
    if (!alive->alive()) return;
    breadcrumb(kTag, "refreshPlayerAvatar 3");
    std::shared_ptr<engine::Texture2D> texture = self->textureFromPicture(response, nullptr);
    if (!texture) return;
    breadcrumb(kTag, "refreshPlayerAvatar 4");
    const PictureHooks& hooks = self->m_pictureHooks;
    if (!hooks.isLobbyRunning || !hooks.isLobbyRunning() || !hooks.lobbyAvatarSprite) return;
    engine::Sprite* avatar = hooks.lobbyAvatarSprite();
    if (avatar == nullptr) return;
    breadcrumb(kTag, "refreshPlayerAvatar 5");
    avatar->setTexture(texture);
    breadcrumb(kTag, "refreshPlayerAvatar 6");
    breadcrumb(kTag, "refreshPlayerAvatar 7");
  });
  breadcrumb(kTag, "refreshPlayerAvatar 2-2");
}

void RummyApplication::downloadBanner(const std::string& address, const std::string& link) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size frame = director->getFrameSize();
  const engine::Size visible = director->getVisibleSize();
  const appcore::BannerPlaceholder shape = appcore::bannerPlaceholder(
      frame.width, frame.height, visible.width, visible.height,
      appcore::getDeviceType(frame.width, frame.height, visible.width, visible.height));
  HeldSprite placeholder = hold(shippedPicture(shape.picture));
  if (placeholder) placeholder->setContentSize(engine::Size(shape.width, shape.height));
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  fetchPicture(address, [self, alive, placeholder, link](velmo::VResponse* response) {
    if (!alive->alive()) return;
    std::shared_ptr<engine::Texture2D> texture = self->textureFromPicture(response, nullptr);
    const PictureHooks& hooks = self->m_pictureHooks;
    const bool settingsOpen = hooks.isSettingsOpen && hooks.isSettingsOpen();
    const int expected = hooks.settingsBannerCount ? hooks.settingsBannerCount() : -1;
    if (!texture) {
      ++self->m_settingBannersFailed;
      if (settingsOpen) {
        closeSetIfComplete(self->m_settingBannersArrived, self->m_settingBannersFailed, expected,
                           hooks.allSettingsBannersDownloaded);
      }
      return;
    }
    ++self->m_settingBannersArrived;
    if (!settingsOpen) return;
    engine::Sprite* sprite = placeholder ? placeholder.get() : engine::Sprite::createWithTexture(texture);
    if (placeholder) {
      // The banner shows whole (the whole picture, not only the placeholder's
      // corner of it), stretched over the banner area whatever its own size.
      const engine::Size area = placeholder->getContentSize();
      placeholder->setTexture(texture);
      placeholder->setTextureRect(engine::Rect(engine::Vec2(), texture->getContentSize()));
      placeholder->setContentSize(area);
    }
    if (hooks.showSettingsBanner) hooks.showSettingsBanner(sprite, link, self->m_settingBannersArrived - 1);
    closeSetIfComplete(self->m_settingBannersArrived, self->m_settingBannersFailed, expected,
                       hooks.allSettingsBannersDownloaded);
  });
}

// ---- Splash ads package ----

void RummyApplication::readBannerDownloadModifiedDate() {
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) return;
  if (m_contentHosts.staticContentUrl.empty()) return;
  auto request = engine::network::HttpRequest::create();
  request->setUrl(m_contentHosts.staticContentUrl + appcore::kSplashZipPath);
  request->setRequestType(engine::network::HttpRequest::Type::GET);
  request->setRequestData("&os=" + GameHelper::getPlatformType() + "&appver=" + velmo::DeviceHelper::getAppVersion());
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  request->setResponseCallback([this, alive](engine::network::HttpClient*, engine::network::HttpResponse* response) {
    if (!alive->alive() || response == nullptr) return;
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
  // Packages are unpacked into the writable folder: they come only over
  // verified https (the web manager always checks the certificate).
  if (!engine::network::isHttpsUrl(address)) {
    velmo::Log::getInstance()->writeLog(velmo::Log::LOG_WARNING, kLogTag, "%s",
                                        "splash ads package refused: not an https address");
    return;
  }
  const unsigned generation = ++picturesArea().splashGeneration;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  auto onFetched = [self, alive, generation, address, text](velmo::VResponse* response) {
    if (!alive->alive() || self->picturesArea().splashGeneration != generation) return;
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
          if (!alive->alive() || self->picturesArea().splashGeneration != generation) return;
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
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  velmo::ZipExtractor::unCompressZipedFile(
      archivePath, [self, alive, generation, type, address](bool ok, const std::string& root) {
        if (!alive->alive() || self->picturesArea().buttonGeneration != generation) return;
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

std::vector<Zuver_Ediriz::ButtonOrderStruct> RummyApplication::getButtonOrder() {
  PicturesArea& area = picturesArea();
  if (area.buttonOrder.empty()) {
    // Play-now is always offered. Kept in the shown order, the built-in
    // button has no unpacked package, so the lobby draws it from the
    // pictures shipped with the app.
    Zuver_Ediriz::ButtonOrderStruct builtIn;
    builtIn.type = "public";
    builtIn.index = "1";
    builtIn.btnimageurl = "No Url";
    builtIn.fromServer = false;
    area.buttonOrder.push_back(builtIn);
  }
  return area.buttonOrder;
}

void RummyApplication::dropPictureDownloadsAtLogout() {
  PicturesArea& area = picturesArea();
  ++area.buttonGeneration;
  ++area.splashGeneration;
  // The next session sends its own button order.
  area.buttonOrder.clear();
  area.pendingButtonOrder.clear();
  area.buttonImagePaths.clear();
}

void RummyApplication::OnBannerImageUrlReceived(std::string* url) {
  delete url;  // the held address is the one fetched
  if (m_bannerImgUrl.empty()) return;
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  auto* request = new velmo::VRequest(
      m_bannerImgUrl,
      [self, alive](velmo::VResponse* response) {
        if (!alive->alive()) return;
        if (!response || !response->data || response->data->empty() || response->isError) return;
        if (AppSocialScreen* lobby = self->lobbySocialScreen()) lobby->refreshPlayerAvatar();
      },
      "BannerImage", false, 2592000 /* 30 days */, true);
  velmo::WebManager::getInstance()->getWebPage(request);
}
