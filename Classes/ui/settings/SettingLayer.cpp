// SettingLayer: building the side menu, sliding, closing and its rows.
#include "SettingLayer.h"

#include <utility>

#include "Classes/app/AppScreens.h"
#include "Classes/app/GameSoundManager.h"
#include "Classes/app/SettingsFace.h"
#include "Classes/ui/common/ApplicationRatingManager.h"
#include "CommonSettingLayer.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsRules.h"
#include "SettingsWidgets.h"
#include "engine/core/ActionComposite.h"
#include "engine/core/ActionInstant.h"
#include "engine/core/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace {

using engine::extension::TableView;
using engine::extension::TableViewCell;

// Builds the lobby's side menu and runs it from sliding in to removing itself. init makes the
// table last, because its height is what the header, the foot line and the bottom inset leave
// over. The table then asks this layer for its rows, which come from options, and a touched row
// leads to a drawer, the channel link, the rating prompt or the logout popup. Closing goes through
// close, which clears the stored open flag before slideSettingLayer moves the layer out. Other
// screens are reached through the shared hooks and the SettingsFace.
SettingLayer::Hooks& hooksHeld() {
  static SettingLayer::Hooks hooks;
  return hooks;
}

// May be null, so the code here tests it before each use.
SettingsFace* app() { return SettingsFace::current(); }
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

constexpr const char* kStorePackage = "com.fennolix.quandrelopro";

// The safe area's top and bottom insets (the notch and the bar below); 0 without an application.
float topInset() { return app() ? app()->getSafeArea().first : 0.f; }
float bottomInset() { return app() ? app()->getSafeArea().second : 0.f; }

// The picture beside a row's text, or "" for none.
const char* rowPicture(const std::string& key) {
  // Matched by exact text. A key without an entry, such as ID_VERSION, gets no icon and no icon
  // column.
  static const struct { const char* key; const char* picture; } pictures[] = {
      {"USER MANUAL", "user_manual.png"}, {"SETTINGS", "menu_setting.png"}, {"ABOUT", "menu_about.png"},
      {"JOIN TELEGRAM", "join_telegram.png"}, {"LOGOUT", "menu_logout.png"}, {"KYC", "menu_kyc.png"},
      {"RATE US", "menu_rateUS.png"},
  };
  for (const auto& p : pictures) {
    if (key == p.key) return p.picture;
  }
  return "";
}

}  // namespace

// Replaces the whole set at once, so a member left empty here also drops the one installed before.
void SettingLayer::setHooks(Hooks hooks) { hooksHeld() = std::move(hooks); }

const SettingLayer::Hooks& SettingLayer::installedHooks() { return hooksHeld(); }

SettingLayer* SettingLayer::create() {
  auto* layer = new SettingLayer();
  // A layer that fails init is not yet in the autorelease pool, so it is deleted directly. After
  // success the caller has to add or retain it.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

SettingLayer* SettingLayer::createSettingLayer() { return create(); }

SettingLayer::~SettingLayer() {
  stopAllActions();
  // Still set only when the layer goes away without having finished its slide out, which releases
  // the listener and clears the pointer itself.
  if (touchListener) {
    dispatcher()->removeEventListener(touchListener);
    touchListener->release();
  }
  // The table is a child and outlives this destructor's body, so it must not keep a delegate that
  // is already being destroyed.
  if (tableView) tableView->setDelegate(nullptr);
}

bool SettingLayer::init() {
  if (!Layer::init()) return false;
  visible = ScreenContext::visibleSize();
  const bool portrait = ScreenContext::isPortrait(visible);
  // Read before the flag is set below: true here means a rebuilt lobby is restoring a menu that
  // was open, so the dimming starts at its final 120 without a fade.
  const bool reopened = store()->getBoolForKey(kOpenKey, false);
  // Twice the screen's width and starting one width to the left, so it covers the lobby both
  // before and after the slide. With a width of 1000 and a panel of 710 it spans 0 to 2000 at
  // first, and -1710 to 290 afterwards, ending at the panel's left edge.
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 2 * visible.width, visible.height);
  dim->setPosition(-visible.width, 0);
  dim->setOpacity(reopened ? 120 : 0);
  addChild(dim, 0, kDimTag);
  engine::Scale9Sprite* panel =
      settings::nineSlice("bg_portrait1.png", engine::Size((portrait ? 0.71f : 0.4f) * visible.width, visible.height));
  panel->setAnchorPoint(engine::Vec2::ZERO);
  panel->setPosition(visible.width, 0);
  addChild(panel, 1, kPanelTag);
  panelWidth = static_cast<int>(panel->getContentSize().width);
  // Has to come after panelWidth is known and before kOpenKey is set to true. The slide reads that
  // flag, and setting it earlier would make a fresh menu jump into place.
  slideSettingLayer();
  if (!reopened) {
    dim->runAction(engine::Sequence::create(engine::FadeTo::create(0.3f, 120),
                                            engine::CallFunc::create([dim] { dim->stopAllActions(); }), nullptr));
  }
  store()->setBoolForKey(kOpenKey, true);
  rowHeight = portrait ? 100 : 80;
  // Order matters: the rows are counted first, then buildFootLine may append one more, and both
  // need rowHeight.
  addAllOptions();
  const float foot = buildFootLine(panel);
  const float hh = buildHeader(panel);
  const float bottom = bottomInset();
  // A screen 1600 high with a header of 160, a foot line of 40 and no bottom inset leaves a table
  // of 1400. Its origin is then raised by the inset and the foot line.
  tableView = TableView::create(
      this, engine::Size(static_cast<float>(panelWidth),
                         static_cast<float>(static_cast<int>(visible.height - hh - foot - bottom))));
  tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
  tableView->setBounceable(false);
  tableView->setDelegate(this);
  tableView->setPosition(0, bottom + foot);
  panel->addChild(tableView);
  panel->reorderChild(panel->getChildByTag(kHeaderTag), 2);
  tableView->reloadData();
  acceptTouchesOnPopUp();
  return true;
}

void SettingLayer::addAllOptions() {
  SettingsFace* current = app();
  const Zuver_Ediriz::GameStuffStruct* stuff = current ? current->getGameStuff() : nullptr;
  // Without an application or its game record the matching flags are passed as false.
  options = settings::sideMenuRows(stuff && stuff->settings_telegram_join_status, current && current->getIsChatEnable());
  rowCount = static_cast<int>(options.size());
}

std::string SettingLayer::footText() const {
  return settings::sideMenuFootText(settings::ownAccountId(), velmo::DeviceHelper::getAppVersion());
}

std::string SettingLayer::idVersionRowText() const {
  return settings::sideMenuIdVersionRowText(settings::ownAccountId(), velmo::DeviceHelper::getAppVersion());
}

float SettingLayer::buildFootLine(engine::Node* panel) {
  // When the rows leave no room for a fixed foot line, the id and version become the last row of
  // the list and scroll with it. The returned 0 then gives the table the foot line's height.
  if (!settings::sideMenuFootFits(visible.height, static_cast<float>(rowHeight), rowCount)) {
    options.push_back("ID_VERSION");
    rowCount = static_cast<int>(options.size());
    return 0;
  }
  engine::Label* foot = settings::label(footText(), settings::kFont, ScreenContext::regular());
  if (!foot) return 0;
  foot->setAnchorPoint(engine::Vec2::ZERO);
  foot->setPosition(leftMargin / 4.f, bottomInset());
  panel->addChild(foot);
  return foot->getContentSize().height;
}

float SettingLayer::buildHeader(engine::Node* panel) {
  const bool portrait = ScreenContext::isPortrait(visible);
  const bool notch = portrait && GameHelper::isNotchType();
  // With an inset of 44 below a notch the header is 184 high; otherwise it is 160 in portrait and
  // 80 in landscape.
  const float hh = notch ? topInset() + 140 : portrait ? 160 : 80;
  engine::Scale9Sprite* header = settings::nineSlice("setting_bg.png", engine::Size(static_cast<float>(panelWidth), hh));
  header->setAnchorPoint(engine::Vec2::ZERO);
  header->setPosition(0, visible.height - hh);
  panel->addChild(header, 2, kHeaderTag);
  const float size = settings::headingSize() * (notch ? 1.2f : 1.f);
  if (engine::Label* title = settings::label("Menu", settings::kBoldFont, size)) {
    // Below a notch the title sits half its height under the middle, clear of the inset.
    title->setPosition(panelWidth / 2.f, notch ? hh / 2 - title->getContentSize().height / 2 : hh / 2);
    header->addChild(title);
  }
  showCloseButton(header);
  return hh;
}

void SettingLayer::showCloseButton(engine::Node* header) {
  auto* close = engine::MenuItemImage::create("cancel.png", "cancel.png", [this](engine::Ref* s) { backButton(s); });
  const engine::Size item = close->getContentSize();
  const float hh = header->getContentSize().height;
  engine::Vec2 place(panelWidth - 0.7f * item.width, hh / 2);
  // This safe-area position takes effect in landscape; the portrait branch below replaces it with
  // one of its own.
  if (app()) place = app()->getUpdatedRightPositionAsPerSafeArea(place, close->getAnchorPoint(), item);
  if (ScreenContext::isPortrait(visible)) {
    close->setScale(1.2f);
    const bool notch = GameHelper::isNotchType() && topInset() != 0;
    // item is the unscaled size. For a panel of 710 and a button 50 wide, x is 660 below a notch
    // and 650 without one.
    place = notch ? engine::Vec2(panelWidth - item.width, hh / 2 - item.height / 2)
                  : engine::Vec2(panelWidth - 1.2f * item.width, hh / 2);
  } else {
    close->setScale(0.9f);
  }
  close->setPosition(place);
  engine::Menu* menu = engine::Menu::createWithItem(close);
  menu->setPosition(0, 0);
  header->addChild(menu, 1000, kCloseTag);
}

void SettingLayer::acceptTouchesOnPopUp() {
  touchListener = engine::EventListenerTouchOneByOne::create();
  // This layer holds its own reference so that the pointer stays valid until the slide out or the
  // destructor releases it.
  touchListener->retain();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* shown = panel();
    // Both values are in this layer's space, so the test holds wherever the layer has slid. With a
    // width of 1000 and the layer at -710, a touch at screen x 100 becomes 810, which is left of
    // the panel at 1000.
    if (shown && convertTouchToNodeSpace(touch).x < shown->getPositionX()) close();
    // Claiming the touch, together with swallowing, keeps it from the lobby underneath.
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void SettingLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // Done for every key, so that keys released while the menu is open don't go on to later
  // listeners.
  event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) close();
}

void SettingLayer::close() {
  // Cleared before the slide, so a lobby rebuilt during the animation doesn't bring the menu back.
  store()->setBoolForKey(kOpenKey, false);
  slideSettingLayer();
}

void SettingLayer::backButton(engine::Ref*) { close(); }

void SettingLayer::slideSettingLayer() {
  // The layer starts one screen width to the right and its panel one more width along. For a width
  // of 1000 and a panel of 710 the move is 1710, which leaves the panel at 290 to 1000 on screen.
  const float distance = visible.width + static_cast<float>(panelWidth);
  // True means that the next call moves the menu in; the toggle flips at the end of each call.
  if (slideToggle) {
    const bool atOnce = store()->getBoolForKey(kOpenKey, false);
    runAction(engine::MoveBy::create(atOnce ? 0.f : 0.3f, engine::Vec2(-distance, 0)));
  } else if (!getActionByTag(kSlideOutAction)) {
    // Removed at once, so the lobby is clear while the panel is still moving.
    removeChildByTag(kDimTag);
    engine::Action* out = engine::Sequence::create(
        engine::MoveBy::create(0.3f, engine::Vec2(distance, 0)), engine::CallFunc::create([this] {
          if (SettingsFace* current = app()) current->setLayerState(0);
          dispatcher()->removeEventListenersForTarget(this, true);
          if (touchListener) touchListener->release();
          // Cleared after the release so that the destructor doesn't release the listener a second
          // time.
          touchListener = nullptr;
          // Leaving the parent may drop the last reference; this one keeps the layer alive until
          // the callback ends.
          engine::RefPtr<SettingLayer> hold(this);
          removeFromParentAndCleanup(true);
        }),
        nullptr);
    out->setTag(kSlideOutAction);
    runAction(out);
  }
  slideToggle = !slideToggle;
}

void SettingLayer::menu_btnPressed(const std::string& section) {
  const struct { const char* name; int code; } codes[] = {{"User Manual", 7}, {"Settings", 8}, {"About", 9}};
  for (const auto& c : codes) {
    if (section == c.name && app()) app()->setLayerState(c.code);
  }
  engine::Node* shown = panel();
  if (!shown || !hooksHeld().createDrawer) return;
  if (engine::Node* drawer = hooksHeld().createDrawer(section)) {
    // An open menu's layer stands at -panelWidth, so this offset puts the drawer at the screen's
    // left edge.
    drawer->setPosition(static_cast<float>(panelWidth), 0);
    addChild(drawer, 55, kDrawerTag);
  }
}

void SettingLayer::logout(engine::Node*) {
  sendUserJourneyEvent("Lobby_Settings_Logout");
  SettingsFace* current = app();
  AppScreens* screens = current ? current->getScreens() : nullptr;
  if (!screens) return;
  TwoButtonPopup popup;
  popup.title = "Quandrelo";
  popup.message = "Are you sure you want to logout?";
  popup.firstButton = "Confirm";
  popup.secondButton = "Cancel";
  popup.tag = 3211;
  // The popup's callback holds this reference, so the menu still exists when the answer comes.
  engine::RefPtr<SettingLayer> self(this);
  popup.callback = [self](int value) {
    // 2 is the answer that goes on to log out; other values leave the menu open.
    if (value != 2) return;
    self->close();
    self->sendUserJourneyEvent("Lobby_Settings_Logout_Confirm");
    if (SettingsFace* now = app()) {
      now->doVelmoLogOut();
      now->showMessageDialog("Procesing...");
    }
  };
  screens->createAndShowPopUpDialog(popup);
}

void SettingLayer::join_Telegram(engine::Node*) {
  if (hooksHeld().openTelegram) hooksHeld().openTelegram();
}

void SettingLayer::sendUserJourneyEvent(const std::string& event) {
  if (SettingsFace* current = app()) current->sendUserJourneyEvent(event);
}

// Must stay equal to options.size(), since tableCellAtIndex reads options with a checked index.
ssize_t SettingLayer::numberOfCellsInTableView(TableView*) { return rowCount; }

engine::Size SettingLayer::tableCellSizeForIndex(TableView*, ssize_t) {
  // The same for each row: 115 in portrait and 92 in landscape. The background takes 0.958 of
  // rowHeight, which leaves a gap between rows.
  return engine::Size(static_cast<float>(panelWidth), rowHeight * 1.15f);
}

TableViewCell* SettingLayer::tableCellAtIndex(TableView* table, ssize_t index) {
  TableViewCell* cell = table->dequeueCell();
  // A recycled cell still carries the children of its former row, so they are removed before new
  // ones are added.
  if (cell) {
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = TableViewCell::create();
  }
  const std::string& key = options.at(static_cast<size_t>(index));
  const bool foot = key == "ID_VERSION";
  engine::Scale9Sprite* background = settings::nineSlice(
      foot ? "transparentbg_new.png" : "bg_menu_buttons.png", engine::Size(panelWidth * 0.95f, rowHeight * 0.958f));
  background->setAnchorPoint(engine::Vec2::ZERO);
  background->setPosition(15, 0);
  cell->addChild(background, 0, kRowBackgroundTag);
  const float bh = background->getContentSize().height;
  engine::Label* text = settings::label(foot ? idVersionRowText() : key, settings::kFont,
                                        foot ? ScreenContext::small() : static_cast<float>(static_cast<int>(ScreenContext::large())));
  if (!text) return cell;
  // The text's left edge at the margin, moved right when the left inset would cover it.
  const float width = text->getContentSize().width;
  engine::Vec2 middle(leftMargin + width / 2, bh / 2);
  // The helper is given a centre point, so half the text's width is taken off again to get the
  // left edge.
  if (app()) middle = app()->getUpdatedLeftPositionAsPerSafeArea(middle, engine::Vec2(0.5f, 0.5f), text->getContentSize());
  float x = middle.x - width / 2;
  float y = bh / 2;
  const std::string picture = rowPicture(key);
  if (!picture.empty()) {
    if (engine::Sprite* icon = engine::Sprite::create(picture)) {
      icon->setAnchorPoint(engine::Vec2(0, 0.5f));
      const float h = icon->getContentSize().height;
      // Scales the icon to a share of the background's height whatever the picture's size: 0.65 of
      // 95.8 is about 62.
      if (h > 0) icon->setScale((key == "LOGOUT" ? 0.70f : 0.65f) * bh / h);
      icon->setPosition(leftMargin / 3, bh / 2);
      background->addChild(icon);
    }
    // Integer division makes the margin part 26. With a background 95.8 high, x is 26 + 86.22 + 20
    // = 132.22. It moves even if the picture fails to load, so the texts stay in line.
    x = leftMargin / 3 + 0.9f * bh + 20;
  }
  if (foot) {
    x = 15;
    y = bh / 2 + 10;
  }
  if (!ScreenContext::isPortrait(visible)) x -= 20;
  text->setAnchorPoint(engine::Vec2(0, 0.5f));
  text->setPosition(x, y);
  background->addChild(text, 0, kRowTextTag);
  return cell;
}

void SettingLayer::tableCellTouched(TableView*, TableViewCell* cell) {
  const ssize_t index = cell->getIdx();
  if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
  // The keys are also the visible row texts, so changing one means changing it here, in rowPicture
  // and in settings::sideMenuRows. Keys not listed, such as ID_VERSION, do nothing.
  const std::string& key = options[static_cast<size_t>(index)];
  if (key == "USER MANUAL") menu_btnPressed("User Manual");
  else if (key == "SETTINGS") menu_btnPressed("Settings");
  else if (key == "ABOUT") menu_btnPressed("About");
  else if (key == "JOIN TELEGRAM") join_Telegram(cell);
  else if (key == "LOGOUT") logout(cell);
  else if (key == "RATE US") rate_us(cell);
}

void SettingLayer::rate_us(engine::Node*) {
  GameSoundManager::getInstance()->playButtonSound();
  ApplicationRatingManager::getInstance()->userTapOnRateButton();
}

void SettingLayer::game_update(engine::Node*) {
  sendUserJourneyEvent("Lobby_Settings_Game_Update");
  SettingsFace* current = app();
  if (!current) return;
  if (current->getGameUpdateRelatedInfo().update_available) {
    updateForGame();
    return;
  }
  if (AppScreens* screens = current->getScreens()) screens->createAndShowPopUpDialog("Quandrelo", "No update Available", 3211);
}

void SettingLayer::updateForGame() {
  SettingsFace* current = app();
  if (!current) return;
  if (velmo::DeviceHelper::getInstance()->getPackageName() == kStorePackage) {
    // A copy, so formatUrl works on this string and not on the application's update record.
    std::string address = current->getGameUpdateRelatedInfo().update_url;
    velmo::DeviceHelper::formatUrl(address);
    if (CommonSettingLayer::hooks().openWebOutside) CommonSettingLayer::hooks().openWebOutside(address);
    return;
  }
  current->updateForGame();
}

void SettingLayer::responsibleGaming(engine::Node*) {
  const CommonSettingLayer::Hooks& hooks = CommonSettingLayer::hooks();
  const std::string site = hooks.pageAddress ? hooks.pageAddress(CommonSettingLayer::Page::kProductSite) : "";
  openWebView(site + "/responsible-gaming.php?os=" + GameHelper::getPlatform(), "Responsible Gaming");
}

void SettingLayer::openWebView(const std::string& address, const std::string& title) {
  if (CommonSettingLayer::hooks().openPage) CommonSettingLayer::hooks().openPage(address, title);
}
