/*
 * Turns one large push about the player's account into a RummyPlayerUpdateMoneyStruct.
 * ExtractFromPacket creates the record and passes parts of the query through a row of readers for
 * account, profile, level lists, pools and validation data. The readers share no state but the
 * record and the constants. A missing element in general leaves its field at the constructed
 * value, while several flags are set by the mere presence of an element.
 */
#include "PlayerUpdateMoneyListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {

// A plain array is constant-initialized, so it is ready before the QName objects below are built
// at startup. It also serves at run time to build names that come from the push itself.
const char kNs[] = "rummy:iq:updatemoney";
const buzz::QName kQuery(kNs, "query");
// Account texts and flags.
const buzz::QName kUpdate(kNs, "update");
const buzz::QName kUpdateUrl(kNs, "update_url");
const buzz::QName kUpdateForce(kNs, "update_force");
const buzz::QName kTargetVersion(kNs, "target_version");
const buzz::QName kMoney(kNs, "money");
const buzz::QName kPlayableMoney(kNs, "playable_money");
const buzz::QName kWinningMoney(kNs, "winningmoney");
const buzz::QName kDepositMoney(kNs, "depositmoney");
const buzz::QName kLoginTimeout(kNs, "logintimeout");
const buzz::QName kMessage(kNs, "message");
const buzz::QName kWinMsg(kNs, "win_msg");
const buzz::QName kLoseMsg(kNs, "lose_msg");
const buzz::QName kConfirmationMsg(kNs, "confirmation_msg");
// Used at three depths: the account's level, an entry of a level list, and the level text inside
// that entry.
const buzz::QName kLevel(kNs, "level");
const buzz::QName kTournamentRank(kNs, "tournamentrank");
const buzz::QName kTournamentInfo(kNs, "tournamentinfo");
const buzz::QName kEnableTournament(kNs, "enabletournament");
const buzz::QName kDisableTournament(kNs, "disabletournament");
const buzz::QName kTableId(kNs, "table_id");
const buzz::QName kShowSessionPopup(kNs, "show_session_popup");
const buzz::QName kExitAdProvider(kNs, "exitadprovider");
const buzz::QName kTimeBonus(kNs, "time_bonus");
const buzz::QName kPositionTop(kNs, "position_top");
const buzz::QName kAdProvider(kNs, "ad_provider");
const buzz::QName kAdProviderItem(kNs, "ad_provider_item");
const buzz::QName kAdProviderSaas(kNs, "ad_provider_saas");
const buzz::QName kLocation(kNs, "location");
const buzz::QName kAdId(kNs, "ad_id");
const buzz::QName kActionKey(kNs, "action_key");
const buzz::QName kTimeLeft(kNs, "time_left");
// Profile.
const buzz::QName kPlayerInfo(kNs, "player_info");
const buzz::QName kPlayer(kNs, "player");
const buzz::QName kWins(kNs, "wins");
const buzz::QName kTotalGames(kNs, "totalgames");
const buzz::QName kMoneyDiff(kNs, "moneydiff");
const buzz::QName kTournamentPlayerMoney(kNs, "tournamentplayermoney");
const buzz::QName kBlocked(kNs, "blocked");
const buzz::QName kUnblocked(kNs, "unblocked");
const buzz::QName kFriendsOnGame(kNs, "friendsongame");
const buzz::QName kAchievements1(kNs, "achievements1");
const buzz::QName kAchievements2(kNs, "achievements2");
const buzz::QName kTitle(kNs, "title");
const buzz::QName kAchievementInfo(kNs, "achievement_info");
const buzz::QName kAchievement(kNs, "achievement");
// Names an achievement, and in the pool blocks the sibling element to look up.
const buzz::QName kName(kNs, "name");
const buzz::QName kImageUrl(kNs, "imageurl");
const buzz::QName kDescription(kNs, "description");
const buzz::QName kEarned(kNs, "earned");
// Level lists.
const buzz::QName kTournamentLevels(kNs, "tournament_levels");
const buzz::QName kBuyin(kNs, "buyin");
const buzz::QName kRake(kNs, "rake");
const buzz::QName kMinMoney(kNs, "minmoney");
const buzz::QName kWinAmount(kNs, "winamount");
const buzz::QName kDisable(kNs, "disable");
const buzz::QName kPoolLevels(kNs, "pool_levels");
const buzz::QName kPoolInfo(kNs, "pool_info");
const buzz::QName kPublic21Levels(kNs, "public_21_levels");
const buzz::QName kDefaultSliderValue(kNs, "defaultslidervalue");
const buzz::QName kChipsPerPoint(kNs, "chipsperpoint");
const buzz::QName kButtonTxt(kNs, "buttontxt");
const buzz::QName kUnlockedLevels(kNs, "unlocked_levels");
const buzz::QName kPlayerCount(kNs, "playercount");
const buzz::QName kMostPlayedOrRecommended(kNs, "most_played_or_recommended");
const buzz::QName kMultiplier(kNs, "multiplier");
// Validation data.
const buzz::QName kValidationData(kNs, "validation_data");
const buzz::QName kDepositorData(kNs, "depositor_data");
const buzz::QName kDepositor(kNs, "depositor");
const buzz::QName kDepositorMultiplier(kNs, "depositor_multiplier");
const buzz::QName kNonDepositorMultiplier(kNs, "non_depositor_multiplier");
const buzz::QName kAddFundMsg(kNs, "addfund_msg");
const buzz::QName kTableLevelMoneyInfo13(kNs, "table_level_money_info_13card");
const buzz::QName kTableLevelInfo13(kNs, "table_level_info_13card");
// A different element from kMinMoney, which is spelled without the underscore; the level lists use
// that one and the validation data this one.
const buzz::QName kMinMoneyUnderscore(kNs, "min_money");
const buzz::QName kMoneyPerPoint(kNs, "money_per_point");
const buzz::QName kMaxPoint13(kNs, "max_point_13card");
const buzz::QName kMaxPoint21(kNs, "max_point_21card");
const buzz::QName kKycLevels13(kNs, "kyc_levels_13cards");
const buzz::QName kKycLevels21(kNs, "kyc_levels_21cards");
const buzz::QName kKycLevel(kNs, "kyc_level");
const buzz::QName kGameCountInfo(kNs, "game_count_info");
const buzz::QName kGameCountMsg(kNs, "game_count_msg");
const buzz::QName kGameCountStatus13(kNs, "game_count_status_13cards");
const buzz::QName kGameCountStatus21(kNs, "game_count_status_21cards");
const buzz::QName kGameCountLevels13(kNs, "game_count_levels_13cards");
const buzz::QName kGameCountLevels21(kNs, "game_count_levels_21cards");
const buzz::QName kGameCountReqLevel(kNs, "game_count_req_level");
const buzz::QName kMobileInfo(kNs, "mobile_verification_info");
const buzz::QName kMobileStatus(kNs, "mobile_verification_status");
const buzz::QName kMobileUrl(kNs, "mobile_verification_url");
const buzz::QName kMobileMsg(kNs, "mobile_verification_msg");
const buzz::QName kMobileHeader(kNs, "mobile_verification_header");
const buzz::QName kMobileLevels13(kNs, "mobile_verification_levels_13cards");
const buzz::QName kMobileLevels21(kNs, "mobile_verification_levels_21cards");
const buzz::QName kMobileLevel(kNs, "mobile_verification_level");
const buzz::QName kDobInfo(kNs, "dob_info");
const buzz::QName kDobStatus(kNs, "dob_info_status");
const buzz::QName kDobUrl(kNs, "dob_url");
const buzz::QName kDobErrorMsg(kNs, "dob_info_error_msg");
const buzz::QName kDobLevels13(kNs, "dob_info_levels_13cards");
const buzz::QName kDobLevels21(kNs, "dob_info_levels_21cards");
const buzz::QName kDobLevel(kNs, "dob_level");

using namespace internal;
using Record = RummyPlayerUpdateMoneyStruct;

// Copies the fields that sit directly under the query, plus the update and ad_provider blocks. The
// two durations become deadlines on the local clock at the moment of reading, so a delay before
// parsing moves them back by the same amount.
void ReadAccount(const buzz::XmlElement* q, Record* r) {
  if (const buzz::XmlElement* update = Child(q, kUpdate)) {
    r->update_info.update_available = true;
    TextIfPresent(update, kUpdateUrl, &r->update_info.update_url);
    r->update_info.update_force = Has(update, kUpdateForce);
    TextIfPresent(update, kTargetVersion, &r->update_info.target_version);
  }
  TextIfPresent(q, kMoney, &r->money);
  TextIfPresent(q, kPlayableMoney, &r->playable_money);
  TextIfPresent(q, kWinningMoney, &r->winningmoney);
  TextIfPresent(q, kDepositMoney, &r->depositmoney);
  // At 3600 seconds an hour, 1.5 gives Now() + 5400.
  if (Has(q, kLoginTimeout)) r->login_deadline = Now() + ReadDouble(Text(q, kLoginTimeout)) * 3600;  // hours
  TextIfPresent(q, kMessage, &r->message);
  TextIfPresent(q, kWinMsg, &r->win_msg);
  TextIfPresent(q, kLoseMsg, &r->lose_msg);
  TextIfPresent(q, kConfirmationMsg, &r->confirmation_msg);
  TextIfPresent(q, kLevel, &r->level);
  TextIfPresent(q, kTournamentRank, &r->tournamentrank);
  TextIfPresent(q, kTournamentInfo, &r->tournamentinfo);
  // The disabling element wins: with both present, or with neither, the result is false.
  r->tournament_enabled = Has(q, kEnableTournament) && !Has(q, kDisableTournament);
  TextIfPresent(q, kTableId, &r->table_id);
  TextIfPresent(q, kShowSessionPopup, &r->show_session_popup);
  TextIfPresent(q, kExitAdProvider, &r->exitadprovider);
  r->time_bonus = Has(q, kTimeBonus);
  r->position_top = Has(q, kPositionTop);
  if (const buzz::XmlElement* ad = Child(q, kAdProvider)) {
    // The single fields come from one item, while ad_items below is built from the whole block and
    // is assigned even when this item is missing.
    if (const buzz::XmlElement* item = Child(ad, kAdProviderItem)) {
      TextIfPresent(item, kAdProviderSaas, &r->ad_provider_saas);
      TextIfPresent(item, kLocation, &r->location);
      TextIfPresent(item, kAdId, &r->ad_id);
    }
    r->ad_items = DfpItems(ad, Names(kNs));
  }
  TextIfPresent(q, kActionKey, &r->action_key);
  // Milliseconds are cut to whole seconds by the integer division before the cast: 90500 gives
  // Now() + 90, not 90.5.
  if (Has(q, kTimeLeft)) r->time_left_deadline = Now() + static_cast<double>(ReadInt64(Text(q, kTimeLeft)) / 1000);
}

// Reads one "achievements1"/"achievements2" block; a missing child leaves its field.
void ReadAchievements(const buzz::XmlElement* block, std::string* title, std::string* info,
                      std::vector<PlayerAchievementStruct>* list) {
  // ReadProfile passes the lookup result directly, so a profile without this block ends here and
  // keeps the default title set there.
  if (!block) return;
  TextIfPresent(block, kTitle, title);
  TextIfPresent(block, kAchievementInfo, info);
  for (const buzz::XmlElement* a = block->FirstNamed(kAchievement); a; a = a->NextNamed(kAchievement)) {
    PlayerAchievementStruct achievement;
    TextIfPresent(a, kName, &achievement.name);
    TextIfPresent(a, kImageUrl, &achievement.imageurl);
    TextIfPresent(a, kDescription, &achievement.description);
    achievement.earned = Has(a, kEarned);
    list->push_back(std::move(achievement));
  }
}

// Fills the player's profile from player_info. Where a fallback value exists it is written first
// and then replaced if the element is present, so the order of the paired lines matters.
void ReadProfile(const buzz::XmlElement* info, GamePlayerInfoStruct* p) {
  TextIfPresent(info, kPlayer, &p->player);
  TextIfPresent(info, kMoney, &p->money);
  TextIfPresent(info, kWins, &p->wins);
  TextIfPresent(info, kTotalGames, &p->totalgames);
  TextIfPresent(info, kMoneyDiff, &p->moneydiff);
  TextIfPresent(info, kTournamentPlayerMoney, &p->tournamentplayermoney);
  if (Has(info, kBlocked)) p->blockStatus = "blocked";
  // Checked second, so "unblocked" stays when both elements are present; with neither, the field
  // is not touched.
  if (Has(info, kUnblocked)) p->blockStatus = "unblocked";
  p->location = Text(info, kLocation);
  // Written before the lookup, so a profile without the element reports "0".
  p->friendsongame = "0";
  TextIfPresent(info, kFriendsOnGame, &p->friendsongame);
  p->achievements1Title = "Achievements";
  ReadAchievements(Child(info, kAchievements1), &p->achievements1Title, &p->achievements1Info, &p->achievements1);
  p->achievements2Title = "Achievements";
  ReadAchievements(Child(info, kAchievements2), &p->achievements2Title, &p->achievements2Info, &p->achievements2);
}

// A tournament or pool level list; pool levels also carry "minmoney".
TournamentLevelsListStruct ReadLevels(const buzz::XmlElement* list, bool with_min_money) {
  TournamentLevelsListStruct levels;
  // The entry and the text inside it are both called level; e is the entry, and the lookup on e
  // below finds the inner one.
  for (const buzz::XmlElement* e = Child(list, kLevel); e; e = e->NextNamed(kLevel)) {
    TournamentLevelsStruct level;
    TextIfPresent(e, kLevel, &level.level);
    TextIfPresent(e, kBuyin, &level.buyin);
    TextIfPresent(e, kRake, &level.rake);
    if (with_min_money) TextIfPresent(e, kMinMoney, &level.minmoney);
    TextIfPresent(e, kWinAmount, &level.winamount);
    // Enabled is the default; the disable element turns an entry off but keeps it in the list.
    level.enabled = !Has(e, kDisable);
    levels.levels.push_back(std::move(level));
  }
  return levels;
}

// Pool levels and pool information name the children they list by their text.
void ReadPools(const buzz::XmlElement* q, Record* r) {
  if (const buzz::XmlElement* pools = Child(q, kPoolLevels)) {
    // Created on demand, so a block that names no pools still leaves an empty map.
    if (!r->pool_levels) r->pool_levels = std::make_unique<std::map<std::string, TournamentLevelsListStruct>>();
    for (const buzz::XmlElement* n = pools->FirstNamed(kName); n; n = n->NextNamed(kName)) {
      // The text of a name element is itself an element name in this block: "pool101" leads to the
      // child pool101, whose levels are stored under "pool101". A name without such a child is
      // skipped, and a repeated name rewrites the same entry.
      const std::string key = n->BodyText();
      if (const buzz::XmlElement* list = Child(pools, buzz::QName(kNs, key))) {
        (*r->pool_levels)[key] = ReadLevels(list, true);
      }
    }
  }
  if (const buzz::XmlElement* info = Child(q, kPoolInfo)) {
    for (const buzz::XmlElement* n = info->FirstNamed(kName); n; n = n->NextNamed(kName)) {
      const std::string key = n->BodyText();
      // The child is looked up first, so operator[] does not create an entry for a name without a
      // value.
      if (const buzz::XmlElement* value = Child(info, buzz::QName(kNs, key))) r->pool_info[key] = value->BodyText();
    }
  }
}

// Reads public_21_levels. It has its own loop because its entries carry other fields than
// ReadLevels knows: a slider value that stands once on the list and is copied into the levels, and
// a multiplier stored in a separate map.
void Read21Levels(const buzz::XmlElement* q, Record* r) {
  const buzz::XmlElement* list = Child(q, kPublic21Levels);
  if (!list) return;
  const std::string slider = Text(list, kDefaultSliderValue);
  for (const buzz::XmlElement* e = list->FirstNamed(kLevel); e; e = e->NextNamed(kLevel)) {
    TournamentLevelsStruct level;
    TextIfPresent(e, kLevel, &level.level);
    TextIfPresent(e, kChipsPerPoint, &level.chipsperpoint);
    TextIfPresent(e, kMinMoney, &level.minmoney);
    if (!slider.empty()) level.defaultslidervalue = slider;
    TextIfPresent(e, kButtonTxt, &level.buttontxt);
    // Just the exact text "true" unlocks; "True" or "1" gives false.
    level.unlocked_levels = Text(e, kUnlockedLevels) == "true";
    TextIfPresent(e, kPlayerCount, &level.playercount);
    const std::string tag = Text(e, kMostPlayedOrRecommended);
    // Two known tags are mapped to shorter texts; another tag leaves the field as constructed.
    if (tag == "MostPlayed21Level") level.most_played_or_recommended = "MostPlayed";
    if (tag == "Recommended21Level") level.most_played_or_recommended = "Recommended";
    // Keyed by the level text and done before level is moved away in the next line, after which
    // that text can no longer be relied on. Two entries with the same level share one multiplier,
    // the later one, though both stay in the list.
    r->multipliers_21[level.level].multiplier = Text(e, kMultiplier);
    r->public_21_levels.levels.push_back(std::move(level));
  }
}

// Non-empty level texts as base-10 integers, in document order.
void ReadLevelNumbers(const buzz::XmlElement* list, const buzz::QName& name, std::vector<int>* out) {
  for (const buzz::XmlElement* e = Child(list, name); e; e = e->NextNamed(name)) {
    const std::string text = e->BodyText();
    // An empty text is skipped instead of being turned into a number, so "1", "" and "3" give 1
    // and 3. The vector is appended to, not cleared.
    if (!text.empty()) out->push_back(ReadInt(text));
  }
}

// Reads the validation block: depositor data, money per table level, and the level numbers for the
// checks, kept apart for 13 and 21 cards. v is dereferenced directly, so the caller must pass a
// block that exists.
void ReadValidation(const buzz::XmlElement* v, Record* r) {
  if (const buzz::XmlElement* d = Child(v, kDepositorData)) {
    r->depositor = Text(d, kDepositor) == "true";
    TextIfPresent(d, kDepositorMultiplier, &r->depositor_multiplier);
    TextIfPresent(d, kNonDepositorMultiplier, &r->non_depositor_multiplier);
    TextIfPresent(d, kAddFundMsg, &r->addfund_msg);
  }
  for (const buzz::XmlElement* e = v->FirstNamed(kTableLevelMoneyInfo13); e; e = e->NextNamed(kTableLevelMoneyInfo13)) {
    // operator[] creates the entry for a new level text and returns the existing one for a
    // repeated text, so the last block with the same level wins in both fields.
    TableLevelInfo& info = r->table_level_money_info_13card[Text(e, kTableLevelInfo13)];
    info.min_money = Text(e, kMinMoneyUnderscore);
    info.money_per_point = Text(e, kMoneyPerPoint);
  }
  TextIfPresent(v, kMaxPoint13, &r->max_point_13card);
  TextIfPresent(v, kMaxPoint21, &r->max_point_21card);
  ReadLevelNumbers(Child(v, kKycLevels13), kKycLevel, &r->kyc_levels_13cards);
  ReadLevelNumbers(Child(v, kKycLevels21), kKycLevel, &r->kyc_levels_21cards);
  // The three blocks from here on have the same shape: texts directly inside, and two lists of
  // level numbers one layer deeper. A missing block leaves its group of fields untouched.
  if (const buzz::XmlElement* g = Child(v, kGameCountInfo)) {
    TextIfPresent(g, kGameCountMsg, &r->game_count_msg);
    TextIfPresent(g, kGameCountStatus13, &r->game_count_status_13cards);
    TextIfPresent(g, kGameCountStatus21, &r->game_count_status_21cards);
    ReadLevelNumbers(Child(g, kGameCountLevels13), kGameCountReqLevel, &r->game_count_levels_13cards);
    ReadLevelNumbers(Child(g, kGameCountLevels21), kGameCountReqLevel, &r->game_count_levels_21cards);
  }
  if (const buzz::XmlElement* m = Child(v, kMobileInfo)) {
    TextIfPresent(m, kMobileStatus, &r->mobile_verification_status);
    TextIfPresent(m, kMobileUrl, &r->mobile_verification_url);
    TextIfPresent(m, kMobileMsg, &r->mobile_verification_msg);
    TextIfPresent(m, kMobileHeader, &r->mobile_verification_header);
    ReadLevelNumbers(Child(m, kMobileLevels13), kMobileLevel, &r->mobile_verification_levels_13cards);
    ReadLevelNumbers(Child(m, kMobileLevels21), kMobileLevel, &r->mobile_verification_levels_21cards);
  }
  if (const buzz::XmlElement* d = Child(v, kDobInfo)) {
    TextIfPresent(d, kDobStatus, &r->dob_info_status);
    TextIfPresent(d, kDobUrl, &r->dob_url);
    TextIfPresent(d, kDobErrorMsg, &r->dob_info_error_msg);
    ReadLevelNumbers(Child(d, kDobLevels13), kDobLevel, &r->dob_info_levels_13cards);
    ReadLevelNumbers(Child(d, kDobLevels21), kDobLevel, &r->dob_info_levels_21cards);
  }
}

}  // namespace

PlayerUpdateMoneyListenerTask::PlayerUpdateMoneyListenerTask() : XmppListenerTask(kQuery) {}

// Builds the record reader by reader. The readers write to different fields, so none depends on
// what another has stored.
RummyPlayerUpdateMoneyStruct* PlayerUpdateMoneyListenerTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* r = new RummyPlayerUpdateMoneyStruct();
  const buzz::XmlElement* q = Child(push, kQuery);
  ReadAccount(q, r);
  if (const buzz::XmlElement* info = Child(q, kPlayerInfo)) ReadProfile(info, &r->player_info);
  r->tournament_levels = ReadLevels(Child(q, kTournamentLevels), false);
  ReadPools(q, r);
  Read21Levels(q, r);
  // ReadValidation needs a block that exists, so the test is made here; ReadPools and Read21Levels
  // test for theirs inside.
  if (const buzz::XmlElement* v = Child(q, kValidationData)) ReadValidation(v, r);
  return r;
}

}  // namespace Zuver_Ediriz
