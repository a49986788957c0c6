// The game configuration: the kept copy of the last reply, what each reply
// switches on, and the getters the screens read it through.

#include <memory>
#include <string>
#include <vector>

#include "AppLobbyScreen.h"
#include "RummyApplication.h"
#include "RummyViewController.h"
#include "engine/core/Node.h"
#include "engine/core/UserDefault.h"
#include "Classes/model/RummyGame.h"
#include "velmo/AnalyticsManager.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/AddFundDataStruct.h"
#include "xmpp/records/ForcePopupInfoStruct.h"
#include "xmpp/records/GameRulesStruct.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"

namespace {

constexpr const char* kInfoHashKey = "quandreloInfoHash";
constexpr const char* kCohortKey = "cohortkey";
constexpr const char* kDefaultVipCallBack =
    "Request a call back from our customer support executive? \n\n We will contact you within 8 business hours.";
constexpr const char* kDefaultRules =
    "\n\xe2\x80\xa2 Minimum two runs (sequences) are required.\n\n"
    "\xe2\x80\xa2 One of these runs (sequences) must be pure (called First Life).\n\n"
    "\xe2\x80\xa2 The second run can be pure or non pure (called Second Life).\n\n"
    "\xe2\x80\xa2 Either First Life or Second Life must have 4 or more cards. \n\n"
    "\xe2\x80\xa2 Either First Life or Second Life must have 4 or more cards. \n\n"
    "\xe2\x80\xa2 Either First Life or Second Life must have 4 or more cards.";
constexpr int kTwentyOneTableType = 5;

engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

}  // namespace

void RummyApplication::OnGetRummyGameStuffSuccess(const Zuver_Ediriz::GameStuffStruct* record) {
  if (!record) {
    OnGetRummyGameStuffError("");
    return;
  }
  m_gameStuff.reset();
  // The server's analytics configuration replaces the shipped one; without an
  // address the table the launch loaded stays (loading the shipped file again
  // would add every route a second time).
  if (!record->analytics_config_url.empty()) {
    velmo::AnalyticsManager::getInstance()->setUpConfigFile(record->analytics_config_url);
  }
  m_showingVideoBtn = record->show_video;
  m_gameStuff = std::make_shared<Zuver_Ediriz::GameStuffStruct>(record);
  // Held for the whole reply: a screen called below may lead to a new reply.
  const std::shared_ptr<const Zuver_Ediriz::GameStuffStruct> kept = m_gameStuff;
  const Zuver_Ediriz::GameStuffStruct& config = *kept;
  m_tutorialWatchedStatus = config.tutorial_screen_status;
  m_tierWatchedStatus = config.tier_selection_popup_show;
  m_tierType = config.tier_selection_status;
  removeMessageDialog();
  const bool forcedPopup = config.show_update_popup || config.show_mission_popup;
  if (forcedPopup && !config.msg_from_inbox.empty()) {
    parseJsonforForceUpdate(config.msg_from_inbox);
    // A popup that cannot be closed needs a kind whose button acts: a
    // document that gave no record, or a record of neither kind (both
    // switches on), would hold the lobby for good.
    const std::vector<Zuver_Ediriz::ForcePopupInfoStruct>& records = getForcePopupInfo();
    if (!records.empty() && !records.front().popupKind.empty()) showForcePopupLayer();
  }
  m_bannerImgUrl = config.club_banner_url;
  OnBannerImageUrlReceived(new std::string(m_bannerImgUrl));
  const std::pair<const char*, const std::string*> urls[] = {
      {"playerProfile", &config.profile_deeplink},        {"addFunds", &config.add_funds_url_deeplink},
      {"rewardsUrl", &config.rewards_url_deeplink},       {"rewardsHeader", &config.rewards_header},
      {"notificationUrl", &config.notificationUrl_deeplink}, {"myAccountUrl", &config.myaccount_url_deeplink},
      {"myAccountHeader", &config.myaccount_header},     {"notificationHeader", &config.notification_header},
      {"addFundsHeader", &config.add_funds_header},      {"playerProfileHeader", &config.profile_header},
      {"rulesUrl", &config.rules_url_deeplink},          {"rulesHeader", &config.rules_url_header}};
  for (const auto& [key, value] : urls) m_gameUrlMap[key] = *value;
  m_locationPopUpEnabledPublicTable = config.enable_location_permission_public;
  m_locationPopUpEnabledTournament = config.enable_location_permission_tournament;
  m_locationPopUpEnabledPool = config.enable_location_permission_pool;
  if (!config.WebviewHeader.a.empty()) {
    // Kept here unless a screen area takes the colours; every web view made later paints them.
    const Zuver_Ediriz::WebViewHeaderStruct& header = config.WebviewHeader;
    if (m_contentHooks.setWebviewHeaderInfo) {
      m_contentHooks.setWebviewHeaderInfo(header.r, header.g, header.b, header.a, header.txtColor);
    } else {
      setWebviewHeaderInfo({header.r, header.g, header.b, header.a, header.txtColor});
    }
  }
  if (config.enableRewardsBtn == "true") showRewardsBtnMainScene();
  if (!config.notificationUrl_deeplink.empty()) showNotificationButtonMainscene(config.unread_notification);
  setAddFundsRelatedData(config);
  if (config.show_rules) showRulesButtonMainscene();
  showVipBtnMainScene(config.vipbtnimageurl, config.vipbtn);
  m_vipCallBackString = config.vipbtntext.empty() ? std::string(kDefaultVipCallBack) : config.vipbtntext;
  if (store()->getStringForKey(kInfoHashKey, "") != config.quandreloinfo_hash) {
    store()->setStringForKey(kInfoHashKey, config.quandreloinfo_hash);
    store()->flush();
    if (config.quandreloinfo) getSignUpInfoFromPhp(true);
  }
  refreshLobbyAfterConfiguration(config);
  // Copies: the script starts are virtual and must not read a record a later
  // reply might have replaced.
  const std::string cohorts = config.user_cohorts;
  const std::string brain = config.rummy_brain_lua, brainHash = config.rummy_brain_lua_hash;
  const std::string strength = config.rummy_hand_strength_lua, strengthHash = config.rummy_hand_strength_lua_hash;
  initializeLuaWithUrlAndHash(brain, brainHash);
  initializeLuaWithUrlAndHashForHandStrength(strength, strengthHash);
  offerWelcomePopupFromConfiguration(config);
  store()->setStringForKey(kCohortKey, cohorts);
  store()->flush();
  if (m_lifeCycleHooks.processDeepLinkURL) m_lifeCycleHooks.processDeepLinkURL();
  if (auto* chooser = dynamic_cast<AppPointsChooser*>(getMoneyRummyPointsTableInfoLayer())) {
    removeMessageDialog();
    chooser->UpdateValuesAfterDeposit();
  }
  getActiveTableData();
}

AppLobbyScreen* RummyApplication::configuredLobby() const { return dynamic_cast<AppLobbyScreen*>(getMainScene()); }

void RummyApplication::showRewardsBtnMainScene() {
  if (AppLobbyScreen* lobby = configuredLobby()) lobby->createRewardsButton();
}

void RummyApplication::showNotificationButtonMainscene(const std::string& count) {
  if (AppLobbyScreen* lobby = configuredLobby()) lobby->showUnreadNotificationBtn(count);
}

void RummyApplication::showRulesButtonMainscene() {
  if (AppLobbyScreen* lobby = configuredLobby()) lobby->showRulesButton();
}

void RummyApplication::showVipBtnMainScene(const std::string& pictureAddress, bool shown) {
  if (AppLobbyScreen* lobby = configuredLobby()) lobby->showVipBtn(pictureAddress, shown);
}

// The lobby's part of a new configuration: the messages button, the played
// tables' buttons, the promotion pictures, the invite and add-funds buttons.
void RummyApplication::refreshLobbyAfterConfiguration(const Zuver_Ediriz::GameStuffStruct& config) {
  AppLobbyScreen* lobby = configuredLobby();
  if (!lobby) return;
  lobby->refresh();
  if (m_showingVideoBtn) lobby->showPreviouslyPlayedVideosBtn();
  // Copies: a picture already in the cache is handed to the lobby at once.
  const std::vector<std::string> pictures = config.image_url, actions = config.action_url_deeplink;
  for (std::size_t i = 0; i < pictures.size() && i < actions.size(); ++i) downloadImage(pictures[i], actions[i]);
  lobby = configuredLobby();
  if (!lobby) return;
  if (getInviteFeatureInfoStruct()) lobby->showShareButton();
  if (config.add_funds_status != "hidden") lobby->showAddFundsBtn();
}

// The welcome popup waits for the lobby; on the lobby it opens only over no
// other screen and no forced popup.
void RummyApplication::offerWelcomePopupFromConfiguration(const Zuver_Ediriz::GameStuffStruct& config) {
  if (!getMainScene()) {
    m_welcomePopUpRecieved = true;
    return;
  }
  if (getLayerState() != appcore::kNoSubLayer || config.show_update_popup || config.show_mission_popup) return;
  auto pages = std::make_unique<Zuver_Ediriz::WelcomePopupDataStruct>();
  if (config.welcome_popup) pages->popups = *config.welcome_popup;
  const bool showNow = config.welcome_popup_show;
  welcomePopupDataInfoRecived(pages.release(), showNow);
  if (!showNow) downloadWelcomePopupAssests(false);
}

void RummyApplication::OnGetRummyGameStuffError(const std::string&) {
  // The request showed "Loading..."; a failed reply must not leave it up.
  removeMessageDialog();
  getActiveTableData();
}

bool RummyApplication::willShowOldProfile() const { return !m_gameStuff || m_gameStuff->player_old_profile; }

bool RummyApplication::getIsChatEnable() const { return m_gameStuff && m_gameStuff->chat_enable; }

std::string RummyApplication::getAddFundBtnStatus() const {
  GameHelper::logCrash("MainScene", "getAddFundBtnStatus 1");
  if (m_addFundsRelatedInfo) {
    GameHelper::logCrash("MainScene", "getAddFundBtnStatus 2");
    return m_addFundsRelatedInfo->add_funds_status;
  }
  GameHelper::logCrash("MainScene", "getAddFundBtnStatus 3");
  return "";
}

void RummyApplication::setAddFundsRelatedData(const Zuver_Ediriz::GameStuffStruct& record) {
  if (!m_addFundsRelatedInfo) m_addFundsRelatedInfo = std::make_shared<Zuver_Ediriz::AddFundDataStruct>();
  Zuver_Ediriz::AddFundDataStruct& info = *m_addFundsRelatedInfo;
  info.add_funds_url_deeplink = record.add_funds_url_deeplink;
  info.add_funds_message = record.add_funds_message;
  info.add_funds_status = record.add_funds_status;
  info.myaccount_url_deeplink = record.myaccount_url_deeplink;
  info.add_funds_header = record.add_funds_header;
}

const std::vector<Zuver_Ediriz::GameRulesStruct>* RummyApplication::getRummyGameInfoRules() const {
  if (!m_gameStuff) return nullptr;
  const RummyViewController* table = getRummyGame() ? getTableController() : nullptr;
  if (!table) return &m_gameStuff->newgameinfo;
  if (table->getTableType() == kTwentyOneTableType) return &m_gameStuff->twenty_one_gameinfo;
  if (table->isMTTTournamentTable() && table->isMTTKnockoutTable()) return &m_gameStuff->mtt_ko_info;
  if (table->isTournamentTable() || table->isMTTTournamentTable() || table->isLadderTournament()) {
    return &m_gameStuff->mttroundinfo;
  }
  return &m_gameStuff->newgameinfo;
}

const std::vector<std::string>* RummyApplication::getReportIssueVector() const {
  if (!m_gameStuff || !m_gameStuff->report_issue_data) return nullptr;
  return &*m_gameStuff->report_issue_data;
}

std::string RummyApplication::convertRulesVectorToString(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "\xe2\x80\xa2 " : "\n\n\xe2\x80\xa2 ") + line;
  return text.empty() ? std::string(kDefaultRules) : text;
}

std::string RummyApplication::getServerSideCohorts() const { return store()->getStringForKey(kCohortKey, ""); }
