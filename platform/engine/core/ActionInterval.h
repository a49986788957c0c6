// Interval actions that change one property of the target over a duration.
// Each `create` returns an autoreleased action; run it with Node::runAction.
//
// MoveBy and MoveTo stack: moves running together on one node add up, and a
// position set by other code during the move shifts the path along with it.
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Types.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 _endPosition;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _endScaleX = 1.0f, _endScaleY = 1.0f;
    float _startScaleX = 1.0f, _startScaleY = 1.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
};

// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
};

// Turns the short way round to the angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _end = 0.0f, _start = 0.0f, _delta = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta = 0.0f, _start = 0.0f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t _toOpacity = 255;
    std::uint8_t _fromOpacity = 255;
};

// To full opacity (255) from the current one.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

// To 0 from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B _to;
    Color3B _from;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen, std::int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::int16_t _deltaR = 0, _deltaG = 0, _deltaB = 0;
    std::int16_t _fromR = 0, _fromG = 0, _fromB = 0;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
};

}  // namespace engine
