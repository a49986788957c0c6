#include "SocialFace.h"

#include "RummyApplication.h"

SocialFace* SocialFace::current() { return RummyApplication::getDelegate(); }
