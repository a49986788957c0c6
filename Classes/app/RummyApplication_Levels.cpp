// The table levels kept for the choosers: the private-table levels asked for
// at login, and the tournament, pool and 21-card levels of the money push,
// every amount kept as rupees text. Main thread; the request job runs on the
// XMPP thread and touches no field.

#include <utility>

#include "RummyApplication_LevelsArea_internal.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/RummyLevelsStruct.h"
#include "xmpp/session/CJabber.h"
#include "xmpp/tasks/table/GetRummyLevelsTask.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/XmppClientSettings.h"

namespace {

// The check comes first so that getInstance is not called before the client is initialised.
CJabber* currentJabber() { return CJabber::isJabberInitialised() ? CJabber::getInstance() : nullptr; }

// A missing client or missing settings both give an empty domain, not an error.
std::string gameServiceDomain(const CJabber* jabber) {
  const buzz::XmppClientSettings* settings = jabber ? jabber->GetSettings() : nullptr;
  return settings ? settings->gameServiceDomain : std::string();
}

// These stand in when there is no levels area, so the getters that return references always have
// an object that outlives the call.
const std::vector<std::unique_ptr<CPPTournamentLevelsStruct>> kNoTournamentLevels;
const std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>> kNo21CardLevels;

}  // namespace

// Defined here because LevelsArea is complete only where the internal header is included; the
// owning pointer needs this to delete it.
void RummyApplication::LevelsAreaDeleter::operator()(LevelsArea* area) const { delete area; }

// Writers call this and create the area on first use, also after a logout has dropped it. Readers
// go through levelsAreaIfMade, so that asking for levels creates nothing.
RummyApplication::LevelsArea& RummyApplication::levelsArea() {
  if (!m_levels) m_levels.reset(new LevelsArea());
  return *m_levels;
}

// ---- The private-table levels ----

void RummyApplication::getTableLevelData() {
  CJabber* jabber = currentJabber();
  // Without a client the request is dropped with neither the success nor the error handler called.
  if (!jabber) return;
  const std::string to = gameServiceDomain(jabber);
  // The flag is shared by value with the job and the callback, so it can still be read after the
  // application object is gone.
  std::shared_ptr<talk_base::SafetyFlag> alive = m_contentAlive.flag();
  RummyApplication* self = this;
  jabber->StartNotifierTask([to, alive, self] {
    auto* task = new Zuver_Ediriz::GetRummyLevelsTask();
    task->getRummyLevels(buzz::Jid(to));
    task->callback = [alive, self](bool ok, Zuver_Ediriz::RummyLevelsStruct* record) {
      // Takes ownership before the flag is checked, so the record is freed on the early return as
      // well.
      std::unique_ptr<Zuver_Ediriz::RummyLevelsStruct> owned(record);
      if (!alive->alive()) return;
      // A success without a record falls to the error branch, which then has no error text and
      // uses the fixed one.
      if (ok && owned) {
        self->OnGetRummyLevelsListSuccess(owned->levels);
      } else {
        std::string error = owned ? owned->error : std::string();
        if (error.empty()) error = "Error occured while retrieving rummy levels";
        self->OnGetRummyLevelsListError(error);
      }
    };
    task->Start();
  });
}

void RummyApplication::OnGetRummyLevelsListSuccess(const std::vector<std::string>& levels) {
  // Replaces the whole list: levels missing from the new reply do not remain.
  levelsArea().rummyLevelsArray = levels;
}

std::vector<std::string> RummyApplication::getrummyLevelsArray() const {
  const LevelsArea* area = levelsAreaIfMade();
  return area ? area->rummyLevelsArray : std::vector<std::string>();
}

// ---- The money push's level sets ----

void RummyApplication::OnGetRummyTournamentLevelsListSuccess(
    const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels) {
  auto& kept = levelsArea().tournamentLevelArray;
  // Destroys the previous structs while the vector itself stays: a reference to the vector remains
  // usable, but a pointer to one of its levels does not.
  kept.clear();
  for (const Zuver_Ediriz::TournamentLevelsStruct& level : levels) {
    kept.push_back(std::make_unique<CPPTournamentLevelsStruct>(appcore::keptTournamentLevel(level)));
  }
}

void RummyApplication::OnGetRummyPoolLevelsListSuccess(
    const std::map<std::string, Zuver_Ediriz::TournamentLevelsListStruct*>& levels) {
  // Filled aside and swapped in at the end, so the old map stays whole until the new one is
  // complete. An empty push gives an empty map, not null.
  auto kept = std::make_unique<PoolLevelMap>();
  for (const auto& entry : levels) {
    // A pool type without a list is skipped rather than read through null.
    if (entry.second == nullptr) continue;
    (*kept)[entry.first] =
        std::make_unique<Zuver_Ediriz::TournamentLevelsListStruct>(appcore::keptPoolLevels(*entry.second));
  }
  levelsArea().poolLevelMap = std::move(kept);
}

void RummyApplication::OnGetPublic21CardTableLevelsListSuccess(
    const std::vector<Zuver_Ediriz::TournamentLevelsStruct>& levels) {
  auto& kept = levelsArea().public21CardTableLevelArray;
  kept.clear();
  for (const Zuver_Ediriz::TournamentLevelsStruct& level : levels) {
    kept.push_back(std::make_unique<Zuver_Ediriz::TournamentLevelsStruct>(appcore::kept21CardLevel(level)));
  }
  // An open chooser shows the levels its taps now read (the first ones, or
  // the ones that replaced those it was built with).
  refreshOpenPointsChooser();
}

// The reference points into the area once there is one, and releaseLevelsAtLogout ends it, so it
// should not be kept across a logout.
const std::vector<std::unique_ptr<CPPTournamentLevelsStruct>>& RummyApplication::getTournamentLevelArray() {
  const LevelsArea* area = levelsAreaIfMade();
  return area ? area->tournamentLevelArray : kNoTournamentLevels;
}

const RummyApplication::PoolLevelMap* RummyApplication::getPoolLevelMap() const {
  const LevelsArea* area = levelsAreaIfMade();
  // Null means no pool levels have been pushed since the area was made; an empty map means a push
  // came without usable entries.
  return area ? area->poolLevelMap.get() : nullptr;
}

const std::vector<std::unique_ptr<Zuver_Ediriz::TournamentLevelsStruct>>&
RummyApplication::getPublic21CardTableLevelArray() {
  const LevelsArea* area = levelsAreaIfMade();
  return area ? area->public21CardTableLevelArray : kNo21CardLevels;
}

// ---- Pool texts and player counts ----

void RummyApplication::setPoolInfoMap(const std::map<std::string, std::string>& info) {
  levelsArea().poolInfoMap = info;
}

std::string RummyApplication::getPoolInfo(const std::string& key) const {
  const LevelsArea* area = levelsAreaIfMade();
  if (area == nullptr) return std::string();
  // Looks up with find, so an unknown key yields an empty text without adding an entry.
  auto found = area->poolInfoMap.find(key);
  return found == area->poolInfoMap.end() ? std::string() : found->second;
}

std::vector<int> RummyApplication::getNoOfPlayersForPool(const std::string& poolType) const {
  // The seam's configuration wins when the seam is set, even if it returns null; getGameStuff is
  // asked only without a seam.
  const Zuver_Ediriz::GameStuffStruct* config =
      m_sessionSeams.gameConfiguration ? m_sessionSeams.gameConfiguration() : getGameStuff();
  // The set drops duplicates and sorts ascending: counts of 6, 2 and 6 come out as 2, 6.
  const std::set<int> counts = appcore::playerCountsForPool(config ? &config->pool_player_button : nullptr, poolType);
  return std::vector<int>(counts.begin(), counts.end());
}

void RummyApplication::releaseLevelsAtLogout() {
  forgetButtonOrderStartsAtLogout();
  // Drops all the kept lists at once, the pool texts and button orders included, so the next
  // account starts with no area.
  m_levels.reset();
}
