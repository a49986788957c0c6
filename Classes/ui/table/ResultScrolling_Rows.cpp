// The result board's rows: one cell per player with its text lines, avatar
// and the declared groups on the valid and the red plate.
#include "ResultScrolling.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/ResultBoardRules.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/extension/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/RummyResultStruct.h"

using table_hud::app;

namespace {

// Used twice for the same purpose: addCard scales the sprites by it, and addCardsStrip derives the
// drawn card width and the label height from it. Scaling the sprites with another number would put
// cards and labels out of step.
constexpr float kCardScale = 0.7f;

// A black row line with the red outline, anchored at its top left.
engine::Label* rowLabel(engine::Node& parent, const std::string& text, const engine::Vec2& place, int tag = -1,
                        const engine::Color4B& colour = engine::Color4B(0, 0, 0, 255)) {
  engine::Label* label = table_hud::textLabel(text, "helvetica.ttf", table_hud::fontRegular(), colour);
  label->enableOutline(engine::Color4B(255, 0, 0, 255), -1);
  label->setAnchorPoint(engine::Vec2(0, 1));
  label->setPosition(place);
  parent.addChild(label, 1, tag);
  return label;
}

// Holds for an unscaled node anchored at its left edge, as the labels from rowLabel are; scale and
// anchor are not taken into account.
float rightOf(const engine::Node& node) { return node.getPositionX() + node.getContentSize().width; }

}  // namespace

// Without a result the table has no rows, so tableCellAtIndex has nothing to look up.
ssize_t ResultScrolling::numberOfCellsInTableView(engine::extension::TableView*) {
  return result ? static_cast<ssize_t>(result->players.size()) : 0;
}

engine::Size ResultScrolling::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) { return rowSize; }

// -1 stands for "no value points": addTextLines then leaves out that line and keeps the normal
// place of the amount left.
int ResultScrolling::getValuePointsWon(int row) const { return result ? table_results::valuePointsWon(*result, row) : -1; }

// The rows take the height the two bars leave, and a missing bar counts as 0. With a visible
// height of 640 and bars of 60 and 50, the view is 530 high and starts at y 50.
void ResultScrolling::showDualScrollingView() {
  const float top = topBar ? topBar->getContentSize().height : 0;
  const float bottom = bottomBar ? bottomBar->getContentSize().height : 0;
  rowsView = engine::extension::TableView::create(this, engine::Size(visibleSize.width, visibleSize.height - top - bottom));
  rowsView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  rowsView->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  rowsView->setPosition(engine::Vec2(0, bottom));
  rowsView->setDelegate(this);
  rowsView->reloadData();
  addChild(rowsView);
  // Read after reloadData, so it reflects the rows just loaded.
  tableSize = rowsView->getContentSize();
}

engine::extension::TableViewCell* ResultScrolling::tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) {
  engine::extension::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (cell) {
    // A reused cell still carries the row it showed before. Without this the old labels and cards
    // would lie under the new ones.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  // An index outside the players gives an empty cell, not null, so the table still gets something
  // to place.
  if (!result || idx < 0 || idx >= static_cast<ssize_t>(result->players.size())) return cell;
  engine::Scale9Sprite* background = ninePatch("9cellbg.png");
  // Five less than the row and moved up by five, which leaves a gap below the plate. addTextLines
  // measures from the same rowSize.height - 5, so both must change together.
  background->setPreferredSize(engine::Size(rowSize.width, rowSize.height - 5));
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setPosition(engine::Vec2(0, 5));
  cell->addChild(background, 0, kRowBackgroundTag);
  // fillRow and addTextLines use app() without a test of their own; this condition is what they
  // rely on. When it fails, the row is a bare background.
  if (app() && app()->getRummyGame()) fillRow(*background, static_cast<int>(idx));
  return cell;
}

// Needs a result and a valid index, both checked by tableCellAtIndex. The text lines come first
// because their height decides where the avatar and the card strip begin.
void ResultScrolling::fillRow(engine::Node& background, int index) {
  const Zuver_Ediriz::PlayerResultStruct& player = result->players[index];
  const float inset = app()->getSafeArea().leftInset;
  // Keeps the content clear of a screen cutout: an inset of 30 gives 35, no inset gives 10.
  const float x0 = inset > 0 ? inset + 5 : 10;
  const float top = addTextLines(background, player, index, x0);
  // Without an address there is nothing to fetch: the placeholder stands alone.
  engine::Sprite* avatar = player.image_path.empty() ? table_hud::picture("player_male.png")
                                                     : app()->getSpriteForInvitableFriend(player.image_path);
  if (avatar) {
    const engine::Size size = avatar->getContentSize();
    // Width and height are scaled separately, so a picture of 200 x 50 gets the scales 0.5 and 2
    // and fills 100 x 100. A picture without a size keeps its scale, as the division would be by
    // zero.
    if (size.width > 0 && size.height > 0) {
      avatar->setScaleX(100 / size.width);
      avatar->setScaleY(100 / size.height);
    }
    avatar->setAnchorPoint(engine::Vec2(0, 1));
    avatar->setPosition(engine::Vec2(x0, top));
    background.addChild(avatar, 1, kAvatarTag);
  }
  // The avatar's 100 plus a gap of 20.
  const float xs = x0 + 120;
  // Hidden cards with a reason show the reason in place of the strip. Without a reason the row
  // goes on to the strip.
  if (!player.show_cards && !player.win_loss_reason.empty()) {
    engine::Label* reason = rowLabel(background, player.win_loss_reason, engine::Vec2(1.25f * xs, top - 50));
    // With the anchor at the left middle, top - 50 is the centre of the line, level with the
    // middle of the 100 high avatar.
    reason->setAnchorPoint(engine::Vec2(0, 0.5f));
    return;
  }
  addCardsStrip(background, player, xs, top);
}

// The text lines; returns the card area's top y.
float ResultScrolling::addTextLines(engine::Node& background, const Zuver_Ediriz::PlayerResultStruct& player,
                                    int index, float x0) {
  RummyViewController* current = app()->getTableController();
  const bool pool = current && current->isPoolTable();
  const bool chips = current && (current->isTournamentTable() || current->isLadderTournament());
  const bool multiLine = controller && controller->getTableType() == table_results::kMultiLineTableType;
  const bool dealShow = player.reason == table_results::kDealShow;
  // The top edge of the background in its own coordinates. y grows upward, so the lines are placed
  // by subtracting from it.
  const float b = rowSize.height - 5;
  engine::Label* name = rowLabel(background, "Name : " + player.playername, engine::Vec2(x0, b - 5), kNameTag);
  const float pointsY = b - 10 - name->getContentSize().height;
  engine::Label* points =
      rowLabel(background, table_results::pointsText(player, pool), engine::Vec2(x0, pointsY), kPointsTag);
  // An invisible ruler: its text has a fixed number, so its right edge does not depend on the
  // player's points. On a multi-line table the won/lost column starts from it and lines up from
  // row to row.
  engine::Label* sample = rowLabel(background, std::string(pool ? "Points lost : " : "Points : ") + "200",
                                   engine::Vec2(x0, pointsY));
  sample->setVisible(false);
  // Pool rows have just the name and the points, so they skip the amounts and return their own
  // card top.
  if (pool) return b - 20 - points->getContentSize().height;
  // strtod gives 0 for an empty text or one that does not start with a number.
  const double amount = std::strtod(player.winloss.c_str(), nullptr);
  const bool declarer = controller && player.playerid == controller->getDeclarerPlayer();
  engine::Label* wonLost = rowLabel(background, table_results::wonLostText(amount, chips, declarer),
                                    engine::Vec2((multiLine ? rightOf(*sample) : rightOf(*points)) + 50, pointsY),
                                    kWonLostTag);
  const int valuePoints = getValuePointsWon(index);
  engine::Label* left = rowLabel(background, table_results::leftText(player.money, chips),
                                 engine::Vec2(rightOf(*wonLost) + 50, pointsY), kLeftTag);
  // The value points line below takes this x on the points line, so the amount left moves up
  // beside the name.
  if (multiLine && valuePoints != -1) left->setPosition(engine::Vec2(0.55f * rowSize.width, name->getPositionY()));
  // Hidden rather than left out, because its height still counts in the card top computed below.
  if (!chips && !app()->isMe(player.playerid)) left->setVisible(false);
  if (valuePoints != -1) {
    rowLabel(background, "Value Cards Points Won: " + std::to_string(valuePoints),
             engine::Vec2(0.55f * rowSize.width, pointsY));
  }
  // With b at 195 and both labels 20 high, the cards start at 195 - 25 - 40 = 130.
  float y = b - 25 - wonLost->getContentSize().height - left->getContentSize().height;
  // A deal show gives the won/lost text a line of its own, which pushes the cards down. From the
  // 130 above, the line goes to 135 and the cards to 135 - 20 - 15 = 100. On a multi-line table
  // the amount left stays where it was.
  if (dealShow) {
    y += 5;
    wonLost->setPosition(engine::Vec2(x0, y));
    if (!multiLine) left->setPosition(engine::Vec2(x0 + wonLost->getContentSize().width + 30, y));
    y -= left->getContentSize().height + 15;
  }
  return y;
}

namespace {

struct CardLook {
  // A card value without a suit; -1 means no wild card is known.
  int wildValue = -1;
  bool multiLineMarks = false;  // 21-card marks of the record's wild cards
  int recordWildValue = -1;
  // Compared with a card's whole number, so it marks one particular card, while recordWildValue
  // marks a value in whatever suit. -1 is unset.
  int upper = -1;
  int lower = -1;
};

// One declared card at its place on a plate, with the round's joker marks.
void addCard(engine::Node& onPlate, const std::string& text, const CardLook& look, const engine::Vec2& place) {
  CardValue value = CARD_VALUE_BACK;
  CardSuit suit = CARD_SUIT_NONE;
  CardUtils::ConvertCardInfoFromString(text, value, suit);
  // The number the text starts with, or 0 if there is none. It is compared with upper and lower as
  // it stands.
  const int code = std::atoi(text.c_str());
  engine::Sprite* picture = table_hud::picture(CardUtils::getCardName(value, suit));
  picture->setScale(kCardScale);
  picture->setAnchorPoint(engine::Vec2(0, 1));
  picture->setPosition(place);
  onPlate.addChild(picture, 1);
  const Card card(value, suit);
  if (app()) app()->addJocker(picture, look.wildValue, &card);
  // The test against -1 keeps a card text of -1 from matching an unset upper or lower.
  if (look.multiLineMarks &&
      (static_cast<int>(value) == look.recordWildValue || (code != -1 && (code == look.upper || code == look.lower)))) {
    engine::Sprite* mark = table_hud::picture("jocker.png");
    // The mark is a child of the picture, so it is placed by the unscaled size and shrinks with
    // the card: 0.9 * 0.7 makes it 0.63 of its own size.
    const engine::Size size = picture->getContentSize();
    mark->setAnchorPoint(engine::Vec2(1, 1));
    mark->setPosition(engine::Vec2(0.96f * size.width, 0.99f * size.height));
    mark->setScale(0.9f);
    picture->addChild(mark, 1);
  }
}

// A white group label with the red outline, its top left at the place.
engine::Label* plateLabel(engine::Node& onPlate, const std::string& text, const engine::Vec2& place) {
  return rowLabel(onPlate, text, place, -1, engine::Color4B(255, 255, 255, 255));
}

// The suit is dropped, so a wild card given as text counts for its value in each suit.
int valueOf(const std::string& text) {
  CardValue value = CARD_VALUE_BACK;
  CardSuit suit = CARD_SUIT_NONE;
  CardUtils::ConvertCardInfoFromString(text, value, suit);
  return static_cast<int>(value);
}

// The measures every plate of a row shares.
struct PlateRun {
  // Both members are references: the run may not outlive the player and the look it was built
  // from. addCardsStrip keeps both alive while the plates are built.
  const Zuver_Ediriz::PlayerResultStruct& player;
  const CardLook& look;
  float s;       // the width of a card as drawn
  float y;       // the card area's top
  float labelY;  // the group labels' top
  // Passed to groupLabel for the wording of the group labels.
  bool winner;
  bool multiLine;
};

// The plain plate of the valid groups at (10, 5); returns its width.
float addValidPlate(engine::Node& container, const PlateRun& run, const std::vector<int>& groups) {
  engine::Scale9Sprite* valid = ResultScrolling::ninePatch("9titleimage.png");
  valid->setAnchorPoint(engine::Vec2(0, 0));
  valid->setPosition(engine::Vec2(10, 5));
  // The left edge of the next group, and after the loop the width of the plate.
  float start = 10;
  bool first = true;
  for (int i : groups) {
    const Zuver_Ediriz::RummyHouseStruct& group = run.player.houses[i];
    if (group.cards.empty()) continue;
    for (std::size_t k = 0; k < group.cards.size(); ++k) {
      // Each card covers 15% of the one before: with a drawn width of 70 they stand 59.5 apart.
      addCard(*valid, group.cards[k], run.look, engine::Vec2(start + 0.85f * run.s * k, run.y - 5));
    }
    engine::Label* label = plateLabel(*valid, table_results::groupLabel(group, run.winner),
                                      engine::Vec2(first ? 0 : start, run.labelY));
    const float n = static_cast<float>(group.cards.size());
    // The next group clears both the cards and the label. Three cards of width 70 from 10 reach 10
    // + 178.5 + 31.5 = 220. A label of 150 would need 180, so 220 wins; a label of 230 pushes the
    // next group to 260.
    start = std::max(start + n * 0.85f * run.s + 0.45f * run.s, start + label->getContentSize().width + 20);
    first = false;
  }
  // The width is known only now. The cards are placed from the plate's lower left corner, so
  // sizing it last does not move them.
  valid->setPreferredSize(engine::Size(start, run.y + 10));
  container.addChild(valid);
  return start;
}

// The red plate of the invalid groups at x; returns its width.
float addRedPlate(engine::Node& container, const PlateRun& run, const table_results::Plates& plates, float at) {
  const Zuver_Ediriz::PlayerResultStruct& player = run.player;
  engine::Scale9Sprite* red = ResultScrolling::ninePatch("9btnred.png");
  red->setAnchorPoint(engine::Vec2(0, 0));
  red->setPosition(engine::Vec2(at, 5));
  float x = 10;
  // The labels can be longer than the cards above them, so their widths are kept for the plate's
  // final size.
  float widestLabel = 0;
  bool labelled = false;
  const bool dealShow = player.reason == table_results::kDealShow;
  for (int i : plates.invalid) {
    const Zuver_Ediriz::RummyHouseStruct& group = player.houses[i];
    if (group.cards.empty()) continue;
    const float groupStart = x;
    for (std::size_t k = 0; k < group.cards.size(); ++k) {
      addCard(*red, group.cards[k], run.look, engine::Vec2(groupStart + 0.85f * run.s * k, run.y - 5));
    }
    const std::size_t n = group.cards.size();
    const float end = groupStart + 0.85f * run.s * static_cast<float>(n);
    // One label speaks for the whole hand and the groups follow without a gap. With a card width
    // of 70, groups of 3 and 4 cards end at 188.5 and 426.5.
    if (plates.wholeHandInvalid) {
      if (!labelled) {
        engine::Label* label = plateLabel(*red, table_results::wholeHandInvalidLabel(player, run.multiLine),
                                          engine::Vec2(10, run.labelY));
        widestLabel = std::max(widestLabel, label->getContentSize().width);
        labelled = true;
      }
      x = end;
      continue;
    }
    engine::Label* label =
        plateLabel(*red, table_results::groupLabel(group, run.winner), engine::Vec2(groupStart, run.labelY));
    widestLabel = std::max(widestLabel, label->getContentSize().width);
    // The reason appears once, under the first group's label, and not for a deal show, where the
    // groups are just labelled.
    if (!player.reason.empty() && !dealShow && !labelled) {
      engine::Label* reason = plateLabel(*red, player.reason,
                                         engine::Vec2(groupStart, run.labelY - label->getContentSize().height - 5));
      widestLabel = std::max(widestLabel, reason->getContentSize().width);
    }
    labelled = true;
    if (player.reason.empty()) {
      x = std::max(end + 0.55f * run.s, groupStart + label->getContentSize().width + 10);
    } else {
      // Here the gap comes from the card count and not from the label: with a card width of 70 it
      // is 87.5 after one card, 59.5 after two and 38.5 after more. Smaller groups thus leave more
      // room for their labels.
      x = end + (n == 1 ? 1.25f : n == 2 ? 0.85f : 0.55f) * run.s;
    }
  }
  // Cards ending at 426.5 give 436.5, but a label 450 wide makes the plate 470.
  const float width = std::max(x + 10, widestLabel + 20);
  red->setPreferredSize(engine::Size(width, run.y + 10));
  container.addChild(red);
  return width;
}

}  // namespace

void ResultScrolling::addCardsStrip(engine::Node& background, const Zuver_Ediriz::PlayerResultStruct& player, float xs,
                                    float y) {
  const bool multiLine = controller && controller->getTableType() == table_results::kMultiLineTableType;
  // This sprite is made only to be measured. The card back's size stands for all cards of the
  // strip, so the card frames must share it.
  const engine::Size back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize();
  CardLook look;
  // The result's own wild card goes first; the controller's is the fallback. With neither,
  // wildValue stays -1.
  if (!result->wildcard.empty()) {
    look.wildValue = valueOf(result->wildcard);
  } else if (controller && controller->getWildCard()) {
    look.wildValue = static_cast<int>(controller->getWildCard()->getvalue());
  }
  look.multiLineMarks = multiLine && controller && controller->getMiniJokerShowStatus();
  // Turned into text so that it goes through the same conversion as the cards' texts; addCard
  // compares the two values directly.
  look.recordWildValue = valueOf(std::to_string(result->wildcard_value));
  look.upper = result->upperwildcard;
  look.lower = result->lowerwildcard;
  // The labels start right under the cards: with a back 140 high the cards reach down to y - 103
  // and the labels begin at y - 102.9. An amount of 0, which an empty text also gives, counts as a
  // winner.
  const PlateRun run{player, look, kCardScale * back.width, y, y - 1.05f * kCardScale * back.height,
                     std::strtod(player.winloss.c_str(), nullptr) >= 0, multiLine};
  const table_results::Plates plates = table_results::splitGroups(player, multiLine);

  auto* strip = engine::extension::ScrollView::create(engine::Size(rowSize.width - xs - 10, y));
  strip->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
  strip->setBounceable(false);
  // Touches are passed on, so a drag that begins on a strip can still scroll the rows vertically.
  strip->setSwallowTouches(false);
  strip->setAnchorPoint(engine::Vec2(0, 0));
  strip->setPosition(engine::Vec2(xs, 5));
  background.addChild(strip, 1);
  float used = 0;
  float redX = 10;
  if (!plates.valid.empty()) {
    const float width = addValidPlate(*strip->getContainer(), run, plates.valid);
    // The red plate starts where the valid one ends: a valid plate of 220 covers 10 to 230, so
    // redX is 230 and used is 240. A red plate of 200 then brings used to 460.
    redX += width;
    used += width + 20;
  }
  if (!plates.invalid.empty()) used += addRedPlate(*strip->getContainer(), run, plates, redX) + 20;
  // A strip without plates still gets a width of 1, so its content is never zero wide.
  strip->setContentSize(engine::Size(std::max(used, 1.0f), y));
}
