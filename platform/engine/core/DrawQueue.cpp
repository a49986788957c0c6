/*
 * Collects draws with their world transforms during a frame, then replays them sorted by the
 * global z recorded at deferral.
 */
#include <algorithm>

#include "engine/core/DrawQueue_internal.h"
#include "engine/core/Node.h"

namespace engine::internal {

DrawQueue& DrawQueue::instance() {
    static DrawQueue* queue = new DrawQueue();
    return *queue;
}

void DrawQueue::defer(Node* node, const AffineTransform& world) {
    _items.push_back({RefPtr<Node>(node), world, node->getGlobalZOrder()});
}

void DrawQueue::flush(Renderer* renderer) {
    _active = false;
    std::vector<Item> items;
    // Emptying the member first means a defer() made while drawing cannot disturb the loop below.
    items.swap(_items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.globalZ < b.globalZ; });
    for (const Item& item : items) item.node->draw(renderer, item.world, item.node->getDisplayedOpacity());
}

}  // namespace engine::internal
