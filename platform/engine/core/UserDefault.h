// UserDefault: the game's stored settings ("UserDefault.txt" in the writable
// folder, mode 0644). See KeyValueStore for the API and guarantees.
#pragma once

#include "engine/core/KeyValueStore.h"

namespace engine {

class UserDefault : public KeyValueStore {
public:
    static UserDefault* getInstance();

private:
    UserDefault();
};

}  // namespace engine
