#pragma once
// FloatingButton: the table's add-cash button (tag 1366 on the table scene).
// Tapped, it opens the add-cash page over the table; while that page is
// minimised it is a small icon that can be dragged anywhere inside the
// screen and restores the page when tapped; when the page is closed it goes
// back to its home place and look.
//
// Main thread only. The engine tree owns it; its touch listener lives as
// long as the button. What it needs of the web view and the table screen
// comes through FloatingButton::Hooks (empty hooks do nothing).

#include <functional>
#include <string>

#include "Classes/app/AppScreens.h"
#include "engine/ui/Button.h"

class FloatingButton : public engine::ui::Button, public AppFloatingButton {
 public:
  enum { kTag = 1366, kMinimizedZOrder = 1432, kPageTag = 99999999 };

  struct Hooks {
    // MinimizableWebviewLayer::setToNormalPosition on the page given.
    std::function<void(engine::Node* page)> restorePage;
    // GamePlayLayer::openWebView(address, title, "").
    std::function<void(const std::string& address, const std::string& title)> openPage;
    // The table shows the declaration status, the result board, the
    // declaration dialog, the sliding leaderboard or its settings panel.
    std::function<bool()> tableHidesButton;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& hooks();

  static FloatingButton* create(const std::string& normal, const std::string& pressed = "",
                                const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);

  void setOriginalPosition(const engine::Vec2& point);
  void setHomePosition(float x, float y) override { setOriginalPosition(engine::Vec2(x, y)); }
  void moveToOriginalPosition() override;
  // The end of a touch at the point (screen coordinates): a drag's drop or a tap.
  void buttonPressed(const engine::Vec2& point);
  void buttonPressed(float x, float y) override { buttonPressed(engine::Vec2(x, y)); }
  // Keeps the button inside the visible area and records where it is.
  void checkPositionAndUpdate();
  void setWebviewMinimized(bool minimized);
  void setWebviewClosed();

  bool isDragging() const { return dragging_; }
  const engine::Vec2& currentPosition() const { return current_; }

 protected:
  FloatingButton() = default;
  ~FloatingButton() override;
  using engine::ui::Button::init;  // the plain init stays reachable beside this one
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

 private:
  // The add-cash page on the table scene, or null.
  engine::Node* page() const;
  bool pageMinimised() const;
  void tap();

  bool dragging_ = false;
  engine::Vec2 home_;
  engine::Vec2 current_;
  engine::EventListenerTouchOneByOne* listener_ = nullptr;
};
