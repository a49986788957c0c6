// CMainAppPushListener: the default handlers free what they own.

#include "CMainAppPushListener.h"

#include "ATTReqStruct.h"
#include "AutoSplitPlayerResultStruct.h"
#include "BackOnTableStruct.h"
#include "ButtonOrderStruct.h"
#include "CPPAdminMessage.h"
#include "CPPDeclaringSuccess.h"
#include "CPPGiftReceived.h"
#include "CPPInviteReceived.h"
#include "CPPLeaderReceived.h"
#include "CPPNewGameRequest.h"
#include "CPPTournamentInfoStruct.h"
#include "GameMessageStruct.h"
#include "GroupingFeatureStruct.h"
#include "InvalidDeclareResult.h"
#include "KycInfoStruct.h"
#include "MTTNotificationStruct.h"
#include "NotifReqStruct.h"
#include "PlayerInfoUpdateStruct.h"
#include "PoolRummyPointsStruct.h"
#include "PromotionalGame.h"
#include "RedeemedCouponInfoStruct.h"
#include "RummyPlayerUpdateMoneyStruct.h"
#include "RummyResultStruct.h"
#include "SettingBannerStruct.h"
#include "ShowInAppReviewStruct.h"
#include "TableAddCashMsgStruct.h"
#include "TableInfoStruct.h"
#include "TableMoneyInfoStruct.h"
#include "TableNotificationStruct.h"
#include "TableUpdateStruct.h"
#include "VCardInfoStrt.h"
#include "WelcomePopupDataStruct.h"
#include "WinnerPopupStruct.h"
#include "purchaseInfoStruct.h"

using namespace Zuver_Ediriz;

void CMainAppPushListener::OnTableInformationReceived(TableInfoStruct* info) { delete info; }
void CMainAppPushListener::OnRealMoneyRummyTablePointsInfoListenerTask(TableMoneyInfoStruct* info) { delete info; }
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
void CMainAppPushListener::OnGetPreviousHandInfoSuccess(RummyResultStruct* result) { delete result; }
void CMainAppPushListener::OnFriendInvitationReceived(CPPInviteReceived* invite) { delete invite; }
void CMainAppPushListener::OnReplyOfInvitationReceived(CPPNewGameRequest* reply) { delete reply; }
void CMainAppPushListener::OnPlayerUpdateMoneyReceived(RummyPlayerUpdateMoneyStruct* money) { delete money; }
void CMainAppPushListener::OnGameChatMessageReceived(GameMessageStruct* message) { delete message; }
void CMainAppPushListener::OnGiftItemReceived(CPPGiftReceived* gift) { delete gift; }
void CMainAppPushListener::onRedeemCouponListenerResponseReceived(RedeemedCouponInfoStruct* coupon) { delete coupon; }
void CMainAppPushListener::onSwitchTableListenerResponseReceived(std::string* unused) { delete unused; }
void CMainAppPushListener::onButtonOrderSuccess(std::vector<ButtonOrderStruct>* buttons) { delete buttons; }
void CMainAppPushListener::onPoolButtonOrderSuccess(std::vector<ButtonOrderStruct>* buttons) { delete buttons; }
void CMainAppPushListener::updatePlayerInfoReceived(PlayerInfoUpdateStruct* info) { delete info; }
void CMainAppPushListener::userPurchaseInfoRecived(purchaseInfoStruct* info) { delete info; }
void CMainAppPushListener::onNotifRequestReceived(NotifReqStruct* request) { delete request; }
void CMainAppPushListener::onAttRequestReceived(ATTReqStruct) {}
void CMainAppPushListener::welcomePopupDataInfoRecived(WelcomePopupDataStruct* data, bool) { delete data; }
void CMainAppPushListener::onTourneyWinnerPopUpReceived(WinnerPopupStruct* winner) { delete winner; }
void CMainAppPushListener::onShowInAppReviewListenerReceived(ShowInAppReviewStruct* review) { delete review; }
void CMainAppPushListener::showMTTNotification(MTTNotificationStruct* notice, bool) { delete notice; }
void CMainAppPushListener::onBannerDataReceived(SettingBannerStruct* banners) { delete banners; }

void CMainAppPushListener::OnVcardInfoSuccess(VCardInfoStrt* vcard) { delete vcard; }
void CMainAppPushListener::OnAdminMessageReceived(CPPAdminMessage* message) { delete message; }
void CMainAppPushListener::OnGamePromotionsSuccess(std::vector<PromotionalGame>* games) { delete games; }
