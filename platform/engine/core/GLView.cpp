/*
 * Passes geometry calls on to the Director singleton and stores only the title, two host flags and
 * the surface attributes. Nothing is cached, so a change made directly on the Director shows up in
 * the next getter call here.
 */
#include "engine/core/GLView.h"

#include <utility>

namespace engine {

namespace {
// One copy shared by all views and reachable before any view exists, since its accessors are
// static. It has no lock.
GLContextAttrs gContextAttrs;
}  // namespace

GLView::GLView(std::string title) : _title(std::move(title)) {}

GLView* GLView::create(const std::string& title) {
    auto* view = new GLView(title);
    view->autorelease();
    return view;
}

Size GLView::getFrameSize() const { return Director::getInstance()->getFrameSize(); }

void GLView::setFrameSize(float width, float height) { Director::getInstance()->setFrameSize(width, height); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    Director::getInstance()->setDesignResolutionSize(width, height, policy);
}

Size GLView::getDesignResolutionSize() const { return Director::getInstance()->getRequestedDesignResolutionSize(); }

ResolutionPolicy GLView::getResolutionPolicy() const { return Director::getInstance()->getResolutionPolicy(); }

Size GLView::getVisibleSize() const { return Director::getInstance()->getVisibleSize(); }

Vec2 GLView::getVisibleOrigin() const { return Director::getInstance()->getVisibleOrigin(); }

float GLView::getScaleX() const { return Director::getInstance()->getScaleX(); }

float GLView::getScaleY() const { return Director::getInstance()->getScaleY(); }

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    gContextAttrs = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() { return gContextAttrs; }

// Only records the state for isIMEKeyboardOpen; no platform keyboard call is made here.
void GLView::setIMEKeyboardState(bool open) { _imeKeyboardOpen = open; }

void GLView::setCursorVisible(bool visible) { _cursorVisible = visible; }

}  // namespace engine
