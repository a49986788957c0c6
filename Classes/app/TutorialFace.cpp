/*
 * Forwards both calls to RummyApplication, so screens using this face need not include its header.
 */
#include "TutorialFace.h"

#include "RummyApplication.h"

TutorialFace* TutorialFace::current() { return RummyApplication::getDelegate(); }

std::string TutorialFace::convertRulesVectorToString(const std::vector<std::string>& lines) {
  return RummyApplication::convertRulesVectorToString(lines);
}
