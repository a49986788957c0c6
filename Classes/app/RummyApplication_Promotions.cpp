// Promoted games (their popup and their pictures warmed in the cache), the
// VIP call-back request, the report of the installed UPI apps, the time of
// the next bonus, and the login request interrupted by a captcha, resumed
// when the new session id arrives.

#include "RummyApplication.h"
#include "RummyApplication_StoreArea_internal.h"

#include <memory>
#include <utility>

#include "CPPPromotionalGame.h"
#include "RequestRoad.h"
#include "StoreDecisions.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "velmo/Log.h"
#include "velmo/UrlPlaceholders.h"
#include "velmo/VRequest.h"
#include "velmo/WebManager.h"
#include "xmpp/records/CallInfoStruct.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/lobby/VipCallNotifierTask.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/SecureStore.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "jingle/buzz/Jid.h"

namespace {

constexpr const char* kLogTag = "RummyApplication";
constexpr const char* kFacebookTokenKey = "FB_AccessTokenKey";  // a secret: protected store

}  // namespace

// ---- Promoted games ----

void RummyApplication::OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) {
  // Takes ownership of the raw list, so it is freed on each way out, the early return included.
  std::unique_ptr<std::vector<PromotionalGame>> owned(games);
  if (!owned || owned->empty()) return;  // an empty list keeps the one held
  auto& kept = storeArea().promotionalGames;
  // The new list replaces the held one as a whole, so games missing from the latest answer do not
  // linger from an earlier one.
  kept = std::make_unique<std::vector<std::unique_ptr<CPPPromotionalGame>>>();
  for (const PromotionalGame& game : *owned) {
    auto copy = std::make_unique<CPPPromotionalGame>();
    copy->name = game.name;
    copy->imageurl = game.imageurl;
    copy->applink = game.applink;
    // Warms the cache so the popup's pictures are there when it opens.
    if (!game.imageurl.empty()) {
      // The callback is empty because the answer itself is not used here; the download matters
      // only for what it leaves in the cache.
      auto* request = new velmo::VRequest(game.imageurl, [](velmo::VResponse*) {}, "", false,
                                          velmo::VRequest::kDefaultTtl, false);
      velmo::WebManager::getInstance()->getWebPage(request);
    }
    kept->push_back(std::move(copy));
  }
}

void RummyApplication::OnGamePromotionsError(std::string /*text*/) {
  velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, kLogTag, "%s", "game promotions error");
}

// Null until a first list that is not empty has arrived, and again after
// releasePromotionsAtLogout; callers check for null as well as for an empty list.
const std::vector<std::unique_ptr<CPPPromotionalGame>>* RummyApplication::getPromotionalGames() const {
  return storeAreaIfMade() ? storeAreaIfMade()->promotionalGames.get() : nullptr;
}

void RummyApplication::showPromotionalGamesView() {
  const auto* kept = getPromotionalGames();
  // Checked before the old popup is hidden: in the background or with no games, a popup already
  // open stays as it is.
  if (IsApplicationRunningInBackground() || !kept || kept->empty()) return;
  hidePromotionalGamesView();
  // The popup gets plain pointers in the order the games arrived; the records themselves stay
  // owned by the store area.
  std::vector<CPPPromotionalGame*> games;
  for (const auto& game : *kept) games.push_back(game.get());
  AppStoreScreens* screens = storeScreens();
  // The popup is built only when there is a scene layer to hold it, so none is created without a
  // parent.
  engine::Node* popup = screens && getSceneLayer() ? screens->createPromotionalGamesLayer(games) : nullptr;
  if (popup) addNodeToSceneLayer(popup, appcore::kPromotionalGamesTag, appcore::kStoreLayerZOrder);
}

void RummyApplication::hidePromotionalGamesView() {
  engine::Node* layer = getSceneLayer();
  engine::Node* popup = layer ? layer->getChildByTag(appcore::kPromotionalGamesTag) : nullptr;
  if (popup) popup->removeFromParentAndCleanup(true);
}

// ---- VIP call back ----

void RummyApplication::sendPacketForVipCall() {
  // Put up before the request goes out; OnVipCallReply takes it down again for an accepted and a
  // refused answer alike.
  showMessageDialog(appcore::kProcessingText);
  const std::string to = request_road::gameService();
  const std::string platform = GameHelper::getPlatform();
  const std::string version = velmo::DeviceHelper::getAppVersion();
  request_road::sendFor<Zuver_Ediriz::VipCallNotifierTask>(
      *this,
      [to, platform, version](Zuver_Ediriz::VipCallNotifierTask& task) {
        task.SendCallInfo(buzz::Jid(to), platform, version);
      },
      [this](bool ok, std::unique_ptr<Zuver_Ediriz::CallInfoStruct> reply) {
        // No record gives an empty text, an accepted reply its message and a refused one its
        // error, so a refusal with the error "Busy" shows "Busy".
        const std::string text = !reply ? std::string() : ok ? reply->message : reply->error;
        OnVipCallReply(text);
      });
}

void RummyApplication::OnVipCallReply(const std::string& text) {
  // Done before the scene is checked, so the dialog also closes when the player has left the lobby
  // while waiting; only the text is then dropped.
  removeMessageDialog();
  if (!getMainScene()) return;
  if (AppStoreSceneLayer* lobby = storeSceneLayer()) lobby->updateMsgOnVipLayer(text);
}

// ---- Installed UPI apps ----

std::string RummyApplication::getInstalledUpiList() {
  setInstalledUpiList();
  return m_installedUpiList;
}

void RummyApplication::setInstalledUpiList() {
  // The host is asked only while the held list is empty. A filled list is reused from then on, and
  // an empty answer means the host is asked again at the next call.
  if (m_installedUpiList.empty()) m_installedUpiList = GameHelper::fetchInstalledUpiAppsList();
}

void RummyApplication::sendInstalledUpiAppsList() {
  // The flag is set by the reply and not by the sending, so a report that was not accepted can be
  // sent again by a later call.
  if (m_upiAppsListSent || m_contentHosts.webUrl.empty()) return;
  auto request = engine::network::HttpRequest::create();
  request->setUrl(m_contentHosts.webUrl + appcore::kUpiReportPath);
  request->setRequestType(engine::network::HttpRequest::Type::POST);
  // The host's list is outside text: it is percent-encoded into the form body.
  request->setRequestData(appcore::kUpiReportField + velmo::UrlPlaceholders::urlEncode(getInstalledUpiList()));
  // The reply can come after this object is gone. The callback holds its own share of the flag and
  // tests it before it touches any member.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  request->setResponseCallback([this, alive](engine::network::HttpClient*, engine::network::HttpResponse* response) {
    if (!alive->alive()) return;
    // A null response is passed on as an empty body, so the completion handler needs no null
    // check.
    onHttpRequestCompletedForUpiAppsList(response ? response->getResponseDataString() : std::string());
  });
  engine::network::HttpClient::getInstance()->send(request);
}

void RummyApplication::onHttpRequestCompletedForUpiAppsList(const std::string& body) {
  m_upiAppsListSent = appcore::upiReportAccepted(body);
}

// ---- Bonus time ----

double RummyApplication::getNextBonuxTimeoutTime() const {
  return CMainApp::GetUTCTimeIntervalSinceCurrent(m_nextBonuxTimeoutTime);
}

void RummyApplication::releasePromotionsAtLogout() {
  // The area is looked up first, so that logging out does not create one merely to empty it.
  if (storeAreaIfMade()) storeArea().promotionalGames.reset();
  m_nextBonuxTimeoutTime = 0;
}

// ---- Resumed login requests ----

void RummyApplication::setLayerTypeForAutoRqst(const std::string& panel, const std::string& request) {
  m_autoRqstLayer = panel;
  m_autoRqstType = request;
}

void RummyApplication::processAutoRqst() {
  // Without a running scene the stored pair is left untouched, so a later call can still resume
  // it.
  if (!engine::Director::getInstance()->getRunningScene()) return;
  // Set only when the layer is the login screen and also implements AppCaptchaScreen; in other
  // cases it is null and the resume depends on m_loginWebResume.
  AppCaptchaScreen* login = getSignUp_SignIn_view() ? dynamic_cast<AppCaptchaScreen*>(getSceneLayer()) : nullptr;
  // The login screens' resume, else a login scene that resumes itself.
  const bool canResume = getSignUp_SignIn_view() && (m_loginWebResume || login);
  // Only whether a token is stored goes into the decision; the token itself is not passed on.
  const bool facebookToken = !engine::SecureStore::getInstance()->getStringForKey(kFacebookTokenKey).empty();
  const appcore::AutoRequestStep step =
      appcore::autoRequestStep(m_autoRqstLayer, m_autoRqstType, facebookToken, canResume);
  // The step may name another request than the stored one. It is written back before the switch
  // because the resume branch reads its kind from this member.
  m_autoRqstType = step.request;
  switch (step.action) {
    case appcore::AutoRequestAction::kResume: {
      // Both values are copied and cleared before the resume call, so a new pair stored during
      // that call is not wiped afterwards, and the same request is not resumed twice.
      const std::string layer = m_autoRqstLayer;
      const std::string kind = m_autoRqstType;
      m_autoRqstLayer.clear();
      m_autoRqstType.clear();
      // The installed hook goes before the screen's own method. The other branch relies on kResume
      // being chosen only when canResume is true: without the hook, that means login is not null.
      if (m_loginWebResume) {
        m_loginWebResume(layer, kind);
      } else {
        login->conitnueRqstAfterCaptcha(layer, kind);
      }
      return;
    }
    case appcore::AutoRequestAction::kClearLoading:
      // Only the dialogs go here; the stored panel is kept, and the request stays as the step left
      // it.
      removeMessageDialog();
      removeMessageDialogForced();
      return;
    case appcore::AutoRequestAction::kNothing:
      return;
  }
}
