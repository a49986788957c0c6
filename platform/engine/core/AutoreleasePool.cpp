/*
 * Holds raw Ref pointers and pays one release() per addObject, so an object added twice is
 * released twice.
 */
#include "engine/core/AutoreleasePool.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects left in it at exit stay reachable.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) _objects.push_back(object);
}

void AutoreleasePool::clear() {
    while (!_objects.empty()) {
        std::vector<Ref*> batch;
        // Destructors may add objects during the loop below; they land in the emptied _objects,
        // not in the vector being iterated.
        batch.swap(_objects);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
