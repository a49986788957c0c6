/*
 * Gives screens their font sizes, the visible area, its orientation and the layer that dialogs
 * attach to. Each size wrapper passes a getter and its base size to one shared helper, while the
 * rest ask the Director. Nothing is cached here, so a later call can give a different answer.
 */
#include "ScreenContext.h"

#include "Classes/app/CommonFace.h"
#include "Classes/app/FontSizes.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace {

using Getter = float (CommonFace::*)() const;

// Taking the getter as a member pointer keeps the null check for the application in one place.
float fontSize(Getter getter, float base) {
  const CommonFace* app = CommonFace::current();
  return app ? (app->*getter)() : base;
}

}  // namespace

float ScreenContext::smallest() {
  return fontSize(&CommonFace::GET_FONT_SIZE_SMALLEST, appcore::kFontBaseSmallest);
}
float ScreenContext::smaller() { return fontSize(&CommonFace::GET_FONT_SIZE_SMALLER, appcore::kFontBaseSmaller); }
float ScreenContext::small() { return fontSize(&CommonFace::GET_FONT_SIZE_SMALL, appcore::kFontBaseSmall); }
float ScreenContext::regular() { return fontSize(&CommonFace::GET_FONT_SIZE_REGULAR, appcore::kFontBaseRegular); }
float ScreenContext::large() { return fontSize(&CommonFace::GET_FONT_SIZE_LARGE, appcore::kFontBaseLarge); }
float ScreenContext::larger() { return fontSize(&CommonFace::GET_FONT_SIZE_LARGER, appcore::kFontBaseLarger); }
float ScreenContext::veryVeryLarge() {
  return fontSize(&CommonFace::GET_FONT_SIZE_VERY_VERY_LARGE, appcore::kFontBaseVeryVeryLarge);
}

engine::Size ScreenContext::visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

bool ScreenContext::isPortrait() { return isPortrait(visibleSize()); }

engine::Node* ScreenContext::sceneLayer() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Fewer than two children would make index 1 run past the end of the child list.
  if (!scene || scene->getChildrenCount() < 2) return nullptr;
  return scene->getChildren()[1];
}
