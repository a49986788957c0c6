// Director: the engine's main loop, scene stack and screen geometry.
//
// A process-wide singleton that lives on the main thread (the thread that
// first calls getInstance()). Thread-safe exceptions: end(), queueTouch(),
// queueKey(), queueText(), queueEditingKey() and the scheduler's
// performFunctionInMainThread(). In Debug and
// sanitizer builds scene changes and tick() from another thread abort with a
// message naming the fix (see ThreadCheck.h).
//
// One tick(), in this order:
//   1. apply a pending scene change;
//   2. deliver the queued input (touches, keys, typed text) in arrival order;
//   3. drain the main-thread function queue, in posting order;
//   4. run the scheduler for the elapsed time: update callbacks (the action
//      manager first), then timers;
//   5. apply a scene change requested during the tick;
//   6. draw when a renderer is attached;
//   7. drain the autorelease pool;
//   8. when a scene left the stack this tick (replaced or popped), call the
//      released-scene handlers (the caches drop what nothing holds any more).
// While paused, steps 3 and 4 are skipped (the background runner takes the
// queue with Scheduler::takeAllFunctionsToPerform); while the animation is
// stopped, a tick only drains the autorelease pool.
//
// Scene changes (run, replace, push, pop) change the stack at once and take
// effect at the next switch point (1 or 5): getRunningScene() returns the
// old scene until then. The leaving scene gets onExitTransitionDidStart and
// onExit (and clean-up when it was replaced or popped), then the new one
// enters (onEnter, then onEnterTransitionDidFinish).
//
// Once a scene that left the stack is released (step 8, after the pool, so
// nodes autoreleased on the way out are gone too), the released-scene
// handlers run: the texture cache drops the pictures nothing draws any more,
// so a screen's own pictures leave with it. A scene pushed over keeps its own.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextInputTarget;
class Touch;

// How the design resolution fits the frame.
enum class ResolutionPolicy {
    // Stretch both axes to the frame.
    EXACT_FIT,
    // Scale to fill the frame; the overflowing axis is cut (visible size smaller).
    NO_BORDER,
    // Scale to fit inside the frame; bars on the other axis.
    SHOW_ALL,
    // Keep the design height; the design width follows the frame's ratio.
    FIXED_HEIGHT,
    // Keep the design width; the design height follows the frame's ratio.
    FIXED_WIDTH,
};

class Director {
public:
    static Director* getInstance();

    // ---- scenes ----------------------------------------------------------
    // The scene runs from the next switch point. Null scenes are logged; with
    // a scene already there this replaces it (and logs a warning).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the loop (as end()).
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return _runningScene.get(); }
    std::size_t getSceneCount() const { return _sceneStack.size(); }
    // Runs `handler` on the main thread at the end of each tick in which a
    // replaced or popped scene left (see the top of this file), in the order
    // added. For the engine's process-wide caches: handlers are kept for the
    // life of the process (resetForTesting keeps them).
    void addReleasedSceneHandler(std::function<void()> handler);

    // ---- geometry --------------------------------------------------------
    // The frame: the window (or screenshot) size in pixels. 960 x 640 at start.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size asked for (before a fixed policy adjusts it).
    Size getRequestedDesignResolutionSize() const { return _requestedDesign; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The design resolution after the policy: the world's size.
    Size getWinSize() const { return _designSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design unit.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Where the design area lies in the frame (pixels, bottom-left origin).
    Rect getViewportRect() const { return _viewport; }
    // Maps world points to frame pixels with a top-left origin (for renderers).
    AffineTransform getWorldToFrameTransform() const;
    // Frame pixel (top-left origin) to world point and back.
    Vec2 convertToGL(const Vec2& framePoint) const;
    Vec2 convertToUI(const Vec2& worldPoint) const;
    void setContentScaleFactor(float factor) { _contentScaleFactor = factor; }
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // ---- loop ------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    // Pause holds timers, actions and the main-thread queue; input and
    // drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }
    // One main-loop step (see the top of this file). A tick started from
    // inside a tick is logged and ignored.
    void tick();
    // Ticks at the animation interval on the real time line until end().
    void run();
    // Asks run() to return after the current tick. Any thread, also a signal
    // handler (it only sets a lock-free flag).
    void end();
    bool isEndRequested() const { return _endRequested.load(); }
    // Borrowed; null restores the real clock. Time starts counting from here.
    void setClock(Clock* clock);
    Clock* getClock() const { return _clock; }
    // The dt of the last tick, and how many ticks ran.
    float getDeltaTime() const { return _deltaTime; }
    unsigned long long getTotalFrames() const { return _totalFrames; }
    // Borrowed; null detaches.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    // Draws the running scene into the renderer now, without a tick (no time
    // passes, no input or queued function runs): for screenshots. False when
    // no renderer is attached.
    bool drawFrame();
    Renderer* getRenderer() const { return _renderer; }

    // ---- view ------------------------------------------------------------
    // The engine's view (GLView.h), retained; null drops it. Null until set.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _openGLView.get(); }
    // The frame-statistics display: recorded (nothing is drawn for it). Off
    // at start.
    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // ---- input (any thread) ----------------------------------------------
    // Touch phases in world coordinates, delivered at the start of the next
    // tick. A move or end of an unknown touch id is dropped.
    void queueTouch(EventTouch::EventCode code, int id, const Vec2& worldLocation);
    void queueKey(KeyCode key, bool pressed);
    // The keyboard's editing keys: what a phone's on-screen keyboard does
    // while a text field edits, and an ordinary key otherwise.
    enum class EditingKey { DeleteBackward, Return };
    // Typed text (UTF-8) for the text-input target; dropped when, at
    // delivery, no target is set.
    void queueText(const std::string& typed);
    // At delivery: a press reaches the text-input target when one is set;
    // with none, it is delivered as the key `otherwise`. A release follows
    // its press (delivered as `otherwise` only when the press was).
    void queueEditingKey(EditingKey key, KeyCode otherwise, bool pressed);

    // ---- typed text (main thread) ------------------------------------------
    // The field typed text goes to (TextInputTarget.h), borrowed until it is
    // cleared; null: none. A field sets itself when it starts editing and
    // clears itself (clearTextInputTarget) when it stops or goes away.
    void setTextInputTarget(TextInputTarget* target) { _textInputTarget = target; }
    // Clears the target when it is `target` (a field leaving clears only itself).
    void clearTextInputTarget(TextInputTarget* target);
    TextInputTarget* getTextInputTarget() const { return _textInputTarget; }

    // Tears everything down for the next test: scenes (exited and cleaned
    // up), timers, actions, listeners, queued functions and input, the
    // autorelease pool; restores the real clock, 960 x 640 frame and design,
    // 1/60 s interval, not paused, animating, no renderer; drops the view,
    // turns the statistics display off and puts back the view's context
    // attributes and the device's screen-on request (Device.h).
    void resetForTesting();

    // True on the thread that runs the loop.
    bool isMainThread() const;

private:
    Director();
    ~Director();
    struct QueuedInput;

    void applyPendingScene();
    void deliverInput();
    void deliverTouch(const QueuedInput& input);
    void deliverEditingKey(const QueuedInput& input);
    void drawScene();
    void updateDesignResolution();
    void setNextScene(Scene* scene);

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    RealClock _realClock;
    Clock* _clock = nullptr;
    double _lastTickTime = 0.0;
    float _deltaTime = 0.0f;
    unsigned long long _totalFrames = 0;
    bool _ticking = false;
    double _animationInterval = 1.0 / 60.0;
    bool _paused = false;
    bool _animating = true;
    std::atomic<bool> _endRequested{false};
    Renderer* _renderer = nullptr;
    RefPtr<GLView> _openGLView;
    bool _displayStats = false;

    std::vector<RefPtr<Scene>> _sceneStack;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    bool _hasNextScene = false;
    bool _cleanupRunningScene = false;
    bool _sceneReleased = false;  // a scene left the stack during this tick
    std::vector<std::function<void()>> _releasedSceneHandlers;

    Size _frameSize{960, 640};
    Size _requestedDesign{960, 640};
    Size _designSize{960, 640};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewport{0, 0, 960, 640};
    float _contentScaleFactor = 1.0f;

    std::thread::id _mainThread;
    std::mutex _inputMutex;
    std::vector<QueuedInput> _input;
    std::unordered_map<int, RefPtr<Touch>> _touches;
    TextInputTarget* _textInputTarget = nullptr;
    bool _editingKeyDownAsKey[2] = {false, false};  // by EditingKey: its press went out as its stand-in key
};

}  // namespace engine
