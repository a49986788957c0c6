/*
 * Puts the common frame on a leaderboard popup in two independent steps: buildShell adds the
 * visible parts and answers the header, and listen attaches the input handling. A popup needs both
 * calls, since neither makes the other. Both take the same kind of close function and keep a copy
 * of it in their handlers, so whatever it captures must live as long as the popup's handlers do.
 */
#include "LeaderboardPopupShell.h"

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "engine/core/Layer.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace leaderboard_popup {

engine::Node* buildShell(engine::Layer* popup, const engine::Size& panel, const std::function<void()>& close) {
  const float visibleHeight = ScreenContext::visibleSize().height;
  engine::LayerGradient* veil =
      engine::LayerGradient::create(engine::Color4B::BLACK, engine::Color4B::BLACK, engine::Vec2(0.5f, 0.5f));
  veil->setContentSize(panel);
  veil->setOpacity(200);
  popup->addChild(veil, 0, kBackgroundTag);
  engine::Scale9Sprite* header = lobby::internal::ninePatch("9titleimage.png");
  // Without the picture an empty sprite stands in, so the title and the menu still have a parent
  // and the caller still gets a header.
  if (!header) header = engine::Scale9Sprite::create();
  header->setAnchorPoint(engine::Vec2(0, 0));
  header->setContentSize(engine::Size(panel.width, kHeaderHeight));
  // With the anchor at the lower left corner, this y puts the strip's upper edge exactly at the
  // visible height.
  header->setPosition(0, visibleHeight - kHeaderHeight);
  popup->addChild(header, 2, kHeaderTag);
  LobbyFace* app = lobby::internal::app();
  const float heading = app ? app->GET_FONT_SIZE_HEADING() : ScreenContext::large();
  if (engine::Label* title = lobby::internal::label("Rummy Leaderboard", "helvetica-bold.ttf", heading)) {
    title->setPosition(panel.width / 2, kHeaderHeight / 2.0f);
    header->addChild(title, 1, kTitleTag);
  }
  // The cross is built but never shown: the back key closes the popup.
  if (engine::MenuItemSprite* cross = lobby::internal::pictureItem("cross.png", [close](engine::Ref*) { close(); })) {
    // The factor 0.6 leaves a tenth of the cross's width free at the right: a centred cross 50
    // wide stands 30 from the edge and ends 5 before it.
    cross->setPosition(panel.width - 0.6f * cross->getContentSize().width, kHeaderHeight / 2.0f);
    engine::Menu* menu = engine::Menu::createWithArray({cross});
    menu->setPosition(0, 0);
    menu->setVisible(false);
    header->addChild(menu, 1000, kCloseMenuTag);
  }
  return header;
}

void listen(engine::Layer* popup, const std::function<void()>& close) {
  lobby::internal::swallowAllTouches(popup);
  lobby::internal::onKeyRelease(popup, [close](bool backKey) {
    if (backKey) close();
  });
}

}  // namespace leaderboard_popup
