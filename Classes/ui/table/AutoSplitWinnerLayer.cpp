/*
 * Shows the result of a split pot as a layer that closes itself. The factory copies the result and
 * lays the background in build(); the cards, texts and buttons are made only on the first onEnter,
 * from that copy and from the screen size and orientation stored by build(). The positions come
 * from autoSplitRow, fed with the cards that could really be made. Both buttons and the back key
 * end in backButton, which drops the listeners and takes the layer off its parent.
 */
#include "AutoSplitWinnerLayer.h"

#include <cstdlib>

#include "AutoSplitRules.h"
#include "Classes/app/TableFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "velmo/GameHelper.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"
#include "xmpp/records/AutoSplitPlayerResultStruct.h"

namespace {
constexpr const char* kBold = "helvetica-bold.ttf";
TableFace* application() { return TableFace::current(); }
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Takes the size as a pointer to a member function, so one helper serves each font size;
// `fallback` is used when there is no application object.
float fontSize(float (TableFace::*size)() const, float fallback) {
  TableFace* a = application();
  return a ? (a->*size)() : fallback;
}

engine::Label* boldLabel(const std::string& text, float size, const engine::Color4B& colour) {
  engine::Label* label = engine::Label::createWithSystemFont(text, kBold, size);
  if (label) label->setTextColor(colour);
  return label;
}
}  // namespace

AutoSplitWinnerLayer* AutoSplitWinnerLayer::createAutoSplitWinnerLayer(
    const Zuver_Ediriz::AutoSplitPlayerResultStruct* result) {
  auto* layer = new (std::nothrow) AutoSplitWinnerLayer();
  if (!layer) return nullptr;
  // Until autorelease() the layer belongs to this function, so a failed init or build deletes it
  // here and the caller gets null.
  if (!layer->init() || !layer->build(result)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// Defined here because the header only declares the result's type, and the unique_ptr needs the
// complete type to delete it.
AutoSplitWinnerLayer::~AutoSplitWinnerLayer() = default;

bool AutoSplitWinnerLayer::build(const Zuver_Ediriz::AutoSplitPlayerResultStruct* result) {
  splitResult = std::make_unique<Zuver_Ediriz::AutoSplitPlayerResultStruct>(result);
  visibleSize = engine::Director::getInstance()->getVisibleSize();
  TableFace* a = application();
  // Read once: createButtons and drawButton rely on this value, so a later change of orientation
  // is not followed.
  portrait = a && a->isPortraitMode();
  Scale9SpriteBase* background = Scale9SpriteBase::scale9SpriteWithKey("scoreboard-bg.jpg");
  if (!background) return false;
  // Anchored in the middle, the picture stays centred on the screen when it is turned by 90
  // degrees for landscape or resized for a notch.
  background->setAnchorPoint({0.5f, 0.5f});
  background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  if (portrait && GameHelper::isNotchType()) {
    background->setContentSize(visibleSize);
  } else if (!portrait) {
    background->setRotation(90);
  }
  addChild(background, 0, kBackgroundTag);
  return true;
}

// The listeners are made on every entry because onExit removes them; the content is made once,
// with the title's tag as the mark that it exists.
void AutoSplitWinnerLayer::onEnter() {
  Layer::onEnter();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // The layer's own buttons still work, because scene-graph priority offers a touch to the nodes
  // drawn on top before the layer itself.
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](engine::Touch*, engine::Event* event) {
    event->stopPropagation();
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Other keys are neither handled nor stopped.
    if (key != engine::KeyCode::KEY_BACK) return;
    event->stopPropagation();
    backButton(nullptr);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
  if (!getChildByTag(kTitleTag)) createButtons();
}

void AutoSplitWinnerLayer::onExit() {
  // `false` leaves the children's listeners alone, so the button menus keep theirs if the layer
  // enters again.
  dispatcher()->removeEventListenersForTarget(this, false);
  unscheduleAllCallbacks();
  Layer::onExit();
}

// The order matters: the cards come before the row, which needs their number and size, and the row
// before the buttons, which stand below it.
void AutoSplitWinnerLayer::createButtons() {
  const float W = visibleSize.width, H = visibleSize.height;
  const engine::Color4B white{255, 255, 255, 255};
  engine::Label* title = boldLabel("AUTO SPLIT SCORECARD", fontSize(&TableFace::GET_FONT_SIZE_LARGER,
                                                                     ScreenContext::larger()), white);
  engine::Label* subtitle = boldLabel("Pot amount divided Equally",
                                      fontSize(&TableFace::GET_FONT_SIZE_REGULAR, ScreenContext::regular()), white);
  if (!title || !subtitle) return;
  const float titleHeight = title->getContentSize().height;
  title->setPosition(W / 2, portrait ? H / 1.2f : H - 1.2f * titleHeight);
  addChild(title, 1, kTitleTag);
  // With a title 40 high and a subtitle 30 high, the subtitle's centre lies 20 + 20 = 40 below the
  // title's.
  subtitle->setPosition(W / 2, title->getPositionY() - (titleHeight / 2 + subtitle->getContentSize().height / 1.5f));
  addChild(subtitle, 1, kSubtitleTag);

  const auto& players = splitResult->players;
  std::vector<engine::Node*> cards;
  for (const auto& player : players) {
    engine::Node* card = drawButton(player.playerid, player.playername, player.splitmoney, player.player_image_path);
    // A card that could not be made is left out, and the row and the tags then close up over the
    // cards that remain.
    if (card) cards.push_back(card);
  }
  float c = cards.empty() ? 0 : cards.front()->getContentSize().width;
  float cardHeight = cards.empty() ? 0 : cards.front()->getContentSize().height;
  // getContentSize() ignores the scale, so the enlargement given to the cards below is put into
  // the measures by hand.
  if (portrait) {
    c *= 1.5f;
    cardHeight *= 1.5f;
  }
  const table_widgets::AutoSplitRow row = table_widgets::autoSplitRow(static_cast<int>(cards.size()), W, c);
  const float rowY = H / 1.8f;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    engine::Node* card = cards[i];
    if (portrait) {
      card->setScale(1.5f);
      card->setPosition(i == 0 ? W / 2 - c + c / 1.6f : W - c / 2.3f, rowY);
    } else {
      card->setPosition(row.firstX + static_cast<float>(i) * row.step, rowY);
    }
    addChild(card, 1, kFirstCardTag + static_cast<int>(i));
  }
  auto* playAgain = engine::MenuItemImage::create("play-again.png", "play-again.png",
                                                  [this](engine::Ref* sender) { playAgainPressed(sender); });
  auto* exit = engine::MenuItemImage::create("exit1.png", "exit1.png", [this](engine::Ref* sender) { exitPressed(sender); });
  if (!playAgain || !exit) return;
  // The portrait factor matches the scale set on the items below. In landscape, a row at 400, a
  // card 300 high and a button 50 high put the buttons at 400 - (150 + 60) = 190.
  const float buttonHeight = playAgain->getContentSize().height * (portrait ? 1.3f : 1.0f);
  // Without players the buttons stand where a card's foot would be.
  const float y = portrait ? rowY - (cardHeight + buttonHeight / 2) : rowY - (cardHeight / 2 + 1.2f * buttonHeight);
  for (auto [item, tag] : {std::pair{playAgain, kPlayAgainTag}, std::pair{exit, kExitTag}}) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    if (!menu) continue;
    if (portrait) item->setScale(1.3f);
    // In portrait a button 200 wide is drawn 260 wide, and half is 260 / 1.25 = 208; the centres
    // are then 416 apart, with 156 free between the buttons.
    const float half = item->getContentSize().width * item->getScale() / 1.25f;
    const float x = portrait ? (tag == kPlayAgainTag ? W / 2 - half : W / 2 + half)
                             : (tag == kPlayAgainTag ? row.playAgainX : row.exitX);
    // The menu carries the position and the item stays at the menu's origin, so x and y place the
    // item itself.
    menu->setPosition(x, y);
    item->setPosition(0, 0);
    addChild(menu, 2, tag);
  }
  if (engine::Label* split = boldLabel("You Just got SPLIT!",
                                       fontSize(&TableFace::GET_FONT_SIZE_REGULAR, ScreenContext::regular()), white)) {
    // Halfway between the buttons' lower edge and the bottom of the screen: y 190 and height 50
    // give (190 - 25) / 2 = 82.5.
    split->setPosition(W / 2, (y - buttonHeight / 2) / 2);
    addChild(split, 1, kSplitTextTag);
  }
}

engine::Node* AutoSplitWinnerLayer::drawButton(const std::string&, const std::string& playerName,
                                               const std::string& splitMoney, const std::string& imagePath) {
  SpriteBase* base = SpriteBase::spriteWithKey("pool_auto_profile_bg.png");
  SpriteBase* strip = SpriteBase::spriteWithKey("auto_profile_text_bg.png");
  // Both pictures are measured for the layout, so a card lacking either is not made and
  // createButtons skips it.
  if (!base || !strip) return nullptr;
  const engine::Size B = base->getContentSize(), S = strip->getContentSize();
  const float nameSize = portrait ? fontSize(&TableFace::GET_FONT_SIZE_SMALLER, ScreenContext::smaller())
                                  : fontSize(&TableFace::GET_FONT_SIZE_REGULAR, ScreenContext::regular());
  // Each candidate text is measured with a throwaway label in the font and size used for the real
  // one, as another font would give a wrong cut.
  const std::string name = appcore::getTrimmedStringToFitIn(playerName, S.width,
                                                            [nameSize](const std::string& t) -> std::optional<float> {
                                                              engine::Label* m = engine::Label::createWithSystemFont(t, kBold, nameSize);
                                                              if (!m) return std::nullopt;
                                                              return m->getContentSize().width;
                                                            });
  if (engine::Label* label = boldLabel(name, nameSize, {0, 0, 0, 255})) {
    label->setPosition(S.width / 2, 0.75f * S.height);
    strip->addChild(label);
  }
  if (engine::Label* amount = boldLabel(TableFace::getnumberFormatedString(splitMoney),
                                        fontSize(&TableFace::GET_FONT_SIZE_SMALLER, ScreenContext::smaller()),
                                        {255, 255, 255, 255})) {
    amount->setPosition(S.width / 2, S.height / 4);
    strip->addChild(amount);
  }
  strip->setAnchorPoint({0.5f, 0});
  strip->setPosition(S.width / 2, 0);
  base->addChild(strip, 1);
  TableFace* a = application();
  if (engine::Node* picture = a ? a->getSpriteForInvitableFriend(imagePath) : nullptr) {
    const engine::Size P = picture->getContentSize();
    // Guards the divisions. The two axes are scaled separately, so the picture's proportions may
    // change: a base of 200 x 260 with a strip 60 high gives 186 x 186.
    if (P.width > 0 && P.height > 0) {
      picture->setScaleX(0.93f * B.width / P.width);
      picture->setScaleY(0.93f * (B.height - S.height) / P.height);
    }
    picture->setAnchorPoint({0.5f, 0});
    picture->setPosition(B.width / 2, S.height);
    // Above the glows' order of 3, so they pass behind the picture and show only where it leaves
    // the base uncovered.
    base->addChild(picture, 5);
  }
  if (auto* shadow = engine::ui::Button::create("auto_bg_shadow.png", "auto_bg_shadow.png", "",
                                                engine::ui::Widget::TextureResType::PLIST)) {
    // The button serves as a picture here; a touch on it must go on to what lies beneath.
    shadow->setSwallowTouches(false);
    shadow->setAnchorPoint({0, 1});
    shadow->setPosition({0, B.height});
    base->addChild(shadow, 2);
  }
  runActionOnBaseSprite(base, "auto_bg_verticle_glow.png", "auto_bg_verticle_glow.png");
  base->setAnchorPoint({0.5f, 0.5f});
  return base;
}

// The first two glows run along the left and right edges, the other two, turned by 90 degrees,
// along the top and bottom. `base` must have its final size already, as the paths are computed
// once from it.
void AutoSplitWinnerLayer::runActionOnBaseSprite(engine::Node* base, const std::string& pictureA,
                                                 const std::string& pictureB) {
  const engine::Size size = base->getContentSize();
  // Drawn once per card: its four glows keep in step, while different cards may run at different
  // speeds, from 0.25 s to 1.15 s one way.
  const float d = table_widgets::autoSplitGlowTime(std::rand() % 10);
  struct Glow {
    // Points at the parameters, which is enough because the array is gone when this call ends.
    const std::string* picture;
    engine::Vec2 anchor;
    float rotation;
    bool opaque;
  };
  const Glow glows[] = {{&pictureA, {0.35f, 0}, 0, true},
                        {&pictureB, {0.5f, 1}, 0, true},
                        {&pictureA, {0.35f, 0}, 90, false},
                        {&pictureB, {0.5f, 1}, 90, false}};
  for (int i = 0; i < 4; ++i) {
    SpriteBase* glow = SpriteBase::spriteWithKey(*glows[i].picture);
    if (!glow) continue;
    glow->setAnchorPoint(glows[i].anchor);
    glow->setRotation(glows[i].rotation);
    glow->setOpacity(glows[i].opaque ? 255 : 0);
    const float gh = glow->getContentSize().height;
    // Indexed like `glows`: up the left edge, down the right, rightwards along the top, leftwards
    // along the bottom. Each path ends one glow length (gh) early, so the glow stops at the corner
    // and not beyond it.
    const engine::Vec2 from[] = {{0, 0}, {size.width, size.height}, {0, size.height}, {size.width, 0}};
    const engine::Vec2 to[] = {{0, size.height - gh}, {size.width, gh}, {size.width - gh, size.height}, {gh, 0}};
    glow->setPosition(from[i]);
    base->addChild(glow, 3);
    // Runs at both ends of the path. The first pair is seen on the way out and hidden on the way
    // back, the second pair the other way round, so the pairs take turns. The fade runs during the
    // delay that follows, and a whole round takes 2d + 1 seconds.
    auto toggle = [glow]() { glow->runAction(engine::FadeTo::create(0.25f, glow->getOpacity() == 0 ? 255 : 0)); };
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(d, to[i]), engine::DelayTime::create(0.25f), engine::CallFunc::create(toggle),
        engine::DelayTime::create(0.25f), engine::MoveTo::create(d, from[i]), engine::DelayTime::create(0.25f),
        engine::CallFunc::create(toggle), engine::DelayTime::create(0.25f))));
  }
}

// Play again leaves the pool-table picker of the pool type just played open
// on the lobby (z-order 143), then closes the scorecard.
void AutoSplitWinnerLayer::playAgainPressed(engine::Ref* sender) {
  if (TableFace* app = TableFace::current()) app->addPoolTablePicker(kPoolPickerZ);
  backButton(sender);
}

void AutoSplitWinnerLayer::exitPressed(engine::Ref* sender) { backButton(sender); }

void AutoSplitWinnerLayer::backButton(engine::Ref*) {
  // Removal drops the parent's reference, perhaps the last, while a handler of this very layer is
  // still running; `hold` keeps the object until the function returns.
  engine::RefPtr<AutoSplitWinnerLayer> hold(this);
  // `true` includes the button menus, so no second tap can reach a layer that is closing.
  dispatcher()->removeEventListenersForTarget(this, true);
  removeFromParentAndCleanup(true);
}
