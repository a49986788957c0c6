// SecureStore: secrets (tokens, passwords) in their own file
// ("SecureStore.txt" in the writable folder) readable by the user alone
// (mode 0600, also fixed on an existing file). Same API as UserDefault.
// Never log its values.
#pragma once

#include "engine/core/KeyValueStore.h"

namespace engine {

class SecureStore : public KeyValueStore {
public:
    static SecureStore* getInstance();

private:
    SecureStore();
};

}  // namespace engine
