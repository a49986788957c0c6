/*
 * Gives login screens the application object, seen only through its LoginFace base.
 */
#include "LoginFace.h"

#include "RummyApplication.h"

LoginFace* LoginFace::current() { return RummyApplication::getDelegate(); }
