/*
 * Converts the application delegate to its CommonFace base, which needs the full class definition.
 */
#include "CommonFace.h"

#include "RummyApplication.h"

CommonFace* CommonFace::current() { return RummyApplication::getDelegate(); }
