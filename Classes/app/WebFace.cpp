/*
 * Converts the application object's pointer to WebFace, which needs RummyApplication's full
 * definition.
 */
#include "WebFace.h"

#include "RummyApplication.h"

WebFace* WebFace::current() { return RummyApplication::getDelegate(); }
