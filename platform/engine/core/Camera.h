// Camera: the node every Scene holds as its first child. It draws nothing;
// the view is the Director's design resolution.
#pragma once

#include "engine/core/Node.h"

namespace engine {

class Camera : public Node {
public:
    ENGINE_CREATE_FUNC(Camera)

protected:
    Camera() = default;
};

}  // namespace engine
