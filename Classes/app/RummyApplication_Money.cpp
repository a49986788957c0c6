// Money texts and the balance kept by the application object.

#include "MoneyFormat.h"
#include "RummyApplication.h"
#include "engine/core/UserDefault.h"
#include "velmo/GameHelper.h"

namespace {

std::string hostGrouping(int64_t amount) { return GameHelper::getChipsInFormattedForm(amount); }

}  // namespace

std::string RummyApplication::convertToRupees(const std::string& paise) { return appcore::convertToRupees(paise); }

void RummyApplication::insertCurrencySymbol(std::string& text) { appcore::insertCurrencySymbol(text, hostGrouping); }

void RummyApplication::moneyInFormat(std::string& text) { appcore::moneyInFormat(text, hostGrouping); }

std::string RummyApplication::getMoneyInFormat(float rupees) { return appcore::moneyInFormat(rupees, hostGrouping); }

std::string RummyApplication::getMoneyInFormat(const std::string& text) {
  std::string copy = text;
  insertCurrencySymbol(copy);
  return copy;
}

std::string RummyApplication::getnumberFormatedString(const std::string& message) {
  return appcore::numberFormattedMessage(message, hostGrouping);
}

void RummyApplication::setMoney(const std::string& money) {
  setMyMoney(appcore::readDecimal(money) != 0.0 ? money : std::string("0"));
}

std::string RummyApplication::getMyName() const {
  if (m_myName) return *m_myName;
  const std::string stored = engine::UserDefault::getInstance()->getStringForKey("UserScreenName", "");
  return stored.empty() ? std::string("Guest") : stored;
}

std::string RummyApplication::getMyMoneyInFormat() const { return getMoneyInFormat(getMyMoney()); }
