#pragma once
// What a client end-to-end test does with the screens while the app runs
// in-process: the engine played a frame at a time on the test driver's
// virtual clock while the network answers in real time, the running screen
// looked up, a node's centre for the driver's finger, and a screenshot of
// each state reached. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Node;
class TestDriver;
}  // namespace engine

namespace e2e_client {

// Ticks `driver` one 1/60 s frame at a time, a frame of wall time apart (so
// the screens' timers keep step with the server's delays and with deadlines
// the server gives in wall-clock time), until `done` holds; false when
// `seconds` of wall time passed first.
bool playUntil(engine::TestDriver& driver, const std::function<bool()>& done, double seconds = 20);

// Plays `seconds` of virtual time in frames, in step with the wall clock.
void playFor(engine::TestDriver& driver, double seconds);

// The running scene's screen layer (its second child, after the camera), or null.
engine::Node* screenLayer();

// The centre of `node` in world coordinates.
engine::Vec2 centreOf(engine::Node* node);

// The first node under `root` (depth first, `root` included) that is a T.
template <class T>
T* findFirst(engine::Node* root);

// The first node under `root` (depth first, `root` included) for which `match` holds.
engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& match);

// Draws the running scene (960 x 640) into <build>/screenshots/<area>/<name>.png.
// Fails the test when the picture is blank or cannot be written.
void screenshot(const std::string& area, const std::string& name);

// The same into <binaryRoot>/screenshots/<area>/<name>.png without
// GoogleTest: false with the reason in `why` when nothing was drawn, the
// picture is blank (it is written all the same) or it cannot be written.
bool saveScreenshot(const std::string& binaryRoot, const std::string& area, const std::string& name,
                    std::string* why);

template <class T>
T* findFirst(engine::Node* root) {
  return dynamic_cast<T*>(findNode(root, [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
}

}  // namespace e2e_client
