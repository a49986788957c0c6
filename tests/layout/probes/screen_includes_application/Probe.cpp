// A screen that goes through the application and reads records: compiles.
#include "Classes/app/RummyApplication.h"
#include "xmpp/records/TableInfoStruct.h"

int probeScreenIncludesApplication() { return RummyApplication::getDelegate() != nullptr ? 1 : 0; }
