// CMainAppPushListener: the default handlers free what they own.

#include "CMainAppPushListener.h"

#include "xmpp/records/ATTReqStruct.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"
#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/records/ButtonOrderStruct.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPNewGameRequest.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/GroupingFeatureStruct.h"
#include "xmpp/records/InvalidDeclareResult.h"
#include "xmpp/records/KycInfoStruct.h"
#include "xmpp/records/MTTNotificationStruct.h"
#include "xmpp/records/NotifReqStruct.h"
#include "xmpp/records/PlayerInfoUpdateStruct.h"
#include "xmpp/records/PoolRummyPointsStruct.h"
#include "xmpp/records/PromotionalGame.h"
#include "xmpp/records/RedeemedCouponInfoStruct.h"
#include "xmpp/records/RummyPlayerUpdateMoneyStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/SettingBannerStruct.h"
#include "xmpp/records/ShowInAppReviewStruct.h"
#include "xmpp/records/TableAddCashMsgStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/VCardInfoStrt.h"
#include "xmpp/records/WelcomePopupDataStruct.h"
#include "xmpp/records/WinnerPopupStruct.h"
#include "xmpp/records/purchaseInfoStruct.h"

using namespace Zuver_Ediriz;

// These bodies are the fallback when the registered listener does not override a handler that the
// push callbacks or the result slots of CMainApp call. Ownership has already moved by then, so an
// override must free or keep the record itself, and one that also calls the base must not touch
// the record afterwards. The bodies stand outside the header because delete needs the complete
// record type, which the header only forward-declares. A null record needs no check, as delete on
// null does nothing.
void CMainAppPushListener::OnTableInformationReceived(TableInfoStruct* info) { delete info; }
void CMainAppPushListener::OnRealMoneyRummyTablePointsInfoListenerTask(TableMoneyInfoStruct* info) { delete info; }
// Gets a copy made in TableRows, whose unique_ptr frees the pushed original, so the two deletes
// act on different objects. Updates without a seat or with a non-empty leave text come here; the
// others go to OnTableUpdateReceived.
void CMainAppPushListener::OnTableLeaveReceived(TableUpdateStruct* update) { delete update; }
void CMainAppPushListener::OnPlayerDeclaringReceived(CPPDeclaringSuccess* declaring) { delete declaring; }
void CMainAppPushListener::OnLeaderPlayerReceived(CPPLeaderReceived* leader) { delete leader; }
void CMainAppPushListener::OnPlayerInvalidDeclarationReceived(InvalidDeclareResult* result) { delete result; }
void CMainAppPushListener::OnRummyTournamentInfoReceived(CPPTournamentInfoStruct* info) { delete info; }
void CMainAppPushListener::onIAmBackRecieved(BackOnTableStruct* back) { delete back; }
void CMainAppPushListener::OnPoolPointsReceived(PoolRummyPointsStruct* points) { delete points; }
void CMainAppPushListener::onAutoSplitResultReceived(AutoSplitPlayerResultStruct* result) { delete result; }
void CMainAppPushListener::OnGroupingFeatureInfoReceived(GroupingFeatureStruct* grouping) { delete grouping; }
void CMainAppPushListener::onTableNotificationReceived(TableNotificationStruct* notice) { delete notice; }
void CMainAppPushListener::OnAddCashIndicatorReceived(TableAddCashMsgStruct* notice) { delete notice; }
void CMainAppPushListener::onShowTutorialViewListenerResponseReceived(std::string* unused) { delete unused; }

void CMainAppPushListener::OnBannerImageUrlReceived(std::string* url) { delete url; }
void CMainAppPushListener::OnKycInformationReceived(KycInfoStruct* kyc) { delete kyc; }
// A game result with last_hand_info set arrives here, and one without it goes to
// OnRummyResultReceived. The callback releases its unique_ptr into whichever call it makes, so
// just one handler frees the record.
void CMainAppPushListener::OnGetPreviousHandInfoSuccess(RummyResultStruct* result) { delete result; }
void CMainAppPushListener::OnFriendInvitationReceived(CPPInviteReceived* invite) { delete invite; }
void CMainAppPushListener::OnReplyOfInvitationReceived(CPPNewGameRequest* reply) { delete reply; }
void CMainAppPushListener::OnPlayerUpdateMoneyReceived(RummyPlayerUpdateMoneyStruct* money) { delete money; }
void CMainAppPushListener::OnGameChatMessageReceived(GameMessageStruct* message) { delete message; }
void CMainAppPushListener::OnGiftItemReceived(CPPGiftReceived* gift) { delete gift; }
void CMainAppPushListener::onRedeemCouponListenerResponseReceived(RedeemedCouponInfoStruct* coupon) { delete coupon; }
// The push callback passes a literal null, so on that path the delete does nothing.
void CMainAppPushListener::onSwitchTableListenerResponseReceived(std::string* unused) { delete unused; }
// LobbyRows moves list 0 into a new vector for this handler and list 1 into another for
// onPoolButtonOrderSuccess, so the two deletes free separate vectors, each with its own entries.
void CMainAppPushListener::onButtonOrderSuccess(std::vector<ButtonOrderStruct>* buttons) { delete buttons; }
void CMainAppPushListener::onPoolButtonOrderSuccess(std::vector<ButtonOrderStruct>* buttons) { delete buttons; }
void CMainAppPushListener::updatePlayerInfoReceived(PlayerInfoUpdateStruct* info) { delete info; }
void CMainAppPushListener::userPurchaseInfoRecived(purchaseInfoStruct* info) { delete info; }
void CMainAppPushListener::onNotifRequestReceived(NotifReqStruct* request) { delete request; }
// The request comes by value, so there is nothing to delete; the pushed record it was copied from
// is freed by the callback's unique_ptr.
void CMainAppPushListener::onAttRequestReceived(ATTReqStruct) {}
void CMainAppPushListener::welcomePopupDataInfoRecived(WelcomePopupDataStruct* data, bool) { delete data; }
void CMainAppPushListener::onTourneyWinnerPopUpReceived(WinnerPopupStruct* winner) { delete winner; }
void CMainAppPushListener::onShowInAppReviewListenerReceived(ShowInAppReviewStruct* review) { delete review; }
// The push callback calls this only while isTableShufflingPopupShowing returns false; otherwise it
// deletes the notice itself, so just one side frees it.
void CMainAppPushListener::showMTTNotification(MTTNotificationStruct* notice, bool) { delete notice; }
void CMainAppPushListener::onBannerDataReceived(SettingBannerStruct* banners) { delete banners; }

void CMainAppPushListener::OnVcardInfoSuccess(VCardInfoStrt* vcard) { delete vcard; }
void CMainAppPushListener::OnAdminMessageReceived(CPPAdminMessage* message) { delete message; }
// Deleting the vector also destroys its PromotionalGame elements, which it holds by value.
void CMainAppPushListener::OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) { delete games; }
