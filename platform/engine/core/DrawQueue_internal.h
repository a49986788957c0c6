// Draws held back during a frame: nodes with a non-zero global z are drawn
// after the whole tree, in ascending global z (stable). Main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace engine::internal {

class DrawQueue {
public:
    static DrawQueue& instance();

    // Between begin() and flush(), Node::drawSelf defers global-z draws here.
    void begin() { _active = true; }
    bool isActive() const { return _active; }
    void defer(Node* node, const AffineTransform& world);
    // Draws what was deferred and ends the frame's deferral.
    void flush(Renderer* renderer);

private:
    struct Item {
        RefPtr<Node> node;
        AffineTransform world;
        float globalZ;
    };
    bool _active = false;
    std::vector<Item> _items;
};

}  // namespace engine::internal
