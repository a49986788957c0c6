// RummyPromotionalGamesLayer: the panel and one row per promoted game.
#include "RummyPromotionalGamesLayer.h"

#include <algorithm>

#include "Classes/ui/common/ScreenContext.h"
#include "SocialWidgets.h"
#include "engine/core/Application.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/LayerColor.h"

RummyPromotionalGamesLayer* RummyPromotionalGamesLayer::createPromotionalGamesLayer(
    const std::vector<CPPPromotionalGame*>& games) {
  auto* layer = new RummyPromotionalGamesLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  for (const CPPPromotionalGame* game : games) {
    if (game) layer->games_.push_back(*game);
  }
  layer->autorelease();
  return layer;
}

void RummyPromotionalGamesLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const bool upright = ScreenContext::isPortrait(visible);
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 200), visible.width, visible.height));
  const engine::Size box((upright ? 0.9f : 0.6f) * visible.width, (upright ? 0.5f : 0.75f) * visible.height);
  engine::Scale9Sprite* panel = social::nineSlice("popupbg.png", box);
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  setPanel(panel);
  float titleHeight = 0;
  if (engine::Label* title = social::label("More Games", social::kBoldFont, ScreenContext::large(),
                                           engine::Color4B(0, 0, 0, 255))) {
    titleHeight = title->getContentSize().height;
    title->setPosition(box.width / 2, box.height - 20 - titleHeight / 2);
    panel->addChild(title, 0, kTitleTag);
  }
  const int rows = std::min(static_cast<int>(games_.size()), kMaxRows);
  const float top = box.height - 40 - titleHeight;
  const engine::Size row(box.width - 40, std::min(90.0f, (top - 20) / kMaxRows - 10));
  for (int i = 0; i < rows; ++i) addRow(panel, i, row, top - i * (row.height + 10) - row.height / 2);
  listenForClosing();
}

void RummyPromotionalGamesLayer::addRow(engine::Node* panel, int index, const engine::Size& row, float y) {
  engine::Scale9Sprite* cell = social::nineSlice("9cellbg.png", row);
  cell->setPosition(panel->getContentSize().width / 2, y);
  panel->addChild(cell, 0, kFirstRowTag + index);
  const engine::Size face(120, std::min(60.0f, row.height - 10));
  if (engine::Label* name = social::label(games_[static_cast<size_t>(index)].name, social::kBoldFont,
                                          ScreenContext::regular(), engine::Color4B(52, 25, 0, 255),
                                          row.width - face.width - 40, engine::TextHAlignment::LEFT)) {
    name->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
    name->setPosition(15, row.height / 2);
    cell->addChild(name, 0, kNameTag);
  }
  const engine::Color4B white(255, 255, 255, 255);
  social::addButton(cell, social::buttonFace("Play", "9greenpatch.png", face, ScreenContext::smaller(), white),
                    social::buttonFace("Play", "9greenpatch.png", face, ScreenContext::smaller(), white),
                    engine::Vec2(row.width - 15 - face.width / 2, row.height / 2), kPlayTag,
                    [this, index](engine::Ref*) { playButtonPressed(index); });
}

void RummyPromotionalGamesLayer::playButtonPressed(int index) {
  if (index < 0 || static_cast<size_t>(index) >= games_.size()) return;
  const std::string link = games_[static_cast<size_t>(index)].applink;
  engine::Application* host = engine::Application::getInstance();
  if (link.empty() || !host) return;
  host->openURL(link);
}
