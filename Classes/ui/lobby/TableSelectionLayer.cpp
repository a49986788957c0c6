// TableSelectionLayer: building the chooser, its header (title, balance and
// "+", close), the game-type, player-count and view menus, the rules link,
// and their handlers.
#include "TableSelectionLayer.h"

#include <algorithm>

#include "Classes/app/LobbyFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "LobbyLayout.h"
#include "LobbyWidgets_internal.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "xmpp/records/AddFundDataStruct.h"

using namespace lobby::internal;

namespace {

constexpr const char* kTransparent = "transparentbg_new.png";

engine::MenuItemToggle* toggleItem(engine::Node* backdrop) {
  engine::Node* menu = backdrop ? backdrop->getChildByTag(TableSelectionLayer::kToggleMenuTag) : nullptr;
  return menu ? dynamic_cast<engine::MenuItemToggle*>(menu->getChildByTag(TableSelectionLayer::kToggleItemTag))
              : nullptr;
}

// The caption is more than decoration: rebuildCurrentView and switchToggleButtonPressed read its
// text, "Classic" or "Advanced", to learn which view is on show. Without it they leave the view as
// it is.
engine::Label* captionOf(engine::Node* backdrop) {
  return backdrop ? dynamic_cast<engine::Label*>(backdrop->getChildByTag(TableSelectionLayer::kCaptionTag)) : nullptr;
}

// Does nothing when the menu or the item is missing, so callers can switch buttons whose pictures
// failed to load.
void setVisibleIn(engine::Node* parent, int menuTag, int itemTag, bool visible) {
  engine::Node* menu = parent ? parent->getChildByTag(menuTag) : nullptr;
  if (engine::Node* item = menu ? menu->getChildByTag(itemTag) : nullptr) item->setVisible(visible);
}

bool isPortrait() {
  const LobbyFace* current = app();
  return current ? current->isPortraitMode() : ScreenContext::isPortrait();
}

}  // namespace

// The fields are set after init and before the layer enters a scene, which is when onEnter reads
// them. The result is autoreleased, so the caller has to add it to a parent to keep it; null means
// init failed.
TableSelectionLayer* TableSelectionLayer::createTableSelectionLayer(const std::string& gameType, bool advanced) {
  auto* layer = new TableSelectionLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->gameType_ = gameType;
  layer->startInAdvanced_ = advanced;
  layer->playerChoice_ = 0;
  return layer;
}

bool TableSelectionLayer::init() {
  if (!Layer::init()) return false;
  visibleSize_ = ScreenContext::visibleSize();
  return true;
}

// While the tutorial runs, the menu, toggle, rules and cash handlers return at once.
// backButtonPressed has no such test: onEnter leaves out the close button and filters the back key
// instead.
bool TableSelectionLayer::guided() const {
  const LobbyFace* current = app();
  return current && current->isInteractiveTutorialStarted();
}

void TableSelectionLayer::sendJourney(const std::string& event) const { journey(event); }

// The order matters, since each step looks up what an earlier one added: the header needs the
// backdrop, the balance box takes its y from the header's height, and both menus take theirs from
// the box. The toggle brings the caption, which switchToggleButtonPressed needs before it can
// change the view.
void TableSelectionLayer::onEnter() {
  Layer::onEnter();
  LobbyFace* current = app();
  if (current && current->getPublic21CardTableLevelArray().empty()) current->showMessageDialog("Loading...");
  addBackground();
  addHeaderWithLabel();
  acceptTouchesOnPopUp();
  addMoneyButton();
  if (!guided()) addCloseBtn();
  addGameModeMenu();
  addPlayerCountMenu();
  addToggleButton();
  if (startInAdvanced_) {
    // The toggle handler starts from the caption "Classic", so one call turns it to advanced,
    // removing this view and building it again. When the tutorial makes the handler return early,
    // the view made here is the one that stays.
    createAdvancedView();
    switchToggleButtonPressed(nullptr);
  } else {
    createScrollView();
  }
  addGameRuleText();
  onKeyRelease(this, [this](bool backKey) {
    if (backKey && !guided()) backButtonPressed(nullptr);
  });
}

// ---- Fixed widgets ----

void TableSelectionLayer::addBackground() {
  const char* name = isPortrait() ? "TableSelection/background_Portrait.png" : "TableSelection/background.png";
  if (engine::Sprite* background = picture(name)) {
    const engine::Size size = background->getContentSize();
    if (size.width > 0 && size.height > 0) {
      // The larger ratio makes the picture cover the screen in both directions: 1000 by 500 on a
      // screen of 1200 by 900 gives 1.2 and 1.8, so it is drawn 1800 by 900 and runs over at the
      // sides.
      background->setScale(std::max(visibleSize_.width / size.width, visibleSize_.height / size.height));
    }
    background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(background);
  }
  engine::Scale9Sprite* backdrop = ninePatch(kTransparent);
  // An empty sprite takes over when the picture is missing, because the other widgets hang from
  // this node.
  if (!backdrop) backdrop = engine::Scale9Sprite::create();
  backdrop->setContentSize(visibleSize_);
  backdrop->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
  addChild(backdrop, 1, kBackdropTag);
}

void TableSelectionLayer::addHeaderWithLabel() {
  engine::Node* root = backdrop();
  if (!root) return;
  engine::Scale9Sprite* header = ninePatch("TableSelection/header.png");
  if (!header) return;
  const LobbyFace* current = app();
  const float notch = current ? current->getSafeArea().first : 0;  // the top inset on a notch screen
  // In portrait the notch is added on top: with 40 the header is 160 high and the title sits at
  // 60, the middle of the 120 below the notch. In landscape the inset is left out, and a screen
  // 720 high gives 75.6.
  const float height = isPortrait() ? 120 + notch : 0.105f * visibleSize_.height;
  header->setContentSize(engine::Size(visibleSize_.width, height));
  header->setAnchorPoint(engine::Vec2(0.5f, 1));
  header->setPosition(visibleSize_.width / 2, visibleSize_.height);
  root->addChild(header, 2, kHeaderTag);
  const bool twentyOne = gameType_.find(kTwentyOneCards) != std::string::npos;
  if (engine::Label* title = label(twentyOne ? "21 Card Rummy" : "13 Card Rummy", "roboto_bold_condense.ttf",
                                   ScreenContext::large())) {
    title->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    title->setPosition(visibleSize_.width / 2, height / 2 - (isPortrait() ? notch / 2 : 0));
    header->addChild(title, 1, kTitleTag);
  }
}

void TableSelectionLayer::acceptTouchesOnPopUp() {
  if (engine::Node* root = backdrop()) swallowAllTouches(root);
}

// Also runs from UpdateValuesAfterDeposit, which removes the old box first; the balance is read
// only while building, so a new amount needs a new box.
void TableSelectionLayer::addMoneyButton() {
  engine::Node* root = backdrop();
  engine::Node* header = root ? root->getChildByTag(kHeaderTag) : nullptr;
  if (!header) return;
  engine::Scale9Sprite* box = ninePatch("chips-bg.png");
  if (!box) return;
  const bool portrait = isPortrait();
  const engine::Size natural = box->getContentSize();
  box->setContentSize(portrait ? engine::Size(0.9f * natural.width, 1.25f * natural.height)
                               : engine::Size(0.7f * natural.width, 0.9f * natural.height));
  box->setAnchorPoint(engine::Vec2(1, 1));
  box->setPosition(visibleSize_.width - 45, visibleSize_.height - header->getContentSize().height - 15);
  root->addChild(box, 2, kBalanceBoxTag);
  const LobbyFace* current = app();
  const std::string money = withCurrency(current ? current->getMyMoney() : "");
  if (engine::Label* balance = label(money, "helvetica-bold.ttf", ScreenContext::large())) {
    balance->setAnchorPoint(engine::Vec2(0, 0.5f));
    balance->setPosition(30, box->getContentSize().height / 2);
    box->addChild(balance, 1);
    // In portrait a long amount widens the box from 0.9 to 1.15 of its natural width. size()
    // counts bytes, so a currency sign of several bytes weighs more than one digit. This has to
    // come before the plus button, which is placed from the final width.
    if (portrait && balance->getString().size() >= 11) {
      box->setContentSize(engine::Size(1.15f * natural.width, box->getContentSize().height));
    }
  }
  box->removeChildByTag(kPlusTag, true);
  if (engine::ui::Button* plus = pictureButton("plus.png")) {
    const float landscape = portrait ? 1.0f : 0.7f;
    plus->setScale(0.8f * landscape, 0.7f * landscape);
    plus->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The offset uses the unscaled width, so the button ends short of the edge: 100 wide in a box
    // of 400 it starts at 300 and, drawn at 0.8, ends at 380.
    plus->setPosition(engine::Vec2(box->getContentSize().width - plus->getContentSize().width,
                                   box->getContentSize().height / 2));
    plus->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
      addFundsBtnPressed(sender, type);
    });
    box->addChild(plus, 2, kPlusTag);
  }
}

void TableSelectionLayer::addCloseBtn() {
  engine::Node* root = backdrop();
  engine::Node* header = root ? root->getChildByTag(kHeaderTag) : nullptr;
  engine::ui::Button* close = header ? pictureButton("cancel.png") : nullptr;
  if (!close) return;
  const engine::Size size = header->getContentSize();
  close->setScale(isPortrait() ? 1.25f : 1.0f);
  close->setAnchorPoint(engine::Vec2(1, 0.5f));
  close->setPosition(engine::Vec2(size.width - close->getContentSize().width / 2, size.height / 2));
  close->addClickEventListener([this](engine::Ref* sender) { backButtonPressed(sender); });
  header->addChild(close, 3);
}

// Lays two menus over each other at one position, one with the unselected pictures and one with
// the selected ones. Showing one item from each makes a row of two buttons, and a choice only
// flips visibility. The tags link each picture to TableMenuBtnPressed.
void TableSelectionLayer::addGameModeMenu() {
  engine::Node* root = backdrop();
  engine::Node* box = root ? root->getChildByTag(kBalanceBoxTag) : nullptr;
  if (!box || !root->getChildByTag(kHeaderTag)) return;
  auto item = [this, box](const char* name, int tag) -> engine::MenuItemSprite* {
    engine::MenuItemSprite* made = pictureItem(name, [this](engine::Ref* s) { TableMenuBtnPressed(s); });
    if (!made) return nullptr;
    const float height = made->getContentSize().height;
    // Fits the picture to 0.8 of the box height, so one 160 high beside a box of 100 gets 0.5. A
    // zero height is left unscaled.
    if (height > 0) made->setScale(0.8f * box->getContentSize().height / height);
    made->setAnchorPoint(engine::Vec2(0.5f, 1));
    made->setTag(tag);
    return made;
  };
  engine::Menu* off = engine::Menu::create(item("TableSelection/13Cardsdisable.png", k13OffTag),
                                           item("TableSelection/21Cardsdisable.png", k21OffTag));
  engine::Menu* on = engine::Menu::create(item("TableSelection/13cardselected.png", k13OnTag),
                                          item("TableSelection/21cardselected.png", k21OnTag));
  float x = 45;
  if (engine::Node* selected21 = on->getChildByTag(k21OnTag)) x += selected21->getBoundingBox().size.width;
  const float y = box->getPositionY() - 0.1f * box->getContentSize().height;
  for (engine::Menu* menu : {off, on}) {
    menu->alignItemsHorizontallyWithPadding(30);
    menu->setPosition(x, y);
  }
  root->addChild(off, 2, kTypeMenuOffTag);
  root->addChild(on, 2, kTypeMenuOnTag);
  const bool twentyOne = isTwentyOneCards();
  setVisibleIn(root, kTypeMenuOnTag, k13OnTag, !twentyOne);
  setVisibleIn(root, kTypeMenuOffTag, k21OffTag, !twentyOne);
  setVisibleIn(root, kTypeMenuOnTag, k21OnTag, twentyOne);
  setVisibleIn(root, kTypeMenuOffTag, k13OffTag, twentyOne);
}

// Built and hidden: the player-count choice is not offered by the current flows.
void TableSelectionLayer::addPlayerCountMenu() {
  engine::Node* root = backdrop();
  engine::Node* box = root ? root->getChildByTag(kBalanceBoxTag) : nullptr;
  if (!box) return;
  auto item = [this, box](const char* name, int tag) -> engine::MenuItemSprite* {
    engine::MenuItemSprite* made = pictureItem(name, [this](engine::Ref* s) { playerMenuBtnPressed(s); });
    if (!made) return nullptr;
    const float height = made->getContentSize().height;
    if (height > 0) made->setScale(0.7f * box->getContentSize().height / height);
    made->setAnchorPoint(engine::Vec2(0.5f, 1));
    made->setTag(tag);
    return made;
  };
  engine::Menu* off = engine::Menu::create(item("TableSelection/2playerdisable.png", kTwoOffTag),
                                           item("TableSelection/6playerdisable.png", kSixOffTag));
  engine::Menu* on = engine::Menu::create(item("TableSelection/2player-selected.png", kTwoOnTag),
                                          item("TableSelection/6player-selected.png", kSixOnTag));
  for (engine::Menu* menu : {off, on}) {
    menu->alignItemsHorizontallyWithPadding(30);
    root->addChild(menu, 2, menu == off ? kPlayersOffMenuTag : kPlayersOnMenuTag);
  }
  adjustPlayerCountMenu(false);
  setVisibleIn(root, kPlayersOffMenuTag, kTwoOffTag, false);
  setVisibleIn(root, kPlayersOnMenuTag, kSixOnTag, false);
  off->setVisible(false);
  on->setVisible(false);
}

// Finds y from the top edge of the box, as its anchor is at the top right. In portrait, a box at
// 1000 and 80 high puts the menus at 892 for the classic view, and at 1024 for the advanced one on
// a screen 1280 high. In landscape both views give the same y.
void TableSelectionLayer::adjustPlayerCountMenu(bool advanced) {
  engine::Node* root = backdrop();
  engine::Node* box = root ? root->getChildByTag(kBalanceBoxTag) : nullptr;
  if (!box) return;
  const float boxY = box->getPositionY();
  const float boxHeight = box->getContentSize().height;
  float y = boxY - 0.3f * boxHeight;
  if (isPortrait()) y = advanced ? 0.8f * visibleSize_.height : boxY - 1.35f * boxHeight;
  for (int tag : {kPlayersOffMenuTag, kPlayersOnMenuTag}) {
    if (engine::Node* menu = root->getChildByTag(tag)) menu->setPosition(visibleSize_.width / 2, y);
  }
}

void TableSelectionLayer::addToggleButton() {
  engine::Node* root = backdrop();
  if (!root) return;
  engine::Sprite* classic = picture("TableSelection/classicmodetoggle.png");
  engine::Sprite* advanced = picture("TableSelection/advancemodetoggle.png");
  if (!classic || !advanced) return;
  const float scale = isPortrait() ? 1.0f : 0.5f;
  auto* first = engine::MenuItemSprite::create(classic, nullptr);
  auto* second = engine::MenuItemSprite::create(advanced, nullptr);
  first->setScale(scale);
  second->setScale(scale);
  // Index 0 is the classic picture and 1 the advanced one, in step with the caption, which starts
  // as "Classic".
  engine::MenuItemToggle* toggle = engine::MenuItemToggle::createWithCallback(
      [this](engine::Ref* sender) { switchToggleButtonPressed(sender); }, first, second);
  toggle->setTag(kToggleItemTag);
  const engine::Size item = first->getBoundingBox().size;
  engine::Menu* menu = engine::Menu::createWithItem(toggle);
  menu->setContentSize(item);
  const float x = visibleSize_.width - 0.8f * item.width;
  const float y = item.height / 2 + 5;
  menu->setPosition(x, y);
  toggle->setPosition(0, 0);
  root->addChild(menu, 3, kToggleMenuTag);
  engine::Label* caption = label("Classic", "roboto_bold.ttf", ScreenContext::small());
  if (!caption) return;
  caption->setAnchorPoint(engine::Vec2(0.5f, 1));
  // The caption's lower edge rests on the toggle: an item 60 high has its middle at 35 and its top
  // at 65, and a caption 20 high gets its top at 85.
  caption->setPosition(x, y + item.height / 2 + caption->getContentSize().height);
  root->addChild(caption, 3, kCaptionTag);
  // This band covers the bottom of the screen up to the caption's top and takes the touches there.
  // Its order of 2 keeps it under the toggle at 3 and the rules link at 9, which stay usable.
  engine::Scale9Sprite* strip = ninePatch(kTransparent);
  if (!strip) return;
  strip->setContentSize(engine::Size(visibleSize_.width, caption->getPositionY()));
  strip->setAnchorPoint(engine::Vec2::ZERO);
  strip->setPosition(0, 0);
  root->addChild(strip, 2);
  swallowTouchesInside(strip);
}

void TableSelectionLayer::addGameRuleText() {
  engine::Node* root = backdrop();
  engine::Label* text = root ? label("Game Rules", "roboto_bold.ttf", ScreenContext::small()) : nullptr;
  if (!text) return;
  const engine::Size size = text->getContentSize();
  engine::Scale9Sprite* base = ninePatch(kTransparent);
  if (!base) base = engine::Scale9Sprite::create();
  base->setContentSize(size);
  text->setPosition(size.width / 2, size.height / 2);
  base->addChild(text);
  // The separator picture is an upright line: turned a quarter and stretched
  // along its length it underlines the text, just below it.
  if (engine::Sprite* line = picture("TableSelection/line.png")) {
    const engine::Size upright = line->getContentSize();
    line->setRotation(90);
    line->setScaleY(size.width / std::max(1.0f, upright.height));
    line->setPosition(size.width / 2, -upright.width / 2);
    base->addChild(line, 0, kRulesUnderlineTag);
  }
  auto* item = engine::MenuItemSprite::create(base, nullptr, [this](engine::Ref* s) { ruleButtonPressed(s); });
  item->setName(kRulesLinkName);
  engine::Menu* menu = engine::Menu::createWithItem(item);
  menu->setPosition(size.width / 2 + 55, size.height / 2 + (isPortrait() ? 40 : 30));
  item->setPosition(0, 0);
  root->addChild(menu, 9);
}

void TableSelectionLayer::updateLayerHeader() {
  engine::Node* root = backdrop();
  engine::Node* header = root ? root->getChildByTag(kHeaderTag) : nullptr;
  if (auto* title = header ? dynamic_cast<engine::Label*>(header->getChildByTag(kTitleTag)) : nullptr) {
    title->setString(isTwentyOneCards() ? "21 Card Rummy" : "13 Card Rummy");
  }
}

// ---- Handlers ----

void TableSelectionLayer::rebuildCurrentView() {
  engine::Node* root = backdrop();
  engine::Label* caption = captionOf(root);
  if (!caption) return;
  if (root->getChildByTag(kListTag)) {
    root->removeChildByTag(kListTag, true);
  } else if (root->getChildByTag(kAdvancedTag)) {
    root->removeChildByTag(kAdvancedTag, true);
  }
  if (caption->getString() == "Classic") {
    createScrollView();
  } else {
    createAdvancedView();
  }
}

// Only the unselected buttons lead to a change; pressing the selected one merely sets the title
// again. The four visibility calls swap both games' pictures, and the view is rebuilt only if the
// game type really changes.
void TableSelectionLayer::TableMenuBtnPressed(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node || guided()) return;
  engine::Node* root = backdrop();
  if (node->getTag() == k21OffTag) {
    sendJourney("13_Toggle_21cards_Point_Selection");
    setVisibleIn(root, kTypeMenuOffTag, k21OffTag, false);
    setVisibleIn(root, kTypeMenuOnTag, k13OnTag, false);
    setVisibleIn(root, kTypeMenuOnTag, k21OnTag, true);
    setVisibleIn(root, kTypeMenuOffTag, k13OffTag, true);
    if (!isTwentyOneCards()) {
      gameType_ = kTwentyOneCards;
      rebuildCurrentView();
    }
  } else if (node->getTag() == k13OffTag) {
    sendJourney("21_Toggle_13cards_Point_Selection");
    setVisibleIn(root, kTypeMenuOffTag, k13OffTag, false);
    setVisibleIn(root, kTypeMenuOnTag, k21OnTag, false);
    setVisibleIn(root, kTypeMenuOffTag, k21OffTag, true);
    setVisibleIn(root, kTypeMenuOnTag, k13OnTag, true);
    // An empty gameType_ stands for 13 cards, so clearing it is the whole switch.
    if (!gameType_.empty()) {
      gameType_.clear();
      rebuildCurrentView();
    }
  }
  updateLayerHeader();
}

// Stores 1 for two players and 0 for six and swaps the pictures; the list itself is not rebuilt
// here.
void TableSelectionLayer::playerMenuBtnPressed(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (!node || guided()) return;
  engine::Node* root = backdrop();
  if (node->getTag() == kTwoOffTag) {
    playerChoice_ = 1;
    setVisibleIn(root, kPlayersOffMenuTag, kTwoOffTag, false);
    setVisibleIn(root, kPlayersOnMenuTag, kSixOnTag, false);
    setVisibleIn(root, kPlayersOffMenuTag, kSixOffTag, true);
    setVisibleIn(root, kPlayersOnMenuTag, kTwoOnTag, true);
  } else if (node->getTag() == kSixOffTag) {
    playerChoice_ = 0;
    setVisibleIn(root, kPlayersOffMenuTag, kSixOffTag, false);
    setVisibleIn(root, kPlayersOnMenuTag, kTwoOnTag, false);
    setVisibleIn(root, kPlayersOffMenuTag, kTwoOffTag, true);
    setVisibleIn(root, kPlayersOnMenuTag, kSixOnTag, true);
  }
}

// The caption before the press gives the direction and is then rewritten, so it must change in
// step with the view.
void TableSelectionLayer::switchToggleButtonPressed(engine::Ref*) {
  if (guided()) return;
  engine::Node* root = backdrop();
  engine::Label* caption = captionOf(root);
  if (!caption) return;
  const bool toAdvanced = caption->getString() == "Classic";
  if (toAdvanced) {
    sendJourney(byGame("Advanced_View_13cards_Point_Selection", "Advanced_View_21cards_Point_Selection"));
    // onEnter calls this with no tap, so the toggle has to be turned by hand.
    if (engine::MenuItemToggle* toggle = toggleItem(root)) toggle->setSelectedIndex(1);
    caption->setString("Advanced");
  } else {
    sendJourney(byGame("Classic_View_13cards_Point_Selection", "Classic_View_21cards_Point_Selection"));
    caption->setString("Classic");
  }
  // Both tags are cleared because onEnter may already have built the advanced view while the
  // caption still says "Classic".
  root->removeChildByTag(kListTag, true);
  root->removeChildByTag(kAdvancedTag, true);
  adjustPlayerCountMenu(toAdvanced);
  if (toAdvanced) {
    createAdvancedView();
  } else {
    createScrollView();
  }
}

void TableSelectionLayer::addFundsBtnPressed(engine::Ref*, engine::ui::Widget::TouchEventType type) {
  if (type != engine::ui::Widget::TouchEventType::ENDED || guided()) return;
  sendJourney(byGame("Add_Cash_13cards_Point_Selection", "Add_Cash_21cards_Point_Selection"));
  const LobbyFace* current = app();
  const Zuver_Ediriz::AddFundDataStruct* record = current ? current->getAddFundsRelatedInfo() : nullptr;
  // Without a record the decision is made from false and an empty status. kShowMessage reads the
  // record directly, so addFundsAction may return it only when the first argument was true.
  switch (LobbyLayout::addFundsAction(record != nullptr, record ? record->add_funds_status : "")) {
    case LobbyLayout::AddFunds::kOpenPage:
      openPage(urlOf("addFunds"), urlOf("addFundsHeader"), 4, true);
      break;
    case LobbyLayout::AddFunds::kShowMessage:
      PopUpDialog::createAndShowPopUpDialog("Quandrelo", record->add_funds_message, kRefusalTag);
      break;
    case LobbyLayout::AddFunds::kNothing:
      break;
  }
}

void TableSelectionLayer::ruleButtonPressed(engine::Ref*) {
  if (guided()) return;
  sendJourney(byGame("Game_Rules_13cards_Point_Selection", "Game_Rules_21cards_Point_Selection"));
  const LobbyFace* current = app();
  if (!current || !current->getLobbySeams().createGameRulesLayer) return;
  // Goes on the layer rather than the backdrop, and order 3 puts it above the backdrop's 1. The
  // factory gets gameType_, empty for 13 cards.
  if (engine::Node* rules = current->getLobbySeams().createGameRulesLayer(gameType_)) addChild(rules, 3);
}

void TableSelectionLayer::backButtonPressed(engine::Ref*) {
  sendJourney(byGame("Close_13_Point_Selection", "Close_21_Point_Selection"));
  if (LobbyFace* current = app()) current->setLayerState(appcore::kNoSubLayer);
  // Removal comes last: it can destroy this layer, so no member may be used after it.
  removeFromParentAndCleanup(true);
}

// Rebuilds what is on show so that it is drawn from current values. The type menu stays, since the
// new box takes its place from the same header. Each view is looked up by its own tag, so only the
// one present is made again.
void TableSelectionLayer::UpdateValuesAfterDeposit() {
  engine::Node* root = backdrop();
  if (!root) return;
  if (root->getChildByTag(kBalanceBoxTag)) {
    root->removeChildByTag(kBalanceBoxTag, true);
    addMoneyButton();
  }
  if (root->getChildByTag(kListTag)) {
    root->removeChildByTag(kListTag, true);
    createScrollView();
  }
  if (root->getChildByTag(kAdvancedTag)) {
    root->removeChildByTag(kAdvancedTag, true);
    createAdvancedView();
  }
}
