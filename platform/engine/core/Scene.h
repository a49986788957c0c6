// Scene: the root of a screen's tree, run by the Director. Its first child
// is a default Camera, so a screen's own layer is child 1. The content size
// is the Director's win size at creation.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"

namespace engine {

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    Camera* getDefaultCamera() const { return _defaultCamera; }

protected:
    Scene() = default;

private:
    Camera* _defaultCamera = nullptr;
};

}  // namespace engine
