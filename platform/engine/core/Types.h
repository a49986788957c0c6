// Small value types of the engine: points, sizes, rectangles, colours and
// 2D affine transforms. All are plain values, cheap to copy, usable on any
// thread. Coordinates follow the engine's convention: origin at the bottom
// left, y grows upwards; rotations are in degrees, positive is clockwise.
#pragma once

#include <cstdint>

namespace engine {

// A point or a direction in floats, zero by default. The arithmetic is plain component by
// component work with no range checks.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // `s` must not be zero if the result is to stay finite.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison, so two results computed by different routes may differ in the last bit;
    // fuzzyEquals suits those.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    void set(float xx, float yy) { x = xx; y = yy; }
    float length() const;
    // Skips the square root, which is enough for comparing lengths: (3, 4) gives 25 here and 5
    // from length().
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float getDistance(const Vec2& o) const { return distance(o); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Unit vector in the same direction; the zero vector stays zero.
    Vec2 getNormalized() const;
    // Equal within `eps` on both axes.
    bool fuzzyEquals(const Vec2& o, float eps) const;

    // Vec2 is still incomplete at this point, so its constants can only be declared here;
    // Types.cpp defines them.
    static const Vec2 ZERO;
    static const Vec2 ONE;
    // Anchors are fractions of a width and height, with 0 at the left or bottom and 1 at the right
    // or top, so top left is (0, 1).
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the scalar stand on the left as well, with the same result as the member operator.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

// Kept apart from Vec2 with no conversion between them, so AffineTransform::apply can choose by
// type whether translation counts. Negative extents are accepted as given.
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
    void setSize(float w, float h) { width = w; height = h; }

    static const Size ZERO;
};

// Stores the bottom-left corner and the extent; the other edges are computed on each call. (10,
// 20, 30, 40) has its middle at (25, 40) and its maximum at (40, 60). Width and height should not
// be negative: nothing normalises them, and a minimum above its maximum makes containsPoint reject
// every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    // True when the two overlap or touch.
    bool intersectsRect(const Rect& r) const;
    // Smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    // Compares origin and size exactly, with no tolerance for rounding.
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }
    void setRect(float x, float y, float w, float h) { origin.set(x, y); size.setSize(w, h); }

    static const Rect ZERO;
};

// Color3B's converting constructors name these types before they are defined, so their bodies sit
// in Types.cpp, where all the types are complete.
struct Color4B;
struct Color4F;

// An opaque-style colour with no alpha, one byte per component, black by default.
struct Color3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    // Both conversions drop alpha without blending it in, so they are explicit to keep that loss
    // visible at the call.
    explicit Color3B(const Color4B& c);
    explicit Color3B(const Color4F& c);

    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B YELLOW;
    static const Color3B BLUE;
    static const Color3B GREEN;
    static const Color3B RED;
    static const Color3B MAGENTA;
    static const Color3B BLACK;
    static const Color3B ORANGE;
    static const Color3B GRAY;
};

// Byte colour with alpha. The default is fully transparent black, not opaque black; Color4B::BLACK
// has alpha 255.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Color3B carries no alpha, so the caller has to supply one.
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    // Rounds each component to a byte and clamps it, so values outside 0..1 do not survive the
    // conversion.
    explicit Color4B(const Color4F& c);

    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B RED;
    static const Color4B GREEN;
    static const Color4B BLUE;
    static const Color4B GRAY;
};

// Components 0..1.
struct Color4F {
    // The range is not enforced on construction; clamping happens only on conversion to a byte
    // colour.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Divides each byte by 255, so 255 becomes exactly 1. Alpha is opaque unless given.
    explicit Color4F(const Color3B& c, float aa = 1.0f);
    explicit Color4F(const Color4B& c);

    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4F& o) const { return !(*this == o); }

    static const Color4F WHITE;
    static const Color4F BLACK;
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the x unit vector lands, (c, d) is where the
    // y unit vector lands, and (tx, ty) is where the origin lands.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aa, float bb, float cc, float dd, float ttx, float tty)
        : a(aa), b(bb), c(cc), d(dd), tx(ttx), ty(tty) {}

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    // Scales about the origin, so a point away from it also moves. A zero factor makes the
    // transform singular, and invert() cannot undo it.
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation by `degrees`, the engine's convention.
    static AffineTransform rotation(float degrees);

    // This transform applied first, then `then`: result(p) == then(this(p)).
    AffineTransform concat(const AffineTransform& then) const;
    // The inverse; a singular transform gives the identity (and a log line).
    AffineTransform invert() const;
    // With {2, 0, 0, 2, 10, 0} the point (3, 4) goes to (16, 8): scaled first, then shifted.
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Transforms a size as a vector (no translation).
    Size apply(const Size& s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
    // The axis-aligned bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // Exact test: rotation(360) leaves a tiny sine in b and c, so it does not count as the
    // identity.
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    static const AffineTransform IDENTITY;
};

}  // namespace engine
