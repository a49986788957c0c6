/*
 * Drives the running scene from test code: its own clock sets the Director's time, and made-up
 * touches and back-key presses go straight to the event dispatcher. advance and tick move the
 * clock first and then tick the Director; the input methods do not tick, so time passes only when
 * asked. Methods that take a root fall back to the running scene when it is null, and cope with
 * there being none.
 */
#include "engine/core/TestDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {

Node* rootOr(Node* root) { return root ? root : Director::getInstance()->getRunningScene(); }

bool parseTag(const std::string& text, int* tag) {
    // Without this check strtol would stop at the terminator and empty text would pass as tag 0.
    // Only a whole decimal number is a tag: "12" is one, "12a" is not.
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0') return false;
    *tag = static_cast<int>(v);
    return true;
}

std::string number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

TestDriver::TestDriver() { Director::getInstance()->setClock(&_clock); }

TestDriver::~TestDriver() { Director::getInstance()->resetForTesting(); }

void TestDriver::advance(double seconds) {
    Director* director = Director::getInstance();
    double interval = director->getAnimationInterval();
    double left = seconds;
    // Steps shorter than a microsecond are rounding left-overs, not time.
    while (left > 1e-9) {
        // With an interval of 0.1, advancing 0.25 ticks with 0.1, 0.1 and 0.05. The margin takes a
        // remainder a hair over the interval in one step, instead of leaving a sliver. Zero
        // seconds gives no tick, unlike tick(0).
        double step = left < interval + 1e-9 ? left : interval;
        _clock.advance(step);
        director->tick();
        left -= step;
    }
}

void TestDriver::tick(double seconds) {
    _clock.advance(seconds);
    Director::getInstance()->tick();
}

// Walks down one child per part, by tag if the part is a number and by name otherwise, so a child
// named "12" cannot be reached by name. Empty parts are skipped: "/1//2" equals "1/2", and an
// empty path gives the root.
Node* TestDriver::findByTagPath(const std::string& path, Node* root) const {
    Node* node = rootOr(root);
    std::stringstream parts(path);
    std::string part;
    while (node && std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        int tag = 0;
        node = parseTag(part, &tag) ? node->getChildByTag(tag) : node->getChildByName(part);
    }
    return node;
}

// Searches depth first, parents before children and starting with the root itself; the first match
// wins.
Node* TestDriver::findByName(const std::string& name, Node* root) const {
    Node* start = rootOr(root);
    if (!start) return nullptr;
    std::function<Node*(Node*)> search = [&](Node* node) -> Node* {
        if (node->getName() == name) return node;
        for (Node* child : node->getChildren()) {
            if (Node* found = search(child)) return found;
        }
        return nullptr;
    };
    return search(start);
}

// Taps the middle of the node's content box in world space. True means only that there was a node:
// the touch is dispatched by position, so something else may take it.
bool TestDriver::tap(Node* node) {
    if (!node) return false;
    Rect box(0, 0, node->getContentSize().width, node->getContentSize().height);
    Rect world = node->getNodeToWorldTransform().apply(box);
    tap(Vec2(world.getMidX(), world.getMidY()));
    return true;
}

void TestDriver::tap(const Vec2& worldPoint) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Touch::create returns an autoreleased object, so the RefPtr keeps it alive through both
    // dispatches even if a handler drains the pool.
    RefPtr<Touch> touch(Touch::create(0, worldPoint));
    dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, touch.get());
    dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, touch.get());
}

void TestDriver::drag(const Vec2& from, const Vec2& to, int steps) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    RefPtr<Touch> touch(Touch::create(0, from));
    dispatcher->dispatchTouch(EventTouch::EventCode::BEGAN, touch.get());
    int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        // t reaches 1 on the last step: four steps from x 0 to x 8 move to 2, 4, 6 and 8, and the
        // touch ends there.
        float t = static_cast<float>(i) / static_cast<float>(count);
        touch->moveTo(from + (to - from) * t);
        dispatcher->dispatchTouch(EventTouch::EventCode::MOVED, touch.get());
    }
    dispatcher->dispatchTouch(EventTouch::EventCode::ENDED, touch.get());
}

void TestDriver::pressBack() {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKey(KeyCode::KEY_BACK, true);
    dispatcher->dispatchKey(KeyCode::KEY_BACK, false);
}

std::string TestDriver::printTree(Node* root) const {
    Node* start = rootOr(root);
    if (!start) return "(no scene)\n";
    std::string out;
    std::function<void(Node*, int)> print = [&](Node* node, int depth) {
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
        out += node->getDescription() + " tag=" + std::to_string(node->getTag()) + " name=\"" + node->getName() +
               "\" pos=(" + number(node->getPositionX()) + "," + number(node->getPositionY()) + ") size=(" +
               number(node->getContentSize().width) + "," + number(node->getContentSize().height) + ") " +
               (node->isVisible() ? "visible" : "hidden") + "\n";
        for (Node* child : node->getChildren()) print(child, depth + 1);
    };
    print(start, 0);
    return out;
}

}  // namespace engine
