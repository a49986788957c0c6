// Frame animation and property tweens.
//
// Frames are opaque to the core: an Animation holds Refs (the graphics
// library's sprite frames), and Animate shows them on a target that
// implements AnimationFrameTarget (the sprite does).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace engine {

// A node that can show animation frames.
class AnimationFrameTarget {
public:
    virtual ~AnimationFrameTarget() = default;
    // Shows `frame` (one of the frames the animation was built from).
    virtual void setAnimationFrame(Ref* frame) = 0;
    // The frame shown now (kept to restore it), or null.
    virtual Ref* getAnimationFrame() const = 0;
};

// A list of frames with their delays. Each frame shows for delayUnits x
// delayPerUnit seconds; the whole list plays `loops` times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithFrames(const std::vector<Ref*>& frames, float delayPerUnit, unsigned int loops = 1);

    void addFrame(Ref* frame, float delayUnits = 1.0f);
    std::size_t getFrameCount() const { return _frames.size(); }
    Ref* getFrame(std::size_t index) const;
    float getDelayUnits(std::size_t index) const;
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned int loops) { _loops = loops; }
    unsigned int getLoops() const { return _loops; }
    // Shows the frame the target had before, once the animation stops.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    // One loop's duration in seconds.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }

private:
    Animation() = default;
    std::vector<RefPtr<Ref>> _frames;
    std::vector<float> _delayUnits;
    float _totalDelayUnits = 0.0f;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

// Plays an Animation on an AnimationFrameTarget. A target that is not one is
// logged and the action does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation.get(); }

private:
    RefPtr<Animation> _animation;
    AnimationFrameTarget* _frameTarget = nullptr;
    RefPtr<Ref> _originalFrame;
    std::vector<float> _splitTimes;
    long _shownFrame = -1;
};

// Receives the values of an ActionTween.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// Moves a named value from `from` to `to` on a target that implements
// ActionTweenDelegate (others are logged and left alone).
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::string _key;
    float _from = 0.0f;
    float _to = 0.0f;
    ActionTweenDelegate* _delegate = nullptr;
};

}  // namespace engine
