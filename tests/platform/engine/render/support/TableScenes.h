// Screens like the game's, built from engine nodes and the placeholder art's sheets, for
// the renderer's tests and benchmark: the tutorial table with its dialog (two full-screen
// translucent layers behind it), the 21-card table with its layout dialog, and the lobby.
// Main thread. The sheets must be loaded first (loadAppSheets).
#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/ClippingRectangleNode.h"
#include "engine/ui/LayerColor.h"

namespace engine::test_scenes {

// The four sheets the app loads at start, from the placeholder art.
inline void loadAppSheets() {
  FileUtils::getInstance()->addSearchPath(std::string(RUMMY_RESOURCES_DIR) + "/art", true);
  for (const char* sheet : {"cards.plist", "Plist_Rummy_1.plist", "Plist_Rummy_2.plist", "plist_3_rummy.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
}

// What a scene offers to change between frames.
struct Moving {
  Label* countdown = nullptr;  // the turn's countdown
  Node* raised = nullptr;      // the card the player lifted
  Node* scrolled = nullptr;    // the content of a clipped list
  Node* dialog = nullptr;      // the dialog over the table (the lobby's tabs)
};

inline Sprite* picture(Node* parent, const std::string& frame, float x, float y, float width = 0.f) {
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) std::abort();  // the placeholder art lacks a picture the scenes use
  if (width > 0.f) sprite->setScale(width / sprite->getContentSize().width);
  sprite->setPosition(x, y);
  parent->addChild(sprite);
  return sprite;
}

inline Label* text(Node* parent, const std::string& words, float size, float x, float y, bool outline = false,
                   const Size& box = Size::ZERO) {
  Label* label = Label::createWithTTF(words, "helvetica.ttf", size, box, TextHAlignment::CENTER);
  label->setPosition(x, y);
  if (outline) label->enableOutline(Color4B(0, 0, 0, 255), 1);
  parent->addChild(label);
  return label;
}

inline Scale9Sprite* panel(Node* parent, const std::string& frame, float x, float y, float w, float h) {
  Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName(frame, Rect(12, 12, 24, 24));
  if (sprite == nullptr) std::abort();
  sprite->setPreferredSize(Size(w, h));
  sprite->setPosition(x, y);
  parent->addChild(sprite);
  return sprite;
}

inline const char* suitOf(int i) {
  static const char* const kSuits[] = {"Club", "Diamond", "Heart", "Spade"};
  return kSuits[i % 4];
}

// A table on the 960 x 640 design: background, felt, six seats, deck and open pile, a hand
// of `cards` overlapping cards, buttons and labels.
inline Node* table(Scene* scene, int cards, Moving& moving) {
  Node* table = Node::create();
  scene->addChild(table);
  Sprite* background = picture(table, "GameLayerBackground.jpg", 480, 320);
  background->setScale(960.f / background->getContentSize().width, 640.f / background->getContentSize().height);
  panel(table, "9green.png", 480, 350, 720, 330);
  Sprite* strip = picture(table, "table_strip.png", 480, 622);
  strip->setScale(960.f / strip->getContentSize().width, 0.75f);
  text(table, "Table 4021  Pool 101  Entry 500", 14, 480, 622);
  const float seats[6][2] = {{110, 190}, {70, 380}, {230, 555}, {480, 575}, {730, 555}, {890, 380}};
  for (int seat = 0; seat < 6; ++seat) {
    Node* node = Node::create();
    node->setPosition(seats[seat][0], seats[seat][1]);
    table->addChild(node);
    picture(node, "player_background.png", 0, 0, 130);
    picture(node, seat % 2 ? "player_male.png" : "profile-pic.png", 0, 8, 56);
    text(node, "Player " + std::to_string(seat + 1), 14, 0, -26);
    text(node, std::to_string(1250 * (seat + 1)), 12, 0, -42, true);
    if (seat != 0) picture(node, "playerhandsprite.png", 52, 24, 40);
  }
  Sprite* glow = picture(table, "player_background_glow.png", seats[3][0], seats[3][1], 140);
  glow->setOpacity(160);
  moving.countdown = text(table, "0:15", 18, seats[3][0] + 80, seats[3][1], true);
  Sprite* wild = picture(table, "Heart_7.png", 420, 360);
  wild->setRotation(90);
  for (int i = 0; i < 3; ++i) picture(table, "Card_background.png", 395.f + i, 360.f + i);
  picture(table, "Spade_12.png", 560, 360);
  text(table, "Cards: " + std::to_string(cards), 14, 480, 280);
  const float step = cards > 13 ? 28.f : 42.f;
  const float left = 480.f - step * static_cast<float>(cards - 1) / 2.f;
  for (int i = 0; i < cards; ++i) {
    Sprite* card = picture(table, std::string(suitOf(i)) + "_" + std::to_string(i % 13 + 1) + ".png",
                           left + static_cast<float>(i) * step, 75.f);
    if (cards > 13) card->setScale(0.8f);
    if (i == cards / 2) moving.raised = card;
  }
  text(table, "Points: 45", 16, 480, 175, true);
  const char* const buttons[] = {"sort_button.png", "group_btn.png", "declare_button.png"};
  for (int i = 0; i < 3; ++i) picture(table, buttons[i], 880, 60.f + static_cast<float>(i) * 62.f, 130);
  picture(table, "Menu_btn.png", 70, 600, 110);
  picture(table, "chat.png", 900, 600, 48);
  return table;
}

// A dialog panel with a header, a title, words and a button.
inline Node* dialog(Scene* scene, const std::string& title, const std::string& words, float w, float h) {
  Node* box = Node::create();
  box->setPosition(480, 320);
  scene->addChild(box, 10);
  panel(box, "popupbg.png", 0, 0, w, h);
  Sprite* header = picture(box, "popup_header.png", 0, h / 2 - 24);
  header->setScale(w / header->getContentSize().width, 1.f);
  text(box, title, 20, 0, h / 2 - 24, true);
  text(box, words, 15, 0, 10, false, Size(w - 60, h - 120));
  picture(box, "CloseBtn.png", w / 2 - 20, h / 2 - 20, 36);
  panel(box, "9btnblue.png", 0, -h / 2 + 40, 160, 48);
  text(box, "OK", 18, 0, -h / 2 + 40, true);
  return box;
}

// The tutorial table: its hint dialog over a white wash and a dark shade, both the
// screen's size, and the pointing arrow.
inline Scene* tutorialTable(Moving& moving) {
  Scene* scene = Scene::create();
  table(scene, 13, moving);
  scene->addChild(LayerColor::create(Color4B(255, 255, 255, 100), 960, 640), 5);
  scene->addChild(LayerColor::create(Color4B(0, 0, 0, 180), 960, 640), 6);
  moving.dialog = dialog(scene, "Pick a card",
                         "Tap the closed deck or the open card to pick one. A sequence of three or more "
                         "cards of one suit makes a meld; the wild card stands in for any card.",
                         520, 300);
  Sprite* arrow = picture(scene, "sit_tut_arrow.png", 420, 440, 60);
  arrow->setLocalZOrder(11);
  return scene;
}

// The 21-card table with its layout dialog: a shade and the choice of card layouts.
inline Scene* twentyOneCardTable(Moving& moving) {
  Scene* scene = Scene::create();
  table(scene, 21, moving);
  scene->addChild(LayerColor::create(Color4B(0, 0, 0, 150), 960, 640), 5);
  Node* box = dialog(scene, "Card layout", "Choose how the 21 cards of your hand are laid out.", 600, 360);
  for (int i = 0; i < 3; ++i) {
    const float x = -180.f + static_cast<float>(i) * 180.f;
    panel(box, "9cellbg.png", x, -20, 160, 120);
    picture(box, "btn_imagetwentyonecards.png", x, -10, 130);
    text(box, i == 0 ? "One row" : i == 1 ? "Two rows" : "Three rows", 14, x, -70);
  }
  moving.dialog = box;
  return scene;
}

// The lobby: background, header, and a grid of table tiles with their words.
inline Scene* lobby(Moving& moving) {
  Scene* scene = Scene::create();
  Node* root = Node::create();
  scene->addChild(root);
  Sprite* background = picture(root, "GameLayerBackground.jpg", 480, 320);
  background->setScale(960.f / background->getContentSize().width, 640.f / background->getContentSize().height);
  panel(root, "9titleimage.png", 480, 605, 960, 70);
  moving.countdown = text(root, "Chips 12,500", 18, 820, 605, true);
  text(root, "Lobby", 24, 480, 605, true);
  Node* tabs = Node::create();
  root->addChild(tabs);
  picture(tabs, "btn_textpublic.png", 300, 540, 160);
  picture(tabs, "btn_textprivate.png", 660, 540, 160);
  moving.dialog = tabs;
  // A clipped strip of recent tables that scrolls sideways.
  ClippingRectangleNode* strip = ClippingRectangleNode::create(Rect(0, 0, 700, 40));
  strip->setPosition(130, 20);
  root->addChild(strip);
  Node* recent = Node::create();
  strip->addChild(recent);
  for (int i = 0; i < 12; ++i) text(recent, "Table " + std::to_string(4000 + i), 14, 40.f + 90.f * i, 20);
  moving.scrolled = recent;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const float x = 150.f + static_cast<float>(col) * 220.f;
      const float y = 420.f - static_cast<float>(row) * 150.f;
      Node* tile = panel(root, "9cellbg.png", x, y, 200, 130);
      if (row == 1 && col == 2) moving.raised = tile;
      text(root, "Pool " + std::to_string(101 + row * 100), 16, x, y + 30, true);
      text(root, "Entry " + std::to_string(50 * (col + 1)), 14, x, y);
      picture(root, "info-icon-lobby.png", x + 80, y + 45, 24);
    }
  }
  return scene;
}

}  // namespace engine::test_scenes
