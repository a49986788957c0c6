/*
 * Turns header data, title lengths and page addresses into the values the web view layers draw and
 * report. Nothing is kept between calls; only the inset and the title size ask the current
 * application, and both give 0 without one. The touch listener is the exception in lifetime: it
 * owns its release action but holds the picture by plain pointer, so the picture must outlive it.
 */
#include "WebViewLook.h"

#include <cstdint>
#include <cstdlib>

#include "Classes/app/WebFace.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Node.h"
#include "engine/core/Touch.h"

float safeTopInset() {
  WebFace* app = WebFace::current();
  return app ? app->getSafeArea().first : 0.0f;
}

namespace web {

namespace {

// Text without a leading number gives 0, and larger values wrap: "300" gives 44.
std::uint8_t component(const std::string& text) { return static_cast<std::uint8_t>(std::atoi(text.c_str()) & 0xFF); }

}  // namespace

HeaderLook headerLook(bool portrait, bool notch, float inset) {
  HeaderLook look;
  if (!portrait) return look;
  look.height = 160;
  // The notch counts only upright; an inset of 44 then gives a height of 184.
  if (notch) {
    look.height = inset + 140;
    look.titleFontScale = 1.2f;
    look.lowerTitle = true;
  }
  return look;
}

engine::Color4B headerColour(const appcore::WebViewHeaderInfo& info) {
  return engine::Color4B(component(info.red), component(info.green), component(info.blue), component(info.alpha));
}

engine::Color4B titleColour(const appcore::WebViewHeaderInfo& info) {
  return info.textColour == "BLACK" ? engine::Color4B(0, 0, 0, 255) : engine::Color4B(255, 255, 255, 255);
}

float portraitTitleFontSize(std::size_t bytes, bool notch) {
  WebFace* app = WebFace::current();
  // The steps are 28 to 32, 33 to 38, and 39 bytes or more; a title in a multi-byte script reaches
  // them with fewer characters.
  if (!app || bytes < 28) return 0;
  if (bytes <= 32) return notch ? app->GET_FONT_SIZE_REGULAR() : app->GET_FONT_SIZE_SMALL();
  if (bytes <= 38) return notch ? app->GET_FONT_SIZE_SMALLER() : app->GET_FONT_SIZE_SMALLEST();
  return notch ? app->GET_FONT_SIZE_SMALLEST() : app->GET_FONT_SIZE_VERY_SMALLEST();
}

std::string backEventName(const std::string& finishedUrl) {
  // Cutting at ".php" first keeps a slash in the query from being taken as the last one:
  // "shop/wallet.php?next=a/b" gives "wallet".
  std::string page = finishedUrl.substr(0, finishedUrl.find(".php"));
  const std::size_t slash = page.find_last_of('/');
  if (slash != std::string::npos) page = page.substr(slash + 1);
  return "QDL_Ruzar_" + page + "_Page_Back";
}

std::string closeEventName(const std::string& title) {
  std::string name = title;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name + "_Cancel";
}

engine::EventListenerTouchOneByOne* pictureTouchListener(engine::Node* picture, std::function<void()> onRelease) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [picture](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = picture->convertToNodeSpace(touch->getLocation());
    const engine::Size size = picture->getBoundingBox().size;
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
  };
  listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
  // No position is tested here, so the action runs even when the finger has slid off the picture.
  listener->onTouchEnded = [action = std::move(onRelease)](engine::Touch*, engine::Event*) { action(); };
  return listener;
}

}  // namespace web
