// SoundOptionLayer: the panel, its header, the five switch rows and the
// "Disable All" layout.
#include "SoundOptionLayer.h"

#include "Classes/app/GameSoundManager.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsWidgets.h"
#include "SoundSwitches.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemToggle.h"

namespace {

// Builds the sound popup and keeps its rows in step with the stored switches. build() makes
// overlay, panel, header and rows in that order, then lays them out and installs the closing
// listeners. A tap on a toggle goes through flip(), which stores the new value first and then
// refreshes the display from it. No row pointers are kept: rows and toggles are found again by
// tag, so the nesting and the tags must stay as addRow sets them.
float cancelHeight() {
  engine::Sprite* cancel = engine::Sprite::create("cancel.png");
  return cancel ? cancel->getContentSize().height : 48;
}

}  // namespace

SoundOptionLayer* SoundOptionLayer::create() {
  auto* layer = new SoundOptionLayer();
  if (!layer->init()) {
    // Before autorelease nobody else owns the layer, so a failed init has to delete it here.
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

SoundOptionLayer* SoundOptionLayer::createSoundOption() { return create(); }

void SoundOptionLayer::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const bool portrait = ScreenContext::isPortrait(visible);
  const engine::Color4B green(5, 33, 5, 255);
  engine::LayerGradient* overlay = engine::LayerGradient::create(green, green);
  overlay->setContentSize(visible);
  overlay->setOpacity(216);
  overlay->setPosition(visible.width, 0);
  addChild(overlay, 0, kOverlayTag);

  // A landscape screen of 1280 by 720 gives a box of 832 by 576; in portrait the height is fixed
  // at 740 whatever the screen.
  const engine::Size box = portrait ? engine::Size(0.9f * visible.width, 740)
                                    : engine::Size(0.65f * visible.width, 0.8f * visible.height);
  engine::Scale9Sprite* panel = settings::nineSlice("blue.png", box);
  // With the anchor at the corner, the position below is the lower left corner, which is why half
  // the box is subtracted.
  panel->setAnchorPoint(engine::Vec2::ZERO);
  panel->setPosition(visible.width / 2 - box.width / 2, visible.height / 2 - box.height / 2);
  overlay->addChild(panel, 0, kPanelTag);

  // The header comes first because the content box and the row layout both need its height.
  engine::Node* header = buildHeader(panel, box);
  const float hh = header->getContentSize().height;
  engine::Scale9Sprite* content = settings::nineSlice("blue.png", engine::Size(box.width, box.height - hh));
  content->setPosition(box.width / 2, (box.height - hh) / 2);
  panel->addChild(content);

  // Must be set before the rows are added, since addRow reads rowSize_ for the strip and for
  // placing its children.
  rowSize_ = portrait ? engine::Size(0.97f * box.width, 105) : engine::Size(0.75f * box.width, 50);
  // Kept as a member because updateInterfaceForDisableAll works out the first row's place again
  // after each "Disable All" flip.
  layout_ = settings::SoundLayout{box.height, hh, rowSize_.height, portrait};
  float y = settings::firstSoundRowY(layout_);
  const auto& rows = settings::soundRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Each y follows from the one before, so the rows must be walked in table order.
    if (i > 0) y = settings::nextSoundRowY(y, rowSize_.height);
    addRow(panel, rows[i], y, i + 1 == rows.size());
  }
  // Needs the rows in place, as it finds them by tag; this applies a "Disable All" stored earlier.
  updateInterfaceForDisableAll();
  listenForClosing(panel, panel);
  // Sent last, so a listener that uses the popup passed along finds its rows and listeners ready.
  engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ShowSoundOptions", this);
}

engine::Node* SoundOptionLayer::buildHeader(engine::Node* panel, const engine::Size& box) {
  // build() fills layout_ only after this call, so on the first build its portrait flag is still
  // false and ScreenContext decides.
  const bool portrait = layout_.portrait || ScreenContext::isPortrait();
  // With a cancel picture 48 high this gives 86.4 in portrait and 57.6 in landscape.
  const float hh = (portrait ? 1.8f : 1.2f) * cancelHeight();
  engine::Scale9Sprite* header = settings::nineSlice("blue.png", engine::Size(box.width, hh));
  header->setPosition(box.width / 2, box.height - hh / 2);
  panel->addChild(header, 1);
  if (engine::Label* title = settings::label("Sound Options", settings::kBoldFont, settings::headingSize())) {
    title->setPosition(box.width / 2, hh / 2);
    header->addChild(title);
  }
  auto* close = engine::MenuItemImage::create("cancel.png", "cancel.png",
                                              [this](engine::Ref* sender) { backButton(sender); });
  engine::Menu* menu = settings::menuOf(close);
  // This is the unscaled width; the scale set below does not change the content size, so the
  // factors refer to the picture's own width.
  const float mw = menu->getContentSize().width;
  if (portrait) {
    menu->setScale(1.3f);
    menu->setPosition(box.width - 0.8f * mw, hh - 0.8f * mw);
  } else {
    menu->setScale(0.9f);
    menu->setPosition(box.width - 0.6f * mw, hh / 2);
  }
  header->addChild(menu, 1000, kCloseTag);
  return header;
}

void SoundOptionLayer::addRow(engine::Node* panel, const settings::SoundRow& row, float y, bool last) {
  const float pw = panel->getContentSize().width;
  engine::LayerColor* line = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), rowSize_.width, rowSize_.height);
  line->setPosition(pw / 2 - rowSize_.width / 2, y);
  // The strip, the menu and the toggle all carry the row's tag, each inside the other; toggle()
  // relies on that chain.
  panel->addChild(line, 2, row.tag);
  if (engine::Label* text = settings::label(row.text, settings::kFont, ScreenContext::large())) {
    text->setPosition(text->getContentSize().width / 2 + 20, rowSize_.height / 2);
    line->addChild(text);
  }
  // Copied so that the callback, which outlives this call, holds no reference to the parameter.
  const settings::SoundSwitch which = row.which;
  // The order of the pictures matters: toggleIndex returns 0 for on and 1 for off.
  auto* toggle = engine::MenuItemToggle::createWithCallback(
      [this, which](engine::Ref* sender) { flip(which, sender); }, engine::MenuItemImage::create("on.png", "on.png"),
      engine::MenuItemImage::create("off.png", "off.png"));
  toggle->setTag(row.tag);
  toggle->setSelectedIndex(settings::toggleIndex(settings::storedSwitch(which)));
  engine::Menu* menu = settings::menuOf(toggle);
  menu->setPosition(rowSize_.width - toggle->getContentSize().width / 2 - 20, rowSize_.height / 2);
  menu->setScale(layout_.portrait ? 1.2f : 0.9f);
  line->addChild(menu, 1, row.tag);
  if (!last) {
    const engine::Size rule(0.99f * pw, 3);
    engine::LayerColor* separator = engine::LayerColor::create(engine::Color4B(0, 37, 71, 255), rule.width, rule.height);
    // The rule spans 3 to 6 below the strip, inside the gap of 20 that nextSoundRowY leaves
    // between rows.
    separator->setPosition(rowSize_.width / 2 - rule.width / 2, -6);
    line->addChild(separator);
  }
}

// Null before build() has run as well as for an unknown tag.
engine::Node* SoundOptionLayer::row(int tag) const {
  engine::Node* overlay = getChildByTag(kOverlayTag);
  engine::Node* panel = overlay ? overlay->getChildByTag(kPanelTag) : nullptr;
  return panel ? panel->getChildByTag(tag) : nullptr;
}

engine::MenuItemToggle* SoundOptionLayer::toggle(int tag) const {
  engine::Node* line = row(tag);
  engine::Node* menu = line ? line->getChildByTag(tag) : nullptr;
  // The cast also turns a missing child into null, so callers need one test only.
  return menu ? dynamic_cast<engine::MenuItemToggle*>(menu->getChildByTag(tag)) : nullptr;
}

void SoundOptionLayer::updateInterfaceForDisableAll() {
  engine::Node* first = row(settings::soundRows()[0].tag);
  if (!first) return;
  const bool off = GameSoundManager::getInstance()->getDisableAll();
  // In a panel 576 high with a header of 57.6 and rows of 50, the row sits at 244 while all sound
  // is off and at 439 otherwise.
  first->setPositionY(off ? settings::disableAllRowY(layout_) : settings::firstSoundRowY(layout_));
  // Starts at 1 because "Disable All" itself must stay visible, or the sound could not be switched
  // on again here.
  for (size_t i = 1; i < settings::soundRows().size(); ++i) {
    if (engine::Node* other = row(settings::soundRows()[i].tag)) other->setVisible(!off);
  }
}

void SoundOptionLayer::flip(settings::SoundSwitch which, engine::Ref* sender) {
  // The new value comes from the store, not from the toggle's picture, so the stored switch
  // decides even if the two differ.
  const bool value = !settings::storedSwitch(which);
  settings::storeSwitch(which, value);
  // Must follow the store, because the layout reads "Disable All" back from the sound manager.
  if (which == settings::SoundSwitch::kDisableAll) updateInterfaceForDisableAll();
  // The index is set outright, so the picture matches the stored value whatever state the toggle
  // was in. A null sender or one of another type only has its switch stored.
  if (auto* shown = dynamic_cast<engine::MenuItemToggle*>(sender)) shown->setSelectedIndex(settings::toggleIndex(value));
}

void SoundOptionLayer::disable_all(engine::Ref* sender) { flip(settings::SoundSwitch::kDisableAll, sender); }
void SoundOptionLayer::effects_Sound(engine::Ref* sender) { flip(settings::SoundSwitch::kEffects, sender); }
void SoundOptionLayer::player_Turn_Sound(engine::Ref* sender) { flip(settings::SoundSwitch::kPlayerTurn, sender); }
void SoundOptionLayer::time_Over_notification(engine::Ref* sender) { flip(settings::SoundSwitch::kTimeOver, sender); }
void SoundOptionLayer::vibrate_Device(engine::Ref* sender) { flip(settings::SoundSwitch::kVibrate, sender); }
// This switch has no row in soundRows(), so no toggle made by addRow leads to it.
void SoundOptionLayer::game_Request_Sound(engine::Ref* sender) { flip(settings::SoundSwitch::kGameRequest, sender); }

void SoundOptionLayer::backButton(engine::Ref*) { closeDialog(); }
void SoundOptionLayer::removeDialog(float) { closeDialog(); }
