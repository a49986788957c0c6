/*
 * Asks for one player's profile and turns the reply into a record. Parse allocates the record
 * first and returns that same one on each path; ReadProfile fills it only for a successful reply
 * with a query. ReadProfile in turn uses ReadAchievements for the ungrouped achievements and
 * ReadGroup for the two titled groups.
 */
#include "GetPlayerInfoTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "xmpp/tasks/LobbyParse_internal.h"

namespace Zuver_Ediriz {

namespace {

using internal::Child;
using internal::TextIfPresent;

const internal::Names& N() {
  static const internal::Names names(GetPlayerInfoTask::kNamespace);
  return names;
}

// Achievements directly under "query" carry a picture name the device
// completes with "ipad.png"; grouped ones carry the full address.
std::vector<PlayerAchievementStruct> ReadAchievements(const buzz::XmlElement* parent, bool add_suffix) {
  std::vector<PlayerAchievementStruct> list;
  internal::ForEachNamed(parent, N()("achievement"), [&](const buzz::XmlElement& element) {
    PlayerAchievementStruct achievement;
    TextIfPresent(&element, N()("name"), &achievement.name);
    achievement.imageurl = internal::Text(&element, N()("imageurl"));
    // The suffix is joined on without a separator: "star" becomes "staripad.png".
    if (add_suffix) achievement.imageurl += "ipad.png";
    TextIfPresent(&element, N()("description"), &achievement.description);
    achievement.earned = internal::Has(&element, N()("earned"));
    list.push_back(std::move(achievement));
  });
  return list;
}

// The title is set before the group is looked up, so a missing group still has a heading, while
// its info and list stay untouched. A group without its own "title" keeps the default too.
void ReadGroup(const buzz::XmlElement* query, const char* name, const char* default_title, std::string* title,
               std::string* info, std::vector<PlayerAchievementStruct>* list) {
  *title = default_title;
  const buzz::XmlElement* group = Child(query, N()(name));
  if (!group) return;
  TextIfPresent(group, N()("title"), title);
  TextIfPresent(group, N()("achievement_info"), info);
  *list = ReadAchievements(group, false);
}

void ReadProfile(const buzz::XmlElement* reply, const buzz::XmlElement* query, GamePlayerInfoStruct* p) {
  p->from = internal::BareFrom(reply);
  TextIfPresent(query, N()("money"), &p->money);
  TextIfPresent(query, N()("wins"), &p->wins);
  TextIfPresent(query, N()("totalgames"), &p->totalgames);
  TextIfPresent(query, N()("moneydiff"), &p->moneydiff);
  TextIfPresent(query, N()("bonus_vested"), &p->bonus_vested);
  TextIfPresent(query, N()("poolpoints"), &p->poolpoints);
  TextIfPresent(query, N()("tournamentplayermoney"), &p->tournamentplayermoney);
  TextIfPresent(query, N()("player"), &p->player);
  p->achievement = ReadAchievements(query, true);
  // With neither element blockStatus keeps its initial value; with both, the later test wins and
  // the result is "unblocked".
  if (internal::Has(query, N()("blocked"))) p->blockStatus = "blocked";
  if (internal::Has(query, N()("unblocked"))) p->blockStatus = "unblocked";
  // Cleared first so that a missing "location" reads as empty, whatever the struct starts with.
  p->location.clear();
  TextIfPresent(query, N()("location"), &p->location);
  // A missing count is reported as the text "0" rather than as an empty string.
  p->friendsongame = "0";
  TextIfPresent(query, N()("friendsongame"), &p->friendsongame);
  ReadGroup(query, "achievements1", "Game journey", &p->achievements1Title, &p->achievements1Info,
            &p->achievements1);
  ReadGroup(query, "achievements2", "Achievements", &p->achievements2Title, &p->achievements2Info,
            &p->achievements2);
}

}  // namespace

void GetPlayerInfoTask::getPlayerInfo(const std::string& to, const std::string& player_id) {
  buzz::XmlElement* iq = MakePacket(buzz::STR_SET, buzz::Jid(to));
  auto* query = new buzz::XmlElement(N()("query"), true);
  iq->AddElement(query);
  internal::AddText(query, N()("player"), player_id);
}

GamePlayerInfoStruct* GetPlayerInfoTask::Parse(bool ok, const buzz::XmlElement* reply) {
  auto* profile = new GamePlayerInfoStruct();
  const buzz::XmlElement* query = internal::Query(reply, N());
  // Without a query the record goes back with its initial values, and neither the profile nor the
  // error text is filled in.
  if (!query) return profile;
  if (ok) {
    ReadProfile(reply, query, profile);
  } else {
    profile->error = kDefaultError;
    TextIfPresent(reply, N()("error"), &profile->error);
  }
  return profile;
}

}  // namespace Zuver_Ediriz
