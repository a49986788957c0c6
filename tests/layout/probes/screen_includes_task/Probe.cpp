// A screen that builds a protocol task itself: must not compile.
#include "xmpp/tasks/table/PickCardTask.h"

int probeScreenIncludesTask() { return sizeof(Zuver_Ediriz::PickCardTask) > 0 ? 1 : 0; }
