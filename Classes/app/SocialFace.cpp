/*
 * Hands out the application object as this interface; the amount formatters forward to static
 * functions and need no object.
 */
#include "SocialFace.h"

#include "RummyApplication.h"

SocialFace* SocialFace::current() { return RummyApplication::getDelegate(); }

std::string SocialFace::getMoneyInFormat(float rupees) { return RummyApplication::getMoneyInFormat(rupees); }

std::string SocialFace::getMoneyInFormat(const std::string& text) { return RummyApplication::getMoneyInFormat(text); }
