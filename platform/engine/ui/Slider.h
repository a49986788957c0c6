#pragma once

// ui::Slider: a bar, a progress bar filled from the left up to the percent,
// and a ball at the percent. A touch that goes down on the bar moves the ball
// there; dragging follows the finger along x, the percent being the share of
// the bar's width (rounded, clamped to 0..max percent).
//
// Events, in order: ON_SLIDEBALL_DOWN then ON_PERCENTAGE_CHANGED when a touch
// goes down, ON_PERCENTAGE_CHANGED on every move, ON_SLIDEBALL_UP when it
// lifts (ON_SLIDEBALL_CANCEL when cancelled). setPercent sends no event.
// Main thread only.

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class ClippingRectangleNode;
class Scale9Sprite;
class Sprite;

namespace ui {

class Slider : public Widget {
 public:
  enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
  using ccSliderCallback = std::function<void(Ref*, EventType)>;

  static Slider* create();
  static Slider* create(const std::string& barTexture, const std::string& normalBallTexture,
                        TextureResType resType = TextureResType::LOCAL);
  std::string getDescription() const override { return "Slider"; }

  void loadBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
  void loadProgressBarTexture(const std::string& fileName, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "", TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTextureNormal(const std::string& normal, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTexturePressed(const std::string& pressed, TextureResType resType = TextureResType::LOCAL);
  void loadSlidBallTextureDisabled(const std::string& disabled, TextureResType resType = TextureResType::LOCAL);

  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  void setCapInsets(const Rect& capInsets);

  // Clamped to 0..max percent; moves the ball, sends nothing.
  void setPercent(int percent);
  int getPercent() const { return percent_; }
  void setMaxPercent(int maxPercent);
  int getMaxPercent() const { return maxPercent_; }

  void addEventListener(const ccSliderCallback& callback) { callback_ = callback; }

  // The percent a world point on the bar stands for.
  int percentForWorldPoint(const Vec2& worldPoint) const;
  Node* getSlidBallRenderer() const { return ball_; }
  Scale9Sprite* getBarRenderer() const { return bar_; }
  Scale9Sprite* getProgressBarRenderer() const { return progress_; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  Size getVirtualRendererSize() const override;

 protected:
  Slider() = default;
  bool init() override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  void send(EventType type);
  void loadBall(Sprite*& slot, const std::string& name, TextureResType resType);
  void placeBallAndProgress();
  void showBall(Sprite* shown);

  Scale9Sprite* bar_ = nullptr;        // child while set
  ClippingRectangleNode* progressClip_ = nullptr;  // child: shows the filled part
  Scale9Sprite* progress_ = nullptr;   // child of progressClip_
  Node* ball_ = nullptr;               // child: holds the three ball pictures
  Sprite* ballNormal_ = nullptr;
  Sprite* ballPressed_ = nullptr;
  Sprite* ballDisabled_ = nullptr;
  Rect capInsets_;
  bool scale9Enabled_ = false;
  int percent_ = 0;
  int maxPercent_ = 100;
  ccSliderCallback callback_;
};

}  // namespace ui
}  // namespace engine
