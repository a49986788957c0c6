// ChipsWinLosePopUp: the panel, the message and the title plate.
#include "ChipsWinLosePopUp.h"

#include "Classes/ui/common/ScreenContext.h"
#include "SocialWidgets.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/ui/LayerColor.h"

// The factory makes the popup and build() lays it out, with message_ and win_ as the link between
// them. Those fields are filled only after init() has succeeded, so build() has to run later than
// that. A failed init() deletes the object directly, as it is not yet autoreleased, and the caller
// gets nullptr. The win flag picks the box height, the title text and size, and the plate picture.
// Both ways out of build() go through listenForClosing().
ChipsWinLosePopUp* ChipsWinLosePopUp::createChipsWinLosePopUp(const std::string& message,
                                                              const std::string& actionKey, bool win,
                                                              const std::vector<CPPPromotionalGame*>& games) {
  auto* popup = new ChipsWinLosePopUp();
  if (!popup->init()) {
    delete popup;
    return nullptr;
  }
  popup->message_ = message;
  popup->actionKey_ = actionKey;
  popup->win_ = win;
  // Null entries are skipped, so games_ can end up shorter than the list passed in.
  for (const CPPPromotionalGame* game : games) {
    if (game) popup->games_.push_back(*game);
  }
  popup->autorelease();
  return popup;
}

void ChipsWinLosePopUp::build() {
  const engine::Size visible = ScreenContext::visibleSize();
  const bool upright = ScreenContext::isPortrait(visible);
  addChild(engine::LayerColor::create(engine::Color4B(5, 33, 5, 200), visible.width, visible.height));
  // A 1000 x 2000 portrait screen gives a box of 900 x 700; a 2000 x 1000 landscape one gives 1400
  // x 500 for a win and 1400 x 600 for a loss.
  const engine::Size box = upright ? engine::Size(0.9f * visible.width, 0.35f * visible.height)
                                   : engine::Size(0.7f * visible.width, (win_ ? 0.5f : 0.6f) * visible.height);
  engine::Scale9Sprite* panel = social::nineSlice("popupbg.png", box);
  panel->setPosition(visible.width / 2, visible.height / 2);
  addChild(panel, 1, kPanelTag);
  setPanel(panel);
  if (engine::Label* text = social::label(message_, social::kBoldFont,
                                          upright ? ScreenContext::larger() : ScreenContext::large(),
                                          engine::Color4B(0, 0, 0, 255), (upright ? 0.87f : 0.8f) * box.width)) {
    text->setPosition(box.width / 2, box.height / 2);
    panel->addChild(text, 0, kMessageTag);
  }
  float titleSize = ScreenContext::large();
  if (upright) titleSize = win_ ? ScreenContext::larger() : ScreenContext::veryVeryLarge();
  engine::Label* title = social::label(win_ ? "CONGRATULATIONS" : "YOU LOSE", social::kBoldFont, titleSize,
                                       engine::Color4B(255, 255, 255, 255));
  // Without a title there is nothing to size the plate by, but the popup must still be closable,
  // so listening starts on this path too.
  if (!title) return listenForClosing();
  const engine::Size titleBox = title->getContentSize();
  engine::Scale9Sprite* plate = social::nineSlice(win_ ? "9green.png" : "9btnred.png",
                                                  engine::Size(1.2f * titleBox.width, 1.2f * titleBox.height));
  // Centred on the panel's top edge, so half of the plate stands above the panel.
  plate->setPosition(box.width / 2, box.height);
  panel->addChild(plate, 1, kPlateTag);
  title->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
  plate->addChild(title, 0, kTitleTag);
  listenForClosing();
}
