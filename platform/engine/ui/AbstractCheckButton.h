#pragma once

// The shared part of CheckBox and RadioButton: a box picture (with pressed and
// disabled variants) and a cross picture shown while selected (with a
// disabled variant). The widget takes the box's size. Main thread only.

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

namespace ui {

class AbstractCheckButton : public Widget {
 public:
  void loadTextures(const std::string& background, const std::string& backgroundSelected,
                    const std::string& cross, const std::string& backgroundDisabled,
                    const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGround(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGroundSelected(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureFrontCross(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureBackGroundDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);
  void loadTextureFrontCrossDisabled(const std::string& name, TextureResType texType = TextureResType::LOCAL);

  bool isSelected() const { return selected_; }
  // Changes the look only; no event is sent.
  virtual void setSelected(bool selected);
  // Extra scale of the box while pressed (0 by default).
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  Sprite* getRendererBackground() const { return background_; }
  Sprite* getRendererBackgroundSelected() const { return backgroundSelected_; }
  Sprite* getRendererFrontCross() const { return cross_; }
  Sprite* getRendererBackgroundDisabled() const { return backgroundDisabled_; }
  Sprite* getRendererFrontCrossDisabled() const { return crossDisabled_; }

  Size getVirtualRendererSize() const override;

 protected:
  AbstractCheckButton() = default;
  bool init() override;
  bool init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
            const std::string& backgroundDisabled, const std::string& frontCrossDisabled,
            TextureResType texType);
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;
  // What a tap does; CheckBox toggles, RadioButton only selects.
  virtual void dispatchSelectChangedEvent(bool selected) = 0;
  void refreshLook();

 private:
  void loadInto(Sprite*& slot, const std::string& name, TextureResType texType, int z);
  void place(Sprite* sprite);

  Sprite* background_ = nullptr;  // children while set
  Sprite* backgroundSelected_ = nullptr;
  Sprite* cross_ = nullptr;
  Sprite* backgroundDisabled_ = nullptr;
  Sprite* crossDisabled_ = nullptr;
  bool selected_ = false;
  float zoomScale_ = 0.0f;
};

}  // namespace ui
}  // namespace engine
