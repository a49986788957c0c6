#pragma once
// A push listener for the end-to-end programs: set it with
// CMainApp::SetPushListener and it keeps what the game's own callbacks hand
// over, in arrival order, as arrivals named after the handler that was
// called ("OnPlayerTurnReceived", "getUserMTTConfirmation", ...), each with
// the record it was given, the thread it ran on and the wall-clock time.
//
// It records every push handler (not the client's results, nor the
// table-shuffle popup, which needs a table screen). Ownership: a record the
// handler owns is kept (and freed with the listener); a borrowed one (the
// game start, the money distribution, the ladder event) is copied. Values
// are kept as small records: a std::string for one text, MttConfirmation,
// ATTReqStruct; a handler without arguments keeps null, and so does one
// called with null. The "from a push" flags are not kept. Handlers it does
// not record keep their defaults (which free what they are given).
//
// Main thread only (the handlers run there). The listener must outlive its
// registration: reset it, or destroy the session object, first.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "xmpp/session/CMainAppPushListener.h"

namespace rummy_test {

class RecordingPushListener : public CMainAppPushListener {
 public:
  struct Arrival {
    std::string kind;              // the handler's name, or the kind given to Add
    std::shared_ptr<void> record;  // owns the record (null when the handler got null)
    bool ok = true;                // a request's ok flag (pushes: true)
    std::thread::id thread;
    double at = 0;  // seconds since 1970 when it was recorded
  };
  // What getUserMTTConfirmation was called with, in its order of arguments.
  struct MttConfirmation {
    std::string msg;
    std::string heading;
    std::string id;
  };

  // Records an arrival that came another way (a request task's reply).
  void Add(const std::string& kind, std::shared_ptr<void> record, bool ok = true);
  // The callback of a request task over T, recorded as `kind`.
  template <typename T>
  std::function<void(bool, T*)> Reply(const std::string& kind) {
    return [this, kind](bool ok, T* record) { Add(kind, std::shared_ptr<T>(record), ok); };
  }

  const std::vector<Arrival>& arrivals() const { return arrivals_; }
  size_t size() const { return arrivals_.size(); }
  size_t Count(const std::string& kind) const;
  std::vector<std::string> Kinds() const;
  std::string KindList() const;  // the kinds joined with ", " (for checks and messages)
  // The n-th (from 0) arrival of `kind`, or null.
  const Arrival* NthArrival(const std::string& kind, int n = 0) const;
  // The n-th record of `kind` as a T (the type its handler receives), or null.
  template <typename T>
  T* Nth(const std::string& kind, int n = 0) const {
    const Arrival* a = NthArrival(kind, n);
    return a ? static_cast<T*>(a->record.get()) : nullptr;
  }

  // ---- table pushes ----
  void OnTableInformationReceived(Zuver_Ediriz::TableInfoStruct* info) override;
  void OnRealMoneyRummyTablePointsInfoListenerTask(Zuver_Ediriz::TableMoneyInfoStruct* info) override;
  void OnTableUpdateReceived(Zuver_Ediriz::TableUpdateStruct* update) override;
  void OnTableLeaveReceived(Zuver_Ediriz::TableUpdateStruct* update) override;
  void OnMoneyDistributionReceived(Zuver_Ediriz::MoneyDistributionStruct* money) override;  // copied
  void OnPlayerTurnReceived(CPPTurnReceived* turn) override;
  void OnRummyHandCardsReceived(Zuver_Ediriz::RummyHandCardsInfoStruct* hand) override;
  void OnPickCardReceived(CPPPickCardReceived* pick) override;
  void OnTableCardReceived(CPPTableCardReceived* card) override;
  void OnPlayerDeclaringReceived(CPPDeclaringSuccess* declaring) override;
  void OnPlayerDeclareReceived(Zuver_Ediriz::PlayerDeclareStruct* declare) override;
  void OnRummyResultReceived(Zuver_Ediriz::RummyResultStruct* result) override;
  void OnGetPreviousHandInfoSuccess(Zuver_Ediriz::RummyResultStruct* result) override;
  void OnLeaderPlayerReceived(CPPLeaderReceived* leader) override;
  void OnPlayerInvalidDeclarationReceived(Zuver_Ediriz::InvalidDeclareResult* result) override;
  void OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* info) override;
  void onIAmBackRecieved(Zuver_Ediriz::BackOnTableStruct* back) override;
  void OnPoolPointsReceived(Zuver_Ediriz::PoolRummyPointsStruct* points) override;
  void onAutoSplitResultReceived(Zuver_Ediriz::AutoSplitPlayerResultStruct* result) override;
  void onTableNotificationReceived(Zuver_Ediriz::TableNotificationStruct* notice) override;
  void OnAddCashIndicatorReceived(Zuver_Ediriz::TableAddCashMsgStruct* notice) override;
  void onGameStartListenerReceived(Zuver_Ediriz::GameStartStruct* start) override;  // copied

  // ---- lobby, account and tournament pushes ----
  void OnFriendInvitationReceived(CPPInviteReceived* invite) override;
  void OnReplyOfInvitationReceived(CPPNewGameRequest* reply) override;
  void OnPlayerUpdateMoneyReceived(Zuver_Ediriz::RummyPlayerUpdateMoneyStruct* money) override;
  void OnGameChatMessageReceived(Zuver_Ediriz::GameMessageStruct* message) override;
  void OnGiftItemReceived(CPPGiftReceived* gift) override;
  void onRedeemCouponListenerResponseReceived(Zuver_Ediriz::RedeemedCouponInfoStruct* coupon) override;
  void onButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) override;
  void onPoolButtonOrderSuccess(std::vector<Zuver_Ediriz::ButtonOrderStruct>* buttons) override;
  void updatePlayerInfoReceived(Zuver_Ediriz::PlayerInfoUpdateStruct* info) override;
  void onTourneyWinnerPopUpReceived(Zuver_Ediriz::WinnerPopupStruct* winner) override;
  void getUserMTTConfirmation(std::string msg, std::string heading, std::string id) override;
  void showMTTNotification(Zuver_Ediriz::MTTNotificationStruct* notice, bool fromPush) override;
  void OnBannerImageUrlReceived(std::string* url) override;
  void OnKycInformationReceived(Zuver_Ediriz::KycInfoStruct* kyc) override;
  void setDobStatus(std::string status) override;  // a std::string
  void updateChips() override;                     // null
  void OnGroupingFeatureInfoReceived(Zuver_Ediriz::GroupingFeatureStruct* grouping) override;
  void onShowTutorialViewListenerResponseReceived(std::string* unused) override;
  void onSwitchTableListenerResponseReceived(std::string* unused) override;
  void processWebViewOpenLink(std::string url) override;      // a std::string
  void modifyUnreadCountLabel(std::string count) override;    // a std::string
  void userPurchaseInfoRecived(Zuver_Ediriz::purchaseInfoStruct* info) override;
  void onNotifRequestReceived(Zuver_Ediriz::NotifReqStruct* request) override;
  void onAttRequestReceived(Zuver_Ediriz::ATTReqStruct request) override;  // an ATTReqStruct
  void welcomePopupDataInfoRecived(Zuver_Ediriz::WelcomePopupDataStruct* data, bool fromPush) override;
  void onNewLadderEvent(Zuver_Ediriz::updatedInfoOfWidgetList* widgets) override;  // copied
  void onShowInAppReviewListenerReceived(Zuver_Ediriz::ShowInAppReviewStruct* review) override;
  void onBannerDataReceived(Zuver_Ediriz::SettingBannerStruct* banners) override;

 private:
  template <typename T>
  void Keep(const char* kind, T* record) {
    Add(kind, std::shared_ptr<T>(record));
  }

  std::vector<Arrival> arrivals_;
};

}  // namespace rummy_test
