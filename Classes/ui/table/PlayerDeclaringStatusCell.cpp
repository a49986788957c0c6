/*
 * Builds one row as a stretched picture with an avatar at the left and two lines of text beside
 * it. createCell loads the background, initOptions stores the player and sets the size, and
 * construct then adds the children, measuring each from the ones placed before it. The texts are
 * read once while the row is built, so a later change in the player does not show in an existing
 * row.
 */
#include "PlayerDeclaringStatusCell.h"

#include <optional>

#include "Classes/app/TableFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/DeclarationStatusRules.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "velmo/GameHelper.h"

PlayerDeclaringStatusCell* PlayerDeclaringStatusCell::createCell(RummyPlayer* player, const engine::Size& size) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kPicture);
  if (!frame) return nullptr;
  // The row is owned here until autorelease, so a failed init has to delete it; after that the
  // caller must add or retain it to keep it.
  auto* cell = new PlayerDeclaringStatusCell();
  if (!cell->initWithSpriteFrame(frame, engine::Rect::ZERO) || !cell->initOptions(player, size)) {
    delete cell;
    return nullptr;
  }
  cell->autorelease();
  return cell;
}

bool PlayerDeclaringStatusCell::initOptions(RummyPlayer* shown, const engine::Size& size) {
  player = shown;
  // The size has to be set before construct, which takes all its positions from the content size.
  setPreferredSize(size);
  construct();
  return true;
}

void PlayerDeclaringStatusCell::construct() {
  // Without a player the row stays an empty background, and initOptions still succeeds.
  if (!player) return;
  const engine::Size size = getContentSize();
  GameHelper::logCrash("PlayerDeclaringStatusCell", "construct 1");
  TableFace* app = table_hud::app();
  engine::Sprite* avatar = app ? app->getSpriteForId(player->getPlayerId()) : nullptr;
  if (!avatar || !avatar->getTexture()) avatar = table_hud::picture("player_male.png");
  GameHelper::logCrash("PlayerDeclaringStatusCell", "construct 2");
  const float height = avatar->getContentSize().height;
  // Fits the avatar to 85% of the row height: a row of 100 and an avatar 170 high give a scale of
  // 0.5.
  if (height > 0) avatar->setScale(0.85f * size.height / height);
  avatar->setAnchorPoint(engine::Vec2(0, 0.5f));
  avatar->setPosition(engine::Vec2(10, size.height / 2));
  addChild(avatar, 1);
  // Taken after scaling, as the bounding box includes the scale. The 20 is the left margin of 10
  // plus a gap of 10 before the text.
  const float x = avatar->getBoundingBox().size.width + 20;
  const engine::Color4B black(0, 0, 0, 255);
  // The name is cut to the row's width right of the avatar, less a margin.
  const float font = table_hud::fontRegular();
  const std::string shown = appcore::getTrimmedStringToFitIn(
      player->getPlayerName(), size.width - x - 10, [font](const std::string& text) -> std::optional<float> {
        engine::Label* probe = engine::Label::createWithSystemFont(text, "helvetica.ttf", font);
        if (!probe) return std::nullopt;
        return probe->getContentSize().width;
      });
  engine::Label* name = table_hud::textLabel(shown, "helvetica.ttf", font, black);
  name->setAnchorPoint(engine::Vec2(0, 0.5f));
  name->setPosition(engine::Vec2(x, size.height - name->getContentSize().height));
  addChild(name, 1, kNameTag);
  engine::Label* status =
      table_hud::textLabel(declaration_status::statusText(player->getSubstate(), player->getisDeclarer()),
                           "helvetica.ttf", table_hud::fontRegular(), black);
  status->setAnchorPoint(engine::Vec2(0, 0.5f));
  // Both labels are placed by their vertical centre. In a row of 100 with labels 20 high, the name
  // is centred at 80 and the status at 50, which leaves 10 between them.
  status->setPosition(
      engine::Vec2(x, size.height - (name->getContentSize().height + status->getContentSize().height + 10)));
  addChild(status, 1, kStatusTag);
}
