// TestDriver: drives the engine from tests and tools/rummy scripts.
//
// Main thread only. Making one installs its VirtualClock on the Director;
// destroying it calls Director::resetForTesting() (which restores the real
// clock), so each test starts from a clean engine.
//
// Input goes straight to the event dispatcher (synchronously, not through
// the input queue), so a test can look at the result right after tap().
// Points are world coordinates.
#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Types.h"

namespace engine {

class Node;

class TestDriver {
public:
    TestDriver();
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    VirtualClock& clock() { return _clock; }

    // Ticks the Director at its animation interval until `seconds` of
    // virtual time have passed (a shorter last step lands exactly on it).
    void advance(double seconds);
    // One tick after moving the clock by `seconds` (0: a tick with dt 0).
    void tick(double seconds = 0.0);

    // Follows tags from `root` (default: the running scene): "789145/12/3".
    // A segment that is not a number matches a child's name. Null when any
    // step is missing.
    Node* findByTagPath(const std::string& path, Node* root = nullptr) const;
    // Depth-first, in child order; null when none.
    Node* findByName(const std::string& name, Node* root = nullptr) const;

    // A tap or a drag is one finger that lifts before the next gesture, so
    // it carries id 0, as the first finger down does on a phone and the
    // desktop window's mouse does.
    // Touch began then ended at the centre of the node's bounding box in
    // world space. False (and nothing sent) for a null node.
    bool tap(Node* node);
    void tap(const Vec2& worldPoint);
    // Began at `from`, `steps` moves ending at `to`, then ended.
    void drag(const Vec2& from, const Vec2& to, int steps = 5);
    // KEY_BACK pressed and released.
    void pressBack();

    // One line per node, two spaces of indent per depth:
    // `Class tag=N name="x" pos=(x,y) size=(w,h) visible|hidden`.
    std::string printTree(Node* root = nullptr) const;

private:
    VirtualClock _clock;
};

}  // namespace engine
