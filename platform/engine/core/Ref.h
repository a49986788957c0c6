// Reference counting for engine objects (nodes, actions, listeners, touches).
// Lives on the main thread: counts are not atomic.
//
// A new object starts with a count of 1, owned by whoever made it. Objects made
// by the `T::create(...)` factories are autoreleased: the autorelease pool
// releases them at the end of the current tick (Director::tick), so a caller
// that keeps one must retain it (or add it to the tree, which retains it).
#pragma once

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Schedules one release for the next pool drain; returns this.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned int _referenceCount = 1;
};

}  // namespace engine

#include "engine/core/RefPtr.h"
