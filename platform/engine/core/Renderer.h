// Renderer: what the Director draws the running scene into. The graphics
// library's renderers subclass it and add their own drawing entry points;
// nodes reach them by casting in their draw().
//
// Per tick with a renderer attached: beginFrame(frame size in pixels), the
// scene's visit (each node's draw), endFrame().
#pragma once

#include "engine/core/Types.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Size& frameSize) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
