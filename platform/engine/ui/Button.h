#pragma once

// ui::Button: a widget shown by a normal, a pressed and a disabled picture
// (files or sprite-sheet frames), with an optional title label in its centre.
//
// Size: by default the button takes its normal picture's size (or its
// title's, without a picture). With nine-slice on (setScale9Enabled), the
// size is the one given by setContentSize and the pictures stretch to it
// keeping their cap insets.
// Pressed look: the pressed picture when loaded; with zoom on press
// (setPressedActionEnabled) or without a pressed picture, the picture and the
// title zoom to 1 + zoom scale (0.1 by default) while pressed.
// Main thread only.

#include <string>

#include "engine/gfx/TextAlignment.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;
class Scale9Sprite;

namespace ui {

class Button : public Widget {
 public:
  static Button* create();
  static Button* create(const std::string& normalImage, const std::string& selectedImage = "",
                        const std::string& disableImage = "", TextureResType texType = TextureResType::LOCAL);
  std::string getDescription() const override { return "Button"; }

  void loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled = "",
                    TextureResType texType = TextureResType::LOCAL);
  void loadTextureNormal(const std::string& normal, TextureResType texType = TextureResType::LOCAL);
  void loadTexturePressed(const std::string& selected, TextureResType texType = TextureResType::LOCAL);
  void loadTextureDisabled(const std::string& disabled, TextureResType texType = TextureResType::LOCAL);

  void setScale9Enabled(bool enabled);
  bool isScale9Enabled() const { return scale9Enabled_; }
  // Cap insets in picture points from the top-left, for all three pictures.
  void setCapInsets(const Rect& capInsets);
  void setCapInsetsNormalRenderer(const Rect& capInsets);
  void setCapInsetsPressedRenderer(const Rect& capInsets);
  void setCapInsetsDisabledRenderer(const Rect& capInsets);
  const Rect& getCapInsetsNormalRenderer() const { return capInsetsNormal_; }

  void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
  bool isPressedActionEnabled() const { return pressedActionEnabled_; }
  // Extra scale while pressed, e.g. 0.1 for 110 %.
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

  // ---- title ----------------------------------------------------------
  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleColor(const Color3B& color);
  Color3B getTitleColor() const;
  void setTitleFontSize(float size);
  float getTitleFontSize() const;
  // A ".ttf" name is a font file; anything else a system font name.
  void setTitleFontName(const std::string& fontName);
  std::string getTitleFontName() const;
  void setTitleAlignment(TextHAlignment hAlignment);
  void setTitleAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
  // The title label (made on first use); owned by the button.
  Label* getTitleRenderer() const { return title_; }
  Label* getTitleLabel() const { return title_; }
  // Replaces the title label by the caller's.
  void setTitleLabel(Label* label);

  Scale9Sprite* getRendererNormal() const { return normal_; }
  Scale9Sprite* getRendererClicked() const { return pressed_; }
  Scale9Sprite* getRendererDisabled() const { return disabled_; }
  Size getNormalTextureSize() const;

  Size getVirtualRendererSize() const override;
  void ignoreContentAdaptWithSize(bool ignore) override;

 protected:
  Button() = default;
  bool init() override;
  void onSizeChanged() override;
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  void onPressStateChangedToDisabled() override;

 private:
  void loadTexture(Scale9Sprite*& slot, const std::string& name, TextureResType texType, const Rect& insets);
  void ensureTitle();
  void layoutRenderer(Scale9Sprite* renderer);
  void zoomTo(float scale, bool animated);
  void showOnly(Scale9Sprite* shown);

  Scale9Sprite* normal_ = nullptr;  // children of the button while set
  Scale9Sprite* pressed_ = nullptr;
  Scale9Sprite* disabled_ = nullptr;
  Label* title_ = nullptr;
  Rect capInsetsNormal_, capInsetsPressed_, capInsetsDisabled_;
  bool scale9Enabled_ = false;
  bool prevIgnoreSize_ = true;
  bool pressedActionEnabled_ = false;
  float zoomScale_ = 0.1f;
  std::string titleFontName_ = "Helvetica";
  float titleFontSize_ = 14.0f;
};

}  // namespace ui
}  // namespace engine
