#pragma once
// WebFace: what the web view screens (Classes/ui/web) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through WebFace::current(): the application
// object while one exists, else null. The web side's installer
// (web::WebArea::install) fills the application's seams and hooks through it.
//
// Main thread only. Signed addresses and pending deposits pass through here:
// never logged.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FontSizes.h"
#include "JoinHooks.h"
#include "LifeCycleHooks.h"
#include "SceneLayerKind.h"
#include "SessionSeams.h"
#include "StoreSeams.h"
#include "SubLayers.h"
#include "WebViewHeaderInfo.h"

class AppLoadingDialog;
class AppScreens;
class ScreenLayer;
namespace engine {
class Node;
}
namespace Zuver_Ediriz {
struct GameStuffStruct;
struct KycInfoStruct;
class ProductAndOfferInfoStruct;
struct MTTNotificationStruct;
}  // namespace Zuver_Ediriz

class WebFace {
 public:
  virtual ~WebFace() = default;

  // The application object's face for these screens, or null before one is made.
  static WebFace* current();

  // ---- The running screen ----
  virtual engine::Node* getSceneLayer() const = 0;
  virtual appcore::SceneLayerKind getSceneLayerKind() const = 0;
  // The lobby screen while it is the running scene's layer, else null.
  virtual ScreenLayer* getMainScene() const = 0;
  // The table screen's game-play layer, or null off the table.
  virtual engine::Node* getGamePlayLayer() const = 0;
  virtual AppScreens* getScreens() const = 0;
  virtual void StartMainScene() = 0;
  virtual bool isLandscape() const = 0;
  virtual bool isPortraitMode() const = 0;
  virtual void toOrientation(bool allowRotation, bool lockAfterwards, const std::string& target) = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  virtual float GET_FONT_SIZE_VERY_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLER() const = 0;
  virtual float GET_FONT_SIZE_SMALL() const = 0;
  virtual float GET_FONT_SIZE_REGULAR() const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  // The open secondary screen's code.
  virtual void setLayerState(SubLayer code) = 0;

  // ---- Loading dialog, alerts and banners ----
  virtual void showMessageDialog(const std::string& text) = 0;
  virtual void removeMessageDialog() = 0;
  // The loading dialog on the scene, or null.
  virtual AppLoadingDialog* getMessageDialog() const = 0;
  virtual void showSystemAlert(const std::string& title, const std::string& message) = 0;
  virtual void showErrorMsg(float dt) = 0;
  // Shows the notice's banner; the application takes the record.
  virtual void showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush) = 0;
  virtual void showWelcomePopupAfterWebview() = 0;
  // Runs the callback once after `delay` seconds; a later call with the same key replaces it.
  virtual void scheduleOnceUnderKey(const std::string& key, float delay, std::function<void()> callback) = 0;

  // ---- The web view layers' shared state ----
  // The finished pages' list that every web view layer shares.
  virtual std::vector<std::string>& getWebPageHistory() = 0;
  virtual void setWebLayerAlive(bool alive) = 0;
  // The page held until the game has turned to portrait.
  virtual void setPendingWebViewData(const std::string& address, const std::string& title) = 0;
  virtual void clearPendingWebViewData() = 0;
  virtual bool getWebviewMinimizable() const = 0;
  virtual void setWebviewMinimizable(bool minimizable) = 0;
  virtual const appcore::WebViewHeaderInfo& getWebviewHeaderInfo() const = 0;
  virtual void setWebPageOpen(bool open) = 0;
  // The one-shot deposit values of the next signed address (table and lobby).
  virtual std::string& tablePendingDepositValue() = 0;
  virtual std::string& lobbyPendingDepositValue() = 0;

  // ---- Configuration, account and the pending deep link ----
  virtual const Zuver_Ediriz::GameStuffStruct* getGameStuff() const = 0;
  virtual const Zuver_Ediriz::KycInfoStruct* getKycInfoStruct() const = 0;
  virtual const Zuver_Ediriz::ProductAndOfferInfoStruct* getProductsAndOffersInfo() const = 0;
  virtual bool isLoggedIn() const = 0;
  virtual bool IsApplicationRunningInBackground() const = 0;
  virtual std::map<std::string, std::string> getDeepLinkValues() const = 0;
  virtual void setDeepLinkValue(const std::map<std::string, std::string>& values) = 0;
  // A deep link's extra text, sent once with the next join request.
  virtual void setJoinExtra(const std::string& extra) = 0;
  // The installed payment apps: listed, listed afresh, and reported.
  virtual std::string getInstalledUpiList() = 0;
  virtual void setInstalledUpiList() = 0;
  virtual void sendInstalledUpiAppsList() = 0;
  virtual bool isUpdateAccepted() const = 0;
  virtual void setApkDownloadPending(bool pending) = 0;

  // ---- What the web actions ask for ----
  virtual void showPointsTable(const std::string& tableType, bool flag) = 0;
  virtual void purchaseProduct(const std::string& productId) = 0;
  virtual void redeemCouponCode(const std::string& code) = 0;
  virtual void showRedeemCouponCodeLayer(const std::string& code) = 0;
  virtual void showInviteFeatureLayer() = 0;
  virtual void ClaimNotifire() = 0;
  virtual void notifyPermissionDenied(const std::string& permission) = 0;
  virtual void createMTTReminder(const std::string& mttId, const std::string& name, const std::string& maxPrize,
                                 const std::string& startTime, const std::string& header,
                                 const std::string& link) = 0;
  virtual void deleteMTTReminder(const std::vector<std::string>& mttIds, const std::string& name) = 0;
  virtual void registerTournamentFromServer(const std::string& tournamentId) = 0;
  virtual void withdrawTournamentFromServer(const std::string& tournamentId) = 0;

  // ---- Events ----
  virtual void sendUserJourneyEvent(const std::string& event) = 0;

  // ---- The seams and hooks the web side fills (web::WebArea::install) ----
  virtual const LifeCycleHooks& getLifeCycleHooks() const = 0;
  virtual void setLifeCycleHooks(LifeCycleHooks hooks) = 0;
  virtual const appcore::SessionSeams& getSessionSeams() const = 0;
  virtual void setSessionSeams(appcore::SessionSeams seams) = 0;
  // Copies, so that the web side fills only the empty ones.
  virtual JoinHooks getJoinHooksForWeb() const = 0;
  virtual void setJoinHooks(JoinHooks hooks) = 0;
  virtual appcore::StoreSeams getStoreSeamsForWeb() const = 0;
  virtual void setStoreSeams(appcore::StoreSeams seams) = 0;
  // The runner of the server's deep-link push and the dialogs' links; null detaches it.
  virtual void setWebDeepLinkRunner(std::function<void(const std::string& link)> run) = 0;
};
