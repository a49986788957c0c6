#pragma once
// The application as a table model sees it, given to the model when it is
// built: where its requests go, the facts it reads, and whom it reports to.

#include "CallBackHandler.h"
#include "TablePlayerFacts.h"
#include "TableRequestSink.h"

// Borrowed pointers; they must outlive the model. A null one is a service
// the model goes without (nothing is sent, nothing is known, nothing shown).
struct TableServices {
  TableRequestSink* requests = nullptr;
  TablePlayerFacts* facts = nullptr;
  CallBackHandler* controller = nullptr;
};
