// TableSettingLayer: the card layout box and the box of sound switches.
#include "TableSettingLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/SettingsFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsRules.h"
#include "SettingsWidgets.h"
#include "SoundSwitches.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"

// Lays out the two card layouts side by side, each side holding a selected and an unselected
// picture at the same spot with one of the pair visible. The box takes the picture's own size, or
// 300 by 200 when it cannot be loaded. With no current SettingsFace the double tier counts as
// chosen.
void TableSettingLayer::addTierBox(engine::Node* background) {
  engine::Sprite* natural = engine::Sprite::create("base.png");
  const engine::Size size = natural ? natural->getContentSize() : engine::Size(300, 200);
  engine::Scale9Sprite* box = settings::nineSlice("base.png", size);
  box->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
  background->addChild(box);
  SettingsFace* app = SettingsFace::current();
  if (app) app->setTierSelectionPopupShowing(false);
  const bool doubleTier = !app || app->getTierType() == "double_tier";
  // The first letter of the picture name matters below: 'U' pictures are dimmed, and 'S' pictures
  // bring the side's caption. Renaming a picture can therefore change the layout. Tapping the
  // layout already in use merely slides the panel, while tapping the other one goes through
  // chooseTier.
  struct Choice { const char* picture; bool left; bool shown; std::function<void()> action; };
  const Choice choices[] = {
      {"SelectDoubleTier.png", true, doubleTier, [this] { slideSettingLayer(); }},
      {"UnselectDoubleTier.png", true, !doubleTier, [this] { chooseTier("double_tier"); }},
      {"SelectSingleTier.png", false, !doubleTier, [this] { slideSettingLayer(); }},
      {"UnselectSingleTier.png", false, doubleTier, [this] { chooseTier("single_tier"); }},
  };
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  box->addChild(menu);
  for (const Choice& c : choices) {
    // The array dies when this method returns, so the menu item needs its own copy of the action.
    auto action = c.action;
    auto* item = engine::MenuItemImage::create(c.picture, c.picture, [action](engine::Ref*) { action(); });
    item->setScale(0.4f);
    const float width = item->getContentSize().width * 0.4f;
    // The right side mirrors the left. In a box 300 wide, a picture 400 wide scales to 160, which
    // gives x = 56 on the left and 244 on the right.
    const float x = c.left ? 0.35f * width : size.width - 0.35f * width;
    item->setPosition(x, 0.4f * size.height);
    if (c.picture[0] == 'U') item->setOpacity(155);
    item->setVisible(c.shown);
    menu->addChild(item);
    // The caption hangs on the box and not on the item, so it shows even while the selected
    // picture is hidden. Testing for 'S' gives one caption per side instead of two stacked ones.
    if (c.picture[0] == 'S') {
      if (engine::Label* label = settings::label(c.left ? "Tier 2" : "Tier 1", settings::kFont, ScreenContext::smaller())) {
        label->setPosition(x, size.height - label->getContentSize().height);
        box->addChild(label);
      }
    }
  }
  box->setScale(0.8f);
}

// Builds the switches from the stored settings each time it runs, so a rebuilt row shows the
// current state. While "disable all" is on, only the first row stays visible, on a different
// background.
void TableSettingLayer::addSoundBox(engine::Node* background) {
  const bool off = GameSoundManager::getInstance()->getDisableAll();
  const bool portrait = ScreenContext::isPortrait();
  const engine::Size size = background->getContentSize();
  engine::Scale9Sprite* box = settings::nineSlice(off ? "base_disable_all.png" : "base.png", size);
  box->setPosition(size.width / 2, size.height / 2);
  background->addChild(box, 0, kSoundBoxTag);
  const auto& rows = settings::soundRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const settings::SoundRow& row = rows[i];
    // The first row is narrow in both orientations. At a background width of 1000, portrait gives
    // 750 for it and 970 for the others, while landscape gives 750 throughout.
    const float width = (i == 0 || !portrait ? 0.75f : 0.97f) * size.width;
    engine::LayerColor* line = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), width, 70);
    line->setPosition(size.width / 2 - width / 2, settings::tableSoundRowY(static_cast<int>(i), size.height, portrait));
    line->setVisible(i == 0 || !off);
    box->addChild(line, 1, row.tag);
    if (engine::Label* title = settings::label(row.text, settings::kFont, ScreenContext::small())) {
      title->setPosition(title->getContentSize().width / 3, 35);
      line->addChild(title);
    }
    const settings::SoundSwitch which = row.which;
    auto* on = engine::MenuItemImage::create("on.png", "on.png");
    auto* offItem = engine::MenuItemImage::create("off.png", "off.png");
    on->setScale(0.8f);
    offItem->setScale(0.8f);
    auto* toggle = engine::MenuItemToggle::createWithCallback(
        [this, which](engine::Ref* sender) {
          const bool value = !settings::storedSwitch(which);
          settings::storeSwitch(which, value);
          // This switch changes which rows are visible and the background as well, so the list is
          // reloaded instead of adjusting the one toggle.
          if (which == settings::SoundSwitch::kDisableAll) {
            reloadRows();
            return;
          }
          if (auto* shown = dynamic_cast<engine::MenuItemToggle*>(sender)) {
            // The index follows the value just stored, so the picture does not depend on the
            // toggle's own count of taps.
            shown->setSelectedIndex(settings::toggleIndex(value));
          }
        },
        on, offItem);
    toggle->setTag(row.tag);
    toggle->setSelectedIndex(settings::toggleIndex(settings::storedSwitch(which)));
    engine::Menu* menu = settings::menuOf(toggle);
    menu->setPosition(width - toggle->getContentSize().width / 3, 35);
    menu->setScale(portrait ? 1.2f : 0.9f);
    line->addChild(menu, 1, row.tag);
    engine::LayerColor* separator = engine::LayerColor::create(engine::Color4B(0, 37, 71, 255), 0.99f * size.width, 3);
    // The offset is relative to the line but centres the separator on the box. With a size of 1000
    // and a line of 750 starting at 125, x is 375 - 495 = -120, which is 5 in the box.
    separator->setPosition(width / 2 - 0.99f * size.width / 2, -6);
    separator->setVisible(!(i == 0 && off));
    line->addChild(separator);
  }
  box->setScale(0.85f);
}
