// RummyPromotionalGamesLayer: the panel, the scroll view and one cell per promoted game.
#include "RummyPromotionalGamesLayer.h"

#include <algorithm>

#include "Classes/ui/common/ScreenContext.h"
#include "SocialWidgets.h"
#include "SpritePromotion.h"
#include "engine/core/Application.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"

namespace {

// Lays the promoted games out as a row of cells and opens a game's link when its picture is
// tapped. The factory copies the games first; build, run on first entry, makes the panel and
// scroll view, then picks one cell size for all games and fills the row. The index in games_ ties
// everything together: it sets a cell's place, is stored as its tag, and leads itemSelected back
// to the game.
constexpr float kSquareCell = 275;
constexpr float kNameSize = 28;
const engine::Color4B kWhite(255, 255, 255, 255);

}  // namespace

RummyPromotionalGamesLayer* RummyPromotionalGamesLayer::createPromotionalGamesLayer(
    const std::vector<CPPPromotionalGame*>& games) {
  auto* layer = new RummyPromotionalGamesLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  // Filling games_ after init is in time, because build reads it only when the popup enters the
  // stage. Null entries are left out, so the indices, and with them the cell tags, run without
  // holes.
  for (const CPPPromotionalGame* game : games) {
    if (game) layer->games_.push_back(*game);
  }
  layer->autorelease();
  return layer;
}

// There is one gap more than there are cells, as both ends get one. Three cells of 275 need 825 +
// 40 = 865: a view of 800 scrolls over 865, while a view of 1000 keeps its own width.
float RummyPromotionalGamesLayer::contentWidth(int count, float cellWidth, float viewWidth) {
  return std::max(viewWidth, count * cellWidth + (count + 1) * kCellGap);
}

// Uses the same sum as contentWidth, so the two must change together. With three cells of 275 in a
// view of 1000 the offset is 67.5, which puts the first centre at 67.5 + 10 + 137.5 = 215 and the
// second at 500, the middle of the view.
float RummyPromotionalGamesLayer::cellCentre(int k, int count, float cellWidth, float viewWidth) {
  const float content = count * cellWidth + (count + 1) * kCellGap;
  const float offset = content < viewWidth ? (viewWidth - content) / 2 : 0;
  return offset + (k + 1) * kCellGap + k * cellWidth + cellWidth / 2;
}

void RummyPromotionalGamesLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 180), visible.width, visible.height));
  const engine::Size box(0.7f * visible.width, 0.7f * visible.height);
  engine::Scale9Sprite* panel = social::nineSlice("transparentbg.png", box);
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  setPanel(panel);

  // This sprite only supplies the header's height and is not added to the panel. If the picture is
  // missing, 40 is used and the header becomes 48 high.
  engine::Sprite* crossSize = engine::Sprite::create("cross.png");
  const float crossHeight = crossSize ? crossSize->getContentSize().height : 40;
  const engine::Size headerSize(box.width, 1.2f * crossHeight);
  engine::Scale9Sprite* header = social::nineSlice("newheader.png", headerSize);
  header->setPosition(box.width / 2, box.height - headerSize.height / 2);
  panel->addChild(header);
  if (engine::Label* title = social::label(kTitle, social::kBoldFont, ScreenContext::large(), kWhite)) {
    title->setPosition(box.width / 2, box.height - headerSize.height / 2);
    panel->addChild(title, 1, kTitleTag);
  }
  const engine::Size bodySize(box.width, box.height - headerSize.height);
  engine::Scale9Sprite* body = social::nineSlice("newpopupbg1.png", bodySize);
  body->setPosition(box.width / 2, bodySize.height / 2);
  panel->addChild(body);
  engine::Sprite* cross = engine::Sprite::create("cross.png");
  engine::Sprite* crossDown = engine::Sprite::create("crosspressed.png");
  if (cross && crossDown) {
    auto* item = engine::MenuItemSprite::create(cross, crossDown, [this](engine::Ref* sender) { BackButton(sender); });
    const engine::Size c = item->getContentSize();
    item->setPosition(box.width - 0.6f * c.width, box.height - 0.6f * c.height);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(engine::Vec2::ZERO);
    menu->setVisible(false);
    panel->addChild(menu, 2);
  }

  auto* scroll = engine::ui::ScrollView::create();
  scroll->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
  scroll->setBounceEnabled(true);
  scroll->setScrollBarEnabled(false);
  // Touches on the scroll view also go on to the listeners behind it.
  scroll->setSwallowTouches(false);
  scroll->setContentSize(engine::Size(box.width - 20, box.height - headerSize.height - 10));
  scroll->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  scroll->setPosition(engine::Vec2(box.width / 2, scroll->getContentSize().height / 2));
  panel->addChild(scroll, kScrollTag, kScrollTag);
  if (!games_.empty()) {
    // The size must be chosen before the cells are made, since getSpriteForGame and the positions
    // read cell_. Both calls need the scroll view already in the panel or at least one game:
    // prepareScrollView finds the view by its tags, and chooseCellSize reads the first game.
    chooseCellSize(scroll->getContentSize().height);
    prepareScrollView();
  }
  listenForClosing();
}

// The cells are as large as the game icon allows in the view's height.
void RummyPromotionalGamesLayer::chooseCellSize(float viewHeight) {
  engine::Sprite* icon = engine::Sprite::create("rummyicon.png");
  // A missing icon counts as square and so leads to the fixed cell size.
  const engine::Size picture = icon ? icon->getContentSize() : engine::Size(kSquareCell, kSquareCell);
  if (picture.width == picture.height) {
    cell_ = engine::Size(kSquareCell, kSquareCell);
    return;
  }
  // The first game's name is measured on behalf of all games; the cells do not grow for a longer
  // name further on.
  engine::Label* name = engine::Label::createWithTTF(games_.front().name, social::kFont, kNameSize);
  const engine::Size measured = name ? name->getContentSize() : engine::Size();
  // The cell gets what the view leaves after the name and 100 of spare room, but at least 1. In a
  // view 500 high with a name 34 high that is 366; an icon of 200 x 300 then gives a scale of 1.22
  // and, if the name is no wider than 200, a cell width of 244.
  const float height = std::max(1.0f, viewHeight - measured.height - 100);
  const float scale = picture.height > 0 ? height / picture.height : 1;
  cell_ = engine::Size(std::max(picture.width, measured.width) * scale, height);
}

engine::Sprite* RummyPromotionalGamesLayer::getSpriteForGame(const CPPPromotionalGame& game, int index) {
  engine::Sprite* cell = engine::Sprite::create();
  if (!cell) return nullptr;
  cell->setContentSize(cell_);
  cell->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  cell->setTag(index);
  // Without a picture this stays at the cell's top edge, and the name moves up there.
  float pictureBottom = cell_.height;
  if (SpritePromotion* picture = SpritePromotion::createPmsnSpriteWithURL(game.imageurl)) {
    picture->setTag(index);
    // The picture and its cell carry the same tag, so itemSelected finds the game from either
    // node.
    picture->setCallback([this](engine::Node* parent) { itemSelected(parent); });
    const engine::Size shown = picture->getContentSize();
    // The smaller ratio fits the whole picture into the cell undistorted. A picture of 550 x 275
    // in a square cell of 275 is halved, so its lower edge lies at 275 - 137.5 = 137.5. An empty
    // size keeps scale 1 and avoids dividing by zero.
    const float scale = (shown.width > 0 && shown.height > 0)
                            ? std::min(cell_.width / shown.width, cell_.height / shown.height)
                            : 1.0f;
    picture->setScale(scale);
    picture->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture->setPosition(cell_.width / 2, cell_.height);
    cell->addChild(picture);
    pictureBottom = cell_.height - scale * shown.height;
  }
  if (engine::Label* name = social::label(game.name, social::kFont, kNameSize, kWhite, 0.9f * cell_.width)) {
    name->setPosition(cell_.width / 2, pictureBottom - 0.7f * name->getContentSize().height);
    cell->addChild(name, 0, kNameTag);
  }
  return cell;
}

void RummyPromotionalGamesLayer::prepareScrollView() {
  engine::Node* panel = getChildByTag(kPanelTag);
  auto* scroll = panel ? dynamic_cast<engine::ui::ScrollView*>(panel->getChildByTag(kScrollTag)) : nullptr;
  if (!scroll) return;
  const engine::Size view = scroll->getContentSize();
  const int count = static_cast<int>(games_.size());
  scroll->setInnerContainerSize(engine::Size(contentWidth(count, cell_.width, view.width), view.height));
  for (int k = 0; k < count; ++k) {
    engine::Sprite* cell = getSpriteForGame(games_[static_cast<size_t>(k)], k);
    // A cell that could not be made leaves its place empty; the others keep theirs, as positions
    // depend on k.
    if (!cell) continue;
    cell->setPosition(cellCentre(k, count, cell_.width, view.width), view.height / 2);
    scroll->addChild(cell);
  }
}

void RummyPromotionalGamesLayer::itemSelected(engine::Node* cell) {
  const int index = cell ? cell->getTag() : -1;
  // Rejects the -1 of a null cell and tags beyond the list: with three games only 0 to 2 pass.
  if (index < 0 || static_cast<size_t>(index) >= games_.size()) return;
  const std::string link = games_[static_cast<size_t>(index)].applink;
  engine::Application* host = engine::Application::getInstance();
  if (link.empty() || !host) return;
  host->openURL(link);
}
