/*
 * Forwards the static calls of TableFace to RummyApplication. Keeping the bodies here confines the
 * dependency on the full application class to this source file.
 */
#include "TableFace.h"

#include "RummyApplication.h"

// The conversion to the base pointer needs RummyApplication's full definition, and callers must
// check for null.
TableFace* TableFace::current() { return RummyApplication::getDelegate(); }

std::string TableFace::convertToRupees(const std::string& paise) { return RummyApplication::convertToRupees(paise); }

void TableFace::insertCurrencySymbol(std::string& text) { RummyApplication::insertCurrencySymbol(text); }

std::string TableFace::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }

std::string TableFace::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }

std::string TableFace::getnumberFormatedString(const std::string& message) {
  return RummyApplication::getnumberFormatedString(message);
}
