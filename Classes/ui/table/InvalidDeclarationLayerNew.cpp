// The invalid declaration screen: panel, reason, wild card, my groups and the
// explanation of the mistake.
#include "InvalidDeclarationLayerNew.h"

#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/model/Card.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/table/InvalidDeclarationRules.h"
#include "Classes/ui/table/ResultScrolling.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/ScrollView.h"
#include "xmpp/records/InvalidDeclareResult.h"

using table_hud::app;

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Takes the getter as a member pointer, so it is called only when the app object exists; otherwise
// the fallback size is used.
float fontOr(float (TableFace::*size)() const, float fallback) {
  return app() ? (app()->*size)() : fallback;
}

engine::Sprite* cardPicture(const std::string& code) {
  // Both values start as the card back, so they are defined before the conversion is given them to
  // fill.
  CardValue value = CARD_VALUE_BACK;
  CardSuit suit = CARD_SUIT_NONE;
  CardUtils::ConvertCardInfoFromString(code, value, suit);
  return table_hud::picture(CardUtils::getCardName(value, suit));
}

// The anchor is the lower left corner, so `at` is where that corner goes in the parent. Callers
// put their nodes into the view's container and set the content size themselves once the width is
// known.
engine::extension::ScrollView* strip(engine::Node& onto, const engine::Size& size, const engine::Vec2& at) {
  auto* view = engine::extension::ScrollView::create(size);
  view->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
  view->setBounceable(false);
  view->setSwallowTouches(false);
  view->setAnchorPoint(engine::Vec2(0, 0));
  view->setPosition(at);
  onto.addChild(view, 1);
  return view;
}

}  // namespace

// Copies the result and the wild card, so the caller's objects may go away while the screen is
// open. A missing result stays a null pointer, but a missing wild card becomes a card back, so
// `wildCard` can be used without a null test.
InvalidDeclarationLayerNew::InvalidDeclarationLayerNew(const Zuver_Ediriz::InvalidDeclareResult* given,
                                                       const Card* wild, RummyViewController* c)
    : controller(c),
      result(given ? std::make_unique<Zuver_Ediriz::InvalidDeclareResult>(*given) : nullptr),
      wildCard(wild ? std::make_unique<Card>(wild->getbaseVal()) : std::make_unique<Card>(CARD_VALUE_BACK, CARD_SUIT_NONE)) {}

InvalidDeclarationLayerNew* InvalidDeclarationLayerNew::createLayer(const Zuver_Ediriz::InvalidDeclareResult* given,
                                                                    const Card* wild, RummyViewController* c) {
  auto* layer = new InvalidDeclarationLayerNew(given, wild, c);
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  // The layer is handed out without a lasting reference of its own: the caller has to add it to a
  // parent for it to stay alive.
  layer->autorelease();
  return layer;
}

InvalidDeclarationLayerNew::~InvalidDeclarationLayerNew() { dispatcher()->removeEventListenersForTarget(this, true); }

// Builds the screen when the layer enters the scene. createBackground has to run first because it
// sets `content`; the cards and the mistakes are laid out inside that area, and both methods
// return without drawing when it is null.
void InvalidDeclarationLayerNew::onEnter() {
  engine::Layer::onEnter();
  createBackground();
  createUserCardsLayer();
  createUserMistakesLayer();
  acceptTouchesOnFullLayer();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Listeners go before the result is freed, so no key or touch handler of this layer remains
// registered when the data is gone.
void InvalidDeclarationLayerNew::onExit() {
  dispatcher()->removeEventListenersForTarget(this);
  deleteInvalidResultStruct();
  engine::Layer::onExit();
}

void InvalidDeclarationLayerNew::cleanup() {
  dispatcher()->removeEventListenersForTarget(this, true);
  engine::Layer::cleanup();
}

// Looks the entry up afresh on each call and returns it by value, so callers hold a copy that does
// not depend on `result` staying alive. Without an app object the own id is passed as an empty
// string.
Zuver_Ediriz::PlayerResultStruct InvalidDeclarationLayerNew::getMyPlayerInfo() const {
  return invalid_declaration::myEntry(result.get(), app() ? app()->getMyJidString() : std::string());
}

int InvalidDeclarationLayerNew::getMistakeType() const {
  return invalid_declaration::mistakeType(getMyPlayerInfo().invalid_type);
}

// Both parameters are outputs: the example groups and the explanation text for the mistake type of
// my own entry.
void InvalidDeclarationLayerNew::fillUserMistakeDataBasedOnMistakeType(std::vector<Zuver_Ediriz::RummyHouseStruct>& groups,
                                                                       std::string& text) const {
  invalid_declaration::examples(getMistakeType(), groups, text);
}

// Works from the outside in: shade, frame, header, green area, reason bar. Each part is placed in
// its parent's coordinates, so a parent has to get its size before its children are positioned.
void InvalidDeclarationLayerNew::createBackground() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 180));
  addChild(shade);
  engine::Scale9Sprite* frame = ResultScrolling::ninePatch("transparentbg_new.png");
  // The height loses 5% of the width, not of the height, which makes the margin equal on all
  // sides: a 1000 x 600 view gives a 950 x 550 frame with 25 units around it.
  frame->setPreferredSize(engine::Size(0.95f * visible.width, visible.height - 0.05f * visible.width));
  frame->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
  shade->addChild(frame);
  panel = frame;
  const engine::Size size = frame->getContentSize();
  engine::Label* title = table_hud::textLabel("Invalid Declaration", "helvetica-bold.ttf",
                                              fontOr(&TableFace::GET_FONT_SIZE_HEADING, 24),
                                              engine::Color4B(255, 255, 255, 255));
  engine::MenuItemSprite* close = engine::MenuItemSprite::create(
      table_hud::picture("cross.png"), table_hud::picture("crosspressed.png"), [this](engine::Ref* s) { remove(s); });
  close->setTag(kCloseTag);
  const engine::Size cross = close->getContentSize();
  // The centre sits 0.6 of the button's size in from the top and right edges, which leaves a gap
  // of a tenth of its size.
  close->setPosition(engine::Vec2(size.width - 0.6f * cross.width, size.height - 0.6f * cross.height));
  engine::Menu* menu = engine::Menu::createWithItem(close);
  menu->setPosition(engine::Vec2(0, 0));
  // The high z-order keeps the cross above the header, which is added later at 1 and covers the
  // same corner.
  frame->addChild(menu, 50);
  // The header fits the taller of the two: a 40 unit cross asks for 48, a 30 unit title for 50, so
  // it becomes 50.
  const float h = std::max(1.2f * cross.height, title->getContentSize().height + 20);
  engine::Scale9Sprite* header = ResultScrolling::ninePatch("newheader.png");
  header->setPreferredSize(engine::Size(size.width, h));
  header->setPosition(engine::Vec2(size.width / 2, size.height - h / 2));
  frame->addChild(header, 1);
  title->setPosition(engine::Vec2(size.width / 2, h / 2));
  header->addChild(title, 1, kTitleTag);
  engine::Scale9Sprite* green = ResultScrolling::ninePatch("newpopupbg1_green.png");
  // Starts directly under the header and leaves half a header height free below. In a frame 550
  // high with a header of 50 it is 475 high, from 25 up to 500.
  green->setPreferredSize(engine::Size(size.width, size.height - 1.5f * h));
  green->setAnchorPoint(engine::Vec2(0.5f, 1));
  green->setPosition(engine::Vec2(size.width / 2, size.height - h));
  frame->addChild(green, 1);
  // Has to be set before createWildCard at the end of this method, which does nothing without it.
  content = green;
  const engine::Size area = green->getContentSize();
  engine::Label* reason = table_hud::textLabel(getMyPlayerInfo().reason, "helvetica.ttf",
                                               fontOr(&TableFace::GET_FONT_SIZE_SMALL, 16), engine::Color4B(0, 0, 0, 255));
  engine::Scale9Sprite* bar = ResultScrolling::ninePatch("ir_id_error_bar.png");
  // Sized from the reason text, with 50 units spare on the left and right and 10 above and below.
  bar->setPreferredSize(engine::Size(reason->getContentSize().width + 100, reason->getContentSize().height + 20));
  bar->setAnchorPoint(engine::Vec2(0.5f, 0));
  bar->setPosition(engine::Vec2(area.width / 2, 0.85f * area.height));
  reason->setPosition(engine::Vec2(bar->getContentSize().width / 2, bar->getContentSize().height / 2));
  bar->addChild(reason, 1, kReasonTag);
  green->addChild(bar, 1);
  createWildCard();
}

// Shows the wild card leaning out from behind a card back. The wild card is a child of the back,
// so it takes over the 0.55 scale and needs none of its own.
void InvalidDeclarationLayerNew::createWildCard() {
  if (!content) return;
  const engine::Size area = content->getContentSize();
  engine::Sprite* back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  back->setScale(0.55f);
  back->setAnchorPoint(engine::Vec2(0.5f, 0));
  // The bounding box includes the scale set above; the content size would still be that of the
  // full picture.
  const engine::Size scaled = back->getBoundingBox().size;
  engine::Scale9Sprite* box = ResultScrolling::ninePatch("ir_id_wildCard_bg.png");
  box->setPreferredSize(engine::Size(2 * scaled.width, 1.5f * scaled.height));
  box->setAnchorPoint(engine::Vec2(1, 1));
  box->setPosition(engine::Vec2(area.width - 10, area.height - 10));
  content->addChild(box, 2);
  CardValue value = CARD_VALUE_BACK;
  CardSuit suit = CARD_SUIT_NONE;
  CardUtils::ConvertCardBaseValueToInfo(wildCard->getbaseVal(), value, suit);
  engine::Sprite* wild = table_hud::picture(CardUtils::getCardName(value, suit));
  wild->setAnchorPoint(engine::Vec2(0, 0));
  wild->setPosition(engine::Vec2(0, 0));
  wild->setRotation(-30);
  // The negative z-order draws the wild card behind its own parent.
  back->addChild(wild, -1);
  engine::Label* label = table_hud::textLabel("Wild Card", "helvetica.ttf",
                                              fontOr(&TableFace::GET_FONT_SIZE_SMALLER, 14),
                                              engine::Color4B(255, 255, 255, 255));
  label->setAnchorPoint(engine::Vec2(0.5f, 0));
  label->setPosition(engine::Vec2(box->getContentSize().width / 2, 4));
  box->addChild(label, 1);
  // Stacks the back on the label: 4 units below the label, its height, then 3 units of space. The
  // centre is right of the middle of the box because the tilted card reaches out to the left.
  back->setPosition(engine::Vec2(0.665f * box->getContentSize().width, 4 + label->getContentSize().height + 3));
  box->addChild(back, 1);
}

// Draws one group as a fan of overlapping cards with its type on a tag above them. The returned x
// is one card step past the left edge of the last card, not that card's right edge, and the
// callers add their own spacing to it. With no cards it equals the x passed in.
float InvalidDeclarationLayerNew::drawGroup(engine::Node& onto, const Zuver_Ediriz::RummyHouseStruct& group, float x,
                                            float y, float scale, float tagBottom) {
  const float c = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE))->getContentSize().width;
  const float first = x;
  for (const std::string& code : group.cards) {
    engine::Sprite* card = cardPicture(code);
    card->setScale(scale);
    card->setAnchorPoint(engine::Vec2(0, 0));
    card->setPosition(engine::Vec2(x, y));
    onto.addChild(card, 1);
    // The step is a share of the unscaled width: with cards 100 wide at scale 0.55 each is drawn
    // 55 wide and 30 apart, so 25 units of it lie under the next one.
    x += 0.3f * c;
  }
  const bool invalid = invalid_declaration::invalidTag(group.type);
  const engine::Color4B ink = invalid ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(0, 0, 0, 255);
  engine::Label* text = table_hud::textLabel(group.type, "helvetica.ttf",
                                             fontOr(&TableFace::GET_FONT_SIZE_SMALLER, 14), ink);
  engine::Scale9Sprite* tag = ResultScrolling::ninePatch(invalid ? "ir_id_invalid_tag.png" : "ir_id_valid_tag.png");
  tag->setPreferredSize(engine::Size(text->getContentSize().width + 20, 1.3f * text->getContentSize().height));
  tag->setAnchorPoint(engine::Vec2(0.5f, 0));
  // The 0.1 makes up for the last card being wider than one step. Three cards 100 wide at scale
  // 0.5 starting at 0 give x = 90 and end at 110, and the tag is centred at 10 + 45 = 55.
  tag->setPosition(engine::Vec2(0.1f * c + (first + x) / 2, tagBottom));
  tag->setName(invalid ? "invalid tag" : "valid tag");
  text->setPosition(engine::Vec2(tag->getContentSize().width / 2, tag->getContentSize().height / 2));
  tag->addChild(text, 1);
  engine::Sprite* pointer =
      table_hud::picture(invalid ? "ir_id_invalid_tag_pointer.png" : "ir_id_valid_tag_pointer.png");
  pointer->setAnchorPoint(engine::Vec2(0.5f, 1));
  // The pointer's top lies 5 units inside the tag and the rest hangs below it, which is why the
  // callers add the pointer's height when they work out `tagBottom`.
  pointer->setPosition(engine::Vec2(tag->getContentSize().width / 2, 5));
  tag->addChild(pointer);
  onto.addChild(tag, 2);
  return x;
}

// Lays my groups side by side in a scrolling strip in the middle of the content area; without a
// result there is nothing to lay out.
void InvalidDeclarationLayerNew::createUserCardsLayer() {
  if (!result || !content) return;
  const engine::Size area = content->getContentSize();
  engine::extension::ScrollView* view =
      strip(*content, engine::Size(0.98f * area.width - 40, 0.4f * area.height), engine::Vec2(20, 0.45f * area.height));
  engine::Sprite* back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  const float c = back->getContentSize().width;
  const float pointer = table_hud::picture("ir_id_valid_tag_pointer.png")->getContentSize().height;
  // The cards stand at y 15, so their tops are at 0.55 of the card height + 15 and the pointer's
  // tip comes to that height + 8, which is 7 units over the cards. Changing the 15 or the 0.55 in
  // the drawGroup call means changing this too.
  const float tagBottom = 0.55f * back->getContentSize().height + pointer + 3;
  float x = 0.05f * getContentSize().width;
  for (const Zuver_Ediriz::RummyHouseStruct& house : getMyPlayerInfo().houses) {
    if (house.cards.empty()) continue;
    // With cards 100 wide, a group of three starting at 0 returns 90 and ends at 115. The next
    // group starts at 170, a gap of 55.
    x = drawGroup(*view->getContainer(), house, x, 15, 0.55f, tagBottom) + 0.8f * c;
    // Grows with each group drawn, so the strip scrolls as far as the last one and the space after
    // it.
    view->setContentSize(engine::Size(x, 0.4f * area.height));
  }
}

// Shows the example groups for my mistake in a strip along the bottom, each with a caption under
// its cards, and the explanation in a band on top of the strip. The backing is created first to
// lie under the groups, but gets its final width only when all of them have been measured.
void InvalidDeclarationLayerNew::createUserMistakesLayer() {
  if (!content) return;
  const engine::Size area = content->getContentSize();
  const engine::Size viewSize(0.98f * area.width, 0.35f * area.height);
  engine::extension::ScrollView* view = strip(*content, viewSize, engine::Vec2(0.0098f * area.width, 10));
  engine::LayerColor* backing = engine::LayerColor::create(engine::Color4B(26, 57, 4, 255), viewSize.width, viewSize.height);
  view->getContainer()->addChild(backing, 0);
  std::vector<Zuver_Ediriz::RummyHouseStruct> groups;
  std::string text;
  fillUserMistakeDataBasedOnMistakeType(groups, text);
  engine::Sprite* back = table_hud::picture(CardUtils::getCardName(CARD_VALUE_BACK, CARD_SUIT_NONE));
  const float c = back->getContentSize().width;
  const float cardsY = 0.27f * viewSize.height;
  const float pointer = table_hud::picture("ir_id_valid_tag_pointer.png")->getContentSize().height;
  // Puts the pointer's tip 5 units below the top edge of the half-size cards.
  const float tagBottom = cardsY + 0.5f * back->getContentSize().height + pointer - 10;
  // The starting point depends on the mistake type and is a fraction of the whole layer's width,
  // not of the strip's.
  float x = invalid_declaration::firstExampleX(getMistakeType()) * getContentSize().width;
  float inner = viewSize.width;
  for (const Zuver_Ediriz::RummyHouseStruct& group : groups) {
    const float start = x;
    const float end = drawGroup(*view->getContainer(), group, x, cardsY, 0.5f, tagBottom);
    // In the example groups the `points` text serves as the caption. The width passed on is 65
    // units more than the advance of the cards.
    engine::Label* caption = table_hud::textLabel(group.points, "helvetica.ttf",
                                                  fontOr(&TableFace::GET_FONT_SIZE_SMALLEST, 12),
                                                  engine::Color4B(255, 255, 255, 255), end - start + 65);
    caption->setAnchorPoint(engine::Vec2(0, 1));
    caption->setPosition(engine::Vec2(start, cardsY - 4));
    view->getContainer()->addChild(caption, 2);
    // The next group clears both the cards and the caption. From 0 with cards 100 wide and end 90
    // the cards ask for 140; a caption 155 wide asks for 160, so 160 is used.
    x = std::max(end + 0.5f * c, start + caption->getContentSize().width + 5);
    // Starts at the view's width and can only grow, so the backing fills the strip even with few
    // groups or none.
    inner = std::max(inner, x);
  }
  backing->changeWidth(inner);
  view->setContentSize(engine::Size(inner, viewSize.height));
  engine::Label* explanation = table_hud::textLabel(text, "helvetica.ttf", fontOr(&TableFace::GET_FONT_SIZE_LARGE, 20),
                                                    engine::Color4B(255, 255, 255, 255));
  const float bandHeight = 1.2f * explanation->getContentSize().height;
  engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(26, 57, 4, 255), viewSize.width, bandHeight);
  // The strip starts at y 10, so this sets the band exactly on its upper edge; the two share one
  // colour and look like one panel. Moving the strip means moving the band.
  band->setPosition(engine::Vec2(0.0098f * area.width, 10 + viewSize.height));
  explanation->setPosition(engine::Vec2(viewSize.width / 2, bandHeight / 2));
  band->addChild(explanation, 1, kExplanationTag);
  content->addChild(band, 1);
}

// Claims every touch that reaches the layer, so the table beneath does not react while the screen
// is open. Scene graph priority lets nodes drawn in front, such as the close button, have the
// touch first.
void InvalidDeclarationLayerNew::acceptTouchesOnFullLayer() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void InvalidDeclarationLayerNew::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Stops the event for every key, not just for Back, so listeners further down the line do not
  // handle it as well.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) remove(nullptr);
}

// Clears the stored copy so the screen does not come back; the layer stays
// alive until the running callback has returned.
void InvalidDeclarationLayerNew::remove(engine::Ref*) {
  if (app()) app()->clearInvalideDeclareData();
  // Has to come before the removal, which gives up the parent's reference and could otherwise
  // destroy the layer in the middle of this method. The autorelease below balances it.
  retain();
  removeFromParentAndCleanup(true);
  autorelease();
}

// Called on exit. Resetting an already empty pointer does nothing, so a repeated call is harmless.
void InvalidDeclarationLayerNew::deleteInvalidResultStruct() { result.reset(); }
