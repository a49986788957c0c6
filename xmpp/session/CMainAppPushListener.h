#pragma once
// What the server's pushes and the client's results reach in the application
// object: one virtual per handler (RummyApplication in Classes/ implements the
// areas it has built and registers with CMainApp::SetPushListener). The table
// handlers shared with the tutorial relay come from CMainAppTableListener, so
// each handler name is one virtual.
//
// Main thread. Ownership: a record handed by pointer belongs to the handler
// unless its line says "borrowed" (the session object frees it after the
// call). Every default frees what it owns and does nothing else, so an area
// that is not built loses nothing and leaks nothing. A handler may be called
// with a null record where the parser gave none.

#include <string>
#include <vector>

#include "CMainAppTableListener.h"
#include "xmpp/records/MessageReceivedType.h"

struct CPPAdminMessage;
struct CPPFriendsList;
struct CPPGiftReceived;
struct CPPInviteReceived;
struct CPPLeaderReceived;
struct CPPNewGameRequest;
struct CPPTournamentInfoStruct;
struct PromotionalGame;
struct VCardInfoStrt;
namespace buzz {
class Jid;
}  // namespace buzz
namespace Zuver_Ediriz {
struct ATTReqStruct;
struct AutoSplitPlayerResultStruct;
struct BackOnTableStruct;
struct ButtonOrderStruct;
struct GameMessageStruct;
struct GameStartStruct;
struct GroupingFeatureStruct;
struct InvalidDeclareResult;
struct KycInfoStruct;
struct MTTNotificationStruct;
struct MoneyDistributionStruct;
struct NotifReqStruct;
struct PlayerInfoUpdateStruct;
struct PoolRummyPointsStruct;
struct RedeemedCouponInfoStruct;
struct RummyPlayerUpdateMoneyStruct;
struct SettingBannerStruct;
struct ShowInAppReviewStruct;
struct TableAddCashMsgStruct;
struct TableInfoStruct;
struct TableMoneyInfoStruct;
struct TableNotificationStruct;
struct WelcomePopupDataStruct;
struct WinnerPopupStruct;
struct purchaseInfoStruct;
struct updatedInfoOfWidgetList;
}  // namespace Zuver_Ediriz

class CMainAppPushListener : public CMainAppTableListener {
 public:
  ~CMainAppPushListener() override = default;

  // ---- what the push callbacks ask of the application ----
  // The table screen's game layer exists (the running scene is the table scene).
  virtual bool hasGamePlayLayer() const { return false; }
  virtual bool isTableShufflingPopupShowing() const { return false; }
  // The current table game's id; false when there is no current game.
  virtual bool getCurrentGameTableId(std::string* tableId) const { return false; }
  // Shows the table-shuffle popup on the table screen.
  virtual void showTableShufflePopUp(const std::string& header, const std::string& msg) {}

  // ---- table pushes ----
  virtual void OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info);
  virtual void OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* info);
  // A seat update without a seat part (the parser always gives one today).
  virtual void OnTableLeaveReceived(Zuver_Ediriz::TableUpdateStruct* update);
  // Borrowed: freed after the call.
  virtual void OnMoneyDistributionReceived(Zuver_Ediriz::MoneyDistributionStruct* money) {}
  virtual void OnPlayerDeclaringReceived(CPPDeclaringSuccess* declaring);
  virtual void OnLeaderPlayerReceived(CPPLeaderReceived* leader);
  virtual void OnPlayerInvalidDeclarationReceived(Zuver_Ediriz::InvalidDeclareResult* result);
  virtual void OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* info);
  virtual void onIAmBackRecieved(Zuver_Ediriz::BackOnTableStruct* back);
  virtual void OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* points);
  virtual void onAutoSplitResultReceived(Zuver_Ediriz::AutoSplitPlayerResultStruct* result);
  virtual void OnGroupingFeatureInfoReceived(Zuver_Ediriz::GroupingFeatureStruct* grouping);
  virtual void onTableNotificationReceived(Zuver_Ediriz::TableNotificationStruct* notice);
  virtual void OnAddCashIndicatorReceived(Zuver_Ediriz::TableAddCashMsgStruct* notice);
  // Called with null.
  virtual void onShowTutorialViewListenerResponseReceived(std::string* unused);

  // ---- lobby, account and tournament pushes ----
  virtual void OnBannerImageUrlReceived(std::string* url);
  virtual void OnKycInformationReceived(Zuver_Ediriz::KycInfoStruct* kyc);
  virtual void setDobStatus(std::string status) {}
  virtual void updateChips() {}
  virtual void OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result);
  virtual void OnFriendInvitationReceived(CPPInviteReceived* invite);
  virtual void OnReplyOfInvitationReceived(CPPNewGameRequest* reply);
  virtual void OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* money);
  virtual void OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* message);
  virtual void OnGiftItemReceived(CPPGiftReceived* gift);
  virtual void onRedeemCouponListenerResponseReceived(Zuver_Ediriz::RedeemedCouponInfoStruct* coupon);
  // Called with null.
  virtual void onSwitchTableListenerResponseReceived(std::string* unused);
  virtual void onButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons);
  virtual void onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons);
  virtual void updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* info);
  virtual void processWebViewOpenLink(std::string url) {}
  virtual void modifyUnreadCountLabel(std::string count) {}
  virtual void userPurchaseInfoRecived(Zuver_Ediriz::purchaseInfoStruct* info);
  virtual void onNotifRequestReceived(Zuver_Ediriz::NotifReqStruct* request);
  virtual void onAttRequestReceived(Zuver_Ediriz::ATTReqStruct request);
  virtual void welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool fromPush);
  // Borrowed: freed after the call.
  virtual void onGameStartListenerReceived(Zuver_Ediriz::GameStartStruct* start) {}
  // Borrowed: freed with its entries after the call.
  virtual void onNewLadderEvent(Zuver_Ediriz::updatedInfoOfWidgetList* widgets) {}
  virtual void onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner);
  virtual void getUserMTTConfirmation(std::string msg, std::string heading, std::string id) {}
  virtual void onShowInAppReviewListenerReceived(Zuver_Ediriz::ShowInAppReviewStruct* review);
  virtual void showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush);
  virtual void onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* banners);

  // ---- the client's results (slots of CMainApp) ----
  // Borrowed, with its list: both are gone after the call.
  virtual void UpdateFriendsList(CPPFriendsList* friends) {}
  virtual void OnVcardInfoSuccess(VCardInfoStrt* vcard);
  virtual void OnAdminMessageReceived(CPPAdminMessage* message);
  virtual void OnPurchaseError(std::string text) {}
  virtual void OnGamePromotionsError(std::string text) {}
  virtual void OnGamePromotionsSuccess(std::vector<PromotionalGame>* games);
  virtual void OnMessageReceived(const buzz::Jid& from, const std::string& text, buzz::MessageReceivedType type,
                                 bool delayed) {}
  virtual void OnSetPushTokenSuccess() {}
  virtual void OnSetPushTokenError() {}
  virtual void processDeepLink(std::string link) {}
};
