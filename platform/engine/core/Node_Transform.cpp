// Node: geometry, transforms, conversions, opacity and colour.
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Touch.h"

namespace engine {

void Node::setPosition(const Vec2& position) {
    // An equal value leaves the cached matrix valid, so setting the same position every frame
    // costs no rebuild. The other geometry setters do the same.
    if (_position == position) return;
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (_anchorPoint == anchor) return;
    _anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    // An anchor of (0.5, 0.5) on a 200 by 80 node gives (100, 40). Scale is not included, since
    // the result is in the node's own space.
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (_ignoreAnchorPointForPosition == ignore) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (_scaleX == scaleX && _scaleY == scaleY) return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

// Passes the other axis unchanged through the two-value overload, so the equality check and the
// dirty mark apply here too.
void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    if (_rotation == degrees) return;
    _rotation = degrees;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (_contentSize == size) return;
    _contentSize = size;
    // The matrix depends on the size through the anchor offset in points, so a resize makes it
    // stale.
    markTransformDirty();
}

Rect Node::getBoundingBox() const {
    // Covers this node's own content size only; children that stick out are not counted.
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

const AffineTransform& Node::getNodeToParentTransform() const {
    // Rebuilt only after a setter has marked it dirty. The result refers to the cached member, so
    // a later rebuild changes what a held reference shows; copy it to keep the old value.
    if (!_transformDirty) return _transform;
    // p -> translate(position) * rotate * scale * translate(-anchor) p.
    Vec2 anchor = getAnchorPointInPoints();
    float x = _position.x;
    float y = _position.y;
    // Adding the anchor here cancels the subtraction at the end for an unscaled, unrotated node.
    // Position (10, 10) with anchor offset (50, 20) becomes (60, 30), and the corner lands back on
    // (10, 10).
    if (_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    float cs = 1.0f;
    float sn = 0.0f;
    if (_rotation != 0.0f) {
        // Negated because positive degrees turn clockwise while the maths functions count
        // anticlockwise. For 90 degrees, cs is 0 and sn is -1, so the x axis ends up pointing
        // down.
        double radians = -static_cast<double>(_rotation) * M_PI / 180.0;
        cs = static_cast<float>(std::cos(radians));
        sn = static_cast<float>(std::sin(radians));
    }
    // (a, b) is where the node's x axis goes and (c, d) its y axis, each with its own scale
    // applied before the rotation.
    float a = cs * _scaleX;
    float b = sn * _scaleX;
    float c = -sn * _scaleY;
    float d = cs * _scaleY;
    // The offset makes the anchor land exactly on (x, y). With scale 2, no rotation, anchor offset
    // (50, 20) and position (100, 100), it is (0, 60), and the anchor maps to (100, 100).
    _transform = AffineTransform(a, b, c, d, x - (a * anchor.x + c * anchor.y), y - (b * anchor.x + d * anchor.y));
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Computed afresh on each call, at a cost that grows with depth. For a node outside a scene,
    // world space means the space around its topmost ancestor.
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The anchor is subtracted after the conversion because it is in node units: node point (60,
    // 25) with anchor offset (50, 20) gives (10, 5). The opposite conversion adds it first.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// ---- opacity and colour -------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    _realOpacity = opacity;
    std::uint8_t parentOpacity = 255;
    // A parent that does not cascade counts as fully opaque, however faint it is itself.
    if (_parent && _parent->_cascadeOpacityEnabled) parentOpacity = _parent->_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    // The product is computed as int, so 255 * 255 fits, and the division rounds down: 128 under a
    // parent at 128 gives 64.
    _displayedOpacity = static_cast<std::uint8_t>(_realOpacity * parentOpacity / 255);
    if (!_cascadeOpacityEnabled) return;
    // Walks the live list, not a copy, so an override must not add or remove children of this
    // node.
    for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    // Turning cascading off sends 255, which gives the children back their own opacity; without it
    // they would stay dimmed.
    std::uint8_t toChildren = enabled ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(toChildren);
}

void Node::setColor(const Color3B& color) {
    // The node's own colour is stored apart from the displayed one, so getColor() returns what was
    // set, whatever the parent does.
    _realColor = color;
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->_cascadeColorEnabled) parentColor = _parent->_displayedColor;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is multiplied separately: 200 under a parent value of 100 gives 78, and a white
    // parent changes nothing.
    _displayedColor = Color3B(static_cast<std::uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(_realColor.b * parentColor.b / 255));
    if (!_cascadeColorEnabled) return;
    for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    // White plays the part that 255 has for opacity: it removes the tint from the children when
    // cascading ends.
    Color3B toChildren = enabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) child->updateDisplayedColor(toChildren);
}

}  // namespace engine
