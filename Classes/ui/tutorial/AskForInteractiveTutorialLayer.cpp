// AskForInteractiveTutorialLayer: building the two variants and the actions.
#include "AskForInteractiveTutorialLayer.h"

#include <new>
#include <vector>

#include "AskForInteractiveTutorialRules.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/TutorialFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "HelpHooks.h"
#include "HelpScreenWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGreenText(55, 94, 22, 255);

// May be null when no application object is current, so callers test the result before using it.
TutorialFace* app() { return TutorialFace::current(); }

// Reads as off when the application object or its settings record is absent, so the tile or option
// is then left out.
bool interactiveEnabled() {
  const TutorialFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  return stuff && stuff->interactive_tutorial;
}

bool videoEnabled() {
  const TutorialFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  return stuff && stuff->video_tutorial;
}

void journey(const char* event) {
  if (TutorialFace* current = app()) current->sendUserJourneyEvent(event);
}

engine::LayerGradient* greenGradient(const engine::Size& size) {
  engine::LayerGradient* layer = engine::LayerGradient::create(engine::Color4B(1, 168, 0, 255),
                                                               engine::Color4B(0, 95, 1, 255), engine::Vec2(-1, 1));
  layer->setContentSize(size);
  layer->setPosition(0, 0);
  return layer;
}

}  // namespace

AskForInteractiveTutorialLayer* AskForInteractiveTutorialLayer::create() {
  auto* layer = help::initialised(new (std::nothrow) AskForInteractiveTutorialLayer());
  if (!layer) return nullptr;
  return layer;
}

// Both types have to be set before addChild: entering the stage runs onEnter, which builds the
// screen and picks the variant from the dialog type. A type set later would show only after the
// next entry. The sub-layer is recorded last, once the dialog is really attached, so a failed
// opening leaves the state untouched.
AskForInteractiveTutorialLayer* AskForInteractiveTutorialLayer::showOnScene(const std::string& eventType,
                                                                            const std::string& dialogType) {
  engine::Node* layer = ScreenContext::sceneLayer();
  AskForInteractiveTutorialLayer* dialog = layer ? create() : nullptr;
  if (!dialog) return nullptr;
  dialog->setDialogType(dialogType);
  dialog->setEventType(eventType);
  dialog->setPosition(0, 0);
  layer->addChild(dialog, kZOrder, kTag);
  if (TutorialFace* current = app()) current->setLayerState(tutorial_offer::kSubLayer);
  return dialog;
}

// The content is built here and not in create(), so each entry measures the screen afresh and uses
// the types set by then.
void AskForInteractiveTutorialLayer::onEnter() {
  Layer::onEnter();
  buildScreen();
}

// Undoes the listener registrations of buildScreen: touches are swallowed on the panel, the back
// key is heard on the layer itself. As the next entry registers both again, leaving them in place
// would pile up handlers. The panel is tested because it stays null until the first build.
void AskForInteractiveTutorialLayer::onExit() {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  if (panel_) events->removeEventListenersForTarget(panel_, false);
  events->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

// Starts from an empty layer and replaces panel_ and titleBar_, which are plain pointers to child
// nodes and do not keep them alive. The order matters: the title bar comes before either variant
// and before the cross, since their layouts read its height, and the panel comes before everything
// that is attached to it.
void AskForInteractiveTutorialLayer::buildScreen() {
  GameHelper::logCrash("AskForInteractiveTutorialLayer", "build");
  removeAllChildrenWithCleanup(true);
  visibleSize_ = ScreenContext::visibleSize();
  addChild(greenGradient(visibleSize_));
  engine::LayerGradient* panel = greenGradient(visibleSize_);
  panel->setName("panel");
  addChild(panel);
  panel_ = panel;
  // This cross is only measured, to size the title bar; showCancelButton makes the pictures that
  // are shown.
  engine::Sprite* cross = help::picture("cross.png");
  buildTitleBar(cross->getContentSize().height);
  if (tutorial_offer::isOfferVariant(dialogType_)) {
    buildOffer();
  } else {
    buildCompletion();
  }
  showCancelButton();
  help::swallowTouches(panel_);
  help::onBackKey(this, [this] { cancelPressed(nullptr); });
}

// The bar's height follows the cross, so the button fits inside it. With a cross 40 high,
// landscape gives 60, portrait 68, and a notched portrait screen 76 plus the safe-area inset; an
// inset of 44 makes 120.
void AskForInteractiveTutorialLayer::buildTitleBar(float crossHeight) {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const bool notch = portrait && GameHelper::isNotchType();
  const TutorialFace* current = app();
  const float inset = current ? current->getSafeArea().first : 0.0f;
  const float height = notch ? 1.9f * crossHeight + inset : (portrait ? 1.7f : 1.5f) * crossHeight;
  titleBar_ = help::nineSlice("9titleimage.png", engine::Size(visibleSize_.width, height));
  titleBar_->setName("titleBar");
  titleBar_->setPosition(visibleSize_.width / 2, visibleSize_.height - height / 2);
  panel_->addChild(titleBar_);
  engine::Label* title = help::label("How to play Quandrelo", help::kBoldFont, help::large() * (notch ? 1.2f : 1.0f), kWhite);
  title->setName("How to play Quandrelo");
  // On a notched screen the title drops by half its own height below the bar's middle;
  // showCancelButton lowers the cross in a similar way.
  const float lower = notch ? title->getContentSize().height / 2 : 0.0f;
  title->setPosition(visibleSize_.width / 2, height / 2 - lower);
  titleBar_->addChild(title);
}

// Builds one tile from the bottom up: button, illustration, then the caption above the top edge.
// The children are placed in the tile's unscaled content size, so the portrait scale set on the
// tile shrinks them along with it.
engine::Node* AskForInteractiveTutorialLayer::offerTile(bool interactive) {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  engine::Sprite* tile = help::picture(portrait ? "htpbtnbase2.png" : "htpbtnbase.png");
  if (portrait) tile->setScale(0.88f, 0.93f);
  const engine::Size size = tile->getContentSize();
  const float captionSize = portrait ? help::small() : help::regular();
  const char* caption = interactive ? "Do your self, we will guide you" : "Recommended for high speed";
  engine::Label* text = help::label(caption, help::kBoldFont, captionSize, kWhite);
  text->setName(caption);
  text->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_BOTTOM);
  // The caption stands outside the tile's content size, so the menu item's box does not count it;
  // the menu padding has to leave room for it.
  text->setPosition(size.width / 2, size.height + (portrait ? 10 : 5));
  tile->addChild(text);
  const char* buttonText = interactive ? "Start Now" : "Watch Now";
  engine::Node* button = nullptr;
  if (portrait) {
    engine::Scale9Sprite* face = help::nineSlice("newbluebtnbg.png", engine::Size(0.38f * size.width, 1.0f));
    // Replaces the provisional height of 1 given above: the face keeps 38 percent of the tile's
    // width and becomes a quarter taller than its picture.
    face->setPreferredSize(engine::Size(0.38f * size.width, 1.25f * help::picture("newbluebtnbg.png")->getContentSize().height));
    engine::Label* label = help::label(buttonText, help::kFont, help::small(), kWhite);
    label->setName(buttonText);
    label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    face->addChild(label);
    button = face;
  } else {
    button = getSpriteWithText(buttonText, "newbluebtnbg.png");
  }
  const float buttonHeight = button->getContentSize().height;
  button->setPosition(size.width / 2, buttonHeight / 2 + 5);
  tile->addChild(button);
  const char* art = interactive ? "htpinttutbtn.png" : (portrait ? "htpvideotutbtnPortrait.png" : "htpvideotutbtn.png");
  engine::Sprite* illustration = help::picture(art);
  if (portrait && interactive) illustration->setScale(1.3f, 1.4f);
  if (portrait && !interactive) {
    illustration->setScale(0.76f, 0.714f);
    engine::Sprite* icon = help::picture("video_icon.png");
    icon->setScale(0.8f);
    // The icon is a child of the illustration and takes on its uneven scale too: 0.8 * 0.76 is
    // about 0.61 of its own width.
    icon->setPosition(illustration->getContentSize().width / 2, illustration->getContentSize().height / 2);
    illustration->addChild(icon);
  }
  // The button starts 5 above the tile's lower edge, and 10 more separate it from the
  // illustration's zone. For a button 50 high in a tile of 300, the zone starts at 65 and the
  // illustration is centred at 182.5.
  const float bottom = buttonHeight + 5 + 10;
  illustration->setPosition(size.width / 2, (bottom + size.height) / 2);
  tile->addChild(illustration);
  return tile;
}

// The item takes the tile's size as drawn: the upright tile is resized, and
// the item (which lays its picture from its own lower-left corner) would
// otherwise keep the full size, so the menu centred a box the tile fills
// only from the left.
engine::MenuItemSprite* AskForInteractiveTutorialLayer::offerItem(bool interactive) {
  engine::Node* tile = offerTile(interactive);
  engine::MenuItemSprite* item = help::menuItem(tile, nullptr, [this, interactive](engine::Ref* sender) {
    if (interactive) {
      interactiveTutorialButtonPressed(sender);
    } else {
      videoTutorialButtonPressed(sender);
    }
  });
  const engine::Size size = tile->getContentSize();
  // A portrait tile of 300 by 200 gives the item 264 by 186; in landscape the scale is 1 and the
  // size stays as it is.
  item->setContentSize(engine::Size(size.width * tile->getScaleX(), size.height * tile->getScaleY()));
  item->setName(interactive ? "interactive" : "video");
  return item;
}

// Each tile depends on its own switch, so the menu may hold two, one or none. With none, the cross
// and the back key are what remains to leave the dialog. The menu is centred in the space under
// the title bar: on a screen 800 high with a bar of 100, at y 350.
void AskForInteractiveTutorialLayer::buildOffer() {
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  std::vector<engine::MenuItem*> items;
  if (interactiveEnabled()) items.push_back(offerItem(true));
  if (videoEnabled()) items.push_back(offerItem(false));
  engine::Menu* menu = engine::Menu::createWithArray(items);
  if (portrait) {
    menu->alignItemsVerticallyWithPadding(200);
  } else {
    menu->alignItemsHorizontallyWithPadding(20);
  }
  const float barHeight = titleBar_->getContentSize().height;
  menu->setPosition(visibleSize_.width / 2, (visibleSize_.height - barHeight) / 2);
  panel_->addChild(menu);
}

// Lays out from both ends of the background. The heading, the message and the red button hang from
// the top, each placed from the lower edge of the one before, while the row of options stands on
// the bottom edge. A taller message therefore pushes the red button down towards the options.
void AskForInteractiveTutorialLayer::buildCompletion() {
  const float barHeight = titleBar_->getContentSize().height;
  const engine::Size area(visibleSize_.width, visibleSize_.height - barHeight);
  engine::Scale9Sprite* background = help::nineSlice("htpcongratsbg.png", engine::Size(0.8f * area.width, 0.85f * area.height));
  background->setName("congratsBackground");
  background->setPosition(area.width / 2, area.height / 2);
  panel_->addChild(background);
  const engine::Size box = background->getContentSize();
  engine::Label* congrats = help::label("Congrats!", help::kBoldFont, help::veryVeryLarge(), kGreenText);
  congrats->setName("Congrats!");
  congrats->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  congrats->setPosition(box.width / 2, box.height - 5);
  background->addChild(congrats);
  const char* done = "You have completed Quandrelo Tutorial successfully";
  engine::Label* line = help::label(done, help::kBoldFont, help::heading(), kGreenText, 0.9f * box.width);
  line->setName(done);
  line->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_TOP);
  // Works because both labels are anchored at their top: the heading's y less its height is its
  // lower edge, and 25 more is the gap.
  line->setPosition(box.width / 2, congrats->getPositionY() - congrats->getContentSize().height - 25);
  background->addChild(line);
  engine::Scale9Sprite* face = getSpriteWithText("Start playing with real players", "newredbtnbg.png");
  engine::MenuItemSprite* real = help::menuItem(face, nullptr, [this](engine::Ref* sender) { playWithRealPlayersNow(sender); });
  real->setName("realPlayers");
  engine::Menu* realMenu = help::menuWith(real);
  // Half the face's height is taken off because the item is placed by its centre. A message at y
  // 300 and 40 high, with a face 60 high, puts the button at 300 - 40 - 20 - 30 = 210.
  real->setPosition(box.width / 2, line->getPositionY() - line->getContentSize().height - 20 - face->getContentSize().height / 2);
  background->addChild(realMenu);

  std::vector<engine::MenuItem*> items;
  float itemHeight = 0;
  // The helper captures items and itemHeight by reference, which holds because it is used only
  // inside this function. The click callback outlives the function, so it copies the layer pointer
  // and the member-function pointer instead.
  auto option = [&](const char* art, const char* text, const char* name, void (AskForInteractiveTutorialLayer::*action)(engine::Ref*)) {
    engine::Sprite* pictureNode = help::picture(art);
    engine::Sprite* strip = help::picture("htpoptionstrip.png");
    const engine::Size size = pictureNode->getContentSize();
    strip->setPosition(size.width / 2, strip->getContentSize().height / 2 + 5);
    pictureNode->addChild(strip);
    engine::Label* label = help::label(text, help::kBoldFont, help::heading(), kGreenText);
    label->setName(text);
    label->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
    strip->addChild(label);
    engine::MenuItemSprite* item = help::menuItem(pictureNode, nullptr, [this, action](engine::Ref* sender) { (this->*action)(sender); });
    item->setName(name);
    // The last option added decides the height used to place the row; with both options switched
    // off it stays 0.
    itemHeight = size.height;
    items.push_back(item);
  };
  if (interactiveEnabled()) {
    option("htpinttutbtn.png", "Practice More", "interactive", &AskForInteractiveTutorialLayer::interactiveTutorialButtonPressed);
  }
  if (videoEnabled()) {
    option("htpvideotutbtn.png", "Watch Video", "video", &AskForInteractiveTutorialLayer::videoTutorialButtonPressed);
  }
  engine::Menu* options = engine::Menu::createWithArray(items);
  options->alignItemsHorizontallyWithPadding(20);
  options->setPosition(box.width / 2, itemHeight / 2 + 20);
  background->addChild(options);
}

// Needs panel_, and on notched portrait screens titleBar_ as well, so it may run only after
// buildScreen has made them.
void AskForInteractiveTutorialLayer::showCancelButton() {
  engine::MenuItemSprite* item = help::menuItem(help::picture("cross.png"), help::picture("cross.png"),
                                                [this](engine::Ref* sender) { cancelPressed(sender); });
  item->setName("close");
  engine::Menu* menu = engine::Menu::createWithItem(item);
  const engine::Size size = item->getContentSize();
  menu->setContentSize(size);
  // A menu ignores its anchor for its position: the item stays at the menu's
  // origin, so the menu's position is the cross's centre (the anchor is only
  // the pivot of the upright scale).
  item->setPosition(0, 0);
  const engine::Size panel = panel_->getContentSize();
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  if (!portrait) {
    menu->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // With a panel of 1000 by 600 and a cross of 40 by 40, the centre lands at (960, 572).
    menu->setPosition(panel.width - size.width, panel.height - 0.7f * size.height);
  } else {
    menu->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    menu->setScale(1.35f);
    float y = panel.height - 0.65f * size.height;
    // Places the cross half its height below the bar's middle. A panel of 1600, a bar of 120 and a
    // cross of 40 give 1600 - 60 - 20 = 1520.
    if (GameHelper::isNotchType()) y = panel.height - titleBar_->getContentSize().height / 2 - size.height / 2;
    menu->setPosition(panel.width - 0.65f * size.width, y);
  }
  // The high z-order keeps the cross above the tiles or the congratulation background.
  panel_->addChild(menu, 1000);
}

engine::Scale9Sprite* AskForInteractiveTutorialLayer::getSpriteWithText(const std::string& text,
                                                                         const std::string& pictureName) {
  engine::Label* label = help::label(text, help::kFont, help::regular(), kWhite);
  label->setName(text);
  const engine::Size measured = label->getContentSize();
  // The face is 20 wider than its text but never narrower than 200: a text of 150 gets 200, one of
  // 240 gets 260.
  const float width = measured.width <= 180 ? 200 : measured.width + 20;
  engine::Scale9Sprite* face = help::nineSlice(pictureName, engine::Size(width, measured.height + 25));
  label->setPosition(width / 2, (measured.height + 25) / 2);
  face->addChild(label);
  return face;
}

void AskForInteractiveTutorialLayer::removeDialog() {
  // Removal can drop the last reference to the layer. The hold keeps it alive until this method
  // returns, not longer, so callers do nothing with the layer afterwards; a handler that needs it
  // for longer takes its own hold.
  engine::RefPtr<AskForInteractiveTutorialLayer> hold(this);
  removeFromParentAndCleanup(true);
}

// The interrupted lobby action resumes only while the lobby is shown; otherwise the dialog just
// closes. Each hook is tested before its call because it may be unset. Removal comes last, as the
// event type is a member read on the way.
void AskForInteractiveTutorialLayer::cancelPressed(engine::Ref* sender) {
  GameSoundManager::getInstance()->playButtonSound();
  if (sender) journey("Play_Now_Tutorial_Cancel");
  const HelpHooks& hooks = HelpHooks::get();
  if (hooks.lobbyShown && hooks.lobbyShown()) {
    switch (tutorial_offer::closeActionFor(eventType_)) {
      case tutorial_offer::CloseAction::kPlayNow:
        if (hooks.playNow) hooks.playNow();
        break;
      case tutorial_offer::CloseAction::kPrivateTable:
        if (hooks.createPrivateTable) hooks.createPrivateTable();
        break;
      case tutorial_offer::CloseAction::kTournament:
        if (hooks.joinTournamentTable) hooks.joinTournamentTable();
        break;
      // The one route that resets the recorded sub-layer here; the others leave that value as it
      // is.
      case tutorial_offer::CloseAction::kClearSubLayer:
        if (TutorialFace* current = app()) current->setLayerState(appcore::kNoSubLayer);
        break;
      case tutorial_offer::CloseAction::kNothing:
        break;
    }
  }
  removeDialog();
}

// Clears the recorded sub-layer only if it is still this dialog's, so one recorded by another
// screen survives. The clearing comes before the tutorial opens, so whatever the opening records
// is not overwritten.
void AskForInteractiveTutorialLayer::interactiveTutorialButtonPressed(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  journey("Play_Now_Tutorial_Start_Now");
  // Opening the tutorial changes the screen and may release this layer; the hold keeps it valid
  // for the removeDialog call that follows.
  engine::RefPtr<AskForInteractiveTutorialLayer> hold(this);
  TutorialFace* current = app();
  // The tutorial table takes the screen and the offer is gone: its recorded
  // sub-layer goes too, so the lobby entered after the tutorial does not
  // bring the offer back.
  if (current && current->getLayerState() == tutorial_offer::kSubLayer) current->setLayerState(appcore::kNoSubLayer);
  if (current && current->getLobbySeams().showInteractiveTutorialGame) current->getLobbySeams().showInteractiveTutorialGame();
  removeDialog();
}

// The dialog goes away whether or not a page could be opened. Unlike the interactive button, this
// one leaves the recorded sub-layer unchanged.
void AskForInteractiveTutorialLayer::videoTutorialButtonPressed(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  journey("Play_Now_Tutorial_Watch_Now");
  const HelpHooks& hooks = HelpHooks::get();
  openWebView(hooks.pageAddress ? hooks.pageAddress(HelpPage::kVideoTutorial) : std::string(), "Quandrelo Video Tutorial");
  removeDialog();
}

// Ignores the event type: the button asks for a public game whatever the dialog interrupted.
// Outside the lobby, or without the hook, it only closes the dialog, and no journey event is sent.
void AskForInteractiveTutorialLayer::playWithRealPlayersNow(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  const HelpHooks& hooks = HelpHooks::get();
  if (hooks.lobbyShown && hooks.lobbyShown() && hooks.playNow) hooks.playNow();
  removeDialog();
}

// Does nothing when there is no application object or no page opener, and the caller is not told.
void AskForInteractiveTutorialLayer::openWebView(const std::string& address, const std::string& title) {
  const TutorialFace* current = app();
  if (current && current->getLobbySeams().openPage) current->getLobbySeams().openPage(address, title, 1, "", false);
}
