// GLView: the engine's view, the surface the running scene is shown on.
//
// Main thread. Reference counted; the Director holds the one in use
// (Director::setOpenGLView). The view keeps no geometry of its own: its frame
// size and design resolution are the Director's, so the view and the Director
// never disagree. What a phone's view does with the on-screen keyboard and the
// pointer is recorded here; the desktop window keeps its mouse cursor shown,
// since it stands for the player's finger.
#pragma once

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

// What the GL surface is asked for, in bits per channel and buffer. The
// application sets it before the surface is made (Application::initGLContextAttrs).
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;

    bool operator==(const GLContextAttrs& o) const {
        return redBits == o.redBits && greenBits == o.greenBits && blueBits == o.blueBits &&
               alphaBits == o.alphaBits && depthBits == o.depthBits && stencilBits == o.stencilBits;
    }
    bool operator!=(const GLContextAttrs& o) const { return !(*this == o); }
};

class GLView : public Ref {
public:
    // An autoreleased view titled `title`; give it to Director::setOpenGLView
    // (which retains it).
    static GLView* create(const std::string& title);

    const std::string& getTitle() const { return _title; }

    // ---- geometry: the Director's ------------------------------------------
    Size getFrameSize() const;
    void setFrameSize(float width, float height);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size asked for, and its policy.
    Size getDesignResolutionSize() const;
    ResolutionPolicy getResolutionPolicy() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const;
    float getScaleY() const;

    // ---- the surface's attributes (process-wide) ----------------------------
    // Kept as given until set again; GLContextAttrs() until the first set.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // ---- host facilities, recorded ------------------------------------------
    // Opens or closes the on-screen keyboard (closed at start).
    void setIMEKeyboardState(bool open);
    bool isIMEKeyboardOpen() const { return _imeKeyboardOpen; }
    // Shows or hides the pointer over the view (shown at start).
    void setCursorVisible(bool visible);
    bool isCursorVisible() const { return _cursorVisible; }

private:
    explicit GLView(std::string title);

    std::string _title;
    bool _imeKeyboardOpen = false;
    bool _cursorVisible = true;
};

}  // namespace engine
