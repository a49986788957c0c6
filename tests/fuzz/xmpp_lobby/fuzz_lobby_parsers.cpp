// Every lobby, tournament, account and configuration parser over one
// arbitrary stanza, as an ok reply, a failed reply and a push: none may
// crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "../XmppFuzzSupport.h"
#include "AdDetailListenerTask.h"
#include "AttStatusListenerTask.h"
#include "BannerDataListenerTask.h"
#include "ButtonOrderListenerTask.h"
#include "CMainApp.h"
#include "ClubsListenerTask.h"
#include "DobInfoListenerTask.h"
#include "FriendInvitationListenerTask.h"
#include "GetInvitationListTask.h"
#include "GetPlayerInfoTask.h"
#include "GetRummyLeaderBoardTask.h"
#include "GetRummyTournamentLevelsTask.h"
#include "InviteFriendsToPrivateTableTask.h"
#include "JoinTournamentTableTask.h"
#include "KycInfoListenerTask.h"
#include "LeaderPlayerListenerTask.h"
#include "LeaderboardFriendInfoTask.h"
#include "MTTConfirmListenerTask.h"
#include "MTTLeaderBoardNotifierTask.h"
#include "MTTNotificationListenerTask.h"
#include "MttReminderListenerTask.h"
#include "NewLadderEventListenerTask.h"
#include "NotifStatusListenerTask.h"
#include "OpenWebViewListnerTask.h"
#include "PlayerInfoUpdateListenerTask.h"
#include "PurchaseInfoListenerTask.h"
#include "RedeemCouponListenerTask.h"
#include "RedeemCouponTask.h"
#include "ReplyInviteToPrivateTableTask.h"
#include "ReplyOfInvitationListenerTask.h"
#include "ResendOtpTask.h"
#include "RummyGameStuffTask.h"
#include "RummyOrientationNotifierTask.h"
#include "RummyTournamentInfoListenerTask.h"
#include "RummyVelmoAdListenerTask.h"
#include "ShowInAppReviewTask.h"
#include "TournamentRegisterNotifierTask.h"
#include "UnreadNotificationListenerTask.h"
#include "VerifyPhoneNoViaOtp.h"
#include "VipCallNotifierTask.h"
#include "WelcomePopupListenerTask.h"
#include "WinnerPopupListenerTask.h"
#include "jingle/buzz/XmlElement.h"

namespace {

using buzz::XmlElement;
using namespace Zuver_Ediriz;

template <typename Task>
void Reply(const XmlElement* iq) {
  for (bool ok : {true, false}) std::unique_ptr<std::remove_pointer_t<decltype(Task::Parse(ok, iq))>>(Task::Parse(ok, iq));
}

template <typename Task>
void Push(const XmlElement* iq) {
  std::unique_ptr<std::remove_pointer_t<decltype(Task::Parse(iq))>>(Task::Parse(iq));
}

void RunAll(const XmlElement* iq) {
  Reply<RummyGameStuffTask>(iq);
  Reply<GetPlayerInfoTask>(iq);
  Reply<GetRummyLeaderBoardTask>(iq);
  Reply<JoinTournamentTableTask>(iq);
  Reply<TournamentRegisterNotifierTask>(iq);
  Reply<GetRummyTournamentLevelsTask>(iq);
  Reply<MTTLeaderBoardNotifierTask>(iq);
  Reply<GetInvitationListTask>(iq);
  Reply<InviteFriendsToPrivateTableTask>(iq);
  Reply<ReplyInviteToPrivateTableTask>(iq);
  Reply<RummyOrientationNotifierTask>(iq);
  Reply<RedeemCouponTask>(iq);
  Reply<VipCallNotifierTask>(iq);
  Reply<VerifyPhoneNoViaOtp>(iq);
  Reply<ResendOtpTask>(iq);
  for (bool ok : {true, false}) std::unique_ptr<PlayerTableInfo>(LeaderboardFriendInfoTask::Parse(ok, iq, "p"));
  Push<ButtonOrderListenerTask>(iq);
  Push<BannerDataListenerTask>(iq);
  Push<ClubsListenerTask>(iq);
  Push<AdDetailListenerTask>(iq);
  Push<RummyVelmoAdListenerTask>(iq);
  Push<PlayerInfoUpdateListenerTask>(iq);
  Push<MTTConfirmListenerTask>(iq);
  Push<MTTNotificationListenerTask>(iq);
  Push<MttReminderListenerTask>(iq);
  Push<RummyTournamentInfoListenerTask>(iq);
  Push<NewLadderEventListenerTask>(iq);
  Push<WinnerPopupListenerTask>(iq);
  Push<LeaderPlayerListenerTask>(iq);
  Push<FriendInvitationListenerTask>(iq);
  Push<ReplyOfInvitationListenerTask>(iq);
  Push<WelcomePopupListenerTask>(iq);
  Push<OpenWebViewListnerTask>(iq);
  Push<ShowInAppReviewTask>(iq);
  Push<UnreadNotificationListenerTask>(iq);
  Push<PurchaseInfoListenerTask>(iq);
  Push<AttStatusListenerTask>(iq);
  Push<NotifStatusListenerTask>(iq);
  Push<RedeemCouponListenerTask>(iq);
  Push<KycInfoListenerTask>(iq);
  Push<DobInfoListenerTask>(iq);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunAll(xmpp_fuzz::StanzaOf(data, size).get());
  return 0;
}
