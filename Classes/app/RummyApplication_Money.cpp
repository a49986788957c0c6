// Money texts and the balance kept by the application object.

#include <memory>
#include <utility>

#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/model/TablePlayerFacts.h"
#include "MoneyFormat.h"
#include "RummyApplication.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/XmppAddress.h"
#include "xmpp/session/CFriend.h"

namespace {

// Serves as the grouping callback for the appcore money functions below, so digit grouping comes
// from GameHelper while the text rules stay in appcore.
std::string hostGrouping(int64_t amount) { return GameHelper::getChipsInFormattedForm(amount); }

}  // namespace

std::string RummyApplication::convertToRupees(const std::string& paise) { return appcore::convertToRupees(paise); }

void RummyApplication::insertCurrencySymbol(std::string& text) { appcore::insertCurrencySymbol(text, hostGrouping); }

void RummyApplication::moneyInFormat(std::string& text) { appcore::moneyInFormat(text, hostGrouping); }

std::string RummyApplication::getMoneyInFormat(float rupees) { return appcore::moneyInFormat(rupees, hostGrouping); }

// The text overload works on a copy because insertCurrencySymbol rewrites its argument in place;
// the caller's text stays unchanged.
std::string RummyApplication::getMoneyInFormat(const std::string& text) {
  std::string copy = text;
  insertCurrencySymbol(copy);
  return copy;
}

std::string RummyApplication::getnumberFormatedString(const std::string& message) {
  return appcore::numberFormattedMessage(message, hostGrouping);
}

void RummyApplication::setMoney(const std::string& money) {
  // An amount that reads as zero, such as "0.00", is stored as plain "0"; a non-zero text is kept
  // exactly as it came.
  setMyMoney(appcore::readDecimal(money) != 0.0 ? money : std::string("0"));
}

// The name held in memory wins, even if it is empty; then the stored screen name, and "Guest" when
// that is empty too.
std::string RummyApplication::getMyName() const {
  if (m_myName) return *m_myName;
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey("UserScreenName", "");
  return stored.empty() ? std::string("Guest") : stored;
}

std::string RummyApplication::getMyMoneyInFormat() const { return getMoneyInFormat(getMyMoney()); }

// createOwn matters only when the seat has no player. The first such call builds a temporary own
// player, a second call drops it and returns null, and a third would build one again.
RummyPlayerWithCards* RummyApplication::getGamePlayerAtIndex(int seat, bool createOwn) {
  const CFriend* mine = getMineInfo();
  RummyGame* game = getRummyGame();
  if (!mine || !game) return nullptr;
  if (RummyPlayerWithCards* player = game->getPlayerAtIndex(seat)) return player;
  if (!createOwn) return nullptr;
  if (game->getmyTempPlayer()) {
    // A second ask before the seat reply: the held player is given up.
    game->setmyTemplayer(nullptr);
    return nullptr;
  }
  const TableContact contact{mine->GetFriendName(), XmppAddress::bare(mine->GetJid().Str()),
                             mine->GetFriendDisplayName()};
  std::unique_ptr<RummyPlayerWithCards> player =
      RummyPlayerWithCards::init(&contact, static_cast<TableType>(game->getTableType()));
  if (!player) return nullptr;
  player->setPlayerLevel(getMyLevel());
  player->setChipsForGamePlay(getMyMoneyInint());
  // The game takes ownership here, which empties the local pointer. The result is therefore read
  // back from the game, and the caller only borrows it.
  game->setmyTemplayer(std::move(player));
  return game->getmyTempPlayer();
}
