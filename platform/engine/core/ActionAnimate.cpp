/*
 * Turns the progress of an interval action into frames shown on a node or into a changing number.
 * Animation holds the frames and their delays, and Animate works out from them when each frame
 * starts within a loop. Starting an action casts its target to the interface it needs; if the cast
 * fails, later updates do nothing. Animate also remembers the frame it found, so stop() can put it
 * back.
 */
#include "engine/core/ActionAnimate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

// ---- Animation ------------------------------------------------------------

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    for (Ref* frame : frames) animation->addFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

void Animation::addFrame(Ref* frame, float delayUnits) {
    // Skipping a null frame before either push keeps _frames and _delayUnits the same length, with
    // one delay per frame.
    if (!frame) {
        ENGINE_LOG_ERROR("Animation::addFrame: null frame");
        return;
    }
    _frames.emplace_back(frame);
    _delayUnits.push_back(std::max(0.0f, delayUnits));
    _totalDelayUnits += std::max(0.0f, delayUnits);
}

Ref* Animation::getFrame(std::size_t index) const { return index < _frames.size() ? _frames[index].get() : nullptr; }

float Animation::getDelayUnits(std::size_t index) const { return index < _delayUnits.size() ? _delayUnits[index] : 0.0f; }

// ---- Animate --------------------------------------------------------------

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        ENGINE_LOG_ERROR("Animate::create: null animation");
        return nullptr;
    }
    auto* animate = new Animate();
    animate->_animation = animation;
    // The duration and the split times are worked out once, here. Frames added to the animation
    // later do not change them. A loop count of 0 is treated as 1, as in update().
    animate->initWithDuration(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())));
    // Each frame starts at the share of the loop its predecessors take.
    float total = animation->getTotalDelayUnits();
    float accumulated = 0.0f;
    for (std::size_t i = 0; i < animation->getFrameCount(); ++i) {
        // Delays of 1, 1 and 2 units give starts of 0, 0.25 and 0.5. With no delay at all, every
        // start is 0 and the last frame is the one shown.
        animate->_splitTimes.push_back(total > 0.0f ? accumulated / total : 0.0f);
        accumulated += animation->getDelayUnits(i);
    }
    animate->autorelease();
    return animate;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _frameTarget = dynamic_cast<AnimationFrameTarget*>(target);
    if (!_frameTarget) {
        ENGINE_LOG_ERROR("Animate: target %s cannot show animation frames", target->getDescription().c_str());
    }
    _originalFrame = _frameTarget ? _frameTarget->getAnimationFrame() : nullptr;
    _shownFrame = -1;
}

void Animate::stop() {
    // The frame must be put back before the pointers are cleared below. A target that showed no
    // frame at the start is left on the last one.
    if (_frameTarget && _animation->getRestoreOriginalFrame() && _originalFrame) {
        _frameTarget->setAnimationFrame(_originalFrame.get());
    }
    _frameTarget = nullptr;
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!_frameTarget || _splitTimes.empty()) return;
    unsigned int loops = std::max(1u, _animation->getLoops());
    double local = static_cast<double>(std::clamp(t, 0.0f, 1.0f)) * loops;
    // Rounding room so a loop boundary reached by float steps counts as reached.
    double loop = std::min(std::floor(local + 1e-5), static_cast<double>(loops - 1));
    // The rounding room can pick a loop just before local reaches it, which would make this
    // negative. At t = 1 with 2 loops, loop is held at 1 and the fraction is 1, so the last frame
    // shows.
    double fraction = std::max(0.0, local - loop);
    long frame = 0;
    // The last frame that has started wins, so a zero-delay frame is passed over: delays 1, 0, 1
    // start at 0, 0.5, 0.5, and frame 2 shows at 0.5.
    for (std::size_t i = 0; i < _splitTimes.size(); ++i) {
        if (_splitTimes[i] <= fraction + 1e-6) frame = static_cast<long>(i);
    }
    // A new loop restarts on the first frame even if the index is unchanged.
    long key = static_cast<long>(loop) * static_cast<long>(_splitTimes.size()) + frame;
    if (key != _shownFrame) {
        _shownFrame = key;
        _frameTarget->setAnimationFrame(_animation->getFrame(static_cast<std::size_t>(frame)));
    }
}

// ---- ActionTween ----------------------------------------------------------

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    auto* tween = new ActionTween();
    tween->initWithDuration(duration);
    tween->_key = key;
    tween->_from = from;
    tween->_to = to;
    tween->autorelease();
    return tween;
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _delegate = dynamic_cast<ActionTweenDelegate*>(target);
    if (!_delegate) {
        ENGINE_LOG_ERROR("ActionTween: target %s is not an ActionTweenDelegate", target->getDescription().c_str());
    }
}

void ActionTween::update(float t) {
    // t is not clamped here: from 10 to 20, a t of 1.1 gives 21.
    if (_delegate) _delegate->updateTweenAction(_from + (_to - _from) * t, _key);
}

}  // namespace engine
