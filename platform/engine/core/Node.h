// Node: the element of the engine's scene graph.
//
// Lives on the main thread. In Debug and sanitizer builds changing the tree
// (addChild, removeChild, removeAllChildren, removeChildByTag/Name,
// removeFromParent, reorderChild, setLocalZOrder) or running an action from
// another thread aborts with a message naming the fix (see ThreadCheck.h).
// A node is reference counted (Ref); its parent holds one reference to each
// child, so the tree owns its children. Nodes made
// by Node::create() (and every subclass factory) are autoreleased.
//
// Child order: children are kept sorted by local z order, then by order of
// arrival (the order they were added, or their z order last changed), so
// getChildren() is stable. Drawing and scene-graph input priority follow it:
// children with a negative z are drawn before their parent, the rest after.
//
// Lifecycle (when a node joins or leaves the running scene):
//   - onEnter(): parent before children; the node is already running inside
//     it, and its timers, actions and listeners are resumed.
//   - onEnterTransitionDidFinish(): after the whole subtree has entered,
//     parent before children.
//   - onExitTransitionDidStart(), then onExit(): children before parent; the
//     node's timers, actions and listeners are paused after its onExit.
//   - cleanup() (removal with clean-up): stops the node's actions and every
//     timer (the game's and the engine's), then the children's.
// Overrides call the base first on the way in and last on the way out.
//
// Timers and actions of a node that is not running are kept paused until it
// enters. Changing children during a visit or a touch dispatch is safe: the
// visit walks a retained copy of the child list, and the event dispatcher
// works on a retained copy of its listeners.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Touch;

// Tag of a node that has none.
constexpr int kInvalidTag = -1;

// Shorthand for a subclass factory: `static T* create()` calling init() and
// autoreleasing the result.
#define ENGINE_CREATE_FUNC(T)                      \
    static T* create() {                           \
        T* node = new T();                         \
        if (node->init()) {                        \
            node->autorelease();                   \
            return node;                           \
        }                                          \
        delete node;                               \
        return nullptr;                            \
    }

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // ---- tree ----------------------------------------------------------
    // Adding a null child, a child that already has a parent, or the node
    // itself is logged and ignored.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Removing a node that is not a child is a no-op.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    // First child (in child order) with the tag or name; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T>
    T* getChildByName(const std::string& name) const { return dynamic_cast<T*>(getChildByName(name)); }
    // Sorted by local z, then order of arrival. A copy, so the tree may be
    // changed while walking it (the pointers are borrowed: a child removed
    // during the walk may be freed).
    std::vector<Node*> getChildren() const;
    // The sorted child list itself, without a copy, for hot engine walks:
    // do not change the tree while holding it.
    const std::vector<Node*>& getSortedChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node is in (itself when it is one), or null.
    Scene* getScene() const;
    // Moves `child` to a new local z (it then arrives last among equals).
    virtual void reorderChild(Node* child, int localZOrder);

    // ---- identity ------------------------------------------------------
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    // The class name (without the engine namespace), for printing trees.
    virtual std::string getDescription() const;
    // Borrowed: the node never frees it.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // Retained while set.
    void setUserObject(Ref* object) { _userObject = object; }
    Ref* getUserObject() const { return _userObject.get(); }

    // ---- z order -------------------------------------------------------
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Non-zero global z: drawn after the whole tree in ascending global z,
    // and ranked by it first for scene-graph input priority.
    virtual void setGlobalZOrder(float z) { _globalZOrder = z; }
    float getGlobalZOrder() const { return _globalZOrder; }
    std::uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    // ---- geometry ------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const { *x = _position.x; *y = _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Normalised (0..1) within the content size; (0, 0) by default.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the bottom-left corner, whatever the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (when the two differ, read them one by one).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // ---- look ----------------------------------------------------------
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // ---- transforms and conversions ------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // ---- lifecycle -----------------------------------------------------
    virtual bool init() { return true; }
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit() {}
    virtual void cleanup();
    // True between entering and leaving the running scene.
    bool isRunning() const { return _running; }

    // ---- actions -------------------------------------------------------
    // Returns the action; a null action is logged and ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    std::size_t getNumberOfRunningActionsByTag(int tag) const;

    // ---- timers (the game's key space) -----------------------------------
    // `callback` gets the time since its previous firing (the interval).
    // Scheduling a key that is already scheduled only changes its interval.
    // `repeat` extra firings after the first (kRepeatForever for no end);
    // `delay` before the first firing (0: the first comes after one interval).
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Stops the game's timers and the update() callback, never the engine's.
    void unscheduleAllCallbacks();
    // Calls update(dt) every tick (priority 0; lower priorities run first).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    // ---- timers (the engine's own key space) -----------------------------
    // For widgets: these never collide with, and are never stopped by, the
    // game's schedule/unschedule/unscheduleAllCallbacks. cleanup() stops them.
    void scheduleEngineTimer(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                             float delay, const std::string& key);
    void unscheduleEngineTimer(const std::string& key);
    bool isEngineTimerScheduled(const std::string& key) const;

    // Pauses or resumes this node's actions, timers and event listeners.
    virtual void pause();
    virtual void resume();

    // ---- drawing -------------------------------------------------------
    // Draws this node only (not its children). `world` maps the node's
    // content space to world space. Node draws nothing.
    virtual void draw(Renderer* renderer, const AffineTransform& world, std::uint8_t displayedOpacity) {}
    // Draws the subtree in child order, skipping invisible nodes.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

protected:
    Node();
    // Draws `this` (or queues it when it has a global z) then nothing else.
    void drawSelf(Renderer* renderer, const AffineTransform& world);
    void sortAllChildren() const;
    void markTransformDirty() { _transformDirty = true; }

private:
    friend class Director;
    friend class TestDriver;

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void enterTree();
    void enterTransitionDidFinishTree();
    void exitTree();
    void exitTransitionDidStartTree();

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _childrenDirty = false;
    int _tag = kInvalidTag;
    std::string _name;
    void* _userData = nullptr;
    RefPtr<Ref> _userObject;
    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    std::uint64_t _orderOfArrival = 0;

    Vec2 _position;
    Vec2 _anchorPoint;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    Size _contentSize;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    bool _cascadeOpacityEnabled = false;
    Color3B _realColor{255, 255, 255};
    Color3B _displayedColor{255, 255, 255};
    bool _cascadeColorEnabled = false;

    bool _running = false;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
};

}  // namespace engine
