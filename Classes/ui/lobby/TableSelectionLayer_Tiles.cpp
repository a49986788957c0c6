// TableSelectionLayer: the levels of the game type, one tile per level and
// the Classic view's rows of tiles, and the guided tutorial's highlight tile.
#include "TableSelectionLayer.h"

#include <cmath>

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyWidgets_internal.h"
#include "TableSelectionRules.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemToggle.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/TableMoneyInfoStruct.h"
#include "xmpp/records/TournamentLevelsStruct.h"

using namespace lobby::internal;

namespace {

// Reads the stake levels from the application and draws them as tiles, either in rows inside a
// scrolling list or as one highlighted tile for the tutorial. The 13-card and 21-card levels live
// in different arrays; getNumberofCells and getDataAtIndex hide this, so the rest of the class
// works with an index and one record type. The arrays are read again on every call, while a
// finished tile keeps the amount and status it was built with. A tile's index travels in its
// button's name to PlayNowBtnTapped.
const engine::Color4B kDarkBlue(0, 38, 135, 255);

bool portraitMode() {
  const LobbyFace* current = app();
  return current ? current->isPortraitMode() : ScreenContext::isPortrait();
}

// A missing application counts as class 0, which takes the general branch in tileSize.
int deviceClass() {
  const LobbyFace* current = app();
  return current ? current->getDeviceType() : 0;
}

// The top of the list: under the player-count menu when there is one.
float listTop(engine::Node* root) {
  engine::Node* menu = root ? root->getChildByTag(TableSelectionLayer::kPlayersOnMenuTag) : nullptr;
  engine::Node* item = menu ? menu->getChildByTag(TableSelectionLayer::kTwoOnTag) : nullptr;
  // Zero means "no menu", and createScrollView then uses the full height. Otherwise the list
  // starts one item height and 10 more below the menu's position: a menu at 800 with an item 60
  // high gives 730.
  if (!menu || !item) return 0;
  return menu->getPositionY() - item->getBoundingBox().size.height - 10;
}

}  // namespace

// ---- Levels ----

int TableSelectionLayer::getNumberofCells() const {
  LobbyFace* current = app();
  const Zuver_Ediriz::TableMoneyInfoStruct* info = current ? current->getRealMoneyRummyPointsTableInfoStruct() : nullptr;
  // The points-table record must be present even for 21 cards, whose levels come from another
  // array. getDataAtIndex has the same condition, so the count and the lookups agree.
  if (!info) return 0;
  if (isTwentyOneCards()) return static_cast<int>(current->getPublic21CardTableLevelArray().size());
  return static_cast<int>(info->tables.size());
}

// Returns a copy, so a caller can keep the record after the application replaces its arrays.
std::optional<Zuver_Ediriz::MoneyRummyTablePointsInfoStruct> TableSelectionLayer::getDataAtIndex(int index) const {
  LobbyFace* current = app();
  const Zuver_Ediriz::TableMoneyInfoStruct* info = current ? current->getRealMoneyRummyPointsTableInfoStruct() : nullptr;
  // A negative index is refused before the conversion to an unsigned type, where it would become a
  // huge number.
  if (!info || index < 0) return std::nullopt;
  const auto position = static_cast<std::size_t>(index);
  if (!isTwentyOneCards()) {
    if (position >= info->tables.size()) return std::nullopt;
    return info->tables[position];
  }
  // The 21-card levels are the application's 21-card array, read afresh.
  const auto& levels = current->getPublic21CardTableLevelArray();
  // An entry of the 21-card array may be null. It still counts in getNumberofCells, so callers
  // that loop over the count must accept an empty result.
  if (position >= levels.size() || !levels[position]) return std::nullopt;
  const Zuver_Ediriz::TournamentLevelsStruct& level = *levels[position];
  // Maps a 21-card level onto the 13-card record type. Fields not assigned here keep the record's
  // defaults, so code that starts to read another field must fill it here first.
  Zuver_Ediriz::MoneyRummyTablePointsInfoStruct record;
  record.level = level.level;
  record.money = level.chipsperpoint;
  record.minmoney = level.minmoney;
  record.flag = level.unlocked_levels;
  record.tag = level.most_played_or_recommended;
  record.playercount = level.playercount;
  return record;
}

// Zero means no ribbon, and an index out of range gives the same answer.
int TableSelectionLayer::getUpperTag(int index) const {
  const auto record = getDataAtIndex(index);
  return record ? TableSelectionRules::upperTag(record->tag) : 0;
}

std::string TableSelectionLayer::shortenNumber(int64_t n) { return TableSelectionRules::shortenNumber(n); }

// The number is derived from the layer's random generator and not from the record's playercount,
// so a rebuilt tile or a slider move can show a different one. The generator yields unsigned
// 32-bit values, which stay non-negative in 64 bits.
int64_t TableSelectionLayer::freshPlayerCount() {
  return TableSelectionRules::playerCountFrom(static_cast<int64_t>(random_()));
}

bool TableSelectionLayer::entryFeesShown() const {
  const LobbyFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  return stuff && stuff->entry_fees_point_selection;
}

// Not the opposite of entryFeesShown: both are false while there are no game settings. A tile then
// has no fee strip but keeps the button and text positions meant for a tile with one.
bool TableSelectionLayer::entryFeesHidden() const {
  const LobbyFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  return stuff && !stuff->entry_fees_point_selection;
}

// ---- One tile ----

engine::Size TableSelectionLayer::tileSize() const {
  // Sizes are shares of the visible area. A portrait screen of 1080 by 1920 gives 432 by 240 on
  // class 1 and 324 by 288 on class 2. In landscape, 1920 by 1080 gives 384 by 270, or a height of
  // 229.5 on class 2 with the fees hidden.
  const int device = deviceClass();
  if (portraitMode()) {
    if (device == 2) return engine::Size(0.3f * visibleSize_.width, 0.15f * visibleSize_.height);
    return engine::Size(0.4f * visibleSize_.width, (device == 1 ? 0.125f : 0.15f) * visibleSize_.height);
  }
  const float height = 0.25f * visibleSize_.height * (device == 2 && entryFeesHidden() ? 0.85f : 1.0f);
  return engine::Size(0.2f * visibleSize_.width, height);
}

// Gives an unattached tile that the caller must place and add, or null when there is no backdrop
// or no record.
engine::Node* TableSelectionLayer::createTile(int index) {
  const auto record = getDataAtIndex(index);
  if (!backdrop() || !record) return nullptr;
  const engine::Size size = tileSize();
  engine::Scale9Sprite* tile = ninePatch("TableSelection/base.png");
  if (!tile) tile = engine::Scale9Sprite::create();
  tile->setContentSize(size);
  // This button covers the whole tile, so a tap anywhere on it counts. The "Play Now" shape added
  // further down is just a picture with no listener.
  if (engine::ui::Button* play = engine::ui::Button::create("TableSelection/base.png", "TableSelection/base.png",
                                                            "TableSelection/base.png")) {
    play->setScale9Enabled(true);
    play->setContentSize(size);
    play->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    play->setName(std::to_string(index));
    // Lets the list see the same touch and scroll when a drag starts on a tile. PlayNowBtnTapped
    // makes up for it by ignoring touches that end while the list is scrolling.
    play->setSwallowTouches(false);
    play->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      PlayNowBtnTapped(sender, type);
    });
    tile->addChild(play);
  }
  const int upper = TableSelectionRules::upperTag(record->tag);
  if (upper != 0) {
    if (engine::Sprite* tag = picture(upper == 1 ? "TableSelection/recommendtag.png" : "TableSelection/most-playedTag.png")) {
      float scale = portraitMode() ? 1.0f : 0.7f;
      const int device = deviceClass();
      // The factors multiply with the orientation's: landscape gives 0.7 * 0.8 = 0.56 on class 0
      // and 0.7 * 0.7 = 0.49 on class 2.
      if (device == 0) scale *= 0.8f;
      if (device == 2) scale *= 0.7f;
      tag->setScale(scale);
      const engine::Size shown = tag->getBoundingBox().size;
      // Uses the size after scaling. With a centred anchor the ribbon sticks out 0.12 of its width
      // past the left edge and 0.3 of its height above the top.
      tag->setPosition(0.38f * shown.width, size.height - 0.2f * shown.height);
      tile->addChild(tag, 2);
    }
  }
  if (entryFeesShown()) {
    if (engine::Scale9Sprite* strip = ninePatch("TableSelection/entrybase.png")) {
      strip->setContentSize(engine::Size(0.975f * size.width, 0.2f * size.height));
      strip->setPosition(size.width / 2, size.height / 2);
      if (engine::Label* fee = label("Entry Fee: " + TableSelectionRules::entryFee(record->money, isTwentyOneCards()),
                                     "roboto_regular.ttf", ScreenContext::smaller())) {
        fee->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
        strip->addChild(fee);
      }
      tile->addChild(strip, 1);
    }
  }
  // The caption shows the status at build time. The tap asks for it again, so a tile that has gone
  // out of date still leads to the right step.
  const int status = getPlayNowButtonStatus(index);
  std::string cta = "Play Now";
  if (status == TableSelectionRules::kMobile || status == TableSelectionRules::kDateOfBirth) cta = "Verify Profile";
  if (status == TableSelectionRules::kAddCash) cta = "Add Cash";
  if (status == TableSelectionRules::kKyc) cta = "KYC Verify";
  const bool hidden = entryFeesHidden();
  // The picture is chosen by the caption text, so a new wording for "Play Now" has to be changed
  // in each of these comparisons as well.
  if (engine::Scale9Sprite* button =
          ninePatch(cta == "Play Now" ? "TableSelection/PLaynowcta.png" : "TableSelection/kycCTA_1.png")) {
    // With the fees hidden there is no strip in the middle, so the button is larger and sits
    // higher.
    button->setContentSize(hidden ? engine::Size(0.83f * size.width, 0.33f * size.height)
                                  : engine::Size(0.8f * size.width, 0.3f * size.height));
    button->setPosition(size.width / 2, (hidden ? 0.3f : 0.2f) * size.height);
    if (engine::Label* text = label(cta, "roboto_bold.ttf", ScreenContext::regular())) {
      if (cta != "Play Now") text->setTextColor(engine::Color4B::BLACK);
      text->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
      button->addChild(text, 1, 1);
    }
    tile->addChild(button, 1, 1);
  }
  addTileMoney(tile, *record);
  addTileCounter(tile);
  return tile;
}

void TableSelectionLayer::addTileMoney(engine::Node* tile, const Zuver_Ediriz::MoneyRummyTablePointsInfoStruct& record) {
  const engine::Size size = tile->getContentSize();
  const bool hidden = entryFeesHidden();
  const bool device1 = deviceClass() == 1;
  const float f = hidden ? (device1 ? 1.35f : 1.25f) : (device1 ? 1.1f : 1.0f);
  engine::Label* money = label(withCurrency(record.money), "roboto_bold.ttf", ScreenContext::regular() * f);
  engine::Label* points = label("/Points", "helvetica.ttf", ScreenContext::smallest() * f);
  if (!money || !points) return;
  for (engine::Label* text : {money, points}) {
    text->setTextColor(kDarkBlue);
    // Anchored at the lower left corner, so x and y below are corners and widths can simply be
    // added up.
    text->setAnchorPoint(engine::Vec2::ZERO);
  }
  const float moneyWidth = money->getContentSize().width;
  const float moneyHeight = money->getContentSize().height;
  // Centres the amount and "/Points" as one line: in a tile 400 wide, widths of 100 and 60 start
  // at 120, and "/Points" follows at 220.
  const float x = (size.width - moneyWidth - points->getContentSize().width) / 2;
  // Starts from a fixed share of the tile and adds 0.3 of the room left in a band 0.4 of the tile
  // high. With a tile of 200 and text of 40 this is 120 + 0.3 * (80 - 40) = 132, or 118 when the
  // fees are hidden.
  const float y = (hidden ? 0.53f : 0.6f) * size.height + 0.3f * (0.4f * size.height - moneyHeight);
  money->setPosition(x, y);
  points->setPosition(x + moneyWidth, y + points->getContentSize().height / 4);
  tile->addChild(money, 2, 2);
  tile->addChild(points, 2, 3);
}

void TableSelectionLayer::addTileCounter(engine::Node* tile) {
  const engine::Size size = tile->getContentSize();
  engine::Label* count = label(shortenNumber(freshPlayerCount()), "roboto_bold.ttf", ScreenContext::smallest());
  if (!count) return;
  count->setTextColor(kDarkBlue);
  // Anchored on the right, so a longer number grows to the left and keeps its distance of 10 from
  // the tile's edge.
  count->setAnchorPoint(engine::Vec2(1, 0.5f));
  count->setPosition(size.width - 10, size.height - count->getContentSize().height);
  tile->addChild(count, 2, 4);
  if (engine::Sprite* icon = picture("TableSelection/usercounter.png")) {
    const float height = icon->getContentSize().height;
    if (height > 0) icon->setScale(0.9f * count->getContentSize().height / height);
    const float iconWidth = icon->getBoundingBox().size.width;
    // Measured from the number's left edge with the icon's scaled width. In a tile 400 wide, a
    // number of 50 starts at 340; an icon 20 wide is centred at 325 and leaves a gap of 5.
    icon->setPosition(count->getPositionX() - count->getContentSize().width - 0.75f * iconWidth, count->getPositionY());
    tile->addChild(icon, 2);
  }
}

// ---- The Classic view ----

void TableSelectionLayer::createScrollView() {
  LobbyFace* current = app();
  // Left alone in the guided tutorial, which sets its own states when the tile is tapped.
  if (current && !guided()) current->setLayerState(isTwentyOneCards() ? 20 : 2);
  engine::Node* root = backdrop();
  if (!root) return;
  const float top = listTop(root);
  engine::Node* caption = root->getChildByTag(kCaptionTag);
  // The list ends 10 above the caption's position, or at the backdrop's lower edge when there is
  // no caption.
  const float bottom = caption ? caption->getPositionY() + 10 : 0;
  const float width = root->getContentSize().width;
  engine::ui::ListView* list = engine::ui::ListView::create();
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setBounceEnabled(true);
  list->setGravity(engine::ui::ListView::Gravity::CENTER_HORIZONTAL);
  list->setAnchorPoint(engine::Vec2(0.5f, 1));
  // With a top of 730 and a bottom of 110 the list is 620 high. The lower limit of 0 keeps a
  // cramped screen from giving a negative height.
  list->setContentSize(engine::Size(width, std::max(0.0f, (top > 0 ? top : visibleSize_.height) - bottom)));
  list->setPosition(engine::Vec2(width / 2, top > 0 ? top : visibleSize_.height));
  root->addChild(list, 2, kListTag);

  const bool portrait = portraitMode();
  const int perRow = portrait ? 2 : 4;
  const int count = getNumberofCells();
  const engine::Size tile = tileSize();
  // Five levels in portrait make rows of 2, 2 and 1. The last row fills from the left, because a
  // column's place does not depend on how many tiles the row has.
  for (int first = 0; first < count; first += perRow) {
    engine::ui::Layout* row = engine::ui::Layout::create();
    // A row is a quarter taller than its tile, which leaves an eighth of the tile's height free
    // above and below. createCellforTutorial relies on this share.
    row->setContentSize(engine::Size(width, 1.25f * tile.height));
    for (int k = 0; k < perRow && first + k < count; ++k) {
      engine::Node* made = createTile(first + k);
      // A level without a record leaves its place empty, and the others keep their columns.
      if (!made) continue;
      float x = 0;
      if (portrait) {
        // Two tiles around the middle: a width of 1000 and tiles of 400 give centres at 280 and
        // 720, with 40 between the tiles.
        x = width / 2 + (k % 2 == 0 ? -1.0f : 1.0f) * 0.55f * tile.width;
      } else if (k == 0) {
        // The four landscape columns come out evenly spaced when a tile is a fifth of the width:
        // 1000 and 200 give centres at 140, 380, 620 and 860. Changing the tile's share or one of
        // the factors breaks this.
        x = 0.25f * width - 0.55f * tile.width;
      } else if (k == 3) {
        x = 0.75f * width + 0.55f * tile.width;
      } else {
        x = width / 2 + (k == 1 ? -1.0f : 1.0f) * 0.6f * tile.width;
      }
      made->setPosition(x, row->getContentSize().height / 2);
      row->addChild(made);
    }
    list->pushBackCustomItem(row);
  }
}

// ---- The guided tutorial's highlight tile ----

void TableSelectionLayer::createCellforTutorial() {
  engine::Node* root = backdrop();
  if (!root) return;
  engine::Node* box = root->getChildByTag(kBalanceBoxTag);
  if (auto* plus = box ? dynamic_cast<engine::ui::Widget*>(box->getChildByTag(kPlusTag)) : nullptr) {
    // The plus button, the view toggle and the list are switched off, so the player is left with
    // the highlighted tile. Parts that are absent are skipped, and nothing in this method switches
    // them on again.
    plus->setEnabled(false);
  }
  engine::Node* menu = root->getChildByTag(kToggleMenuTag);
  if (auto* toggle = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kToggleItemTag)) : nullptr) {
    toggle->setEnabled(false);
  }
  if (auto* list = dynamic_cast<engine::ui::Widget*>(root->getChildByTag(kListTag))) list->setTouchEnabled(false);
  // The first level, because index 0 is the one PlayNowBtnTapped accepts during the tutorial.
  engine::Node* tile = createTile(0);
  if (!tile) return;
  const int device = deviceClass();
  // In landscape this is the left margin of four tiles with equal gaps: (1000 - 800) / 5 = 40,
  // which is also the left edge of the first tile in the list when the backdrop is as wide as the
  // visible area. Portrait does the same sum for two tiles, with the tile widths from tileSize, so
  // the shares must change together.
  float x = (visibleSize_.width - 4 * 0.2f * visibleSize_.width) / 5;
  if (portraitMode()) {
    x = device == 2 ? (visibleSize_.width - 2 * 0.3f * visibleSize_.width) / 3
                    : (visibleSize_.width - 2 * 0.4f * visibleSize_.width) / 3;
  }
  tile->setAnchorPoint(engine::Vec2(0, 1));
  // An eighth of the tile's height is the free space above a tile in its row, so the top edge
  // lines up with the first row of the list.
  tile->setPosition(x, listTop(root) - 0.125f * tile->getContentSize().height);
  // Added to the layer itself and not to the backdrop, at a high z, so it is drawn over the whole
  // chooser.
  addChild(tile, 100, kTutorialTileTag);
}
