// LoginScene: the intro of the first showing and the final places of later ones.
#include "LoginScene.h"

#include "Classes/app/RummyApplication.h"
#include "LoginLayout.h"
#include "engine/core/Actions.h"

namespace {

RummyApplication* app() { return RummyApplication::getDelegate(); }

bool introPlayed() { return app() && app()->isLoginAnimationShown(); }

bool storeBuild() { return app() && app()->isgooglePlayStoreBuild(); }

constexpr int kIntroOverlayTag = 102;

}  // namespace

void LoginScene::showLoginAnimation() {
  engine::Node* bg = background();
  if (!bg) return;
  if (introPlayed()) {
    placeIntroEnd();
    return;
  }
  if (portrait_) {
    showPortraitLoginAnimation();
    return;
  }
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  engine::Node* underline = bg->getChildByTag(kUnderlineTag);
  const float underlineWidth = underline ? underline->getContentSize().width : 0;
  bg->setOpacity(0);
  auto* sequence = engine::Sequence::create(
      engine::CallFunc::create([this, bg, w, h] {
        bg->runAction(engine::FadeIn::create(0.5f));
        if (engine::Node* logo = bg->getChildByTag(kLogoTag)) {
          logo->runAction(engine::MoveTo::create(0.5f, engine::Vec2(0.25f * w, 0.5f * h)));
          logo->runAction(engine::FadeIn::create(0.5f));
          logo->runAction(engine::ScaleTo::create(0.5f, LoginLayout::logoScale(false)));
        }
      }),
      engine::DelayTime::create(0.25f),
      engine::CallFunc::create([this, w, underlineWidth] { introStepField(-0.25f * w - 0.5f * underlineWidth); }),
      engine::DelayTime::create(0.25f), engine::CallFunc::create([this, h] { introStepContinue(0.275f * h); }),
      engine::DelayTime::create(0.2f), engine::DelayTime::create(0.4f),
      engine::CallFunc::create([this] { finishIntro(); }), nullptr);
  sequence->setTag(kIntroActionTag);
  runAction(sequence);
}

void LoginScene::showPortraitLoginAnimation() {
  engine::Node* bg = background();
  if (!bg) return;
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  engine::Node* field = bg->getChildByTag(kFieldTag);
  engine::Node* underline = bg->getChildByTag(kUnderlineTag);
  const float underlineWidth = underline ? underline->getContentSize().width : 0;
  const float fieldWidth = field ? field->getContentSize().width : 0;
  bg->setOpacity(0);
  auto* sequence = engine::Sequence::create(
      engine::CallFunc::create([this, bg, h] {
        bg->runAction(engine::FadeIn::create(0.5f));
        if (engine::Node* logo = bg->getChildByTag(kLogoTag)) {
          logo->runAction(engine::MoveBy::create(0.5f, engine::Vec2(0, 0.125f * h)));
          logo->runAction(engine::FadeIn::create(0.5f));
          logo->runAction(engine::ScaleTo::create(0.5f, LoginLayout::logoScale(true)));
        }
      }),
      engine::DelayTime::create(0.25f), engine::CallFunc::create([this, bg, w, fieldWidth, underlineWidth] {
        // The field travels further than the underline: it starts a whole width off screen.
        introStepField(0.5f * w + 0.6f * underlineWidth);
        if (engine::Node* f = bg->getChildByTag(kFieldTag)) {
          f->stopAllActions();
          f->runAction(engine::MoveBy::create(0.25f, engine::Vec2(0.5f * w + fieldWidth - 0.5f * underlineWidth, 0)));
        }
      }),
      engine::DelayTime::create(0.25f), engine::CallFunc::create([this, h] { introStepContinue(0.175f * h); }),
      engine::DelayTime::create(0.2f), engine::DelayTime::create(0.4f),
      engine::CallFunc::create([this] { finishIntro(); }), nullptr);
  sequence->setTag(kIntroActionTag);
  runAction(sequence);
}

// The field slides in by dx; the underline, clear button and error strip
// by the same distance plus a tenth of the underline's width (landscape:
// they start that much further out).
void LoginScene::introStepField(float dx) {
  engine::Node* bg = background();
  engine::Node* underline = bg->getChildByTag(kUnderlineTag);
  const float extra = underline ? 0.1f * underline->getContentSize().width : 0;
  if (engine::Node* field = bg->getChildByTag(kFieldTag)) field->runAction(engine::MoveBy::create(0.25f, engine::Vec2(dx, 0)));
  const float rest = portrait_ ? dx : dx - extra;
  for (int tag : {kUnderlineTag, kClearButtonTag, kErrorStripTag}) {
    if (engine::Node* node = bg->getChildByTag(tag)) node->runAction(engine::MoveBy::create(0.25f, engine::Vec2(rest, 0)));
  }
}

void LoginScene::introStepContinue(float dy) {
  engine::Node* bg = background();
  std::vector<int> tags = {kContinueButtonTag, kTermsLabelTag};
  if (storeBuild()) {
    tags.push_back(kAgeIconTag);
    tags.push_back(kCheckBoxTag);
  }
  for (int tag : tags) {
    if (engine::Node* node = bg->getChildByTag(tag)) node->setVisible(true);
  }
  engine::Node* menu = bg->getChildByTag(kTermsMenuTag);
  if (menu) menu->setVisible(true);
  for (int tag : tags) {
    if (engine::Node* node = bg->getChildByTag(tag)) node->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, dy)));
  }
  if (engine::Node* item = menu ? menu->getChildByTag(kTermsItemTag) : nullptr) {
    item->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, dy)));
  }
}

void LoginScene::finishIntro() {
  if (!portrait_) removeChildByTag(kIntroOverlayTag);
  if (app()) {
    app()->setLoginAnimationShown(true);
    app()->setLoginSceneSection(1);
  }
}

void LoginScene::placeIntroEnd() {
  engine::Node* bg = background();
  bg->setOpacity(255);
  if (engine::Node* logo = bg->getChildByTag(kLogoTag)) {
    logo->setScale(LoginLayout::logoScale(portrait_));
    logo->setPosition(LoginLayout::logoPosition(visibleSize_, portrait_));
    logo->setOpacity(255);
  }
  engine::Node* field = bg->getChildByTag(kFieldTag);
  engine::Node* underline = bg->getChildByTag(kUnderlineTag);
  if (field && underline) {
    const float fieldY = LoginLayout::fieldY(visibleSize_.height, portrait_);
    underline->setPosition(engine::Vec2(columnX_, fieldY - 0.55f * field->getContentSize().height));
    field->setPosition(engine::Vec2(columnX_ - 0.5f * underline->getContentSize().width, fieldY));
  }
  emailEditErrorStripPosition();
  for (int tag : {kContinueButtonTag, kTermsLabelTag, kTermsMenuTag}) {
    if (engine::Node* node = bg->getChildByTag(tag)) node->setVisible(true);
  }
  if (storeBuild()) {
    for (int tag : {kCheckBoxTag, kAgeIconTag}) {
      if (engine::Node* node = bg->getChildByTag(tag)) node->setVisible(true);
    }
  }
  if (engine::Node* proceed = bg->getChildByTag(kContinueButtonTag)) {
    proceed->setPosition(engine::Vec2(columnX_, LoginLayout::continueFinalY(visibleSize_.height, portrait_)));
  }
  layoutTermsRow(false);
}
