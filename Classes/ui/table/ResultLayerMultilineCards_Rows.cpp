// The 21-card point summary's rows and its drop-down points table.
#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/ResultLayerMultilineCards.h"
#include "Classes/ui/table/ResultBoardParts.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/RummyCard.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/RummyResultStruct.h"

using table_hud::app;

namespace {
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kYellow(255, 255, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);

// Gives the unscaled width by which `addValueCards` spaces its cards, whatever faces they show.
float cardBackWidth() {
  return table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize().width;
}

// PLIST makes the name a sprite frame's name rather than that of a picture file.
engine::ui::Button* pictureButton(const std::string& picture) {
  return engine::ui::Button::create(picture, "", "", engine::ui::Widget::TextureResType::PLIST);
}
}  // namespace

// Passes the record's three wild cards on to the rules, which work on the caller's list; the
// record itself isn't changed here.
void ResultLayerMultilineCards::fillDataInHouses(std::vector<Zuver_Ediriz::RummyHouseStruct>& houses) const {
  if (!result) return;
  multiline_results::fillDataInHouses(houses, result->lowerwildcard, result->wildcard_value, result->upperwildcard);
}

// Each call writes `rowTotals`, which the whole board shares. Read the totals before asking for
// another player, since building a row or opening a points table replaces them.
std::vector<multiline_results::PointsRow> ResultLayerMultilineCards::getDataForTable(int index) {
  return multiline_results::pointsTable(*result, index, pointValue(), &rowTotals);
}

// The amount comes without its sign, and an index outside the players reads as zero money.
std::string ResultLayerMultilineCards::getRakeAdjustedMoney(int index) const {
  if (index < 0 || index >= static_cast<int>(result->players.size())) return table_hud::moneyText("0");
  return table_hud::moneyText(multiline_results::unsignedWinLoss(result->players[static_cast<std::size_t>(index)].winloss));
}

// Both bars must exist before this runs, as their heights set the size of the rows' view.
void ResultLayerMultilineCards::showDualScrollingView() {
  const float top = topBar->getContentSize().height, bottom = bottomBar->getContentSize().height;
  // With a screen 1000 high and bars of 60 and 40, the view is 1000 - 200 - 5 = 795 high. Starting
  // at 40, on top of the bottom bar, it ends at 835 and leaves 165 above it, of which the top bar
  // needs 60.
  const engine::Size size(visibleSize.width, visibleSize.height - 2 * (top + bottom) - 5);
  rowsView = result_boards::addRowsView(*this, this, this, size, engine::Vec2(0, bottom));
}

ssize_t ResultLayerMultilineCards::numberOfCellsInTableView(engine::extension::TableView*) {
  return result ? static_cast<ssize_t>(result->players.size()) : 0;
}

engine::Size ResultLayerMultilineCards::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) {
  return rowSize;
}

void ResultLayerMultilineCards::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) {
  // The information box is just hidden and can be shown again, whereas the points table is removed
  // and built anew for each opening.
  if (engine::Node* box = getInfoBox()) box->setVisible(false);
  removePointsLayer();
}

// The points table hangs on the board, not on its row, so it would stay behind while the rows move
// under it.
void ResultLayerMultilineCards::scrollViewDidScroll(engine::extension::ScrollView*) { removePointsLayer(); }

engine::extension::TableViewCell* ResultLayerMultilineCards::tableCellAtIndex(engine::extension::TableView* table,
                                                                              ssize_t idx) {
  engine::extension::TableViewCell* cell = result_boards::emptiedCell(table);
  if (!result || idx < 0 || idx >= static_cast<ssize_t>(result->players.size())) return cell;
  // A player without a multi-line index still takes up a row of full height, left empty, because
  // the row count and row size don't look at the index.
  if (result->players[static_cast<std::size_t>(idx)].multiline.index.empty()) return cell;
  auto* background = ResultScrolling::ninePatch("9cellbg.png");
  // Five less in height and raised by five, the background leaves a gap below each row.
  background->setPreferredSize(engine::Size(rowSize.width, rowSize.height - 5));
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setPosition(engine::Vec2(0, 5));
  cell->addChild(background, 0, kRowBackgroundTag);
  if (app() && app()->getRummyGame()) fillRow(*background, static_cast<int>(idx));
  return cell;
}

// Needs an index already checked against the players, as `tableCellAtIndex` does; it is used here
// without a test. `m` is the middle height of the background, on which the row's parts are
// centred.
void ResultLayerMultilineCards::fillRow(engine::Node& background, int index) {
  const Zuver_Ediriz::PlayerResultStruct player = result->players[static_cast<std::size_t>(index)];
  const float W = visibleSize.width, m = (rowSize.height - 5) / 2;
  auto* badge = ResultScrolling::ninePatch("rummy_22result_playernumber_1.png");
  badge->setAnchorPoint(engine::Vec2(0, 0.5f));
  badge->setScale(1.25f);
  badge->setPosition(engine::Vec2(20, m));
  background.addChild(badge, 1);
  engine::Label* number = table_hud::textLabel("P" + player.multiline.index, "helvetica.ttf", table_hud::fontSmaller(), kWhite);
  // The number is the badge's child, so it is centred by the badge's unscaled size and grows with
  // it by 1.25.
  number->setPosition(engine::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
  badge->addChild(number, 1);
  engine::Label* name = table_hud::textLabel(multiline_results::shortName(player.playername), "helvetica.ttf",
                                             table_hud::fontRegular(), kBlack);
  name->enableOutline(engine::Color4B(255, 0, 0, 255));
  name->setAnchorPoint(engine::Vec2(0, 0.5f));
  // The badge starts at 20 and is drawn 1.25 times its width, while this uses the plain width. For
  // a badge 40 wide, it ends at 20 + 50 = 70 and the name starts at 80.
  name->setPosition(engine::Vec2(badge->getContentSize().width + 40, m));
  background.addChild(name, 1, kNameTag);
  createSeparatorAtPosition(background, engine::Vec2(0.17f * W, m));
  // A copy, because `fillDataInHouses` changes the list it is given.
  std::vector<Zuver_Ediriz::RummyHouseStruct> houses = player.multiline.houses;
  fillDataInHouses(houses);
  addValueCards(background, houses, m);
  // Called for its effect on `rowTotals`; it must come before the `numbers` table below, which
  // copies the four totals as it is built.
  getDataForTable(index);
  // These lines bound the number columns, and each number sits midway between two of them, such as
  // 0.50 between 0.45 and 0.55.
  for (float at : {0.45f, 0.55f, 0.65f, 0.75f, 0.85f}) createSeparatorAtPosition(background, engine::Vec2(at * W, m));
  const float small = table_hud::fontSmall();
  const struct {
    float at;
    int value;
    int tag;
  } numbers[] = {{0.50f, rowTotals.cardPoints, kCardPointsTag},
                 {0.60f, rowTotals.valueLost, kValueLostTag},
                 {0.70f, rowTotals.valueWon, kValueWonTag},
                 {0.80f, rowTotals.totalPoints, kTotalTag}};
  for (const auto& n : numbers) {
    createLabelAtPos(background, engine::Vec2(n.at * W, m), std::to_string(n.value), kBlack, small)->setTag(n.tag);
  }
  createLabelAtPos(background, engine::Vec2(0.91f * W, m), getRakeAdjustedMoney(index), kBlack, small)->setTag(kMoneyTag);
  engine::ui::Button* arrow = pictureButton("dwnarrps.png");
  arrow->setAnchorPoint(engine::Vec2(1, 0.5f));
  arrow->setScale(0.45f);
  // Moves the arrow clear of a notch or rounded edge on the right of the screen.
  const float inset = app() ? app()->getSafeArea().rightInset : 0.0f;
  arrow->setPosition(engine::Vec2(W - 5 - inset, m));
  engine::Node* row = &background;
  // In the row's own coordinates; `getTableSpriteWithLines` converts it when the arrow is pressed,
  // so it still fits after the rows have scrolled.
  const engine::Vec2 point(0.96f * W, m);
  arrow->addTouchEventListener([this, index, point, row](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) {
    arrowBtnPressed(sender, static_cast<int>(phase), index, point, row);
  });
  background.addChild(arrow, 2, kArrowTag);
}

// Works in two passes: the first adds up the width of the groups to be centred, the second places
// the cards from left to right. The spacing must be the same in both, or the groups sit off
// centre.
void ResultLayerMultilineCards::addValueCards(engine::Node& background,
                                              const std::vector<Zuver_Ediriz::RummyHouseStruct>& houses, float m) {
  // Cards are drawn at half size and each next one starts after 55% of that width, so they
  // overlap. A card back 100 wide gives cards 50 wide and a step of 27.5.
  const float W = visibleSize.width, c = cardBackWidth(), step = 0.5f * c * 0.55f;
  int counted = 0;
  float S = 0;
  for (const auto& house : houses) {
    if (house.count == "0") continue;
    ++counted;
    S += 0.5f * c * static_cast<float>(house.cards.size()) * 0.55f;
  }
  if (counted > 0) S += static_cast<float>(counted - 1) * 36;
  // Centres the groups in a span of 0.256 W that starts at the first separator. With W = 1000, a
  // step of 27.5 and groups of three and one cards, S = 82.5 + 27.5 + 36 = 146 and x = 170 + 55 =
  // 225.
  float x = 0.17f * W + (0.256f * W - S) / 2;
  for (const auto& house : houses) {
    if (house.cards.empty()) continue;
    // With no group counted, an underscore stands in for the cards. Its place, 0.31, is midway
    // between the separators at 0.17 and 0.45, and is fixed, so several houses draw it on the same
    // spot.
    if (counted == 0) {
      engine::Label* none = table_hud::textLabel("_", "helvetica.ttf", table_hud::fontSmall(), kBlack);
      none->setPosition(engine::Vec2(0.31f * W, m));
      background.addChild(none, 1);
      continue;
    }
    if (house.count == "0" || house.type == "invalid") continue;
    RummyCard* last = nullptr;
    for (const std::string& code : house.cards) {
      const Card card(CardUtils::ParseCardCode(code));
      RummyCard* sprite = RummyCard::create(&card, controller, false, false, true);
      // A card that can't be made leaves no hole, as `x` moves on only after a card is placed.
      if (!sprite) continue;
      sprite->setScale(0.5f);
      sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
      sprite->setPosition(engine::Vec2(x, m));
      background.addChild(sprite, 1);
      last = sprite;
      x += step;
    }
    // The count hangs on the group's last card, which was added latest and so lies uncovered by
    // its neighbours. As a child of a card at scale 0.5, the badge at 1.5 is drawn at 0.75, and
    // its place is given in the card's unscaled size.
    if (last) {
      auto* badge = ResultScrolling::ninePatch("rummy_22result_card_count.png");
      badge->setScale(1.5f);
      const engine::Size card = last->getContentSize();
      badge->setPosition(engine::Vec2(card.width - 0.2f * badge->getContentSize().width, card.height));
      last->addChild(badge, 2);
      engine::Label* count = table_hud::textLabel(house.count, "helvetica.ttf", table_hud::fontSmall(), kWhite);
      count->setPosition(engine::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
      badge->addChild(count, 1);
    }
    // The same 36 that the first pass counted between groups.
    x += 36;
  }
}

void ResultLayerMultilineCards::arrowBtnPressed(engine::Ref*, int phase, int index, const engine::Vec2& point,
                                                engine::Node* background) {
  // The listener hears each phase of a touch; only a release on the arrow opens the table.
  if (phase != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED) || !background) return;
  if (TableFace* a = app()) a->sendUserJourneyEvent("21_Card_Rummy_Result_Point_Summary_dropdown");
  if (engine::Node* box = getInfoBox(); box && box->isVisible()) box->setVisible(false);
  // One line per opponent, that is, the players less the one whose row this is.
  getTableSpriteWithLines(*background, point, static_cast<int>(result->players.size()) - 1, index);
}

void ResultLayerMultilineCards::getTableSpriteWithLines(engine::Node& background, const engine::Vec2& point, int lines,
                                                        int index) {
  // Clears an open table first, so that at most one carries `kPointsTableTag`.
  removePointsLayer();
  // The last row is the sum, the ones before it are the opponents. This also sets `rowTotals` to
  // the chosen player.
  const std::vector<multiline_results::PointsRow> rows = getDataForTable(index);
  // One band per row above the sum: a lone player (no opponent) or more rows
  // than opponents would otherwise divide by zero or run off the table.
  const int n = std::max({lines, static_cast<int>(rows.size()) - 1, 1});
  const engine::Size frameSize(0.32f * rowSize.width, 2 * rowSize.height);
  auto* frame = ResultScrolling::ninePatch("9greenpatch_new.png");
  frame->setPreferredSize(frameSize);
  frame->setAnchorPoint(engine::Vec2(1, 0.5f));
  // The frame is the board's child, so the row's point goes through world space into the board's.
  // Anchored at the middle of its right edge, the frame opens leftwards from the arrow.
  frame->setPosition(convertToNodeSpace(background.convertToWorldSpace(point)));
  frame->setGlobalZOrder(1.0f);
  addChild(frame, 3, kPointsTableTag);
  auto* area = ResultScrolling::ninePatch("9greenpatch_new.png");
  // Takes the lower 80% of the frame, 1.6 of its 2 row heights; the headings stand in the strip
  // left above.
  area->setPreferredSize(engine::Size(frameSize.width, 1.6f * rowSize.height));
  area->setAnchorPoint(engine::Vec2(0, 0));
  area->setPosition(engine::Vec2(0, 0));
  area->setGlobalZOrder(2.0f);
  frame->addChild(area, 1);
  const engine::Size A = area->getContentSize();
  for (float at : {0.2f, 0.463f, 0.726f}) {
    auto* line = ResultScrolling::ninePatch("pool_vertical_line_new.png");
    line->setPreferredSize(engine::Size(line->getContentSize().width, A.height));
    line->setPosition(engine::Vec2(at * A.width, A.height / 2));
    line->setGlobalZOrder(2.0f);
    area->addChild(line, 1);
  }
  // Draws n + 1 lines from 0.2 of the height up to the top, closing n bands. For n = 2 they lie at
  // 0.2, 0.6 and 1.0, and the sum has the space below 0.2.
  for (int k = 0; k <= n; ++k) {
    auto* line = ResultScrolling::ninePatch("pool_vertical_line_new.png");
    // The picture is turned by 90 degrees, so its height has to span the area's width.
    line->setPreferredSize(engine::Size(line->getContentSize().width, A.width));
    line->setRotation(90);
    line->setPosition(engine::Vec2(A.width / 2, (0.2f + static_cast<float>(k) * 0.8f / static_cast<float>(n)) * A.height));
    line->setGlobalZOrder(2.0f);
    area->addChild(line, 1);
  }
  const engine::Size F = frameSize;
  createLabelAtPosWithHigherZOrder(*frame, {0.3315f * F.width, 0.9f * F.height}, "Card \nPoint", kWhite, 0);
  createLabelAtPosWithHigherZOrder(*frame, {0.7045f * F.width, 0.95f * F.height}, "Value Point", kWhite, 0);
  createLabelAtPosWithHigherZOrder(*frame, {0.5945f * F.width, 0.85f * F.height}, "Won", kGreen, 0);
  createLabelAtPosWithHigherZOrder(*frame, {0.8575f * F.width, 0.85f * F.height}, "Loss", kYellow, 0);
  const float step = 0.8f / static_cast<float>(n);
  const float xs[] = {0.1f, 0.3315f, 0.5945f, 0.8575f};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const bool sum = r + 1 == rows.size();
    // Opponents fill the bands from the top down, each in the middle of its own. With n = 2 the
    // step is 0.4, which puts them at 0.8 and 0.4 and the sum at 0.1.
    const float y = sum ? 0.1f : 1 - step / 2 - static_cast<float>(r) * step;
    // `xs` has four places, so further columns of a row are not drawn.
    for (std::size_t c = 0; c < rows[r].size() && c < 4; ++c) {
      if (rows[r][c].empty()) continue;
      createLabelAtPosWithHigherZOrder(*area, {xs[c] * A.width, y * A.height}, rows[r][c], c == 0 ? kWhite : kYellow, 0);
    }
  }
  engine::ui::Button* close = pictureButton("downarrow.png");
  close->setPosition(engine::Vec2(F.width - 0.7f * close->getContentSize().width, F.height - close->getContentSize().height));
  close->setGlobalZOrder(2.0f);
  close->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) {
    downArrowPressed(sender, static_cast<int>(phase));
  });
  frame->addChild(close, 3);
  // Scaling works about the anchor, so the frame shrinks with its right edge still on the arrow's
  // point.
  frame->setScale(0.82f);
}

void ResultLayerMultilineCards::downArrowPressed(engine::Ref*, int phase) {
  if (phase != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) return;
  // The button belongs to the table it removes: removed after its handler returns.
  scheduleOnce([this](float) { removePointsLayer(); }, 0, "closePointsTable");
}
