/*
 * Turns every handler call into one entry at the end of a single vector, and answers queries by
 * scanning that vector from the front. Handlers with a record pass it through Keep, which wraps
 * the pointer in a shared_ptr of its own type and hands it to Add; request replies and updateChips
 * reach Add directly. The handlers differ in how they get a pointer the listener may own: taken as
 * given, copied from the caller's object, or built from arguments passed by value. Entries are
 * found by their kind string alone, so each literal here must match the name a test asks for.
 */
#include "RecordingPushListener.h"

#include "xmpp/records/ATTReqStruct.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPNewGameRequest.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GameStartStruct.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/records/MoneyDistributionStruct.h"
#include "xmpp/records/NotifReqStruct.h"
#include "xmpp/records/PlayerDeclareStruct.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/records/RedeemedCouponInfoStruct.h"
#include "xmpp/records/RummyHandCardsInfoStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/records/ShowInAppReviewStruct.h"
#include "xmpp/records/TableAddCashMsgStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/WelcomePopupDataStruct.h"
#include "xmpp/records/WinnerPopupStruct.h"
#include "xmpp/records/purchaseInfoStruct.h"
#include "xmpp/records/updatedInfoOfWidgetList.h"

namespace rummy_test {

using namespace Zuver_Ediriz;

// The one place where arrivals_ grows. The thread id and the time are taken here, on the caller's
// thread, so they describe the handler call itself and not a later look at the record.
void RecordingPushListener::Add(const std::string& kind, std::shared_ptr<void> record, bool ok) {
  // The values are listed in the order of Arrival's fields, so a field added or moved there has to
  // be matched here. The shared_ptr<void> keeps the deleter of the typed pointer it came from, so
  // the record is still destroyed as its real type.
  arrivals_.push_back(
      {kind, std::move(record), ok, std::this_thread::get_id(), CMainApp::GetUTCTimeIntervalSince1970()});
}

// Counts calls, not records: a handler called once with a record and once with null gives 2.
size_t RecordingPushListener::Count(const std::string& kind) const {
  size_t n = 0;
  for (const Arrival& a : arrivals_) n += a.kind == kind ? 1 : 0;
  return n;
}

// Returns copies of the names, repeats included, so the result stays valid while more arrivals
// come in.
std::vector<std::string> RecordingPushListener::Kinds() const {
  std::vector<std::string> kinds;
  for (const Arrival& a : arrivals_) kinds.push_back(a.kind);
  return kinds;
}

// Two turns around a game start give "OnPlayerTurnReceived, onGameStartListenerReceived,
// OnPlayerTurnReceived"; no arrivals give an empty string.
std::string RecordingPushListener::KindList() const {
  std::string all;
  for (const Arrival& a : arrivals_) all += (all.empty() ? "" : ", ") + a.kind;
  return all;
}

// The result points into arrivals_, so the next Add may move the entries and leave it dangling. A
// record obtained through Nth lives on the heap and stays valid as long as its arrival does. Nth
// returns null both for a missing arrival and for one that holds null; this method tells the two
// apart.
const RecordingPushListener::Arrival* RecordingPushListener::NthArrival(const std::string& kind, int n) const {
  for (const Arrival& a : arrivals_) {
    // The kind is compared first, so n drops only on a match. With n = 1 and the arrivals turn,
    // start, turn, the first turn sees 1 and leaves 0, start is skipped, and the second turn sees
    // 0 and is returned.
    if (a.kind == kind && n-- == 0) return &a;
  }
  return nullptr;
}

// ---- table pushes ----
void RecordingPushListener::OnTableInformationReceived(TableInfoStruct* info) {
  // Building the shared_ptr needs the complete record type, since it must know how to delete it;
  // hence the record headers included above. Nth later casts back from void without a check, so a
  // test has to name exactly the type passed to Keep.
  Keep("OnTableInformationReceived", info);
}
void RecordingPushListener::OnRealMoneyRummyTablePointsInfoListenerTask(TableMoneyInfoStruct* info) {
  Keep("OnRealMoneyRummyTablePointsInfoListenerTask", info);
}
void RecordingPushListener::OnTableUpdateReceived(TableUpdateStruct* update) { Keep("OnTableUpdateReceived", update); }
// Shares its record type with OnTableUpdateReceived, so only the kind tells a leave from an
// update.
void RecordingPushListener::OnTableLeaveReceived(TableUpdateStruct* update) { Keep("OnTableLeaveReceived", update); }
void RecordingPushListener::OnMoneyDistributionReceived(MoneyDistributionStruct* money) {
  // The caller still frees its own object, so keeping that pointer would delete it twice. The null
  // test comes before the dereference, and a null call is still recorded.
  Keep("OnMoneyDistributionReceived", money ? new MoneyDistributionStruct(*money) : nullptr);
}
void RecordingPushListener::OnPlayerTurnReceived(CPPTurnReceived* turn) { Keep("OnPlayerTurnReceived", turn); }
void RecordingPushListener::OnRummyHandCardsReceived(RummyHandCardsInfoStruct* hand) {
  Keep("OnRummyHandCardsReceived", hand);
}
void RecordingPushListener::OnPickCardReceived(CPPPickCardReceived* pick) { Keep("OnPickCardReceived", pick); }
void RecordingPushListener::OnTableCardReceived(CPPTableCardReceived* card) { Keep("OnTableCardReceived", card); }
void RecordingPushListener::OnPlayerDeclaringReceived(CPPDeclaringSuccess* declaring) {
  Keep("OnPlayerDeclaringReceived", declaring);
}
void RecordingPushListener::OnPlayerDeclareReceived(PlayerDeclareStruct* declare) {
  Keep("OnPlayerDeclareReceived", declare);
}
void RecordingPushListener::OnRummyResultReceived(RummyResultStruct* result) { Keep("OnRummyResultReceived", result); }
// Kept apart from OnRummyResultReceived by its kind, although both carry a RummyResultStruct.
void RecordingPushListener::OnGetPreviousHandInfoSuccess(RummyResultStruct* result) {
  Keep("OnGetPreviousHandInfoSuccess", result);
}
void RecordingPushListener::OnLeaderPlayerReceived(CPPLeaderReceived* leader) { Keep("OnLeaderPlayerReceived", leader); }
void RecordingPushListener::OnPlayerInvalidDeclarationReceived(InvalidDeclareResult* result) {
  Keep("OnPlayerInvalidDeclarationReceived", result);
}
void RecordingPushListener::OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* info) {
  Keep("OnRummyTournamentInfoReceived", info);
}
void RecordingPushListener::onIAmBackRecieved(BackOnTableStruct* back) { Keep("onIAmBackRecieved", back); }
void RecordingPushListener::OnPoolPointsReceived(PoolRummyPointsStruct* points) { Keep("OnPoolPointsReceived", points); }
void RecordingPushListener::onAutoSplitResultReceived(AutoSplitPlayerResultStruct* result) {
  Keep("onAutoSplitResultReceived", result);
}
void RecordingPushListener::onTableNotificationReceived(TableNotificationStruct* notice) {
  Keep("onTableNotificationReceived", notice);
}
void RecordingPushListener::OnAddCashIndicatorReceived(TableAddCashMsgStruct* notice) {
  Keep("OnAddCashIndicatorReceived", notice);
}
void RecordingPushListener::onGameStartListenerReceived(GameStartStruct* start) {
  // The caller may free the start as soon as this returns; the copy is what Nth finds afterwards.
  Keep("onGameStartListenerReceived", start ? new GameStartStruct(*start) : nullptr);
}

// ---- lobby, account and tournament pushes ----
void RecordingPushListener::OnFriendInvitationReceived(CPPInviteReceived* invite) {
  Keep("OnFriendInvitationReceived", invite);
}
void RecordingPushListener::OnReplyOfInvitationReceived(CPPNewGameRequest* reply) {
  Keep("OnReplyOfInvitationReceived", reply);
}
void RecordingPushListener::OnPlayerUpdateMoneyReceived(RummyPlayerUpdateMoneyStruct* money) {
  Keep("OnPlayerUpdateMoneyReceived", money);
}
void RecordingPushListener::OnGameChatMessageReceived(GameMessageStruct* message) {
  Keep("OnGameChatMessageReceived", message);
}
void RecordingPushListener::OnGiftItemReceived(CPPGiftReceived* gift) { Keep("OnGiftItemReceived", gift); }
void RecordingPushListener::onRedeemCouponListenerResponseReceived(RedeemedCouponInfoStruct* coupon) {
  Keep("onRedeemCouponListenerResponseReceived", coupon);
}
// The vector is kept whole as one record, so Nth takes the vector type here, not
// ButtonOrderStruct.
void RecordingPushListener::onButtonOrderSuccess(std::vector<ButtonOrderStruct>* buttons) {
  Keep("onButtonOrderSuccess", buttons);
}
void RecordingPushListener::onPoolButtonOrderSuccess(std::vector<ButtonOrderStruct>* buttons) {
  Keep("onPoolButtonOrderSuccess", buttons);
}
void RecordingPushListener::updatePlayerInfoReceived(PlayerInfoUpdateStruct* info) {
  Keep("updatePlayerInfoReceived", info);
}
void RecordingPushListener::onTourneyWinnerPopUpReceived(WinnerPopupStruct* winner) {
  Keep("onTourneyWinnerPopUpReceived", winner);
}
void RecordingPushListener::getUserMTTConfirmation(std::string msg, std::string heading, std::string id) {
  // All three are strings, so a swapped order would still compile; it has to follow
  // MttConfirmation's fields.
  Keep("getUserMTTConfirmation", new MttConfirmation{std::move(msg), std::move(heading), std::move(id)});
}
void RecordingPushListener::showMTTNotification(MTTNotificationStruct* notice, bool) {
  Keep("showMTTNotification", notice);
}
void RecordingPushListener::OnBannerImageUrlReceived(std::string* url) { Keep("OnBannerImageUrlReceived", url); }
void RecordingPushListener::OnKycInformationReceived(KycInfoStruct* kyc) { Keep("OnKycInformationReceived", kyc); }
void RecordingPushListener::setDobStatus(std::string status) {
  // The parameter ends with the call, so its text is moved into a heap string that the arrival can
  // own.
  Keep("setDobStatus", new std::string(std::move(status)));
}
// There is no pointer from which Keep could deduce a type, so Add is called directly. Nth gives
// null for this kind even after a call; Count or NthArrival shows that it came.
void RecordingPushListener::updateChips() { Add("updateChips", nullptr); }
void RecordingPushListener::OnGroupingFeatureInfoReceived(GroupingFeatureStruct* grouping) {
  Keep("OnGroupingFeatureInfoReceived", grouping);
}
// Despite the parameter's name, the string is kept like other owned records, and is therefore
// freed along with its arrival.
void RecordingPushListener::onShowTutorialViewListenerResponseReceived(std::string* unused) {
  Keep("onShowTutorialViewListenerResponseReceived", unused);
}
void RecordingPushListener::onSwitchTableListenerResponseReceived(std::string* unused) {
  Keep("onSwitchTableListenerResponseReceived", unused);
}
void RecordingPushListener::processWebViewOpenLink(std::string url) {
  Keep("processWebViewOpenLink", new std::string(std::move(url)));
}
void RecordingPushListener::modifyUnreadCountLabel(std::string count) {
  Keep("modifyUnreadCountLabel", new std::string(std::move(count)));
}
void RecordingPushListener::userPurchaseInfoRecived(purchaseInfoStruct* info) { Keep("userPurchaseInfoRecived", info); }
void RecordingPushListener::onNotifRequestReceived(NotifReqStruct* request) { Keep("onNotifRequestReceived", request); }
void RecordingPushListener::onAttRequestReceived(ATTReqStruct request) {
  // The struct arrives by value, so a heap object is made from it for the shared_ptr to own.
  Keep("onAttRequestReceived", new ATTReqStruct(std::move(request)));
}
void RecordingPushListener::welcomePopupDataInfoRecived(WelcomePopupDataStruct* data, bool) {
  Keep("welcomePopupDataInfoRecived", data);
}
void RecordingPushListener::onNewLadderEvent(updatedInfoOfWidgetList* widgets) {
  // Copied for the same reason as the game start and the money distribution: the widget list
  // remains the caller's.
  Keep("onNewLadderEvent", widgets ? new updatedInfoOfWidgetList(*widgets) : nullptr);
}
void RecordingPushListener::onShowInAppReviewListenerReceived(ShowInAppReviewStruct* review) {
  Keep("onShowInAppReviewListenerReceived", review);
}
void RecordingPushListener::onBannerDataReceived(SettingBannerStruct* banners) {
  Keep("onBannerDataReceived", banners);
}

}  // namespace rummy_test
