/*
 * Creates the settings store on first use and never deletes it, so it stays usable during
 * shutdown.
 */
#include "engine/core/UserDefault.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
    static UserDefault* store = new UserDefault();
    return store;
}

UserDefault::UserDefault() : KeyValueStore("UserDefault.txt", 0644) {}

}  // namespace engine
