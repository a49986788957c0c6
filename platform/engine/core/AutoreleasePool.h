// The autorelease pool: objects whose release is deferred to the end of the
// tick. Director::tick drains it last; Director::resetForTesting drains it too.
// Main thread only.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every pooled object once per time it was added. Objects
    // autoreleased while draining (from destructors) are drained as well.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    AutoreleasePool() = default;
    std::vector<Ref*> _objects;
};

}  // namespace engine
