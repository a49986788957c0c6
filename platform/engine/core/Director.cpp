// Director: scenes, loop and input. Screen geometry is in Director_Geometry.cpp.
#include "engine/core/Director.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Device.h"
#include "engine/core/DrawQueue_internal.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TextInputTarget.h"
#include "engine/core/ThreadCheck.h"
#include "engine/core/Touch.h"

namespace engine {

// One record for all input, so a single queue keeps arrival order across kinds. Which fields count
// depends on kind; Touch is the default, which is why queueTouch does not set it.
struct Director::QueuedInput {
    enum class Kind { Touch, Key, Text, EditingKey };
    Kind kind = Kind::Touch;
    EventTouch::EventCode code = EventTouch::EventCode::BEGAN;
    int id = 0;
    Vec2 location;
    KeyCode key = KeyCode::KEY_NONE;  // a key, or an editing key's stand-in when nothing edits
    bool pressed = false;
    EditingKey editingKey = EditingKey::DeleteBackward;
    std::string text;
};

Director* Director::getInstance() {
    // Never destroyed: nodes alive at exit may still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _mainThread(std::this_thread::get_id()) {
    _actionManager->setTimeSource(_scheduler.get());
    // The action manager is both the callback's target and its key. Resetting the scheduler drops
    // this registration, so resetForTesting makes the same call again.
    _scheduler->scheduleUpdate([this](float dt) { _actionManager->update(dt); }, _actionManager.get(),
                               Scheduler::kPrioritySystem, false);
    _clock = &_realClock;
    _lastTickTime = _clock->now();
}

Director::~Director() = default;

bool Director::isMainThread() const { return std::this_thread::get_id() == _mainThread; }

// ---- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    ENGINE_DCHECK_MAIN_THREAD("Director::runWithScene");
    if (!scene) {
        ENGINE_LOG_ERROR("Director::runWithScene: null scene");
        return;
    }
    if (!_sceneStack.empty()) {
        // Nothing is lost: the new scene replaces the one asked for before.
        ENGINE_LOG_WARNING("Director::runWithScene: a scene is already there; replacing it (use replaceScene)");
        replaceScene(scene);
    } else {
        pushScene(scene);
    }
    // Restarts the loop's work if stopAnimation was called earlier; otherwise it does nothing.
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    ENGINE_DCHECK_MAIN_THREAD("Director::replaceScene");
    if (!scene) {
        ENGINE_LOG_ERROR("Director::replaceScene: null scene");
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    // The old scene loses its place in the stack here, but _runningScene still refers to it until
    // the switch point.
    _sceneStack.back() = scene;
    setNextScene(scene);
}

void Director::pushScene(Scene* scene) {
    ENGINE_DCHECK_MAIN_THREAD("Director::pushScene");
    if (!scene) {
        ENGINE_LOG_ERROR("Director::pushScene: null scene");
        return;
    }
    _sceneStack.emplace_back(scene);
    setNextScene(scene);
}

void Director::popScene() {
    ENGINE_DCHECK_MAIN_THREAD("Director::popScene");
    if (_sceneStack.empty()) {
        ENGINE_LOG_ERROR("Director::popScene: no scene to pop");
        return;
    }
    _sceneStack.pop_back();
    if (_sceneStack.empty()) {
        // Ends run() after the current tick; the null scene set next still lets the last scene
        // exit and be cleaned up at the switch point.
        end();
        setNextScene(nullptr);
    } else {
        setNextScene(_sceneStack.back().get());
    }
}

void Director::popToRootScene() {
    ENGINE_DCHECK_MAIN_THREAD("Director::popToRootScene");
    if (_sceneStack.size() <= 1) return;
    _sceneStack.resize(1);
    setNextScene(_sceneStack.back().get());
}

// Call this after changing the stack, because the clean-up choice reads it. With A running on the
// stack [A], pushing B gives [A, B]: A is found and keeps its state. Replacing A with B gives [B]:
// A is missing, so it is cleaned up when it leaves. A second request before the switch point
// overwrites the first.
void Director::setNextScene(Scene* scene) {
    _nextScene = scene;
    // A separate flag is needed because null is a valid request: popping the last scene asks for
    // no scene at all.
    _hasNextScene = true;
    // Clean-up applies to the scene running now when it leaves the stack.
    _cleanupRunningScene = std::none_of(_sceneStack.begin(), _sceneStack.end(),
                                        [this](const RefPtr<Scene>& s) { return s == _runningScene; });
}

void Director::applyPendingScene() {
    if (!_hasNextScene) return;
    // The request is taken and cleared before any scene callback runs, so a scene change made from
    // an exit or enter callback is kept for the next switch point.
    _hasNextScene = false;
    RefPtr<Scene> next = _nextScene;
    _nextScene = nullptr;
    // Pushing a scene and popping it before the switch point ends here: the running scene neither
    // exits nor enters again.
    if (next == _runningScene) return;
    // This reference keeps the old scene alive through its exit and clean-up, after _runningScene
    // has moved on. Exit callbacks therefore already get the new scene from getRunningScene().
    RefPtr<Scene> old = _runningScene;
    bool cleanupOld = _cleanupRunningScene;
    _runningScene = next;
    if (old) {
        if (old->isRunning()) {
            old->exitTransitionDidStartTree();
            old->exitTree();
        }
        if (cleanupOld) {
            old->cleanup();
            // Only noted here; tick() calls the handlers after the pool is drained.
            _sceneReleased = true;
        }
    }
    if (next && !next->isRunning()) {
        next->enterTree();
        // Asked again because callbacks inside enterTree() may have taken the scene out of the
        // running state.
        if (next->isRunning()) next->enterTransitionDidFinishTree();
    }
}

// ---- loop ---------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0.0) {
        ENGINE_LOG_ERROR("Director::setAnimationInterval: the interval must be positive");
        return;
    }
    _animationInterval = seconds;
}

void Director::pause() { _paused = true; }

void Director::resume() {
    if (!_paused) return;
    _paused = false;
    // Time spent paused does not count.
    _lastTickTime = _clock->now();
}

void Director::stopAnimation() { _animating = false; }

void Director::startAnimation() {
    // Returning early matters: resetting _lastTickTime while already animating would lose the time
    // since the last tick.
    if (_animating) return;
    _animating = true;
    _lastTickTime = _clock->now();
}

void Director::setOpenGLView(GLView* view) {
    ENGINE_DCHECK_MAIN_THREAD("Director::setOpenGLView");
    _openGLView = view;
}

void Director::setClock(Clock* clock) {
    _clock = clock ? clock : &_realClock;
    // Clocks start at arbitrary points, so a difference between two of them means nothing. Going
    // from a virtual clock at 0 to a real one at 5000 would otherwise give the next tick a dt of
    // 5000 seconds.
    _lastTickTime = _clock->now();
}

void Director::end() { _endRequested.store(true); }

void Director::tick() {
    ENGINE_DCHECK_MAIN_THREAD("Director::tick");
    if (_ticking) {
        ENGINE_LOG_ERROR("Director::tick: called from inside a tick; ignored (use drawFrame to draw)");
        return;
    }
    // Clears the flag on every way out of tick(), including an exception, so later ticks are not
    // refused.
    struct TickingFlag {
        bool& flag;
        explicit TickingFlag(bool& f) : flag(f) { flag = true; }
        ~TickingFlag() { flag = false; }
    } ticking(_ticking);
    double now = _clock->now();
    double dt = std::max(0.0, now - _lastTickTime);
    // Updated even while the animation is stopped or paused, so the skipped time does not pile up
    // into one large dt.
    _lastTickTime = now;
    if (_animating) {
        _deltaTime = static_cast<float>(dt);
        _totalFrames++;
        if (!_paused) _scheduler->advanceTime(dt);
        applyPendingScene();
        deliverInput();
        // Read again rather than remembered: an input handler or scene callback that pauses the
        // Director holds back functions and timers in this same tick.
        if (!_paused) {
            _scheduler->runFunctionsToPerform();
            _scheduler->runDue();
        }
        // Applied before drawing, so a scene requested by input or a timer is already the one
        // drawn in this tick.
        applyPendingScene();
        if (_renderer) drawScene();
    }
    // Drained after drawing, so objects autoreleased during the tick last through its frame. It
    // also runs while the animation is stopped.
    AutoreleasePool::getInstance().clear();
    if (_sceneReleased) {
        _sceneReleased = false;
        for (const std::function<void()>& handler : _releasedSceneHandlers) handler();
    }
}

// Add handlers outside a handler call: tick() iterates this vector, and growing it then would
// invalidate the loop. An empty function is ignored.
void Director::addReleasedSceneHandler(std::function<void()> handler) {
    ENGINE_DCHECK_MAIN_THREAD("Director::addReleasedSceneHandler");
    if (handler) _releasedSceneHandlers.push_back(std::move(handler));
}

bool Director::drawFrame() {
    if (!_renderer) return false;
    drawScene();
    return true;
}

// Needs a renderer; both callers check for one. The frame is begun and ended even without a scene.
// The draw queue must be begun before the visit and flushed before endFrame().
void Director::drawScene() {
    _renderer->beginFrame(_frameSize);
    if (_runningScene) {
        internal::DrawQueue& queue = internal::DrawQueue::instance();
        queue.begin();
        _runningScene->visit(_renderer, AffineTransform::IDENTITY);
        queue.flush(_renderer);
    }
    _renderer->endFrame();
}

void Director::run() {
    // Clears a request left from an earlier run, so the loop can be started again.
    _endRequested.store(false);
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (!_endRequested.load()) {
        tick();
        // The target moves on from the previous target, not from now, so the tick's own cost comes
        // out of the sleep. At 1/60 s (about 16.7 ms), a 5 ms tick sleeps about 11.7 ms. A 40 ms
        // tick has missed its target, so the next starts at once and the lost 23.3 ms is dropped.
        next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(_animationInterval));
        auto now = clock::now();
        if (next < now) next = now;  // late: do not try to catch up
        std::this_thread::sleep_until(next);
    }
}

// ---- input --------------------------------------------------------------------

void Director::queueTouch(EventTouch::EventCode code, int id, const Vec2& worldLocation) {
    QueuedInput input;
    input.code = code;
    input.id = id;
    input.location = worldLocation;
    std::lock_guard<std::mutex> lock(_inputMutex);
    _input.push_back(input);
}

void Director::queueKey(KeyCode key, bool pressed) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::Key;
    input.key = key;
    input.pressed = pressed;
    std::lock_guard<std::mutex> lock(_inputMutex);
    _input.push_back(input);
}

void Director::queueText(const std::string& typed) {
    if (typed.empty()) return;
    QueuedInput input;
    input.kind = QueuedInput::Kind::Text;
    input.text = typed;
    std::lock_guard<std::mutex> lock(_inputMutex);
    _input.push_back(std::move(input));
}

void Director::queueEditingKey(EditingKey key, KeyCode otherwise, bool pressed) {
    QueuedInput input;
    input.kind = QueuedInput::Kind::EditingKey;
    input.editingKey = key;
    input.key = otherwise;
    input.pressed = pressed;
    std::lock_guard<std::mutex> lock(_inputMutex);
    _input.push_back(input);
}

void Director::clearTextInputTarget(TextInputTarget* target) {
    if (_textInputTarget == target) _textInputTarget = nullptr;
}

// The queue is swapped out under the lock and delivered without it, so a handler may queue more
// input without deadlocking. That input waits for the next tick.
void Director::deliverInput() {
    std::vector<QueuedInput> batch;
    {
        std::lock_guard<std::mutex> lock(_inputMutex);
        batch.swap(_input);
    }
    // Each input sees what the ones before it did: a tap that opened a field
    // makes the text after it go there.
    for (const QueuedInput& input : batch) {
        switch (input.kind) {
            case QueuedInput::Kind::Touch:
                deliverTouch(input);
                break;
            case QueuedInput::Kind::Key:
                _eventDispatcher->dispatchKey(input.key, input.pressed);
                break;
            case QueuedInput::Kind::Text:
                if (_textInputTarget) _textInputTarget->insertText(input.text);
                break;
            case QueuedInput::Kind::EditingKey:
                deliverEditingKey(input);
                break;
        }
    }
}

// A release goes where its press went: out as the stand-in key when the press
// did, dropped when the press reached the field (also when editing ended in
// between, as Return ends it).
void Director::deliverEditingKey(const QueuedInput& input) {
    // Indexed by the enum's value: 0 for DeleteBackward, 1 for Return. A further editing key needs
    // a larger array, and a matching reset in resetForTesting.
    bool& downAsKey = _editingKeyDownAsKey[static_cast<int>(input.editingKey)];
    if (!input.pressed) {
        // Say Return is pressed while a field edits: the flag becomes false and the field gets
        // pressReturn(). If that ends editing, the release finds no target, but the false flag
        // still keeps it from going out as a key.
        if (downAsKey && input.key != KeyCode::KEY_NONE) _eventDispatcher->dispatchKey(input.key, false);
        downAsKey = false;
        return;
    }
    if (!_textInputTarget) {
        // Recorded before dispatching, so the release still goes out as a key if a listener opens
        // a field during this press.
        downAsKey = true;
        if (input.key != KeyCode::KEY_NONE) _eventDispatcher->dispatchKey(input.key, true);
        return;
    }
    downAsKey = false;
    switch (input.editingKey) {
        case EditingKey::DeleteBackward:
            _textInputTarget->deleteBackward();
            break;
        case EditingKey::Return:
            _textInputTarget->pressReturn();
            break;
    }
}

// _touches holds the ids that are down. For id 3, BEGAN creates the Touch, MOVED updates that same
// object, and ENDED or CANCELLED removes it; after that, input for id 3 is dropped until another
// BEGAN.
void Director::deliverTouch(const QueuedInput& input) {
    auto it = _touches.find(input.id);
    if (input.code == EventTouch::EventCode::BEGAN) {
        if (it != _touches.end()) {
            // A new touch on an id still down: end the old one as cancelled.
            RefPtr<Touch> old = it->second;
            // Erased before dispatching, so the map no longer holds the old touch while listeners
            // run; the local reference keeps it alive for them.
            _touches.erase(it);
            _eventDispatcher->dispatchTouch(EventTouch::EventCode::CANCELLED, old.get());
        }
        RefPtr<Touch> touch(Touch::create(input.id, input.location));
        _touches[input.id] = touch;
        _eventDispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, touch.get());
        return;
    }
    if (it == _touches.end()) return;
    RefPtr<Touch> touch = it->second;
    touch->moveTo(input.location);
    // Any phase but MOVED ends the touch here. The local reference keeps the object valid for the
    // dispatch that follows.
    if (input.code != EventTouch::EventCode::MOVED) _touches.erase(input.id);
    _eventDispatcher->dispatchTouch(input.code, touch.get());
}

// ---- tests ---------------------------------------------------------------------

void Director::resetForTesting() {
    _nextScene = nullptr;
    _hasNextScene = false;
    _sceneReleased = false;
    std::vector<RefPtr<Scene>> stack;
    // The stack and the running scene are moved into locals before any callback, so exit and
    // clean-up code sees a Director without scenes.
    stack.swap(_sceneStack);
    RefPtr<Scene> running = _runningScene;
    _runningScene = nullptr;
    if (running) {
        if (running->isRunning()) {
            running->exitTransitionDidStartTree();
            running->exitTree();
        }
        running->cleanup();
    }
    for (auto& scene : stack) {
        // The running scene was cleaned up above; the others only need clean-up, as they are not
        // the scene being shown.
        if (scene != running) scene->cleanup();
    }
    running = nullptr;
    stack.clear();
    {
        std::lock_guard<std::mutex> lock(_inputMutex);
        _input.clear();
    }
    _touches.clear();
    _textInputTarget = nullptr;
    _editingKeyDownAsKey[0] = _editingKeyDownAsKey[1] = false;
    // Drained while actions, listeners and timers are still in place, so destructors run before
    // those are torn down. The second drain below takes whatever the teardown itself autoreleased.
    AutoreleasePool::getInstance().clear();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    _scheduler->resetForTesting();
    _scheduler->scheduleUpdate([this](float dt) { _actionManager->update(dt); }, _actionManager.get(),
                               Scheduler::kPrioritySystem, false);
    AutoreleasePool::getInstance().clear();
    _renderer = nullptr;
    _openGLView = nullptr;
    _displayStats = false;
    GLView::setGLContextAttrs(GLContextAttrs());
    Device::resetForTesting();
    _paused = false;
    _animating = true;
    _endRequested.store(false);
    _animationInterval = 1.0 / 60.0;
    _deltaTime = 0.0f;
    _totalFrames = 0;
    _frameSize = Size(960, 640);
    _requestedDesign = Size(960, 640);
    _policy = ResolutionPolicy::SHOW_ALL;
    _contentScaleFactor = 1.0f;
    // Must come after the frame size, requested design and policy are restored, since the design
    // resolution is worked out from them.
    updateDesignResolution();
    // Puts back the real clock and restarts the time count, so the time spent before the reset
    // does not reach the next tick.
    setClock(nullptr);
}

}  // namespace engine
