/*
 * One shared KeyValueStore on its own file, made on first use and never deleted.
 */
#include "engine/core/SecureStore.h"

namespace engine {

SecureStore* SecureStore::getInstance() {
    static SecureStore* store = new SecureStore();
    return store;
}

SecureStore::SecureStore() : KeyValueStore("SecureStore.txt", 0600) {}

}  // namespace engine
