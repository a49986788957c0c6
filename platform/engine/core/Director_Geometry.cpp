// Director: frame, design resolution and coordinate conversion.
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {

void Director::setFrameSize(float width, float height) {
    // The negated test also turns away NaN, which a plain check for values <= 0 would let through;
    // a refused size leaves the old geometry in force.
    if (!(width > 0 && height > 0)) {
        ENGINE_LOG_ERROR("Director::setFrameSize: the size must be positive (%g x %g)", width, height);
        return;
    }
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0 && height > 0)) {
        ENGINE_LOG_ERROR("Director::setDesignResolutionSize: the size must be positive (%g x %g)", width, height);
        return;
    }
    _requestedDesign = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

// With a 1920x1080 frame and a 960x640 design the raw scales are 2 and 1.6875. NO_BORDER takes 2,
// so the view is 1920x1280 and the viewport starts at y = -100; SHOW_ALL takes 1.6875, so the view
// is 1620 wide and starts at x = 150.
void Director::updateDesignResolution() {
    // Restarts from the requested size, because the fixed policies overwrite one side of
    // _designSize.
    _designSize = _requestedDesign;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    switch (_policy) {
        case ResolutionPolicy::NO_BORDER: _scaleX = _scaleY = std::fmax(_scaleX, _scaleY); break;
        case ResolutionPolicy::SHOW_ALL: _scaleX = _scaleY = std::fmin(_scaleX, _scaleY); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            // In that example 1920 / 1.6875 = 1137.8 becomes 1138; rounding up keeps the view from
            // falling short of the frame.
            _designSize.width = std::ceil(_frameSize.width / _scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            _designSize.height = std::ceil(_frameSize.height / _scaleY);
            break;
        case ResolutionPolicy::EXACT_FIT: break;
    }
    float viewWidth = _designSize.width * _scaleX;
    float viewHeight = _designSize.height * _scaleY;
    _viewport = Rect((_frameSize.width - viewWidth) / 2, (_frameSize.height - viewHeight) / 2, viewWidth, viewHeight);
}

Size Director::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

// NO_BORDER crops the design: of 960x640 units only 960x540 show, so the origin is (0, 50).
Vec2 Director::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        Size visible = getVisibleSize();
        return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

AffineTransform Director::getWorldToFrameTransform() const {
    // x' = viewport.x + x * sx; y' = frameHeight - (viewport.y + y * sy).
    return AffineTransform(_scaleX, 0, 0, -_scaleY, _viewport.origin.x,
                           _frameSize.height - _viewport.origin.y);
}

// Inverse of getWorldToFrameTransform: frame y grows downwards, so it is flipped before the
// viewport offset and scale are undone.
Vec2 Director::convertToGL(const Vec2& framePoint) const {
    float x = (framePoint.x - _viewport.origin.x) / _scaleX;
    float y = (_frameSize.height - framePoint.y - _viewport.origin.y) / _scaleY;
    return Vec2(x, y);
}

Vec2 Director::convertToUI(const Vec2& worldPoint) const { return getWorldToFrameTransform().apply(worldPoint); }

}  // namespace engine
