#pragma once
// NotificationLayer: one notice banner, a red box with a white text that
// slides down from the top edge of the screen in 0.75 s, stays 1.0 s, slides
// back up in 0.75 s and removes itself.
//
// Main thread. createNotificationLayer hands the banner to the engine's
// reference counting; the caller adds it to the scene layer (the application
// object adds it with tag and z-order 3000, and removing that child takes the
// banner away at once). Nothing is laid out until the banner enters the
// running scene. An empty text gives no banner (createNotificationLayer
// answers null). The hold is 1.0 s, or the table-shuffle show time once when
// the application's table-shuffle flag is set (the flag is then cleared).
//
// Node tags: the red box 1405 (child of the banner), the text 1006 (child of the box).

#include <string>

#include "engine/core/Layer.h"

class NotificationLayer : public engine::Layer {
 public:
  static constexpr int kBoxTag = 1405;
  static constexpr int kLabelTag = 1006;
  static constexpr float kSlideSeconds = 0.75f;
  static constexpr float kHoldSeconds = 1.0f;

  // `onTable`: the banner shows over the table scene (kept, with no effect on
  // it). Null for an empty text.
  static NotificationLayer* createNotificationLayer(const std::string& text, bool onTable);

  // Replaces the first `from` in `text` by `to` (an empty `from` puts `to` in
  // front); false, leaving `text` as it was, when `from` does not occur.
  static bool replace(std::string& text, const std::string& from, const std::string& to);

  // The box and the label (nothing for an empty text).
  void addBackGround();
  // Slides in, holds, then hideNotification; only when the box exists.
  void showNotification();
  // Slides out, then removes the banner from its parent with clean-up.
  void hideNotification();

  const std::string& getMessage() const { return message_; }
  bool isOnTable() const { return isOnTable_; }
  const engine::Vec2& getShownPosition() const { return shownPosition_; }
  const engine::Vec2& getHiddenPosition() const { return hiddenPosition_; }

  void onEnter() override;
  std::string getDescription() const override { return "NotificationLayer"; }

 private:
  // 1.0 s, or the table-shuffle show time (clearing the application's flag).
  static float holdSeconds();
  NotificationLayer(const std::string& text, bool onTable) : message_(text), isOnTable_(onTable) {}

  std::string message_;
  bool isOnTable_ = false;
  engine::Size layerSize_;
  engine::Vec2 shownPosition_;
  engine::Vec2 hiddenPosition_;
};
