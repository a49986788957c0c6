// One player's row of the previous hand: the text lines, the picture and
// the groups of cards in their valid and red frames (PreviousHandRows.h
// decides the texts and the framing).
#include "SlideLeaderBoardLayer.h"

#include <algorithm>

#include "Classes/app/LobbyFace.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayerWithCards.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "Classes/ui/lobby/PreviousHandRows.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/extension/ScrollView.h"
#include "xmpp/records/PlayerResultStruct.h"
#include "xmpp/records/RummyResultStruct.h"
#include "Classes/app/MoneyFormat.h"
#include "Classes/app/RummyViewController.h"

using lobby::internal::app;
using lobby::internal::label;
using lobby::internal::ninePatch;
using lobby::internal::picture;

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr int kNameTag = 554;
constexpr int kPointsTag = 545;
constexpr int kWonLostTag = 546;
constexpr int kLeftTag = 547;
constexpr int kPictureTag = 550;
// Scales the card sprites and, through sw, the spacing between them. The caption offset in
// addGroups has its own 0.7f, so the two must change together.
constexpr float kCardScale = 0.7f;

// Adds a line whose x and y are its top left corner, so fillRow can stack lines downwards by
// subtracting heights. Returns null and adds nothing when the label cannot be made, so callers
// test the result before measuring it.
engine::Label* rowLabel(const std::string& text, engine::Node* parent, int tag, float x, float y, bool white = false) {
  engine::Label* line = label(text, kFont, ScreenContext::regular());
  if (!line) return nullptr;
  if (!white) line->setTextColor(engine::Color4B(0, 0, 0, 255));
  line->enableOutline(engine::Color4B(255, 0, 0, 255));
  line->setAnchorPoint(engine::Vec2(0, 1));
  line->setPosition(x, y);
  parent->addChild(line, 1, tag);
  return line;
}

// Goes from the app to the game to the player and gives an empty string as soon as one link is
// missing.
std::string ownBareAddress() {
  const RummyGame* game = app() ? app()->getRummyGame() : nullptr;
  const RummyPlayer* mine = game ? game->myPlayer() : nullptr;
  return mine ? mine->getJid() : std::string();
}

previous_hand::TableKind tableKind() {
  previous_hand::TableKind kind;
  const RummyViewController* table = app() ? app()->getTableController() : nullptr;
  if (table) {
    kind.pool = table->isPoolTable();
    kind.tournament = table->isTournamentTable() || table->isLadderTournament();
  }
  return kind;
}

// The value the joker marks go by: the round's wild card, or the table's
// current one when the result names none; -1 without either.
int roundWildValue(const Zuver_Ediriz::RummyResultStruct* result) {
  if (result && !result->wildcard.empty()) {
    CardValue value = CARD_VALUE_BACK;
    CardSuit suit = CARD_SUIT_NONE;
    CardUtils::ConvertCardInfoFromString(result->wildcard, value, suit);
    return static_cast<int>(value);
  }
  const RummyViewController* table = app() ? app()->getTableController() : nullptr;
  const Card* wild = table ? table->getWildCard() : nullptr;
  return wild ? static_cast<int>(wild->getvalue()) : -1;
}

// One frame of groups: their cards side by side, a label under each group.
struct FrameCursor {
  float x = 10;
  float widest = 0;
};

}  // namespace

// Measures one card picture as the size for the whole layout; 70 by 95 keeps the spacing usable
// when it cannot be loaded.
engine::Size SlideLeaderBoardLayer::cardSize() {
  engine::Sprite* card = picture(CardUtils::getCardName(static_cast<CardValue>(14), static_cast<CardSuit>(0)));
  return card ? card->getContentSize() : engine::Size(70, 95);
}

void SlideLeaderBoardLayer::fillRow(engine::Node* background, const Zuver_Ediriz::PlayerResultStruct& player) {
  const previous_hand::TableKind kind = tableKind();
  const bool dealShow = previous_hand::isDealShow(player.reason);
  const float top = background->getContentSize().height - 5;
  engine::Label* name = rowLabel(previous_hand::nameLine(player.playername), background, kNameTag, 10, top);
  const float nameBottom = name ? top - name->getContentSize().height : top;
  engine::Label* points = rowLabel(previous_hand::pointsLine(player.points, player.reason, kind.pool), background,
                                   kPointsTag, 10, nameBottom - 5);
  const float pointsHeight = points ? points->getContentSize().height : 0;
  float nextLine = nameBottom - 5 - pointsHeight - 5;
  if (!kind.pool && points) {
    float x = 10 + points->getContentSize().width + 50;
    float y = nameBottom - 5;
    // In a deal show the won or lost line takes a row of its own under the points: with the
    // numbers above it goes to y 130 and nextLine drops to 95. Otherwise it stands on the points
    // line, 50 to the right of that text.
    if (dealShow) {
      x = 10;
      y = nextLine;
      nextLine -= pointsHeight + 5;
    }
    engine::Label* wonLost = rowLabel(previous_hand::wonLostLine(player.winloss, kind.tournament), background,
                                      kWonLostTag, x, y);
    const float wonLostWidth = wonLost ? wonLost->getContentSize().width : 0;
    const float leftX = dealShow ? wonLostWidth + 30 : x + wonLostWidth + 50;
    engine::Label* left = rowLabel(previous_hand::leftLine(player.money, kind.tournament), background, kLeftTag, leftX, y);
    if (left) left->setVisible(previous_hand::showsLeftLine(player.playerid, ownBareAddress(), kind.tournament));
  } else if (kind.pool) {
    // Pool rows have no won or lost line but keep two text heights for the points, so nextLine
    // becomes 90 with the same numbers.
    nextLine = nameBottom - 5 - 2 * pointsHeight - 15;
  }
  engine::Sprite* face = app() ? app()->getSpriteForInvitableFriend(player.image_path) : nullptr;
  if (!face) face = picture("player_male.png");
  if (face) {
    // Width and height are scaled separately, so the picture fills 100 by 100 whatever its shape;
    // one of 200 by 50 gets 0.5 and 2. The floor of 1 avoids a division by zero.
    face->setScale(100.0f / std::max(1.0f, face->getContentSize().width),
                   100.0f / std::max(1.0f, face->getContentSize().height));
    face->setAnchorPoint(engine::Vec2(0, 1));
    face->setPosition(10, nextLine);
    background->addChild(face, 1, kPictureTag);
  }
  // With no cards to show, the reason takes their place at x 162.5, level with the middle of the
  // 100 high picture.
  if (!player.show_cards && !player.win_loss_reason.empty()) {
    engine::Label* reason = rowLabel(player.win_loss_reason, background, 0, 1.25f * 130, nextLine - 50);
    if (reason) reason->setAnchorPoint(engine::Vec2(0, 0.5f));
    return;
  }
  addGroups(background, player, std::max(10.0f, nextLine));
}

// Makes up to two frames, valid groups first and red ones to the right of them, inside a strip
// that scrolls sideways. frameGroups has to return an invalid entry for each house, since both are
// read with the same index.
void SlideLeaderBoardLayer::addGroups(engine::Node* background, const Zuver_Ediriz::PlayerResultStruct& player,
                                      float height) {
  const previous_hand::Framing framing = previous_hand::frameGroups(player);
  const int wildValue = roundWildValue(result_.get());
  const bool lost = appcore::readDecimal(player.winloss) < 0;
  const engine::Size card = cardSize();
  const float sw = kCardScale * card.width;
  auto* strip = engine::extension::ScrollView::create(engine::Size(background->getContentSize().width - 140, height));
  strip->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
  strip->setBounceable(false);
  strip->setSwallowTouches(false);
  strip->setPosition(130, 5);
  background->addChild(strip, 1);

  float frameX = 10;
  float inner = 0;
  bool labelledReason = false;
  for (bool red : {false, true}) {
    if (!red && framing.allRed) continue;
    engine::Scale9Sprite* frame = ninePatch(red ? "9btnred.png" : "9titleimage.png");
    if (!frame) frame = engine::Scale9Sprite::create();
    frame->setAnchorPoint(engine::Vec2(0, 0));
    frame->setPosition(frameX, 5);
    FrameCursor cursor;
    bool any = false;
    for (size_t g = 0; g < player.houses.size(); ++g) {
      const Zuver_Ediriz::RummyHouseStruct& group = player.houses[g];
      if (framing.invalid[g] != red || group.cards.empty()) continue;
      const float start = cursor.x;
      for (size_t k = 0; k < group.cards.size(); ++k) {
        CardValue value;
        CardSuit suit;
        CardUtils::ConvertCardInfoFromString(group.cards[k], value, suit);
        if (engine::Sprite* face = picture(CardUtils::getCardName(value, suit))) {
          face->setScale(kCardScale);
          face->setAnchorPoint(engine::Vec2(0, 1));
          // Cards overlap by 15 percent: with a card 70 wide sw is 49, so three cards from 10
          // stand at 10, 51.65 and 93.3.
          face->setPosition(start + k * 0.85f * sw, height - 5);
          frame->addChild(face, 1);
          const Card shown(value, suit);
          if (app() && wildValue >= 0) app()->addJocker(face, wildValue, &shown);
        }
      }
      std::string text = previous_hand::groupLabel(group, lost);
      // When all is red, one shared label goes under the first drawn group and the others stay
      // bare.
      if (framing.allRed) text = any ? "" : framing.redLabel;
      engine::Label* caption = text.empty() ? nullptr : rowLabel(text, frame, 0, start, height - 0.7f * card.height, true);
      const float captionWidth = caption ? caption->getContentSize().width : 0;
      cursor.widest = std::max(cursor.widest, captionWidth);
      // The player's reason is written once per row, below the first red group that has a caption;
      // it needs that caption for its position.
      if (red && !framing.allRed && !labelledReason && !player.reason.empty() &&
          !previous_hand::isDealShow(player.reason) && caption) {
        labelledReason = true;
        rowLabel(player.reason, frame, 0, start, caption->getPosition().y - caption->getContentSize().height - 5, true);
      }
      const float cards = start + group.cards.size() * 0.85f * sw + (red ? 0.55f : 0.45f) * sw;
      // The next group starts after the cards or the caption, whichever reaches further. For the
      // three cards above a valid group gives 157, a red one 161.9, and a caption 200 wide pushes
      // a valid one to 230.
      cursor.x = std::max(cards, start + captionWidth + (red ? 10 : 20));
      any = true;
    }
    if (!any) continue;
    frame->setContentSize(engine::Size(std::max(cursor.x, cursor.widest + 20), height + 10));
    strip->addChild(frame, red ? 2 : 1);
    frameX += frame->getContentSize().width;
    // Frames of 157 and 161.9 stand at 10 and 167, and inner comes to 358.9, which leaves 30 free
    // after the last one.
    inner += frame->getContentSize().width + 20;
  }
  strip->setContentSize(engine::Size(inner, height));
}
