// The UI event cases of the seats and the table's extras: table updates and
// leaves, the crown, player information, gifts, seat replies, money, chat
// actions, players coming back, pool points, the add-cash indication, admin
// messages and table notifications. Only the table update holds the queue.
#include "GamePlayLayer.h"

#include <cstdlib>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyAnimations.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/table/BackMenuLayer.h"
#include "Classes/ui/table/RummyGameScene.h"
#include "engine/core/Actions.h"
#include "engine/gfx/Label.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/BackOnTableStruct.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPGiftReceived.h"
#include "xmpp/records/CPPLeaderReceived.h"
#include "xmpp/records/CPPSelectDesiredSeatSuccess.h"
#include "xmpp/records/CPPTournamentInfoStruct.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GiftInfo.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/MttLeaderBoardInfoStruct.h"
#include "xmpp/records/TableAddCashMsgStruct.h"
#include "xmpp/records/TableNotificationStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/UtcClock.h"

namespace {

// Applies queued events to the seats and to the records behind them. playTableUpdate handles a
// changed seat, choosing a step by the event word and ending in finishTableUpdate; playTableEvent
// picks a handler by the event's number. Handlers read the event's record as the type that belongs
// to its code and do nothing with a record that is absent. The ring and the application object are
// looked up anew and may be null, while a controller must be set. Some values live in both the
// controller and the game, and these are written to both so that they agree.
void crumb(const std::string& step) { GameHelper::logCrash("GamePlayLayer", step); }
void updateCrumb(int step) { crumb("ANIMATETABLEUPDATE RECEIVED " + std::to_string(step)); }

TableFace* app() { return TableFace::current(); }
// Null both without an application object and without a game, so callers need a single check.
RummyGame* currentGame() { return app() ? app()->getRummyGame() : nullptr; }
bool haveMineInfo() { return app() && app()->getMineInfo(); }

long long wholeNumber64(const std::string& text) {
  // Reads the leading number and ignores what follows: "250 chips" gives 250 and "abc" gives 0. A
  // number too large for 64 bits is clamped to the limit by strtoll.
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  return end == text.c_str() ? 0 : value;
}

Zuver_Ediriz::AddCashStruct addCashTextsOf(const Zuver_Ediriz::TableUpdateStruct& update) {
  // Brings a live seat update into the form the stored record has, so playGetChips serves both
  // sources.
  Zuver_Ediriz::AddCashStruct texts;
  texts.msg = update.msg;
  texts.lower_table = update.lower_table;
  texts.min_money_to_add = update.min_money_to_add;
  texts.header_msg = update.header_msg;
  texts.positive_btn = update.positive_btn;
  texts.negative_btn = update.negative_btn;
  return texts;
}

}  // namespace

// ---- Code 1: a seat changed ----

void GamePlayLayer::playTableUpdate(const RummyAnimations& event) {
  updateCrumb(1);
  // An event without a record ends here, before the queue is held or the statistics are refreshed.
  if (!event.getItem()) return;
  // The snapshot's code 1 (flagged) borrows the game's stored get-chips
  // record; a live one carries the seat update. Each is read as its own type.
  if (event.getEanFlag()) {
    updateCrumb(2);
    // A local copy, because playGetChips may clear the game's stored record, which this event only
    // borrows.
    const Zuver_Ediriz::AddCashStruct texts(event.getItemAs<Zuver_Ediriz::AddCashStruct>());
    playGetChips(texts);
    finishTableUpdate(0);
    return;
  }
  auto* update = event.getItemAs<Zuver_Ediriz::TableUpdateStruct>();
  // The final-table flag is kept on the controller and on the game. It is only ever switched on
  // here, and playTournamentInfo reads the controller's flag.
  if (controller->isMTTTournamentTable() && controller->isMTTKnockoutTable() && update->is_final_table) {
    updateCrumb(3);
    controller->setFinalTableStatus(true);
    if (RummyGame* game = currentGame()) game->setFinalTableStatus(true);
  }
  Zuver_Ediriz::SeatInfoStruct* seat = update->seat.get();
  // An update without seat data may still have set the final-table flag, but nothing after this
  // point runs for it.
  if (!seat) return;
  // Read before the branches, since playSeatWatch can reset the index and needs the value from
  // before.
  const int myIndexBefore = controller->getmyIndex();
  const std::string& word = seat->event;
  float wait = 0;
  bool redraw = false;
  if (word == "join") {
    updateCrumb(4);
    playSeatJoin(*seat);
    redraw = true;
  } else if (word == "watch" && haveMineInfo()) {
    updateCrumb(6);
    playSeatWatch(*seat, myIndexBefore);
    redraw = true;
  } else if (word == "drop" && haveMineInfo()) {
    updateCrumb(10);
    wait = playSeatDrop(*seat);
  } else if (word == "getchips") {
    updateCrumb(14);
    playGetChips(addCashTextsOf(*update));
  } else if (word == "away" && haveMineInfo()) {
    updateCrumb(18);
    playSeatAway(*seat);
  }
  // If the seat that changed is the one being animated, the key goes back to -1 so that it no
  // longer points there.
  if (controller->getanimatingPlayerKey() == seat->index) controller->setanimatingPlayerKey(-1);
  RummyTableSprite* ring = getTableSprite();
  if (redraw && ring) {
    updateCrumb(22);
    // Only join and watch redraw the ring, and the time this returns is added to the wait. A drop
    // brings its own animation time instead: if that is 0.8 seconds, the queue is held for 0.8.
    wait += ring->redrawTableSprite();
  }
  finishTableUpdate(wait);
}

void GamePlayLayer::finishTableUpdate(float wait) {
  if (controller->isItMultiLineCardsRummy()) showHolders(true, {}, -1, -1);
  // The wait is the time the seat's animation or the redraw needs; the other cases pass 0.
  holdQueueFor(static_cast<double>(wait));
  if (controller->isTournamentTable() || controller->isLadderTournament()) updateTournamentStatisticsView("");
  updateStartGameButtonState();
  updateCrumb(26);
}

void GamePlayLayer::playSeatJoin(Zuver_Ediriz::SeatInfoStruct& seat) {
  RummyTableSprite* ring = getTableSprite();
  if (!ring) return;
  // The seat is filled first, because the lookup on the next line finds the player through its
  // index.
  ring->createAndAddPlayerSpriteWithSeatInfo(&seat);
  RummyPlayer* player = ring->getPlayerAtIndex(seat.index);
  if (!player) return;
  showJoinNotficationForPlayer(player);
  // The away mark is cleared only if the seat data does not say away. Whoever joins starts as not
  // playing in either case.
  if (!seat.away) ring->setAwayMarkForPlayerId(seat.player, false);
  player->setNotPlaying();
}

void GamePlayLayer::playSeatWatch(const Zuver_Ediriz::SeatInfoStruct& seat, int myIndexBefore) {
  RummyTableSprite* ring = getTableSprite();
  if (!ring) return;
  RummyPlayer* player = ring->getPlayerAtIndex(seat.index);
  if (!player) {
    if (!controller->getMyPlayer()) {
      controller->setmyIndex(0);
      if (controller->isShowingDeclareLayer()) controller->showGamePlayLayer();
    }
  } else if (isMine(player->getPlayerId())) {
    if (myIndexBefore >= 1) controller->setmyIndex(0);
    if (app() && app()->isShowingVideo()) showReplayBtn();
    if (controller->isShowingDeclareLayer()) controller->showGamePlayLayer();
    // The wish to stand up next round is fulfilled by now, so it is cleared on the controller and
    // on the game, before the menu below is refreshed or made.
    controller->setstandupNextRound(false);
    if (RummyGame* game = currentGame()) game->setStandupNextRound(false);
    controller->setMyPlayer(nullptr);
    // An open back menu no longer shows the stand-up choice ticked; without
    // one a new one is made.
    if (auto* menu = dynamic_cast<BackMenuLayer*>(getChildByTag(kBackMenuTag))) {
      menu->updateStandUpNextRoundButton();
    } else {
      createMenuLayer();
    }
    // A watcher holds no hand: my cards, holders and hand buttons leave.
    clearMyStuffFromGame();
    showWatchingNotficationForPlayer(player);
  } else {
    showWatchingNotficationForPlayer(player);
  }
  // Removal comes last, as the branches above still use the player of this seat.
  ring->removePlayerSpriteAtIndex(seat.index);
}

float GamePlayLayer::playSeatDrop(const Zuver_Ediriz::SeatInfoStruct& seat) {
  RummyTableSprite* ring = getTableSprite();
  RummyPlayer* player = ring ? ring->getPlayerAtIndex(seat.index) : nullptr;
  if (!player) return 0;
  // My own drop also leaves the declare view and hides my declaration points; another player's
  // drop does not touch them.
  if (isMine(player->getPlayerId())) {
    if (controller->isShowingDeclareLayer()) controller->showGamePlayLayer();
    ring->hideDeclarationPointsOfMyPlayer();
  }
  showDroppedNotficationForPlayer(player);
  // Only a player of the type that holds cards has a hand to empty; for others the cast gives null
  // and the step is skipped.
  if (auto* withCards = dynamic_cast<RummyPlayerWithCards*>(player)) withCards->removeAllCardsFromHand();
  player->setNotPlaying();
  // The returned time becomes the queue's wait in playTableUpdate.
  return animatePlayerDroppedCards(player);
}

void GamePlayLayer::playGetChips(const Zuver_Ediriz::AddCashStruct& texts) {
  TableFace* a = app();
  if (!a) return;
  // With the add-cash button on, the server's texts fill a popup and the method ends there;
  // otherwise a fixed alert is shown.
  if (controller->getAddCashBtnStatus()) {
    controller->setAddCashStruct(&texts);
    a->showAddCashPopupOnTable(texts.msg, texts.lower_table, texts.min_money_to_add, texts.header_msg,
                               texts.positive_btn, texts.negative_btn);
    return;
  }
  a->showGetChipsAlertWithMessage("You don't have sufficient chips to play. Get chips now?", 5);
  RummyGame* game = currentGame();
  // Only the alert's path clears the stored get-chips record; the popup's path returns before
  // this.
  if (game && game->getUpdateSeatChipsData()) game->setUpdateSeatGetChipsData(nullptr);
}

void GamePlayLayer::playSeatAway(const Zuver_Ediriz::SeatInfoStruct& seat) {
  RummyTableSprite* ring = getTableSprite();
  if (!ring) return;
  RummyPlayer* player = ring->getPlayerAtIndex(seat.index);
  const bool meOrMySeatGone = player ? isMine(player->getPlayerId()) : !controller->getMyPlayer();
  if (meOrMySeatGone && controller->isShowingDeclareLayer()) controller->hideDeclarationAndResultLayerAndShowGameLayer();
  if (player) {
    player->setAway();
    showAwayNotficationForPlayer(player);
  }
  // The mark goes by player id, so it is requested even if the index had no player.
  ring->setAwayMarkForPlayerId(seat.player, true);
}

// ---- The other codes of the seats and the table's extras ----

void GamePlayLayer::playTableEvent(const RummyAnimations& event) {
  // Fetched once for all cases; it may be null, so each case that uses it checks first.
  RummyTableSprite* ring = getTableSprite();
  switch (static_cast<int>(event.getEvent())) {
    case 0:
      GameHelper::logCrash("ANIMATE_PLAYER_AVATAR_UPDATED", "ANIMATE_PLAYER_AVATAR_UPDATED");
      if (auto* id = event.getItemAs<std::string>()) updateWithDownloadedAvatar(*id);
      break;
    case 7:
      crumb("ANIMATE_TABLE_LEAVE_RECEIVED");
      if (auto* update = event.getItemAs<Zuver_Ediriz::TableUpdateStruct>()) {
        // The leave field is a player id. This case only announces the departure; it does not take
        // the player off the seat.
        RummyPlayer* player = ring ? ring->getPlayerForPlayerId(update->leave) : nullptr;
        if (player) showLeaveNotficationForPlayer(player);
      }
      break;
    case 21:
      crumb("ANIMATE_LEADER_RECEIVED");
      if (auto* leader = event.getItemAs<CPPLeaderReceived>()) {
        if (ring) ring->setCrownForPlayerSpriteWithPlayerId(leader->player);
      }
      break;
    case 22:
      GameHelper::logCrash("ANIMATE_PLAYER_INFO_SUCCESS", "ANIMATE_PLAYER_INFO_SUCCESS");
      if (auto* info = event.getItemAs<Zuver_Ediriz::GamePlayerInfoStruct>()) updatePlayerInfo(info);
      break;
    case 24: playAdvertisement(event); break;
    case 25: playGiftBought(event); break;
    case 26: playGiftReceived(event); break;
    case 27: playSeatSelected(event); break;
    case 29: playTournamentInfo(event); break;
    case 30: playMoneyUpdate(); break;
    case 31:
      showChatButton(true);
      // Standing up took my cards and my seat off the screen before the
      // server answered; refused, the table is shown again as the model has it.
      if (app()) app()->syncRummyTable("");
      break;
    // A theme purchase's error record has no producer and no type to read here.
    case 32: crumb("ANIMATE_PURCHASE_THEME_ERROR"); break;
    case 34:
      if (auto* action = event.getItemAs<GameChatActionStruct>()) onGameChatSetAction(action);
      break;
    case 36: playPlayerBack(event); break;
    case 37:
      crumb("ANIMATE_I_AM_BACK_SUCCESS");
      // The flag belongs to the scene that holds this layer; under any other parent the cast gives
      // null and nothing happens.
      if (auto* scene = dynamic_cast<RummyGameScene*>(getParent())) scene->setIAmBackButtonPressed(true);
      break;
    case 38:
      // Refused, the "I AM BACK" layer stays over the table and takes every
      // touch: its button is armed again so the player can ask once more.
      crumb("ANIMATE_I_AM_BACK_ERROR");
      if (auto* scene = dynamic_cast<RummyGameScene*>(getParent())) scene->setIAmBackButtonPressed(true);
      break;
    case 39:
      crumb("ANIMATE_POOL_POINTS_RECEIVED");
      if (auto* points = event.getItemAs<Zuver_Ediriz::PoolRummyPointsStruct>()) {
        // The record is passed on only if there is a ring to show the points.
        if (ring) ring->updatePoolPointsOnPlyaerSprite(points);
      }
      break;
    case 43: playAddCashMessage(event); break;
    case 44:
      if (auto* message = event.getItemAs<CPPAdminMessage>()) {
        // The application keeps its own copy; the event frees its record.
        if (app()) app()->processAdminMsgData(std::make_shared<CPPAdminMessage>(*message));
      }
      break;
    case 45: playTableNotification(event); break;
    default: break;  // the codes without a case: the record is freed with the event
  }
}

void GamePlayLayer::playAdvertisement(const RummyAnimations& event) {
  crumb("ANIMATE_SHOW_AD");
  // The declaration status is dismissed before the ad and again after it, also when the event
  // brings no link.
  controller->dismissDeclarationStatusLayer();
  if (auto* link = event.getItemAs<std::string>()) controller->showInterstitialAd(*link);
  controller->dismissDeclarationStatusLayer();
}

void GamePlayLayer::playGiftBought(const RummyAnimations& event) {
  RummyTableSprite* ring = getTableSprite();
  if (auto* gift = event.getItemAs<GiftInfo>()) {
    // The price counts once per receiver: a cost of "50" for three friends makes 150. A cost that
    // is no number counts as 0.
    const long long cost = wholeNumber64(gift->cost) * static_cast<long long>(gift->friend_id.size());
    RummyPlayer* mine = ring ? ring->getMyRummyPlayer() : nullptr;
    // The balance is cut to whole chips before the subtraction: 1000.75 less 150 leaves 850.
    if (mine) mine->setChipsForPurchases(static_cast<float>(static_cast<long long>(mine->getChipsForPurchases()) - cost));
    for (const std::string& receiver : gift->friend_id) {
      // A receiver who is not at this table gets no gift mark here, though the cost above includes
      // them.
      if (RummyPlayer* player = ring ? ring->getPlayerForPlayerId(receiver) : nullptr) {
        player->setGiftIndexFromString(gift->index);
      }
    }
  }
  if (ring) ring->updateMoneyInMyPlayerSprite();
}

void GamePlayLayer::playGiftReceived(const RummyAnimations& event) {
  auto* gift = event.getItemAs<CPPGiftReceived>();
  RummyTableSprite* ring = getTableSprite();
  if (!gift || !ring) return;
  // The animation below runs even if the receiver is not seated; only the gift mark needs a
  // player.
  if (RummyPlayer* receiver = ring->getPlayerForPlayerId(gift->to_id)) receiver->setGiftIndexFromString(gift->index);
  ring->animateGift(gift);
}

void GamePlayLayer::playSeatSelected(const RummyAnimations& event) {
  crumb("ANIMATE_SEAT_SELECTION_SUCCESS");
  auto* reply = event.getItemAs<CPPSelectDesiredSeatSuccess>();
  RummyTableSprite* ring = getTableSprite();
  // An empty seat text is rejected here because wholeNumber64 would turn it into 0 and refresh
  // seat 0.
  if (!reply || reply->seat.empty() || !ring) return;
  ring->refreshSeatAfterSeatSelection(static_cast<int>(wholeNumber64(reply->seat)));
}

void GamePlayLayer::playTournamentInfo(const RummyAnimations& event) {
  // The rank is asked for before the record is checked, so an event without one still triggers the
  // request at the final table.
  if (controller->getFinalTableStatus()) requestKnockOutRank();
  auto* info = event.getItemAs<CPPTournamentInfoStruct>();
  if (!info) return;
  const bool knockout = controller->isMTTTournamentTable() && controller->isMTTKnockoutTable();
  // An empty value is ignored, which keeps the chips-per-point figure already on screen.
  if (knockout && !info->current_cpp.empty()) showChipsPerPointValue(info->current_cpp);
  controller->setdialogTimeoutTime(info->deadline);
  if (controller->isTournamentTable() || controller->isLadderTournament()) {
    // The controller keeps the deadline as a moment in time, while the ranking wants what is left:
    // a deadline of 1000 at time 940 gives 60.
    showTournamentRankingWithMessageForTime(info->message, info->deadline - UtcClock::Now());
    const int round = controller->getRoundCount();
    // The title changes only from the second round on. In round 3 it reads "Tournament Ranking
    // (After round : 3)", while a knock-out table leaves the round out.
    if (round >= 2) {
      updateRoundInfoInTournamentStatisticsView(
          knockout ? "Tournament Ranking" : "Tournament Ranking (After round : " + std::to_string(round) + ")");
    }
    showTimeDelayLabelAndStartUpdate();
  } else if (app()) {
    app()->showTopAnimatedNotificationWithMessage(info->message);
  }
}

void GamePlayLayer::requestKnockOutRank() {
  TableFace* a = app();
  if (!a || !controller) return;
  // The answer may arrive after this layer is gone. The callback shares ownership of the flag, so
  // it can check it before touching any member.
  std::shared_ptr<talk_base::SafetyFlag> alive = liveness.flag();
  a->requestKnockOutRank(controller->m_getEventId(), controller->getTableId(),
                         [this, alive](const Zuver_Ediriz::MttLeaderBoardInfoStruct& board) {
                           if (!alive->alive() || !controller) return;
                           // The first entry's rank is taken as mine. An empty list keeps the
                           // earlier rank, while the total is still updated.
                           if (!board.players.empty()) controller->setCurrentUserRank(board.players.front().rank);
                           controller->setTotalUsers(board.total_users);
                           engine::Node* box = getChildByTag(kChipsPerPointBoxTag);
                           if (auto* label = dynamic_cast<engine::Label*>(box ? box->getChildByTag(10094) : nullptr)) {
                             // Both parts are text, so a rank of 4 among 120 shows as "4/120".
                             label->setString(controller->getCurrentUserRank() + "/" + controller->getTotalUsers());
                           }
                         });
}

// The knock-out box's value label (10092 in 10091) and the kept
// chips-per-point records take the pushed value.
void GamePlayLayer::showChipsPerPointValue(const std::string& value) {
  engine::Node* box = getChildByTag(kChipsPerPointBoxTag);
  if (auto* label = dynamic_cast<engine::Label*>(box ? box->getChildByTag(10092) : nullptr)) {
    // Only the label gets the formatted number; the records below keep the value as it was
    // received.
    label->setString(GameHelper::getChipsInFormattedForm(static_cast<int64_t>(wholeNumber64(value))));
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
  }
  const Zuver_Ediriz::MttCppInfoStruct* kept = controller->m_getCPPInfo();
  if (kept) {
    // The kept record is read-only here, so a changed copy is handed back to the controller. The
    // game's own record can be edited in place.
    Zuver_Ediriz::MttCppInfoStruct copy(kept);
    copy.current_cpp = value;
    controller->setCPPInfo(&copy);
  }
  RummyGame* game = currentGame();
  if (game && game->getCPPInfo()) game->getCPPInfo()->current_cpp = value;
}

void GamePlayLayer::playMoneyUpdate() {
  crumb("ANIMATE_TABLE_UPDATE_MONEY_RECEIVED");
  RummyGame* game = currentGame();
  RummyTableSprite* ring = getTableSprite();
  RummyPlayer* mine = ring ? ring->getMyRummyPlayer() : nullptr;
  // Without my player on the ring the method leaves before the amount is cleared, so it stays on
  // the game for a later event.
  if (!game || game->getPlayerMoneyUpdatedData().empty() || !mine) return;
  const double chips = std::strtod(game->getPlayerMoneyUpdatedData().c_str(), nullptr);
  mine->setChipsForGamePlay(chips);
  // The game's list is searched for me as well, so that the ring and the game hold the same
  // amount.
  if (RummyPlayerWithCards* same = game->getPlayerForJabberIdFromAll(mine->getPlayerId())) {
    same->setChipsForGamePlay(chips);
  }
  ring->updateMoneyInMyPlayerSprite();
  // Emptied once applied, so a later event without a new amount does not set the old one again.
  game->setPlayerMoneyUpdatedData("");
}

void GamePlayLayer::playPlayerBack(const RummyAnimations& event) {
  crumb("ANIMATE_I_AM_BACK_RECEIVED");
  auto* back = event.getItemAs<Zuver_Ediriz::BackOnTableStruct>();
  RummyTableSprite* ring = getTableSprite();
  // A player without a seat sprite here is ignored: no mark is changed and nothing is announced.
  if (!back || !ring || !ring->getPlayerSpriteForPlayerId(back->player)) return;
  ring->setAwayMarkForPlayerId(back->player, false);
  if (RummyPlayer* player = ring->getPlayerForPlayerId(back->player)) {
    // Both the playing and the away state are reset, the counterpart of setAway in playSeatAway.
    player->setPlaying();
    player->setNotAway();
    showJoinNotficationForPlayer(player);
  }
}

void GamePlayLayer::playAddCashMessage(const RummyAnimations& event) {
  auto* message = event.getItemAs<Zuver_Ediriz::TableAddCashMsgStruct>();
  if (!message) return;
  // Stored before the check below, so the message is kept even when its indication is not shown
  // now.
  addCashMessage = std::make_unique<Zuver_Ediriz::TableAddCashMsgStruct>(*message);
  if (!controller->getAddCashBtnStatus() || controller->shouldShowDeclareLayer()) return;
  // The steps carry their own copy of the text, because a newer message may replace the stored one
  // before the delay is over.
  const std::string text = addCashMessage->text;
  // The two waits add up: with a delay of 2 and a timeout of 5, the indication appears after 2
  // seconds and goes after 7.
  runAction(engine::Sequence::create(
      engine::DelayTime::create(static_cast<float>(addCashMessage->delay)),
      engine::CallFunc::create([this, text] { showAddCashIndication(text); }),
      engine::DelayTime::create(static_cast<float>(addCashMessage->timeout)),
      engine::CallFunc::create([this] { hideAddCashIndication(); })));
}

void GamePlayLayer::playTableNotification(const RummyAnimations& event) {
  auto* notice = event.getItemAs<Zuver_Ediriz::TableNotificationStruct>();
  if (!notice) return;
  // The delayed steps run after the event is freed: they keep a copy of the text.
  const std::string text = notice->text;
  const float delay = static_cast<float>(notice->delay);
  const float stay = static_cast<float>(notice->timeout);
  // A set position means the middle of the table, where the message is shown and later hidden
  // here. Otherwise it goes to the application's top notification.
  if (notice->position) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this, text] { showTableCentreMsg(text); }),
                                       engine::DelayTime::create(stay),
                                       engine::CallFunc::create([this] { hideTableCentreMsg(); })));
    return;
  }
  if (TableFace* a = app()) {
    // The flag and the display time are set at once, before the delay has passed.
    a->setTableShuffleNotification(true);
    a->setTableShuffleNotificationShowTime(stay);
  }
  // This step captures only the text and looks the application up when it fires, so it does
  // nothing if there is none by then.
  runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([text] {
                                       if (TableFace* a = app()) a->showTopAnimatedNotificationWithMessage(text);
                                     })));
}
