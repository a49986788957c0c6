// Construction, destruction and accessors of the table model.

#include "RummyGame.h"

#include <algorithm>
#include <cstdlib>

#include "xmpp/records/AddCashStruct.h"
#include "xmpp/records/UtcClock.h"
#include "xmpp/records/CPPAdminMessage.h"
#include "xmpp/records/CPPCreateTable.h"
#include "CardUtils.h"
#include "xmpp/records/GameMessageStruct.h"
#include "xmpp/records/MttCppInfoStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "xmpp/records/TableInfoStruct.h"
#include "xmpp/records/TableUpdateStruct.h"
#include "xmpp/records/XmppAddress.h"

namespace {

// The four exact words first, then any word containing "Pool". A word that is
// none of them keeps the type of a created table (private).
struct TypeWord {
  const char* word;
  TableType type;
};
// These words must match in full, so "MTTTournament" is never taken for "Tournament".
constexpr TypeWord kTypeWords[] = {
    {"Public", TABLE_TYPE_PUBLIC},         {"Public_27Cards", TABLE_TYPE_PUBLIC},
    {"Private", TABLE_TYPE_PRIVATE},       {"Tournament", TABLE_TYPE_TOURNAMENT},
    {"MTTTournament", TABLE_TYPE_MTT},
};

// Text that does not start with a number gives 0, and anything after the number is ignored.
double readDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Reads plain counts and indexes as well as codes; it applies no 0..52 range check, and text
// without a number gives 0.
int readInt(const std::string& text) { return CardUtils::ParseCardCode(text); }

}  // namespace

std::unique_ptr<RummyGame> RummyGame::initWithTableInfoStruct(Zuver_Ediriz::TableInfoStruct* snapshot,
                                                              const TableServices& services) {
  // Only the factories turn a null record into a null game; the constructor itself accepts null
  // and leaves an unseated table with default facts.
  if (!snapshot) return nullptr;
  return std::make_unique<RummyGame>(snapshot, services);
}

std::unique_ptr<RummyGame> RummyGame::initWithTableInfo(const CPPCreateTable* created,
                                                        const TableServices& services) {
  if (!created) return nullptr;
  return std::make_unique<RummyGame>(created, services);
}

TableType RummyGame::tableTypeFromWord(const std::string& word) {
  for (const TypeWord& entry : kTypeWords) {
    if (word == entry.word) return entry.type;
  }
  // Runs after the exact words and matches anywhere in the text, so "Pool" with any prefix or
  // suffix gives a pool table.
  if (word.find("Pool") != std::string::npos) return TABLE_TYPE_POOL;
  if (word == "TwentyOneCards") return TABLE_TYPE_TWENTY_ONE;
  return TABLE_TYPE_PRIVATE;
}

// The services are stored before the body runs, because filling from the snapshot already calls
// facts().
RummyGame::RummyGame(Zuver_Ediriz::TableInfoStruct* snapshot, const TableServices& services) : m_services(services) {
  initialisePlayerImageMapVector();
  if (snapshot) initFromSnapshot(snapshot);
}

void RummyGame::initFromSnapshot(Zuver_Ediriz::TableInfoStruct* snapshot) {
  m_newZiveziRule = snapshot->new_zivezi_rule;
  m_watcherMsg = snapshot->mtt_watcher_msg;
  m_cppHeading = snapshot->cppbox_heading;
  m_userRank = snapshot->rank;
  m_totalUsers = snapshot->total_users;
  // The game gets its own copy, so the box does not depend on the snapshot's lifetime. Holding a
  // box here is also what lets setCPPInfo replace it later.
  m_cppInfo = std::make_unique<Zuver_Ediriz::MttCppInfoStruct>(snapshot->cpp_info.get());
  m_maxPoint = snapshot->max_point;
  m_finalTable = snapshot->is_final_table;
  m_eventId = snapshot->event_id;
  m_mttType = snapshot->mtt_type;
  m_addCashButton = snapshot->add_cash_button;
  m_tableLevel = snapshot->level;
  m_reportButtonHeader = snapshot->report_problem_header;
  m_reportButtonUrl = snapshot->report_problem_url_deeplink;
  m_reportButtonStatus = snapshot->open_report_problem;
  m_ziveziInfo = snapshot->zivezi_info;
  m_declarePlayer = snapshot->declareplayer;
  m_jokerPickable = snapshot->jokerpickable;
  m_declarationMsg = snapshot->declaring_status_message;
  m_ladderTimeLeft = snapshot->mtt_deadline;

  // For all five cards an empty or refused text leaves no card, while "0" is a valid code and
  // gives a joker card. Callers must therefore tell a null card from a joker.
  m_faceUpCard = snapshot->floorcard.empty() ? nullptr : cardFromCodeText(snapshot->floorcard);
  m_wildCard = snapshot->wildcard.empty() ? nullptr : cardFromCodeText(snapshot->wildcard);
  m_otherWildCard = snapshot->newwildcard.empty() ? nullptr : cardFromCodeText(snapshot->newwildcard);
  m_upperWildCard = snapshot->upperwildcard.empty() ? nullptr : cardFromCodeText(snapshot->upperwildcard);
  m_lowerWildCard = snapshot->lowerwildcard.empty() ? nullptr : cardFromCodeText(snapshot->lowerwildcard);

  m_pointValue = readDouble(snapshot->pointvalue);
  // The stored count is one above the server's number: "3" gives 4, and an empty text, read as 0,
  // gives 1.
  m_roundCount = readInt(snapshot->roundno) + 1;
  m_deckCount = readInt(snapshot->deck_count);
  m_myIndex = 0;
  m_tableId = snapshot->table_jid;

  m_maxPlayers = readInt(snapshot->maxplayers);
  m_turnStartTime = snapshot->turn_start_time;
  m_turnEndTime = snapshot->turn_deadline;
  m_cumulativeTime = snapshot->extra_time_deadline;
  m_extraTimeDuration = snapshot->extra_time;
  m_moveCount = readInt(snapshot->movecount);
  m_adProvider = snapshot->adprovider;
  m_adLink = snapshot->link;
  m_topAdProvider = snapshot->topadprovider;
  m_topAdLink = snapshot->toplink;
  m_standUpNextRound = snapshot->standupnextround;
  m_showSwitchTable = snapshot->switch_menu;
  // If a key occurs twice, the later item wins.
  for (const auto& item : snapshot->ad_items) m_dfpMap[item.key] = item.value;

  seatSnapshotPlayers(snapshot);

  if (facts() && facts()->isGroupingEnabledOnTable()) setGroupsOfCards(snapshot->grouped_cards);

  // Has to follow seating: the state word is judged against myPlayer(), m_turnSeat and m_myIndex.
  // Evaluated earlier, the user's own turn would be read as another player's.
  m_gameState = getTableStateFromString(snapshot->tablestate, snapshot->declared);
  m_declareTimeoutTime = snapshot->declare_deadline;
  m_groupingDelay = snapshot->sync_card_groups_time;
  m_miniJokerShow = snapshot->show_joker_img_status;
  m_groupingStatus = snapshot->grouping_status;
}

void RummyGame::seatSnapshotPlayers(Zuver_Ediriz::TableInfoStruct* snapshot) {
  TablePlayerFacts* user = facts();
  // Cleared for every table first, since the facts outlive the game and would otherwise keep the
  // pool word of a previous table.
  if (user) user->setPoolType("");
  m_tableType = tableTypeFromWord(snapshot->type);
  if (m_tableType == TABLE_TYPE_POOL) {
    if (user) user->setPoolType(snapshot->type);
    auto& seats = snapshot->seats;
    // Orders the caller's seat records by points as numbers, so "20" comes before "101", which a
    // text comparison would reverse. Equal scores keep the order in which they arrived.
    std::stable_sort(seats.begin(), seats.end(), [](const auto& a, const auto& b) {
      return readInt(a.poolpoints) < readInt(b.poolpoints);
    });
    // An empty seat list has no lowest score: nobody is marked.
    if (!seats.empty()) {
      const int lowest = readInt(seats.front().poolpoints);
      // The flag goes to the lowest points, and every tied seat gets it: 20, 20 and 45 mark the
      // first two. It must be set before the loop below hands the records on to become players.
      for (auto& seat : seats) seat.is_pool_highest_scorer = readInt(seat.poolpoints) == lowest;
    }
  }
  int seated = 0;
  for (auto& seat : snapshot->seats) {
    // A record lacking a name or an address is an empty place; it creates no player and does not
    // count towards the two needed for a turn.
    if (seat.name.empty() || seat.player.empty()) continue;
    createAndAddPlayerInGameWithInfo(&seat);
    ++seated;
  }
  m_turnSeat = -1;
  // With fewer than two seated players, or no index sent, the turn seat stays -1, meaning nobody's
  // turn.
  if (seated >= 2 && !snapshot->current_index.empty()) m_turnSeat = readInt(snapshot->current_index);
}

RummyGame::RummyGame(const CPPCreateTable* created, const TableServices& services) : m_services(services) {
  initialisePlayerImageMapVector();
  m_tableType = TABLE_TYPE_PRIVATE;
  m_moveCount = -1;
  // Without a record the table stays private and has no player, so myPlayer() may be null even on
  // a created table.
  if (!created) return;
  m_adProvider = created->adprovider;
  m_adLink = created->link;
  m_topAdProvider = created->topadprovider;
  m_topAdLink = created->toplink;
  m_declarationMsg = created->declaration_msg;
  m_ladderTimeLeft = UtcClock::Now();
  m_tableId = created->table_id;
  m_pointValue = readDouble(created->pointvalue);
  m_maxPlayers = readInt(created->maxplayers);
  m_showSwitchTable = created->show_switch_table;
  m_dfpMap = created->ad_items;
  m_groupingDelay = created->grouping_delay;

  const TablePlayerFacts* user = facts();
  // The names are read only when the facts hold a contact; otherwise the player is still created,
  // with empty names.
  const bool mine = user && user->hasMyContact();
  const std::string bare = myBareJid();
  auto me = std::make_unique<RummyPlayerWithCards>(bare, mine ? user->getMyContactName() : std::string(),
                                                   mine ? user->getMyDisplayName() : std::string(), "",
                                                   TABLE_TYPE_PRIVATE);
  me->setPlayerIdNode(XmppAddress::node(bare));
  if (user) {
    me->setPlayerLevel(user->getMyLevel());
    me->setChipsForGamePlay(user->getMyMoneyInint(), user->getMyMoneyInint());
  }
  // The creator takes seat 1. This comes last because the record is moved away and `me` is null
  // afterwards.
  addMe(std::move(me), 1);
}

RummyGame::~RummyGame() {
  // Done first, while the game is still whole; the controller may be absent.
  if (controller()) controller()->resetTableOrientationState();
  // Every queued request still leaves, one after another.
  while (!m_outgoing.empty()) {
    // Sending is refused while a kind is pending, and most sends set one again. Without this reset
    // before each call the queue would stop shrinking and the loop would never end.
    m_pendingKind = 0;
    RummyGame::applyOutgoingNetworkEvent();
  }
  // Members free the cards, players, watchers, queued events with their
  // payloads, chat lines, add-cash data, kept result and box.
}

int RummyGame::getTableStateFromString(const std::string& word, bool declared) const {
  if (word == "dealing_cards") return GAME_STATE_DEALING;
  if (word == "sending_initial_cards") return GAME_STATE_SENDING_INITIAL_CARDS;
  if (word == "declare") return declared ? GAME_STATE_MY_DECLARATION_SENT : GAME_STATE_DECLARING;
  // Needs a player record as well as equal seats, so someone only watching gets the other-turn
  // state. With turn seat 3 and my index 3, the pick word gives state 7; with my index 2 it gives
  // 10.
  const bool myTurn = myPlayer() != nullptr && m_turnSeat == m_myIndex;
  if (word == "waiting_player_to_pickcard") return myTurn ? GAME_STATE_MY_PICK : GAME_STATE_OTHER_TURN;
  if (word == "waiting_player_to_throwcard") return myTurn ? GAME_STATE_MY_THROW : GAME_STATE_OTHER_TURN;
  // Any word not listed above, an empty one included, falls back to waiting.
  return GAME_STATE_WAITING;
}

std::unique_ptr<Card> RummyGame::getFaceupCardCopy() const {
  // The caller owns the copy, which stays valid when the table's face-up card is replaced.
  return m_faceUpCard ? std::make_unique<Card>(*m_faceUpCard) : nullptr;
}

void RummyGame::setFaceUpcardWithValue(CardValue value, CardSuit suit) {
  // Frees the previous card, so a pointer taken earlier from getFaceupCard() must not be used
  // after this.
  m_faceUpCard = std::make_unique<Card>(value, suit);
}

void RummyGame::setCPPInfo(std::unique_ptr<Zuver_Ediriz::MttCppInfoStruct> info) {
  // Both must exist: a null argument keeps the present box, and a game without a box, as a created
  // table starts, does not gain one here.
  if (m_cppInfo && info) m_cppInfo = std::make_unique<Zuver_Ediriz::MttCppInfoStruct>(info.get());
}

void RummyGame::setUpdateSeatGetChipsData(const Zuver_Ediriz::TableUpdateStruct* update) {
  // Dropped before the null check, so passing null is the way to clear the prompt.
  m_addCashData.reset();
  if (!update) return;
  m_addCashData = std::make_unique<Zuver_Ediriz::AddCashStruct>();
  m_addCashData->msg = update->msg;
  m_addCashData->lower_table = update->lower_table;
  m_addCashData->min_money_to_add = update->min_money_to_add;
  m_addCashData->header_msg = update->header_msg;
  m_addCashData->positive_btn = update->positive_btn;
  m_addCashData->negative_btn = update->negative_btn;
}

void RummyGame::setRummyResultStruct(const Zuver_Ediriz::RummyResultStruct* result) {
  // The copy is finished before the old result is freed, so even the currently kept result may be
  // passed in.
  m_keptResult = result ? std::make_unique<Zuver_Ediriz::RummyResultStruct>(result) : nullptr;
}

std::unique_ptr<Card> RummyGame::cardFromCodeText(const std::string& text) {
  // The check has to come before decoding, because the decoder reads text without a number as 0
  // and would turn garbage into a joker.
  if (!CardUtils::IsValidCardCodeText(text)) return nullptr;
  CardValue value;
  CardSuit suit;
  // "27" gives suit 27 / 13 + 1 = 3 and value 27 mod 13 = 1, the ace of hearts. "26" has remainder
  // 0, so it is the king of suit 26 / 13 = 2, diamonds.
  CardUtils::ConvertCardInfoFromString(text, value, suit);
  return std::make_unique<Card>(value, suit);
}
