/*
 * Passes LobbyFace's static calls unchanged to RummyApplication. The bodies sit here because they
 * need the full RummyApplication class, so the header that the lobby screens include can do
 * without it.
 */
#include "LobbyFace.h"

#include "RummyApplication.h"

LobbyFace* LobbyFace::current() { return RummyApplication::getDelegate(); }

std::string LobbyFace::convertToRupees(const std::string& paise) { return RummyApplication::convertToRupees(paise); }

void LobbyFace::insertCurrencySymbol(std::string& text) { RummyApplication::insertCurrencySymbol(text); }

void LobbyFace::moneyInFormat(std::string& text) { RummyApplication::moneyInFormat(text); }

std::string LobbyFace::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }

std::string LobbyFace::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }
