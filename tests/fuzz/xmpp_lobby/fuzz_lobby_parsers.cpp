// Every lobby, tournament, account and configuration parser over one
// arbitrary stanza, as an ok reply, a failed reply and a push: none may
// crash, leak or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "tests/fuzz/XmppFuzzSupport.h"
#include "xmpp/tasks/lobby/AdDetailListenerTask.h"
#include "xmpp/tasks/lobby/AttStatusListenerTask.h"
#include "xmpp/tasks/lobby/BannerDataListenerTask.h"
#include "xmpp/tasks/lobby/ButtonOrderListenerTask.h"
#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/lobby/ClubsListenerTask.h"
#include "xmpp/tasks/lobby/DobInfoListenerTask.h"
#include "xmpp/tasks/lobby/FriendInvitationListenerTask.h"
#include "xmpp/tasks/lobby/GetInvitationListTask.h"
#include "xmpp/tasks/lobby/GetPlayerInfoTask.h"
#include "xmpp/tasks/lobby/GetRummyLeaderBoardTask.h"
#include "xmpp/tasks/lobby/GetRummyTournamentLevelsTask.h"
#include "xmpp/tasks/lobby/InviteFriendsToPrivateTableTask.h"
#include "xmpp/tasks/lobby/JoinTournamentTableTask.h"
#include "xmpp/tasks/lobby/KycInfoListenerTask.h"
#include "xmpp/tasks/lobby/LeaderPlayerListenerTask.h"
#include "xmpp/tasks/lobby/LeaderboardFriendInfoTask.h"
#include "xmpp/tasks/lobby/MTTConfirmListenerTask.h"
#include "xmpp/tasks/lobby/MTTLeaderBoardNotifierTask.h"
#include "xmpp/tasks/lobby/MTTNotificationListenerTask.h"
#include "xmpp/tasks/lobby/MttReminderListenerTask.h"
#include "xmpp/tasks/lobby/NewLadderEventListenerTask.h"
#include "xmpp/tasks/lobby/NotifStatusListenerTask.h"
#include "xmpp/tasks/lobby/OpenWebViewListnerTask.h"
#include "xmpp/tasks/lobby/PlayerInfoUpdateListenerTask.h"
#include "xmpp/tasks/lobby/PurchaseInfoListenerTask.h"
#include "xmpp/tasks/lobby/RedeemCouponListenerTask.h"
#include "xmpp/tasks/lobby/RedeemCouponTask.h"
#include "xmpp/tasks/lobby/ReplyInviteToPrivateTableTask.h"
#include "xmpp/tasks/lobby/ReplyOfInvitationListenerTask.h"
#include "xmpp/tasks/lobby/ResendOtpTask.h"
#include "xmpp/tasks/lobby/RummyGameStuffTask.h"
#include "xmpp/tasks/lobby/RummyOrientationNotifierTask.h"
#include "xmpp/tasks/lobby/RummyTournamentInfoListenerTask.h"
#include "xmpp/tasks/lobby/RummyVelmoAdListenerTask.h"
#include "xmpp/tasks/lobby/ShowInAppReviewTask.h"
#include "xmpp/tasks/lobby/TournamentRegisterNotifierTask.h"
#include "xmpp/tasks/lobby/UnreadNotificationListenerTask.h"
#include "xmpp/tasks/lobby/VerifyPhoneNoViaOtp.h"
#include "xmpp/tasks/lobby/VipCallNotifierTask.h"
#include "xmpp/tasks/lobby/WelcomePopupListenerTask.h"
#include "xmpp/tasks/lobby/WinnerPopupListenerTask.h"
#include "jingle/buzz/XmlElement.h"

namespace {

using buzz::XmlElement;
using namespace Zuver_Ediriz;

// Works for a Task whose static Parse takes the ok flag and the stanza. The result type is deduced
// from that call, so each task can return its own record type without naming it here. Parse has to
// return a raw pointer that the caller owns and can delete.
template <typename Task>
void Reply(const XmlElement* iq) {
  // The decltype operand is not evaluated, so Parse runs once per pass, first with true and then
  // with false. If it returns Foo*, remove_pointer_t gives Foo and the holder is a
  // unique_ptr<Foo>. That temporary dies at the end of the statement, so the ok record is freed
  // before the failed parse starts; a null result frees nothing.
  for (bool ok : {true, false}) std::unique_ptr<std::remove_pointer_t<decltype(Task::Parse(ok, iq))>>(Task::Parse(ok, iq));
}

// The counterpart for a Task whose Parse takes only the stanza, because a push carries no ok flag.
template <typename Task>
void Push(const XmlElement* iq) {
  // Deletion goes through the static type Parse returns, so that type must be complete here, which
  // is why the headers defining the records are needed.
  std::unique_ptr<std::remove_pointer_t<decltype(Task::Parse(iq))>>(Task::Parse(iq));
}

// One stanza goes to all the parsers in turn, through a const pointer. It is handed on without a
// null check, so a parser added here has to accept a null stanza itself.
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
  // This Parse takes a third argument, so it does not fit Reply and the loop is written out with
  // its record type named. The fixed "p" keeps the run dependent on the stanza alone.
  for (bool ok : {true, false}) std::unique_ptr<PlayerTableInfo>(LeaderboardFriendInfoTask::Parse(ok, iq, "p"));
  // From here on the tasks have the one-argument Parse; a task that needs the ok flag would not
  // compile under Push.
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
  // The owner returned by StanzaOf is a temporary that lives until the end of this full statement,
  // so the raw pointer stays valid for all of RunAll. Storing only the result of get() in a
  // variable would leave it dangling.
  RunAll(xmpp_fuzz::StanzaOf(data, size).get());
  // libFuzzer takes 0 as the normal result, which leaves the input eligible for the corpus.
  return 0;
}
