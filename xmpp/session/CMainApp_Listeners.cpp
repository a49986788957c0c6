// CMainApp: the game's push listeners. OnInitListeners (XMPP thread) creates
// one listener task per kind of push, in a fixed order, each hanging from the
// session's kit client; the client's task tree owns them and ends them with
// the session. Each task's callback runs on the main thread, one push at a
// time in arrival order, and is where the record changes hands: passed on as
// it is (null included), copied into a main-thread record first, or read for
// a few values. Whatever a callback does not hand on it frees before it
// returns. Without a push listener every record is freed.

#include <memory>
#include <string>

#include "xmpp/tasks/lobby/AttStatusListenerTask.h"
#include "xmpp/tasks/table/AutoSplitListnerTask.h"
#include "xmpp/tasks/lobby/BannerDataListenerTask.h"
#include "xmpp/tasks/lobby/ButtonOrderListenerTask.h"
#include "CMainApp.h"
#include "CMainAppListener.h"
#include "CMainAppPushListener.h"
#include "xmpp/records/CPPDeclaringSuccess.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPInviteReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPNewGameRequest.h"
#include "xmpp/records/CPPPickCardReceived.h"
#include "xmpp/records/CPPTableCardReceived.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/CPPTurnReceived.h"
#include "xmpp/tasks/lobby/ClubsListenerTask.h"
#include "xmpp/tasks/lobby/DobInfoListenerTask.h"
#include "xmpp/tasks/lobby/FriendInvitationListenerTask.h"
#include "xmpp/tasks/table/GameMessageListenerTask.h"
#include "xmpp/tasks/table/GameResultListenerTask.h"
#include "xmpp/tasks/table/GameStartListenerTask.h"
#include "xmpp/tasks/table/GroupingFeatureListenerTask.h"
#include "xmpp/tasks/table/HandCardsReceivedListenerTask.h"
#include "xmpp/tasks/table/IAmBackListenerTask.h"
#include "xmpp/tasks/lobby/KycInfoListenerTask.h"
#include "xmpp/tasks/lobby/LeaderPlayerListenerTask.h"
#include "xmpp/tasks/lobby/MTTConfirmListenerTask.h"
#include "xmpp/tasks/lobby/MTTNotificationListenerTask.h"
#include "xmpp/tasks/table/MoneyDistributionListenertTask.h"
#include "xmpp/tasks/lobby/MttReminderListenerTask.h"
#include "xmpp/tasks/lobby/NewLadderEventListenerTask.h"
#include "xmpp/tasks/lobby/NotifStatusListenerTask.h"
#include "xmpp/tasks/lobby/OpenWebViewListnerTask.h"
#include "xmpp/tasks/table/PickCardListenerTask.h"
#include "xmpp/tasks/table/PlayerDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerDeclaringListenerTask.h"
#include "xmpp/tasks/lobby/PlayerInfoUpdateListenerTask.h"
#include "xmpp/tasks/table/PlayerInvalidDeclareListenerTask.h"
#include "xmpp/tasks/table/PlayerTurnListenerTask.h"
#include "xmpp/tasks/table/PlayerUpdateMoneyListenerTask.h"
#include "xmpp/tasks/table/PoolPointsListnerTask.h"
#include "xmpp/tasks/lobby/PurchaseInfoListenerTask.h"
#include "xmpp/tasks/table/RealMoneyRummyTablePointsInfoListenerTask.h"
#include "xmpp/tasks/platform/ReceiveGiftItemListenerTask.h"
#include "xmpp/tasks/lobby/RedeemCouponListenerTask.h"
#include "xmpp/tasks/lobby/ReplyOfInvitationListenerTask.h"
#include "xmpp/tasks/lobby/RummyTournamentInfoListenerTask.h"
#include "xmpp/tasks/lobby/ShowInAppReviewTask.h"
#include "xmpp/tasks/lobby/ShowTutorialViewListenerTask.h"
#include "xmpp/tasks/table/SwitchTableListenerTask.h"
#include "xmpp/tasks/table/TableAddCashMsgListenerTask.h"
#include "xmpp/tasks/table/TableCardListenerTask.h"
#include "xmpp/tasks/table/TableCenterMsgListenerTask.h"
#include "xmpp/tasks/table/TableInformationListenerTask.h"
#include "xmpp/tasks/table/TableShufflePopUpListenerTask.h"
#include "xmpp/tasks/table/TableUpdateListenerTask.h"
#include "xmpp/tasks/lobby/UnreadNotificationListenerTask.h"
#include "xmpp/tasks/lobby/WelcomePopupListenerTask.h"
#include "xmpp/tasks/lobby/WinnerPopupListenerTask.h"

using namespace Zuver_Ediriz;

namespace {

// ---- main-thread records built from push records ----

CPPTurnReceived* MakeTurn(const TurnReceivedStruct& r) {
  auto* turn = new CPPTurnReceived();
  turn->table_jid = r.table_jid;
  turn->player = r.player;
  turn->playerindex = r.playerindex;
  turn->jokerpickable = r.jokerpickable;
  turn->turn_start_time = r.turn_start_time;
  turn->turn_deadline = r.turn_deadline;
  turn->movecount = r.movecount;
  turn->extra_time_deadline = r.extra_time_deadline;
  turn->extra_time = r.extra_time;
  return turn;
}

CPPDeclaringSuccess* MakeDeclaring(const PlayerDeclaringStruct& r) {
  auto* declaring = new CPPDeclaringSuccess();
  declaring->from = r.table_jid;
  declaring->card = r.card;
  declaring->player = r.player;
  declaring->cardshash = r.cardshash;
  declaring->deadline = r.declare_deadline;
  return declaring;
}

PlayerDeclareStruct* CopyDeclare(const PlayerDeclareStruct& r) { return new PlayerDeclareStruct(&r); }

CPPLeaderReceived* MakeLeader(const LeaderPlayerListenerStruct& r) {
  return new CPPLeaderReceived{r.table_jid, r.player};
}

CPPInviteReceived* MakeInvite(const InviteReceivedStruct& r) {
  auto* invite = new CPPInviteReceived();
  invite->tableid = r.tableid;
  invite->tabletype = r.tabletype;
  invite->sender = r.sender;
  invite->name = r.name;
  invite->pointvalue = r.pointvalue;
  invite->time = r.time;
  invite->destroy = r.destroy;
  return invite;
}

CPPNewGameRequest* MakeInvitationReply(const NewGameRequestStruct& r) {
  return new CPPNewGameRequest{r.jid, r.friend_jid, r.accepted};
}

CPPTableCardReceived* MakeThrow(const TableCardReceivedStruct& r) {
  return new CPPTableCardReceived{r.table_jid, r.player, r.card, r.cardshash};
}

// The deck flag is not carried.
CPPPickCardReceived* MakePick(const PickCardStruct& r) {
  return new CPPPickCardReceived{r.table_jid, r.card, r.cardshash, r.cardfromtable, r.player};
}

CPPTournamentInfoStruct* MakeTournamentInfo(const TournamentInfoStruct& r) {
  return new CPPTournamentInfoStruct{r.table_jid, r.message, r.timeout, std::string(), r.current_cpp,
                                     r.timeout_deadline};
}

CPPGiftReceived* MakeGift(const GiftReceivedStruct& r) { return new CPPGiftReceived{r.from_id, r.to_id, r.index}; }

RedeemedCouponInfoStruct* CopyCoupon(const RedeemedCouponInfoStruct& r) { return new RedeemedCouponInfoStruct(&r); }

GroupingFeatureStruct* CopyGrouping(const GroupingFeatureStruct& r) { return new GroupingFeatureStruct(&r); }

}  // namespace

// Builds the tasks; a nested class so that the callbacks may hold the
// session object's delivery target.
class CMainApp::ListenerFactory {
 public:
  using Target = std::shared_ptr<PushTarget>;

  explicit ListenerFactory(Target target) : target_(std::move(target)) {}

  void TableRows();
  void PlayRows();
  void LobbyRows();
  void AccountRows();
  void TournamentRows();

 private:
  // The task registers with the session's kit client (the parent the game
  // task hooks give it) when built; the client's task tree owns it.
  template <class Task>
  static void Start(typename Task::Callback callback) {
    auto* task = new Task();
    task->callback = std::move(callback);
    task->Start();
  }

  // The handler receives the record and owns it.
  template <class Task, class L, class T>
  void Pass(void (L::*handler)(T*)) {
    Start<Task>([target = target_, handler](T* record) {
      if (CMainAppPushListener* listener = target->listener) (listener->*handler)(record);
      else delete record;
    });
  }

  // The handler reads the record; it is freed after the call.
  template <class Task, class T>
  void Lend(void (CMainAppPushListener::*handler)(T*)) {
    Start<Task>([target = target_, handler](T* record) {
      std::unique_ptr<T> owned(record);
      if (CMainAppPushListener* listener = target->listener) (listener->*handler)(owned.get());
    });
  }

  // The handler receives a main-thread record built from the push record,
  // which is freed; no record, no call.
  template <class Task, class T, class L, class R>
  void Build(void (L::*handler)(R*), R* (*make)(const T&)) {
    Start<Task>([target = target_, handler, make](T* record) {
      std::unique_ptr<T> owned(record);
      CMainAppPushListener* listener = target->listener;
      if (owned && listener) (listener->*handler)(make(*owned));
    });
  }

  // The callback body reads the record and the listener; the record is freed
  // after it unless the body released it. Called only with both present.
  template <class Task, class T, class Body>
  void Read(Body body) {
    Start<Task>([target = target_, body](T* record) {
      std::unique_ptr<T> owned(record);
      if (owned && target->listener) body(target->listener, owned);
    });
  }

  Target target_;
};

void CMainApp::OnInitListeners() {
  // The session listener's own tasks first: they are asked before the game's.
  if (m_listener) m_listener->OnInitListeners();
  ListenerFactory factory(m_pushTarget);
  factory.TableRows();
  factory.PlayRows();
  factory.LobbyRows();
  factory.AccountRows();
  factory.TournamentRows();
}

void CMainApp::ListenerFactory::TableRows() {
  Pass<TableInformationListenerTask>(&CMainAppPushListener::OnTableInformationReceived);
  Pass<ClubsListenerTask>(&CMainAppPushListener::OnBannerImageUrlReceived);
  Pass<RealMoneyRummyTablePointsInfoListenerTask>(&CMainAppPushListener::OnRealMoneyRummyTablePointsInfoListenerTask);
  Read<TableUpdateListenerTask, TableUpdateStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<TableUpdateStruct>& update) {
        // A leave push reads no seat (the record's seat is the default one it
        // always holds): it goes to the leave handler, every other update to
        // the seat handler.
        auto* copy = new TableUpdateStruct(update.get());
        if (update->seat && update->leave.empty()) listener->OnTableUpdateReceived(copy);
        else listener->OnTableLeaveReceived(copy);
      });
  Pass<KycInfoListenerTask>(&CMainAppPushListener::OnKycInformationReceived);
  Read<DobInfoListenerTask, std::string>([](CMainAppPushListener* listener, std::unique_ptr<std::string>& status) {
    listener->setDobStatus(*status);
    listener->updateChips();
  });
  Build<PlayerTurnListenerTask>(&CMainAppPushListener::OnPlayerTurnReceived, &MakeTurn);
  Lend<MoneyDistributionListenertTask>(&CMainAppPushListener::OnMoneyDistributionReceived);
  Read<GameResultListenerTask, RummyResultStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<RummyResultStruct>& result) {
        if (result->last_hand_info) listener->OnGetPreviousHandInfoSuccess(result.release());
        else listener->OnRummyResultReceived(result.release());
      });
  Build<PlayerDeclaringListenerTask>(&CMainAppPushListener::OnPlayerDeclaringReceived, &MakeDeclaring);
  Build<PlayerDeclareListenerTask>(&CMainAppPushListener::OnPlayerDeclareReceived, &CopyDeclare);
  Build<LeaderPlayerListenerTask>(&CMainAppPushListener::OnLeaderPlayerReceived, &MakeLeader);
}

void CMainApp::ListenerFactory::PlayRows() {
  Pass<PlayerInvalidDeclareListenerTask>(&CMainAppPushListener::OnPlayerInvalidDeclarationReceived);
  Build<FriendInvitationListenerTask>(&CMainAppPushListener::OnFriendInvitationReceived, &MakeInvite);
  Build<ReplyOfInvitationListenerTask>(&CMainAppPushListener::OnReplyOfInvitationReceived, &MakeInvitationReply);
  Pass<PlayerUpdateMoneyListenerTask>(&CMainAppPushListener::OnPlayerUpdateMoneyReceived);
  Pass<HandCardsReceivedListenerTask>(&CMainAppPushListener::OnRummyHandCardsReceived);
  Build<TableCardListenerTask>(&CMainAppPushListener::OnTableCardReceived, &MakeThrow);
  Build<PickCardListenerTask>(&CMainAppPushListener::OnPickCardReceived, &MakePick);
  Build<RummyTournamentInfoListenerTask>(&CMainAppPushListener::OnRummyTournamentInfoReceived, &MakeTournamentInfo);
  Pass<GameMessageListenerTask>(&CMainAppPushListener::OnGameChatMessageReceived);
  Build<talk_common::ReceiveGiftItemListenerTask>(&CMainAppPushListener::OnGiftItemReceived, &MakeGift);
  Build<RedeemCouponListenerTask>(&CMainAppPushListener::onRedeemCouponListenerResponseReceived, &CopyCoupon);
  // The two pushes carry nothing: their handlers get null.
  Start<SwitchTableListenerTask>([target = target_](void*) {
    if (target->listener) target->listener->onSwitchTableListenerResponseReceived(nullptr);
  });
  Start<ShowTutorialViewListenerTask>([target = target_](void*) {
    if (target->listener) target->listener->onShowTutorialViewListenerResponseReceived(nullptr);
  });
}

void CMainApp::ListenerFactory::LobbyRows() {
  Read<ButtonOrderListenerTask, ButtonOrderLists>(
      [](CMainAppPushListener* listener, std::unique_ptr<ButtonOrderLists>& lists) {
        listener->onButtonOrderSuccess(new std::vector<ButtonOrderStruct>(std::move((*lists)[0])));
        listener->onPoolButtonOrderSuccess(new std::vector<ButtonOrderStruct>(std::move((*lists)[1])));
      });
  Pass<IAmBackListenerTask>(&CMainAppPushListener::onIAmBackRecieved);
  Pass<PoolPointsListnerTask>(&CMainAppPushListener::OnPoolPointsReceived);
  Pass<AutoSplitListnerTask>(&CMainAppPushListener::onAutoSplitResultReceived);
  Pass<PlayerInfoUpdateListenerTask>(&CMainAppPushListener::updatePlayerInfoReceived);
  // A web page is opened only outside the table screen.
  Read<OpenWebViewListnerTask, OpenWebViewStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<OpenWebViewStruct>& open) {
        if (!listener->hasGamePlayLayer()) listener->processWebViewOpenLink(open->url);
      });
  Build<GroupingFeatureListenerTask>(&CMainAppPushListener::OnGroupingFeatureInfoReceived, &CopyGrouping);
  Read<UnreadNotificationListenerTask, unreadNotificationStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<unreadNotificationStruct>& unread) {
        listener->modifyUnreadCountLabel(unread->count);
      });
  Pass<PurchaseInfoListenerTask>(&CMainAppPushListener::userPurchaseInfoRecived);
}

void CMainApp::ListenerFactory::AccountRows() {
  Pass<NotifStatusListenerTask>(&CMainAppPushListener::onNotifRequestReceived);
  Read<AttStatusListenerTask, ATTReqStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<ATTReqStruct>& request) {
        listener->onAttRequestReceived(ATTReqStruct(request.get()));
      });
  Start<WelcomePopupListenerTask>([target = target_](WelcomePopupDataStruct* data) {
    if (target->listener) target->listener->welcomePopupDataInfoRecived(data, true);
    else delete data;
  });
  Lend<GameStartListenerTask>(&CMainAppPushListener::onGameStartListenerReceived);
  Lend<NewLadderEventListenerTask>(&CMainAppPushListener::onNewLadderEvent);
  Pass<WinnerPopupListenerTask>(&CMainAppPushListener::onTourneyWinnerPopUpReceived);
  Read<MTTConfirmListenerTask, MTTConfirmStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<MTTConfirmStruct>& confirm) {
        listener->getUserMTTConfirmation(confirm->msg, confirm->heading, confirm->id);
      });
  // Reminders are taken (and answered) but reach no handler.
  Start<MttReminderListenerTask>([](RegisteredMttInfo* reminder) { delete reminder; });
}

void CMainApp::ListenerFactory::TournamentRows() {
  Pass<TableCenterMsgListenerTask>(&CMainAppPushListener::onTableNotificationReceived);
  Pass<TableAddCashMsgListenerTask>(&CMainAppPushListener::OnAddCashIndicatorReceived);
  // Only on the table screen of the current game, and only for that table.
  Read<TableShufflePopUpListenerTask, TableShufflePopUpStruct>(
      [](CMainAppPushListener* listener, std::unique_ptr<TableShufflePopUpStruct>& popup) {
        std::string tableId;
        if (!listener->getCurrentGameTableId(&tableId) || !listener->hasGamePlayLayer()) return;
        if (popup->table_jid == tableId) listener->showTableShufflePopUp(popup->header, popup->msg);
      });
  Pass<ShowInAppReviewTask>(&CMainAppPushListener::onShowInAppReviewListenerReceived);
  // Dropped while the table-shuffling popup shows.
  Start<MTTNotificationListenerTask>([target = target_](MTTNotificationStruct* notice) {
    CMainAppPushListener* listener = target->listener;
    if (listener && !listener->isTableShufflingPopupShowing()) listener->showMTTNotification(notice, true);
    else delete notice;
  });
  Pass<BannerDataListenerTask>(&CMainAppPushListener::onBannerDataReceived);
}
