// LoginScene: the intro of the first showing and the final places of later ones.
#include "LoginScene.h"

#include "Classes/app/LoginFace.h"
#include "LoginLayout.h"
#include "engine/core/Actions.h"

namespace {

LoginFace* app() { return LoginFace::current(); }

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
      engine::DelayTime::create(0.2f), engine::CallFunc::create([this, h] { introStepBanners(0.25f * h); }),
      engine::DelayTime::create(0.4f), engine::CallFunc::create([this] { introStepCertificateRow(); }),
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
      engine::DelayTime::create(0.2f), engine::CallFunc::create([this, h] { introStepBanners(0.2f * h); }),
      engine::DelayTime::create(0.4f), engine::CallFunc::create([this] { introStepCertificateRow(); }),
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
  // A panel opened before this step hid the section: its buttons stay hidden
  // (still moved, so that they stand in place when the section comes back).
  engine::Node* field = bg->getChildByTag(kFieldTag);
  const bool sectionShown = !field || field->isVisible();
  engine::Node* menu = bg->getChildByTag(kTermsMenuTag);
  if (sectionShown) {
    for (int tag : tags) {
      if (engine::Node* node = bg->getChildByTag(tag)) node->setVisible(true);
    }
    if (menu) menu->setVisible(true);
  }
  for (int tag : tags) {
    if (engine::Node* node = bg->getChildByTag(tag)) node->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, dy)));
  }
  if (engine::Node* item = menu ? menu->getChildByTag(kTermsItemTag) : nullptr) {
    item->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, dy)));
  }
}

// The banner page view starts 0.6 of its height below the bottom edge.
void LoginScene::introStepBanners(float dy) {
  engine::Node* bg = background();
  engine::Node* banners = bg ? bg->getChildByTag(kBannerViewTag) : nullptr;
  if (!banners) return;
  banners->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0, 0.6f * banners->getContentSize().height + dy)));
}

// A row at its starting places (the common background's, off the left edge
// and off the right edge) slides in until both halves meet at the separator
// in the middle; a row the screen built in place stays.
void LoginScene::introStepCertificateRow() {
  engine::Node* bg = background();
  engine::Node* separator = bg ? bg->getChildByTag(kSeparatorTag) : nullptr;
  if (!separator || separator->getPositionX() >= 0) return;
  const float w = visibleSize_.width;
  const float separatorWidth = separator->getContentSize().width;
  for (int tag : {kSeparatorTag, kCertifiedLabelTag, kRngButtonTag}) {
    if (engine::Node* node = bg->getChildByTag(tag)) {
      node->runAction(engine::MoveBy::create(0.2f, engine::Vec2(0.6f * separatorWidth + 0.5f * w, 0)));
    }
  }
  for (int tag : {kPoweredLabelTag, kMakerLogoTag}) {
    if (engine::Node* node = bg->getChildByTag(tag)) {
      node->runAction(engine::MoveBy::create(0.2f, engine::Vec2(separatorWidth - 0.5f * w, 0)));
    }
  }
}

void LoginScene::placeBannersAndCertificateRow() {
  engine::Node* bg = background();
  const float w = visibleSize_.width;
  const float h = visibleSize_.height;
  if (engine::Node* banners = bg->getChildByTag(kBannerViewTag)) {
    banners->setPosition(portrait_ ? engine::Vec2(0.5f * w, 0.2f * h) : engine::Vec2(0.75f * w, 0.25f * h));
  }
  engine::Node* separator = bg->getChildByTag(kSeparatorTag);
  if (!separator || separator->getPositionX() >= 0) return;  // built in place
  const float bottom = app() ? app()->getSafeArea().second : 0.f;
  const float y = bottom + 0.03f * bg->getContentSize().height;
  const float separatorWidth = separator->getContentSize().width;
  const float gap = portrait_ ? 30.f : 10.f;
  separator->setPosition(0.5f * w, y);
  engine::Node* certified = bg->getChildByTag(kCertifiedLabelTag);
  if (certified) certified->setPosition(separator->getPositionX() - separatorWidth - gap, y);
  if (engine::Node* rng = bg->getChildByTag(kRngButtonTag); rng && certified) {
    const float labelWidth = certified->getContentSize().width;
    rng->setPosition(certified->getPositionX() - (portrait_ ? 1.1f * labelWidth : labelWidth + 10), y);
  }
  engine::Node* powered = bg->getChildByTag(kPoweredLabelTag);
  if (powered) powered->setPosition(separator->getPositionX() + separatorWidth + gap, y);
  if (engine::Node* maker = bg->getChildByTag(kMakerLogoTag); maker && powered) {
    maker->setPosition(powered->getPositionX() + powered->getBoundingBox().size.width + (portrait_ ? 0.f : 5.f), y);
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
  placeBannersAndCertificateRow();
}
