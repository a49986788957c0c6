/*
 * Shows the rejected declaration as a table with one row per player in the record, each row
 * holding a header with a cross, the wild card and a sideways scrolling strip of card groups.
 * Entering the scene measures the row size and builds the table once, and the reload then makes
 * the table call back for its rows, which are filled from the stored record. Record, row size and
 * table view are the shared state, so the size must be set before rows are requested. The cross
 * and the back key close through the same path, which clears the application's stored copy and
 * removes the layer a tick later. Leaving the scene drops the record.
 */
#include "InvalidDeclareLayer.h"

#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/table/InvalidDeclareTableRules.h"
#include "Classes/ui/table/ResultBoardParts.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "xmpp/records/InvalidDeclareResult.h"

using table_hud::app;

namespace {
constexpr const char* kFont = "helvetica.ttf";
// Used both for drawing cards and for the step between them, so the overlap keeps its proportion
// when this changes.
constexpr float kCardScale = 0.8f;
constexpr float kGroupGap = 20;
const engine::Color4B kWhite(255, 255, 255, 255);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A white label with the red outline every label of a cell carries.
engine::Label* cellLabel(const std::string& text, float size, const char* font = kFont) {
  engine::Label* label = table_hud::textLabel(text, font, size, kWhite);
  label->enableOutline(engine::Color4B(255, 0, 0, 255));
  return label;
}

engine::Scale9Sprite* sized(const std::string& picture, const engine::Size& size) {
  engine::Scale9Sprite* made = ResultScrolling::ninePatch(picture);
  made->setPreferredSize(size);
  return made;
}

// The row height and the header height are both built on this value, so the two stay in step.
float crossHeight() { return table_hud::picture("cross.png")->getContentSize().height; }
// 28 is the size used while there is no application object to ask.
float heading() { return app() ? app()->GET_FONT_SIZE_HEADING() : 28; }

engine::Sprite* cardPicture(const std::string& code) {
  CardValue value;
  CardSuit suit;
  CardUtils::ConvertCardInfoFromString(code, value, suit);
  return table_hud::picture(CardUtils::getCardName(value, suit));
}
}  // namespace

// A null argument leaves the matching member null, so every use of result or wildCard has to test
// it first.
InvalidDeclareLayer::InvalidDeclareLayer(const Zuver_Ediriz::InvalidDeclareResult* r, const Card* card)
    : result(r ? std::make_unique<Zuver_Ediriz::InvalidDeclareResult>(r) : nullptr),
      wildCard(card ? std::make_unique<Card>(*card) : nullptr) {}

// Returns nullptr when init fails. Otherwise the layer is autoreleased, so the caller must add it
// to a parent or retain it before the pool is drained.
InvalidDeclareLayer* InvalidDeclareLayer::createLayer(const Zuver_Ediriz::InvalidDeclareResult* r, const Card* card) {
  auto* layer = new InvalidDeclareLayer(r, card);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// The listeners' lambdas hold a raw this, so none may outlive the layer. The true flag includes
// the children's listeners.
InvalidDeclareLayer::~InvalidDeclareLayer() { dispatcher()->removeEventListenersForTarget(this, true); }

void InvalidDeclareLayer::cleanup() {
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::Layer::cleanup();
}

void InvalidDeclareLayer::onEnter() {
  engine::Layer::onEnter();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  addChild(engine::LayerColor::create({0, 0, 0, 180}, visible.width, visible.height), -1);
  // Must come before reloadData: it creates tableView and sets the cellSize that the row callbacks
  // return.
  showDualScrollingView();
  tableView->reloadData();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Also cancels a removal still waiting from remove. As the record is dropped here, a layer that
// enters again has no rows until ShowResult supplies one.
void InvalidDeclareLayer::onExit() {
  dispatcher()->removeEventListenersForTarget(this, true);
  unscheduleAllCallbacks();
  deleteInvalidResultStruct();
  engine::Layer::onExit();
}

void InvalidDeclareLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stops every key, not just the back key, so listeners further down the order don't react while
  // this screen is up.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) remove(nullptr);
}

// Before the layer has entered there is no table, so the record is only stored and onEnter's
// reload shows it. A null record empties the table.
void InvalidDeclareLayer::ShowResult(const Zuver_Ediriz::InvalidDeclareResult* record) {
  result = record ? std::make_unique<Zuver_Ediriz::InvalidDeclareResult>(record) : nullptr;
  if (tableView) tableView->reloadData();
}

void InvalidDeclareLayer::showDualScrollingView() {
  // A second entry keeps the first table and its measured size.
  if (tableView) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float width = 0.95f * visible.width;
  // Sample text, trimmed and measured with a real label, gives the line height of the regular font
  // for the row height below.
  const std::string probe = appcore::getTrimmedStringToFitIn(
      "Player Name", 0.95f * visible.width - 20, [](const std::string& text) -> std::optional<float> {
        return table_hud::textLabel(text, kFont, table_hud::fontRegular(), kWhite)->getContentSize().width;
      });
  const float line = table_hud::textLabel(probe, kFont, table_hud::fontRegular(), kWhite)->getContentSize().height;
  const float card = table_hud::picture(CardUtils::getCardName(CARD_VALUE_ACE, CARD_SUIT_CLUB))->getContentSize().height;
  // Adds up the row from top to bottom. With a cross of 50, a line of 24 and a card of 120 it is
  // 60 + 10 + 24 + 30 + 120 + 20 + 24 + 20 + 24 + 20 = 352. The card counts at full height though
  // it is drawn at 0.8, which leaves some slack.
  cellSize = engine::Size(width, 1.2f * crossHeight() + 10 + line + 30 + card + 20 + line + 20 + line + 20);
  const engine::Vec2 at((visible.width - cellSize.width) / 2, (visible.height - cellSize.height) / 2);
  auto* white = engine::LayerColor::create({255, 255, 255, 255}, cellSize.width, cellSize.height);
  white->setPosition(at);
  addChild(white, 0);
  tableView = result_boards::addRowsView(*this, this, this, cellSize, at);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Returning true claims each touch that gets here, and swallowing keeps it from the nodes
  // underneath. The layer's own children drawn above it are asked first, so the cross and the
  // table still work.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

ssize_t InvalidDeclareLayer::numberOfCellsInTableView(engine::extension::TableView*) {
  return result ? static_cast<ssize_t>(result->players.size()) : 0;
}

engine::Size InvalidDeclareLayer::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) { return cellSize; }

engine::extension::TableViewCell* InvalidDeclareLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                        ssize_t idx) {
  engine::extension::TableViewCell* cell = result_boards::emptiedCell(table);
  // Leaves the cell bare when the record has been dropped or the index lies outside it.
  if (!result || idx < 0 || idx >= static_cast<ssize_t>(result->players.size())) return cell;
  const Zuver_Ediriz::PlayerResultStruct& player = result->players[static_cast<std::size_t>(idx)];
  const float w = cellSize.width, h = cellSize.height;
  engine::Scale9Sprite* background = sized("transparentbg.png", engine::Size(w, h - 10));
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setPosition(engine::Vec2(0, 10));
  cell->addChild(background, 0, kBackgroundTag);
  // Header and content share the background's height exactly: with h = 352 and a header of 60 the
  // background is 342 high, and the content gets 282.
  const float headerHeight = 1.2f * crossHeight();
  engine::Scale9Sprite* header = sized("newheader.png", engine::Size(w, headerHeight));
  header->setAnchorPoint(engine::Vec2(0, 1));
  header->setPosition(engine::Vec2(0, h - 10));
  background->addChild(header, 1, kHeaderTag);
  engine::Scale9Sprite* content = sized("newpopupbg1.png", engine::Size(w, h - 10 - headerHeight));
  content->setAnchorPoint(engine::Vec2(0, 0));
  content->setPosition(engine::Vec2(0, 0));
  background->addChild(content, 0, kContentTag);
  // Built before the player lookup, so a row whose player has left can still close the screen.
  auto* close = engine::MenuItemSprite::create(table_hud::picture("cross.png"), table_hud::picture("crosspressed.png"),
                                               [this](engine::Ref* sender) { remove(sender); });
  close->setScale(0.9f);
  engine::Menu* menu = engine::Menu::createWithItem(close);
  // The offset uses the unscaled width: a cross 50 wide is placed 30 from the right edge.
  menu->setPosition(engine::Vec2(w - 0.6f * close->getContentSize().width, headerHeight / 2));
  header->addChild(menu, 2, kCloseTag);
  // No application, no game and an unknown player id all lead to the same message below, and such
  // a row gets no title.
  RummyGame* game = app() ? app()->getRummyGame() : nullptr;
  const RummyPlayer* seated = game ? game->getPlayerForJabberIdFromAll(player.playerid) : nullptr;
  if (!seated) {
    engine::Label* gone = table_hud::textLabel("This player has left the table.", kFont, table_hud::fontRegular(), kWhite);
    gone->setPosition(engine::Vec2(content->getContentSize().width / 2, content->getContentSize().height / 2));
    content->addChild(gone, 1);
    return cell;
  }
  engine::Label* title = cellLabel("Invalid Declaration", heading(), "helvetica-bold.ttf");
  title->setPosition(engine::Vec2(w / 2, headerHeight / 2));
  header->addChild(title, 1);
  fillCell(*content, player, seated->getPlayerName());
  return cell;
}

// Lays the row out from the top left: the name first, then the wild card column on the left and
// the strips to its right. Everything under the name is placed from below, the y of the name's
// lower edge, so a taller font pushes it all down.
void InvalidDeclareLayer::fillCell(engine::Node& content, const Zuver_Ediriz::PlayerResultStruct& player,
                                   const std::string& playerName) {
  const engine::Size C = content.getContentSize();
  const float regular = table_hud::fontRegular();
  const std::string name = appcore::getTrimmedStringToFitIn(
      "Player Name : " + playerName, C.width - 20, [regular](const std::string& text) -> std::optional<float> {
        return table_hud::textLabel(text, kFont, regular, kWhite)->getContentSize().width;
      });
  engine::Label* nameLabel = cellLabel(name, regular);
  nameLabel->setAnchorPoint(engine::Vec2(0, 1));
  nameLabel->setPosition(engine::Vec2(20, C.height - 10));
  content.addChild(nameLabel, 1, kNameTag);
  const float below = nameLabel->getPositionY() - nameLabel->getContentSize().height;
  // Card(0) takes the place of an absent wild card, so the column is still built and the strips
  // keep their position.
  const Card wild = wildCard ? *wildCard : Card(0);
  engine::Sprite* card = table_hud::picture(CardUtils::getCardName(wild.getvalue(), wild.getsuit()));
  card->setScale(kCardScale);
  card->setAnchorPoint(engine::Vec2(0, 1));
  card->setPosition(engine::Vec2(20, below - 30));
  content.addChild(card, 1);
  engine::Label* caption = cellLabel("Wild Card", table_hud::fontSmall());
  caption->setAnchorPoint(engine::Vec2(0, 1));
  // The bounding box includes the 0.8 scale, which the content size would not.
  caption->setPosition(engine::Vec2(20, card->getPositionY() - card->getBoundingBox().size.height - 10));
  content.addChild(caption, 1);
  // The wider of picture and caption decides: 72 and 90 give a column of 130.
  const float column = std::max(card->getBoundingBox().size.width, caption->getContentSize().width) + 40;

  // The plan holds indexes into player.houses, not groups, so it has to be used with the same
  // player it was made from.
  const invalid_declare_table::Plan plan = invalid_declare_table::plan(player, controller != nullptr);
  const float stripHeight = below - 20;
  engine::Node* valid = strip(player, plan.valid.groups, plan.valid.labels, "9titleimage.png", stripHeight);
  engine::Node* invalid = strip(player, plan.invalid.groups, plan.invalid.labels, "9btnred.png", stripHeight);
  float inner = 0;
  // A strip is null when its list of groups is empty, and then counts as zero width.
  for (engine::Node* part : {valid, invalid}) inner += part ? part->getContentSize().width : 0;
  if (!plan.reason.empty()) {
    engine::Label* reason = cellLabel(plan.reason, table_hud::fontSmall());
    reason->setAnchorPoint(engine::Vec2(0, 0));
    reason->setPosition(engine::Vec2(20 + column, 10));
    content.addChild(reason, 1);
  }
  const float available = C.width - column - 40;
  // The view shrinks to its strips but never passes the free space. With a content width of 950
  // and a column of 130, 780 is available: strips of 300 give a view of 300, strips of 1000 give
  // 780 and scroll for the rest. The lower bound of 1 applies when there are no strips.
  const engine::Size view(std::min(std::max(inner, 1.0f), available), stripHeight);
  auto* frame = engine::LayerColor::create({255, 255, 255, 255}, view.width, view.height);
  // As view.height is below - 20, the frame's lower edge always lands at y = 10.
  frame->setPosition(engine::Vec2(20 + column, below - 10 - view.height));
  content.addChild(frame, 1);
  engine::ui::ScrollView* strips = engine::ui::ScrollView::create();
  strips->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  strips->setBounceEnabled(false);
  // Touches on the strips are passed on, so a drag that begins on the cards can also reach the
  // table.
  strips->setSwallowTouches(false);
  strips->setContentSize(view);
  strips->setPosition(frame->getPosition());
  content.addChild(strips, 2, kStripsViewTag);
  float x = 0;
  // Valid groups come first and the invalid ones follow without a gap: a valid strip 300 wide puts
  // the invalid one at x = 300, or at 0 when there is no valid strip.
  for (auto [part, tag] : {std::pair{valid, kValidStripTag}, std::pair{invalid, kInvalidStripTag}}) {
    if (!part) continue;
    part->setPosition(engine::Vec2(x, 0));
    strips->addChild(part, 1, tag);
    x += part->getContentSize().width;
  }
  strips->setInnerContainerSize(engine::Size(std::max(inner, view.width), view.height));
}

// Draws the listed groups side by side on one plate, each with its label under the cards, and
// returns nullptr for an empty list. The plate starts with a width of 10 because its real width is
// known only after the last group.
engine::Node* InvalidDeclareLayer::strip(const Zuver_Ediriz::PlayerResultStruct& player, const std::vector<int>& groups,
                                         const std::vector<std::string>& labels, const std::string& picture,
                                         float height) {
  if (groups.empty()) return nullptr;
  engine::Scale9Sprite* plate = sized(picture, engine::Size(10, height));
  plate->setAnchorPoint(engine::Vec2(0, 0));
  const float back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize().width;
  // Each card covers 30 percent of the one before. With a back 90 wide the step is 50.4 and a
  // drawn card is 72, so three cards from x = 10 end at 182.8 and the next group starts at 202.8.
  const float step = 0.7f * kCardScale * back;
  float x = 10;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& house = player.houses[static_cast<std::size_t>(groups[g])];
    // These starting values serve a group without cards: its label then sits near the top and
    // alone sets the width.
    float right = x;
    float cardsBottom = height - 10;
    for (std::size_t c = 0; c < house.cards.size(); ++c) {
      engine::Sprite* card = cardPicture(house.cards[c]);
      card->setScale(kCardScale);
      card->setAnchorPoint(engine::Vec2(0, 1));
      card->setPosition(engine::Vec2(x + static_cast<float>(c) * step, height - 10));
      plate->addChild(card, 1);
      right = card->getPositionX() + card->getBoundingBox().size.width;
      cardsBottom = height - 10 - card->getBoundingBox().size.height;
    }
    // labels may be shorter than groups, and an empty label is skipped, so a group can go
    // untagged.
    if (g < labels.size() && !labels[g].empty()) {
      engine::Label* label = cellLabel(labels[g], table_hud::fontSmall());
      label->setAnchorPoint(engine::Vec2(0, 1));
      label->setPosition(engine::Vec2(x, cardsBottom - 5));
      plate->addChild(label, 1);
      // A label wider than its cards pushes the next group right instead of running into it.
      right = std::max(right, x + label->getContentSize().width);
    }
    x = right + kGroupGap;
  }
  // x already includes the gap after the last group, which becomes the plate's right margin.
  plate->setPreferredSize(engine::Size(x, height));
  return plate;
}

void InvalidDeclareLayer::remove(engine::Ref*) {
  if (TableFace* a = app()) a->clearInvalideDeclareData();
  // Keeps the layer alive until this method returns, whatever the calls below release.
  engine::RefPtr<InvalidDeclareLayer> hold(this);
  // Done at once rather than with the removal, so a second press of the cross or the back key
  // can't start another close in the meantime.
  dispatcher()->removeEventListenersForTarget(this, true);
  // The close button's own callback is still running: the layer goes after it returns.
  scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, 0, "remove");
}

// Removes the layer immediately and, unlike remove, leaves the application's stored copy in place.
void InvalidDeclareLayer::processDismissal() { removeFromParentAndCleanup(true); }

void InvalidDeclareLayer::schedulerToRemoveDialogue(float) {
  // Comes before the removal, which may release the last reference to the layer; nothing may touch
  // its members after that.
  unschedule("schedulerToRemoveDialogue");
  removeFromParentAndCleanup(true);
}

// From here the row count is 0 and a cell request returns a bare cell, since both callbacks test
// result.
void InvalidDeclareLayer::deleteInvalidResultStruct() { result.reset(); }
