// GameRulesLayer: the example declaration, the card values, the rules points and the table.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Classes/app/TutorialFace.h"
#include "Classes/model/CardUtils.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GameRulesLayer.h"
#include "GameRulesLayerRules.h"
#include "HelpHooks.h"
#include "HelpScreenWidgets.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "xmpp/records/GameStuffStruct.h"

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kBlue(0, 69, 136, 255);
constexpr const char* kRegular = "roboto_regular.ttf";
constexpr const char* kBold = "roboto_bold.ttf";

struct ExampleGroup {
  const char* caption;
  std::vector<std::pair<CardValue, CardSuit>> cards;
  bool jokerMark;
};

// Built on the first call and shared afterwards. The card counts 3, 4, 3 and 3 are worked into the
// width formula of addValidBlock, so a group or card added here needs that formula changed too.
const std::vector<ExampleGroup>& exampleGroups() {
  static const std::vector<ExampleGroup> kGroups = {
      {"1st Life", {{CARD_VALUE_KING, CARD_SUIT_HEART}, {CARD_VALUE_QUEEN, CARD_SUIT_HEART}, {CARD_VALUE_JACK, CARD_SUIT_HEART}}, false},
      {"2nd Life",
       {{CardValue(3), CARD_SUIT_SPADE}, {CardValue(4), CARD_SUIT_SPADE}, {CardValue(5), CARD_SUIT_SPADE}, {CardValue(6), CARD_SUIT_SPADE}},
       true},
      {"Impure", {{CARD_VALUE_QUEEN, CARD_SUIT_CLUB}, {CARD_VALUE_JACK, CARD_SUIT_CLUB}, {CARD_VALUE_JOKER, CARD_SUIT_NONE}}, false},
      {"Set", {{CardValue(10), CARD_SUIT_CLUB}, {CardValue(10), CARD_SUIT_DIAMOND}, {CardValue(10), CARD_SUIT_HEART}}, false},
  };
  return kGroups;
}

// Null when there is no application or it has no game stuff yet, so callers test the result before
// reading a text from it.
const Zuver_Ediriz::GameStuffStruct* configuration() {
  const TutorialFace* current = TutorialFace::current();
  return current ? current->getGameStuff() : nullptr;
}

// The label's own text becomes its node name, so a label can be looked up in the tree by what it
// shows.
engine::Label* named(engine::Label* label) {
  label->setName(label->getString());
  return label;
}

// A card picture scaled to the width; returns its height.
engine::Sprite* card(CardValue value, CardSuit suit, float width) {
  engine::Sprite* sprite = help::picture(CardUtils::getCardName(value, suit));
  // picture can fall back to an empty sprite, whose width of zero must not become a divisor; such
  // a sprite keeps its scale. A 200-wide picture asked for at 50 gets the scale 0.25 on both axes,
  // so its height follows.
  const float natural = sprite->getContentSize().width;
  if (natural > 0) sprite->setScale(width / natural);
  return sprite;
}

}  // namespace

void GameRulesLayer::addValidBlock() {
  engine::Node* box = panel();
  if (!box) return;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const float width = usableFraction() * box->getContentSize().width;
  // True for widths from 1.35 up to, but not including, 1.8 times the height. 1920x1080 (about
  // 1.78) gets the gap 30, while 2400x1080 (about 2.22) gets 60. Portrait is tested first and gets
  // 40.
  const bool typeZero = visibleSize_.width < 1.8f * visibleSize_.height && visibleSize_.width >= 1.35f * visibleSize_.height;
  const float gap = portrait ? 40 : (typeZero ? 30 : 60);
  // Cards in a group overlap by half, so the four groups take 2, 2.5, 2 and 2 card widths, 8.5 in
  // all, with a gap before, between and after them, 5 in all. A width of 1000 with the gap 30
  // gives (1000 - 150) / 8.5 = 100.
  const float cardWidth = (width - 5 * gap) / 8.5f;
  // This ace only serves as a measure and is never added to the tree. The bounding box is read
  // because it includes the scale; the content size would give the unscaled height. The layout
  // takes this height for all the cards.
  const float cardHeight = card(CARD_VALUE_ACE, CARD_SUIT_CLUB, cardWidth)->getBoundingBox().size.height;
  engine::Scale9Sprite* base =
      help::nineSlice("TableSelection/valid_declaration_base.png", engine::Size(width, 2.1f * cardHeight));
  base->setTag(kBaseTag);
  engine::Sprite* banner = help::picture("TableSelection/valid_text.png");
  banner->setScale(portrait ? 0.8f : 0.5f);
  // Centred on the base's top edge, so half of the banner stands out above it.
  banner->setPosition(width / 2, base->getContentSize().height);
  base->addChild(banner, 2);
  float x = gap;
  for (const ExampleGroup& group : exampleGroups()) {
    // The first card shows in full and each later one adds half a width: 4 cards give 1 + 0.5 * 3
    // = 2.5. The count is unsigned, so a group must hold at least one card or the subtraction
    // wraps round.
    const float groupWidth = cardWidth * (1 + 0.5f * static_cast<float>(group.cards.size() - 1));
    engine::Label* caption = named(help::label(group.caption, kRegular, help::verySmallest(), kBlack));
    const float captionHeight = caption->getContentSize().height;
    engine::Scale9Sprite* strip =
        help::nineSlice("TableSelection/validtextbase.png", engine::Size(groupWidth, 1.2f * captionHeight));
    strip->setPosition(x + groupWidth / 2, 0.8f * captionHeight);
    base->addChild(strip);
    caption->setPosition(groupWidth / 2, 0.6f * captionHeight);
    strip->addChild(caption);
    for (std::size_t i = 0; i < group.cards.size(); ++i) {
      engine::Sprite* shown = card(group.cards[i].first, group.cards[i].second, cardWidth);
      shown->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
      // The caption strip reaches from 0.2 to 1.4 caption heights, so cards that start at 2 stay
      // clear of it. Later cards have the same z-order and are added later, so they cover the
      // right half of the one before.
      shown->setPosition(x + 0.5f * cardWidth * static_cast<float>(i), 2 * captionHeight);
      base->addChild(shown, 1);
    }
    if (group.jokerMark) {
      engine::Sprite* mark = help::picture("jocker.png");
      const float markHeight = mark->getContentSize().height;
      if (markHeight > 0) mark->setScale(0.4f * cardHeight / markHeight);
      // Near the top right corner of the group's last card, 0.2 card widths in from its edge. The
      // z-order 2 keeps the mark above the cards, which have 1.
      mark->setPosition(x + groupWidth - 0.2f * cardWidth, 2 * captionHeight + 0.8f * cardHeight);
      base->addChild(mark, 2);
    }
    x += groupWidth + gap;
  }
  // The badge stands half above the base: the item makes room for it, as
  // the card-values row does for its heading.
  const float above = 0.5f * banner->getBoundingBox().size.height;
  // Moves the anchor to the middle of base and badge together. With a base of 200 and 20 above it,
  // the anchor is 0.5 + 20 / 400 = 0.55, a point 110 up, which is half of 220.
  base->setAnchorPoint(engine::Vec2(0.5f, 0.5f + above / (2 * base->getContentSize().height)));
  pushItem(base, base->getContentSize().height + above + 20);
}

void GameRulesLayer::addThirteenCards() {
  engine::Node* box = panel();
  if (!box) return;
  const float width = usableFraction() * box->getContentSize().width;
  // The 160 is 12 spaces of 10 between the cards and 20 at either end. A width of 1460 gives cards
  // of 100, with the first centre at 70 and the last at 1390, so the last card ends 20 before the
  // edge.
  const float cardWidth = (width - 160) / 13;
  const float cardHeight = card(CARD_VALUE_ACE, CARD_SUIT_CLUB, cardWidth)->getBoundingBox().size.height;
  engine::Scale9Sprite* base = help::nineSlice("TableSelection/cardbaselight.png", engine::Size(width, 2 * cardHeight));
  base->setTag(kBaseTag);
  // The ace (1) stands between the 10 and the jack, next to the pictures it shares its worth with.
  static const int kOrder[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 12, 13};
  for (int i = 0; i < 13; ++i) {
    const int value = kOrder[i];
    engine::Sprite* shown = card(CardValue(value), CARD_SUIT_CLUB, cardWidth);
    const float x = cardWidth / 2 + 20 + static_cast<float>(i) * (cardWidth + 10);
    shown->setPosition(x, 1.2f * cardHeight);
    base->addChild(shown);
    // 2 to 10 count their own value; 1, 11, 12 and 13 fall outside that range and count 10.
    const int points = value >= 2 && value <= 10 ? value : 10;
    engine::Label* worth = named(help::label(std::to_string(points) + "pt", kRegular, help::verySmallest(), kBlack));
    worth->setPosition(x, 0.35f * cardHeight);
    base->addChild(worth);
  }
  // Stays 0 without a configuration: the row then has no heading, keeps its anchor at the centre
  // and takes no extra room.
  float headingHeight = 0;
  if (const Zuver_Ediriz::GameStuffStruct* stuff = configuration()) {
    // Read from public_table_rules directly, without a look at mode_; addRulesText leaves out this
    // same first point.
    const std::string text = game_rules::cardRowHeading(stuff->public_table_rules);
    engine::Label* heading = named(help::label(text, kBold, help::small(), kBlue, width));
    headingHeight = heading->getContentSize().height + 10;
    heading->setPosition(width / 2, base->getContentSize().height + headingHeight / 2);
    base->addChild(heading);
  }
  // The same shift as in addValidBlock: the anchor becomes the middle of base and heading
  // together.
  base->setAnchorPoint(engine::Vec2(0.5f, 0.5f + headingHeight / (2 * base->getContentSize().height)));
  pushItem(base, base->getContentSize().height + headingHeight + 20);
}

// Works in two passes, because positions are counted down from the top and the total height must
// be known first. The first pass makes the labels and adds up their heights, the second places
// them. Without a panel or a configuration no item is pushed.
void GameRulesLayer::addRulesText() {
  engine::Node* box = panel();
  const Zuver_Ediriz::GameStuffStruct* stuff = configuration();
  if (!box || !stuff) return;
  const bool portrait = ScreenContext::isPortrait(visibleSize_);
  const float panelWidth = box->getContentSize().width;
  const float margin = portrait ? 20 : 0.05f * panelWidth;
  const float spacing = portrait ? 10 : 5;
  // Leaves 30 beside the margins for the bullet, as the text starts 24 after it. A landscape panel
  // of 1000 has margins of 50 and a text width of 870.
  const float textWidth = panelWidth - 2 * margin - 30;
  struct Line {
    engine::Node* bullet;
    engine::Node* text;
    float indent;
  };
  std::vector<Line> lines;
  auto addLine = [&](const std::string& text, bool sub) {
    // A sub-point is set in by 30 and its wrapping width is cut by the same 30, so both kinds of
    // line end at the same right edge.
    engine::Label* label = named(help::label(text, kRegular, sub ? 0.9f * help::small() : help::small(), kBlack,
                                             textWidth - (sub ? 30 : 0), engine::TextHAlignment::LEFT));
    engine::Sprite* bullet = help::picture(sub ? "TableSelection/circle.png" : "TableSelection/icon.png");
    const float bulletHeight = bullet->getContentSize().height;
    // Bullets follow the font size, not their picture size: at a small size of 18 they become 10.8
    // high. An empty sprite has no height and is left as it is.
    if (bulletHeight > 0) bullet->setScale(0.6f * help::small() / bulletHeight);
    if (sub) bullet->setColor(engine::Color3B(0, 0, 0));
    lines.push_back({bullet, label, sub ? 30.0f : 0.0f});
  };
  const std::string& text =
      game_rules::rulesTextFor(mode_, stuff->public_table_rules, stuff->twentyone_table_rules);
  for (const game_rules::RulePoint& point : game_rules::rulePoints(text)) {
    addLine(point.text, false);
    for (const std::string& sub : point.subPoints) addLine(sub, true);
  }
  float total = 0;
  for (const Line& line : lines) total += line.text->getContentSize().height + spacing;
  engine::Node* knowMore = nullptr;
  if (game_rules::showsKnowMore(mode_)) {
    engine::Node* row = engine::Node::create();
    engine::Label* lead = named(help::label("Click here to ", kRegular, help::small(), kBlack));
    lead->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    row->addChild(lead);
    engine::Label* link = named(help::label("Know More", kBold, help::small(), engine::Color4B(0, 59, 136, 255)));
    engine::Sprite* underline = help::picture("TableSelection/underline.png");
    // The line is stretched to the link's width only, its thickness stays. The lower bound of 1
    // keeps an empty picture's zero width out of the division.
    underline->setScaleX(link->getContentSize().width / std::max(1.0f, underline->getContentSize().width));
    underline->setPosition(link->getContentSize().width / 2, 0);
    link->addChild(underline);
    auto* item = engine::MenuItemLabel::create(link, [this](engine::Ref* sender) { knowMoreBtnPressed(sender); });
    item->setName("knowMore");
    item->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    // The link starts where the lead-in text ends. Both are anchored at the bottom left, so they
    // read as one sentence.
    item->setPosition(lead->getContentSize().width, 0);
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(0, 0);
    row->addChild(menu);
    row->setContentSize(engine::Size(lead->getContentSize().width, lead->getContentSize().height));
    knowMore = row;
    // The row must count in the total, or it would be placed below the content's lower edge.
    total += lead->getContentSize().height + spacing;
  }
  engine::Node* content = engine::Node::create();
  content->setContentSize(engine::Size(panelWidth, total));
  content->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  float y = total;
  for (const Line& line : lines) {
    line.bullet->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    // The bullet is anchored at its top like the text, and the 4 lowers it towards the middle of
    // the first text line.
    line.bullet->setPosition(margin + line.indent, y - 4);
    content->addChild(line.bullet);
    line.text->setAnchorPoint(engine::Vec2::ANCHOR_TOP_LEFT);
    line.text->setPosition(margin + line.indent + 24, y);
    content->addChild(line.text);
    // Must take off the same amount that the total was built from, or the last line misses the
    // bottom.
    y -= line.text->getContentSize().height + spacing;
  }
  if (knowMore) {
    // The row's children grow upwards from its origin, so the origin goes one row height below the
    // current top.
    knowMore->setPosition(margin, y - knowMore->getContentSize().height);
    content->addChild(knowMore);
  }
  pushItem(content, total + 10);
}

void GameRulesLayer::addTable() {
  engine::Node* box = panel();
  const Zuver_Ediriz::GameStuffStruct* stuff = configuration();
  if (!box || !stuff) return;
  const float panelWidth = box->getContentSize().width;
  const float width = (ScreenContext::isPortrait(visibleSize_) ? 0.95f : 0.9f) * panelWidth;
  engine::Scale9Sprite* base = help::nineSlice("TableSelection/base9PatchRules.png", engine::Size(width, 150));
  engine::Scale9Sprite* band = help::nineSlice("TableSelection/blue_base.png", engine::Size(width, 75));
  // The band of 75 centred at 112.5 covers 75 to 150, the upper half, where the heads go; the
  // values stand in the lower half.
  band->setPosition(width / 2, 112.5f);
  base->addChild(band);
  for (float third : {1.0f / 3, 2.0f / 3}) {
    engine::Scale9Sprite* separator = help::nineSlice("TableSelection/Rule_Separator.png", engine::Size(2.5f, 0.7f * 150));
    separator->setPosition(third * width, 75);
    base->addChild(separator, 1);
  }
  const std::string& text = game_rules::tableTextFor(mode_, stuff->public_table_rules_points, stuff->twentyone_table_rules_points);
  // An empty text also gives no columns, so the loop below adds nothing over this message.
  if (text.empty()) {
    engine::Label* none = named(help::label(game_rules::kNoData, kBold, help::small(), kBlue));
    none->setPosition(width / 2, 0.25f * 150);
    base->addChild(none, 2);
  }
  int column = 0;
  for (const auto& [head, value] : game_rules::tableColumns(text)) {
    // Centres at 0.165, 0.495 and 0.825 of the width, close to the middle of the thirds marked by
    // the separators: 165, 495 and 825 for a width of 1000.
    const float x = (static_cast<float>(column) * 0.33f + 0.165f) * width;
    engine::Label* headLabel = named(help::label(head, kBold, help::small(), engine::Color4B(255, 255, 255, 255)));
    headLabel->setPosition(x, 0.75f * 150);
    base->addChild(headLabel, 2);
    engine::Label* valueLabel = named(help::label(value, kBold, help::small(), kBlue));
    valueLabel->setPosition(x, 0.25f * 150);
    base->addChild(valueLabel, 2);
    ++column;
  }
  // The base's height of 150 and 20 of space below it, as with the other blocks.
  pushItem(base, 170);
}

void GameRulesLayer::acceptTouchesOnPopUp() {
  if (engine::Node* shade = getChildByTag(kShadeTag)) help::swallowTouches(shade);
}

void GameRulesLayer::backButtonPressed(engine::Ref*) {
  // The parent may hold the last reference. This one keeps the layer alive until the removal has
  // returned.
  engine::RefPtr<GameRulesLayer> hold(this);
  removeFromParentAndCleanup(true);
}

void GameRulesLayer::knowMoreBtnPressed(engine::Ref*) {
  TutorialFace* current = TutorialFace::current();
  if (!current) return;
  current->sendUserJourneyEvent("Know_More_21cards_Point_Selection");
  const HelpHooks& hooks = HelpHooks::get();
  // Each hook is tested before its call, since calling an empty std::function throws. Without
  // pageAddress the address is "", and without signAddress it is passed on as it stands.
  const std::string address = hooks.pageAddress ? hooks.pageAddress(HelpPage::kTwentyOneRules) : std::string();
  const appcore::LobbySeams& seams = current->getLobbySeams();
  // The signed address is a secret: it goes straight to the page, never to a log.
  const std::string page = seams.signAddress ? seams.signAddress(address) : address;
  if (seams.openPage) seams.openPage(page, "", 1, "", false);
}
