#pragma once
// The parts the two in-table sliding panels share (SlideLeaderBoardLayer,
// TournamentSlideLeaderBoardLayer): the tab menu at the screen's edge, the
// waiting spinner and label, the 0.5 s slide, and the touch listener that
// keeps touches inside the panel and slides an open panel out on a touch
// outside it. Main thread; nodes are owned by the panel they are added to.

#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class MenuItem;
class Node;
class Ref;
}  // namespace engine

namespace sliding_panel {

constexpr int kTabMenuTag = 1312;
constexpr int kTabItemTag = 1310;
constexpr int kSpinnerTag = 2004;
constexpr int kWaitingLabelTag = 2005;
constexpr float kSlideSeconds = 0.5f;

// Adds the tab menu (once) with one item of the pictures at the position.
void addTab(engine::Node* panel, const std::string& normal, const std::string& pressed, const engine::Vec2& at,
            const std::function<void(engine::Ref*)>& action);
engine::MenuItem* tabItem(const engine::Node* panel);
// A turning spinner (one more on every call) and, once, "Getting Info...".
void showWaiting(engine::Node* panel, const engine::Size& size);
// Removes one spinner and the waiting label.
void clearWaiting(engine::Node* panel);
// One spinner goes; the waiting label, when there, shows the text.
void showError(engine::Node* panel, const std::string& text);
// Moves the panel in (by -width) or out (by +width) over 0.5 s; `closed`,
// when given, runs once a move out has ended.
void slide(engine::Node* panel, float width, bool opening, const std::function<void()>& closed = nullptr);
// The tab item moves to x within its menu, keeping its y.
void moveTabItem(engine::Node* panel, float x);

// What the table does around a slide (its add-cash button, its menus and
// its record of the panel being shown): `starts` at the start of each slide
// with whether the panel now opens, `closed` once a move out has ended.
struct SlideSteps {
  std::function<void(bool opening)> starts;
  std::function<void()> closed;
  void slideStarts(bool opening) const;
};
// Touches inside the target stop there; outside, `open()` false lets them
// through, true calls `close` and keeps them.
void acceptTouches(engine::Node* target, const std::function<bool()>& open, const std::function<void()>& close);
// A release of the back key while `open()` calls `close` and stops the event.
void acceptBackKey(engine::Node* panel, const std::function<bool()>& open, const std::function<void()>& close);

}  // namespace sliding_panel
