// The application as each area's face: every face's current() is the
// application object while one exists, else null; and the statics a face
// names, which forward to the application's own.

#include "CommonFace.h"
#include "LobbyFace.h"
#include "LoginFace.h"
#include "SettingsFace.h"
#include "SocialFace.h"
#include "TableFace.h"
#include "TutorialFace.h"
#include "WebFace.h"

#include "RummyApplication.h"

// ---- CommonFace ----
CommonFace* CommonFace::current() { return RummyApplication::getDelegate(); }

// ---- LobbyFace ----
LobbyFace* LobbyFace::current() { return RummyApplication::getDelegate(); }

// Calls a static of the application, so it needs no application object; unlike the members reached
// through current(), it can be used while current() is null.
std::string LobbyFace::convertToRupees(const std::string& paise) { return RummyApplication::convertToRupees(paise); }

// Edits the caller's string in place and returns nothing, so keep a copy if the bare amount is
// still needed; a literal or temporary cannot be passed.
void LobbyFace::insertCurrencySymbol(std::string& text) { RummyApplication::insertCurrencySymbol(text); }

// The RummyApplication:: qualifier is needed: an unqualified call would find this same function
// and recurse without end.
void LobbyFace::moneyInFormat(std::string& text) { RummyApplication::moneyInFormat(text); }

// Takes the amount as a number. A float is exact for whole numbers only up to 16777216, so
// 16777217 arrives here as 16777216.
std::string LobbyFace::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }

// Chosen for text, including a literal such as "250", which converts to std::string and not to
// float.
std::string LobbyFace::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }

// ---- LoginFace ----
LoginFace* LoginFace::current() { return RummyApplication::getDelegate(); }

// ---- SettingsFace ----
SettingsFace* SettingsFace::current() { return RummyApplication::getDelegate(); }

// ---- SocialFace ----
SocialFace* SocialFace::current() { return RummyApplication::getDelegate(); }

// The same forward as the lobby's, so the social screens and the lobby show an amount alike; a
// change of format belongs in RummyApplication, not here.
std::string SocialFace::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }

std::string SocialFace::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }

// ---- TableFace ----
TableFace* TableFace::current() { return RummyApplication::getDelegate(); }

std::string TableFace::convertToRupees(const std::string& paise) { return RummyApplication::convertToRupees(paise); }

void TableFace::insertCurrencySymbol(std::string& text) { RummyApplication::insertCurrencySymbol(text); }

std::string TableFace::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }

std::string TableFace::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }

// Leaves the caller's message untouched and returns a new string, unlike insertCurrencySymbol,
// which writes into its argument.
std::string TableFace::getnumberFormatedString(const std::string& message) {
  return RummyApplication::getnumberFormatedString(message);
}

// ---- TutorialFace ----
TutorialFace* TutorialFace::current() { return RummyApplication::getDelegate(); }

std::string TutorialFace::convertRulesVectorToString(const std::vector<std::string>& lines) {
  return RummyApplication::convertRulesVectorToString(lines);
}

// ---- WebFace ----
WebFace* WebFace::current() { return RummyApplication::getDelegate(); }
