// Layer: a full-screen node (content size = the Director's visible size at
// creation, positioned by its bottom-left corner) that screens build on.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Layer : public Node {
public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;

protected:
    Layer() = default;
};

}  // namespace engine
