/*
 * Defines the shared constants of the value types and the arithmetic too long for the header.
 * Colour conversions to bytes go through one clamping helper, and rectangle tests work on the
 * derived min and max edges. Transforms are built, chained with concat and then applied to points;
 * a rectangle goes through as its four corners.
 */
#include "engine/core/Types.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The constexpr constructors let these constants be initialised before any code runs, so static
// initialisers elsewhere can read them.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ONE{1, 1};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::MAGENTA{255, 0, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::BLUE{0, 0, 255, 255};
const Color4B Color4B::GRAY{166, 166, 166, 255};
const Color4F Color4F::WHITE{1, 1, 1, 1};
const Color4F Color4F::BLACK{0, 0, 0, 1};
const AffineTransform AffineTransform::IDENTITY{};

namespace {

// Clamps before scaling, so an out-of-range component saturates instead of wrapping: 1.2 gives
// 255, and 0.5 gives 127.5, which rounds to 128.
uint8_t toByte(float component) {
    float v = std::round(std::clamp(component, 0.0f, 1.0f) * 255.0f);
    return static_cast<uint8_t>(v);
}

}  // namespace

float Vec2::length() const { return std::sqrt(lengthSquared()); }

Vec2 Vec2::getNormalized() const {
    float len = length();
    // Dividing by a zero length would give NaN components.
    if (len == 0.0f) return *this;
    return {x / len, y / len};
}

bool Vec2::fuzzyEquals(const Vec2& o, float eps) const {
    return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

// An empty rectangle still counts as a point at its origin: Rect::ZERO joined with (10, 10, 5, 5)
// gives (0, 0, 15, 15).
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color3B::Color3B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
Color4F::Color4F(const Color3B& c, float aa) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(aa) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

AffineTransform AffineTransform::rotation(float degrees) {
    // Clockwise in the engine means a negative mathematical angle.
    double radians = -static_cast<double>(degrees) * M_PI / 180.0;
    // For 90 degrees cs is about 0 and sn is -1, so (1, 0) maps to (0, -1): right turns to down,
    // which is clockwise with y up.
    float cs = static_cast<float>(std::cos(radians));
    float sn = static_cast<float>(std::sin(radians));
    return {cs, sn, -sn, cs, 0, 0};
}

// Order matters: translation(10, 0) then scale(2, 2) sends (1, 0) to (22, 0), while the reverse
// order sends it to (12, 0).
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c,           a * t.b + b * t.d,           c * t.a + d * t.c,
            c * t.b + d * t.d,           tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0.0f || !std::isfinite(det)) {
        ENGINE_LOG_WARNING("AffineTransform::invert: singular transform, using the identity");
        return IDENTITY;
    }
    // For {2, 0, 0, 4, 10, 20} det is 8 and the inverse is {0.5, 0, 0, 0.25, -5, -5}, which takes
    // (12, 24) back to (1, 1).
    float k = 1.0f / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

// All four corners are needed because rotation or a negative scale can make any of them the
// extreme one. Boxing a turned box again can enlarge it, so concat the transforms first and apply
// once.
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
    Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
    Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
    float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
