#include "LobbyFace.h"

#include "RummyApplication.h"

LobbyFace* LobbyFace::current() { return RummyApplication::getDelegate(); }
