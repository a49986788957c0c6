// A screen that reaches for the session object: must not compile.
#include "xmpp/session/CJabber.h"

int probeScreenIncludesSession() { return CJabber::isJabberInitialised() ? 1 : 0; }
