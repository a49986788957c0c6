#pragma once
// The gift store as the application keeps it: the hash it was asked for and
// the catalogue. Main thread; owned by the application (getGiftStoreItem
// lends it until the next store replaces it).

#include <memory>
#include <string>

#include "xmpp/records/VirtualGiftStore.h"

struct CPPGiftStoreItemSuccess {
  std::string hash;
  std::unique_ptr<VirtualGiftStore> store;
};
