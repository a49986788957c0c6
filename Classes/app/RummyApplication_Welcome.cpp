// The welcome popup (its pages kept, their pictures fetched and counted,
// shown when all arrived and no web view is in the way), the settings
// screen's banners and the player-info update.

#include <utility>

#include "RummyApplication_SocialArea_internal.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "xmpp/session/CFriend.h"

namespace {

// Holds the welcome pages and two counters, arrived and expected, that decide when the popup can
// open. New pages reset both counters; showWelcomePopup either opens the popup or starts the
// fetches, and each finished fetch moves one counter until they meet. A round number ties answers
// to the fetch that asked for them, so late ones are ignored. The banners and player info share
// the same social area, which const getters read without creating it.
constexpr std::uint32_t kWelcomePictureTtlSeconds = 2592000;  // 30 days
constexpr int kSettingLayerTag = 112;
constexpr int kCommonSettingLayerTag = 1004;

bool isPicturePage(const Zuver_Ediriz::WelcomePopupData& page) { return page.datatype == "image"; }

}  // namespace

void RummyApplication::welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool showNow) {
  // Takes ownership. Null data is stored as an empty set of pages, which never opens a popup.
  std::unique_ptr<Zuver_Ediriz::WelcomePopupDataStruct> pages(data);
  SocialArea& area = socialArea();
  area.welcomePopupData = pages ? std::move(pages) : std::make_unique<Zuver_Ediriz::WelcomePopupDataStruct>();
  // New pages need their own pictures: the counts of the pages replaced (and
  // their fetches still under way) no longer say anything about them.
  area.welcomePopupAssetsArrived = 0;
  area.welcomePopupAssetsExpected = 0;
  ++area.welcomeFetchRound;
  if (!showNow) return;
  if (webViewLayerShowing()) {
    // The request is remembered, and showWelcomePopupAfterWebview carries it out later.
    area.welcomePopupPendingAfterWebview = true;
    return;
  }
  area.welcomePopupPendingAfterWebview = false;
  showWelcomePopup();
}

void RummyApplication::showWelcomePopup() {
  const SocialArea& area = socialArea();
  // Equality alone is not enough: both counts are 0 for new pages whose pictures have not been
  // requested yet.
  if (area.welcomePopupAssetsArrived >= 1 && area.welcomePopupAssetsArrived == area.welcomePopupAssetsExpected) {
    showWelcomePopUpIfMainScene();
  } else {
    downloadWelcomePopupAssests(true);
  }
}

void RummyApplication::showWelcomePopupAfterWebview() {
  SocialArea& area = socialArea();
  if (!area.welcomePopupPendingAfterWebview) return;
  // Cleared before showing, because showWelcomePopUpIfMainScene refuses while the flag is set.
  area.welcomePopupPendingAfterWebview = false;
  showWelcomePopup();
}

void RummyApplication::downloadWelcomePopupAssests(bool showWhenDone) {
  SocialArea& area = socialArea();
  if (!area.welcomePopupData) return;
  // A copy, because a failed fetch erases its page from the stored list, and that must not disturb
  // the loops here if an answer comes early.
  const std::vector<Zuver_Ediriz::WelcomePopupData> pages = area.welcomePopupData->popups;
  area.welcomePopupAssetsArrived = 0;
  // One header for each page plus one picture for each image page: three pages, two of them
  // images, give 3 + 2 = 5. The total is complete before the first request, so an early answer
  // cannot meet a partial count.
  area.welcomePopupAssetsExpected = static_cast<int>(pages.size());
  for (const Zuver_Ediriz::WelcomePopupData& page : pages) {
    if (isPicturePage(page)) ++area.welcomePopupAssetsExpected;
  }
  const int round = ++area.welcomeFetchRound;
  const engine::Size frame = engine::Director::getInstance()->getFrameSize();
  // A square frame counts as portrait.
  const bool portrait = !(frame.width > frame.height);
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  auto fetch = [&](const std::string& address, bool header) {
    // Captured by value, since the answer may come after this function has returned; the outer
    // fetch lambda uses references because it is called only here.
    auto done = [self, alive, round, address, header, showWhenDone](velmo::VResponse* response) {
      // The flag is tested first, as self may not be touched once the content is gone.
      if (!alive->alive() || self->socialArea().welcomeFetchRound != round) return;
      if (header) GameHelper::logCrash("DOWNLOAD WELCOME POPUP ASSET", "cbk 1-1");
      const bool ok = response && response->data && !response->data->empty() && !response->isError;
      self->welcomeAssetArrived(header, address, ok, showWhenDone);
    };
    auto* request = new velmo::VRequest(address, done, "WelcomePopup" + address, false, kWelcomePictureTtlSeconds, true);
    velmo::WebManager::getInstance()->getWebPage(request);
  };
  for (const Zuver_Ediriz::WelcomePopupData& page : pages) {
    fetch(page.top_header_url, true);
    if (!isPicturePage(page)) continue;
    // An image page without a portrait picture falls back to its normal one, even on an upright
    // screen.
    fetch(portrait && !page.portrait_image_url.empty() ? page.portrait_image_url : page.image_url, false);
  }
}

// A failure lowers the expected count and removes the page. With two image pages 4 fetches are
// expected; if one header fails, 3 remain, and when the other three arrive, 3 == 3 opens the popup
// with the one page left.
void RummyApplication::welcomeAssetArrived(bool header, const std::string& address, bool ok, bool showWhenDone) {
  SocialArea& area = socialArea();
  if (ok) {
    ++area.welcomePopupAssetsArrived;
    if (area.welcomePopupAssetsArrived == area.welcomePopupAssetsExpected && showWhenDone) showWelcomePopUpIfMainScene();
    return;
  }
  --area.welcomePopupAssetsExpected;
  if (area.welcomePopupData) {
    std::vector<Zuver_Ediriz::WelcomePopupData>& pages = area.welcomePopupData->popups;
    // A main picture was fetched from the upright address when the screen
    // was upright, so either address names the page it belongs to.
    for (auto it = pages.begin(); it != pages.end(); ++it) {
      const bool named = header ? it->top_header_url == address
                                : it->image_url == address || it->portrait_image_url == address;
      if (named) {
        pages.erase(it);
        // Only the first match goes, and the loop must end here because erase has invalidated the
        // iterator.
        break;
      }
    }
  }
  // Checked here too, since the last answer may be a failure. If every fetch failed, 0 == 0 also
  // passes, and the empty page list then stops the popup.
  if (area.welcomePopupAssetsArrived == area.welcomePopupAssetsExpected && showWhenDone) showWelcomePopUpIfMainScene();
}

void RummyApplication::showWelcomePopUpIfMainScene() {
  const SocialArea& area = socialArea();
  if (!area.welcomePopupData || area.welcomePopupData->popups.empty()) return;
  GameHelper::logCrash("DOWNLOAD WELCOME POPUP ASSETS", "showWelcomePopUpIfMainScene");
  const appcore::SceneLayerKind kind = getSceneLayerKind();
  const bool lobby = kind == appcore::SceneLayerKind::kLobby;
  // The table scene counts only once its game play layer exists.
  const bool table = kind == appcore::SceneLayerKind::kTableScene && getGamePlayLayer() != nullptr;
  if ((lobby || table) && !area.welcomePopupPendingAfterWebview && m_screens) m_screens->createAndShowWelcomePopup();
}

const Zuver_Ediriz::WelcomePopupDataStruct* RummyApplication::getWelcomePopupDataStruct() const {
  return m_social ? m_social->welcomePopupData.get() : nullptr;
}

int RummyApplication::getWelcomePopupAssetsArrived() const { return m_social ? m_social->welcomePopupAssetsArrived : 0; }

int RummyApplication::getWelcomePopupAssetsExpected() const {
  return m_social ? m_social->welcomePopupAssetsExpected : 0;
}

bool RummyApplication::isWelcomePopupPendingAfterWebview() const {
  return m_social && m_social->welcomePopupPendingAfterWebview;
}

// ---- The settings screen's banners ----

void RummyApplication::onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* banners) {
  // Takes ownership and frees the previous banners before an open settings screen is told to
  // refresh.
  socialArea().bannerData.reset(banners);
  if (AppCommonSettingLayer* settings = getCommonSettingLayer()) settings->updatePageView();
}

const Zuver_Ediriz::SettingBannerStruct* RummyApplication::getBannerData() const {
  return m_social ? m_social->bannerData.get() : nullptr;
}

AppCommonSettingLayer* RummyApplication::getCommonSettingLayer() const {
  // The settings screen is searched for only in the lobby, as a child within a child; a missing
  // node at either step gives null.
  if (getSceneLayerKind() != appcore::SceneLayerKind::kLobby) return nullptr;
  engine::Node* settings = getSceneLayer()->getChildByTag(kSettingLayerTag);
  engine::Node* common = settings ? settings->getChildByTag(kCommonSettingLayerTag) : nullptr;
  return dynamic_cast<AppCommonSettingLayer*>(common);
}

// ---- The player-info update ----

void RummyApplication::updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* info) {
  const std::unique_ptr<Zuver_Ediriz::PlayerInfoUpdateStruct> update(info);
  if (!update) return;
  if (m_mineInfo) m_mineInfo->SetFriendName(update->name);
  engine::UserDefault::getInstance()->setStringForKey("UserScreenName", update->name);
  // Stored before the avatar refresh, so that the new record is in place by then.
  setPlayerInfoUpdateStruct(*update);
  refreshMineAvatar();
  setExpiryToken(update->expiry_token);
}

void RummyApplication::setPlayerInfoUpdateStruct(const Zuver_Ediriz::PlayerInfoUpdateStruct& info) {
  SocialArea& area = socialArea();
  if (!area.playerInfoUpdate) {
    area.playerInfoUpdate = std::make_unique<Zuver_Ediriz::PlayerInfoUpdateStruct>(info);
    return;
  }
  // Later updates change the kept record in place, so pointers from the getter stay valid. Only
  // these three fields are copied; the rest, expiry_token included, keep the values of the first
  // update.
  area.playerInfoUpdate->image = info.image;
  area.playerInfoUpdate->name = info.name;
  area.playerInfoUpdate->imageChanged = info.imageChanged;
}

const Zuver_Ediriz::PlayerInfoUpdateStruct* RummyApplication::getPlayerInfoUpdateStruct() const {
  return m_social ? m_social->playerInfoUpdate.get() : nullptr;
}
