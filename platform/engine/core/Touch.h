// Touch: one finger (or the mouse) from its start to its end.
// Main thread only. Locations are in world coordinates (bottom-left origin,
// design units); the "in view" variants are in frame pixels, top-left origin.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    Vec2 getDelta() const { return _location - _previousLocation; }
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;

    // Starts the touch at `location` (start, previous and current alike).
    void setTouchInfo(int id, const Vec2& location);
    // Moves the touch: the current location becomes the previous one.
    void moveTo(const Vec2& location);

private:
    Touch() = default;
    int _id = 0;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

}  // namespace engine
