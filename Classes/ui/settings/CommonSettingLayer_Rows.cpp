// CommonSettingLayer: the rows, their badges and toggles, and what touching
// each row does.
#include "CommonSettingLayer.h"

#include <memory>

#include "Classes/app/AppScreens.h"
#include "Classes/app/SettingsFace.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SettingsWidgets.h"
#include "SoundOptionLayer.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/GameStuffStruct.h"
#include "xmpp/records/UpdateGameVersionStruct.h"

namespace {

using engine::extension::TableView;
using engine::extension::TableViewCell;
using TouchType = engine::ui::Widget::TouchEventType;

// updateForGame compares the running package with this to choose how the update is fetched.
constexpr const char* kStorePackage = "com.fennolix.quandrelopro";
constexpr const char* kHelpDesk = "Quandrelo Help Desk";

SettingsFace* app() { return SettingsFace::current(); }
bool portrait() { return app() ? app()->isPortraitMode() : ScreenContext::isPortrait(); }

// Decides both the badge on the "Game Update" row and whether touching that row expands it, so the
// two agree. False without an application object.
bool updateAvailable() { return app() && app()->getGameUpdateRelatedInfo().update_available; }

// The Card Grouping row's state: at a table (the tutorial's included) the
// table's own rule; with no current game, the kept configuration's flag, which
// the player's switch writes.
bool cardGroupingOn(const SettingsFace& current) {
  // decorateRow and card_grouping both ask here, so a touch flips exactly the state that the row
  // shows.
  if (current.getRummyGame()) return current.isGroupingEnabledOnTable();
  const Zuver_Ediriz::GameStuffStruct* configuration = current.getGameStuff();
  return configuration && configuration->grouping_status;
}

std::string pageAddress(CommonSettingLayer::Page page) {
  const auto& hooks = CommonSettingLayer::hooks();
  return hooks.pageAddress ? hooks.pageAddress(page) : std::string();
}

// Starts the query with "?", so the address passed in must not have a query yet: "/faqs.php"
// becomes "/faqs.php?os=" and the platform.
std::string withPlatform(const std::string& address) { return address + "?os=" + GameHelper::getPlatform(); }

// A badge picture at the row's right edge, scaled to a share of its height.
void addBadge(engine::Node* background, const char* picture, float share, float inset) {
  engine::Sprite* badge = engine::Sprite::create(picture);
  // Without the picture the row simply has no badge.
  if (!badge) return;
  const engine::Size size = background->getContentSize();
  // The height check avoids a division by zero. With a row 120 high, a share of 0.4 and a picture
  // 96 high, the scale is 48 / 96 = 0.5.
  if (badge->getContentSize().height > 0) badge->setScale(share * size.height / badge->getContentSize().height);
  // Anchored at its right edge, so the inset is the gap to the row's edge whatever the badge's
  // width.
  badge->setAnchorPoint(engine::Vec2(1, 0.5f));
  badge->setPosition(size.width - inset, size.height / 2);
  background->addChild(badge);
}

}  // namespace

// Builds the row from nothing each time it is shown: background, text, then badge and toggle from
// decorateRow. As no state is kept in the cell, reloadData is enough to bring the rows up to date.
TableViewCell* CommonSettingLayer::tableCellAtIndex(TableView* table, ssize_t index) {
  TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // A reused cell still carries another row's background, text and toggle; they must go before
    // the new ones are added.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = TableViewCell::create();
  }
  const std::string& row = options.at(static_cast<size_t>(index));
  // Kind 2 is a header row, which gets the lighter picture and the smaller of the two ordinary
  // text sizes.
  const bool header = isSection(row) == 2;
  const char* picture = header ? "light-blue.png" : row == "Version" ? "game_update_bg.png" : "blue.png";
  engine::Scale9Sprite* background =
      settings::nineSlice(picture, engine::Size(static_cast<float>(rowWidth), static_cast<float>(rowHeight)));
  background->setAnchorPoint(engine::Vec2::ZERO);
  background->setPosition(0, 0);
  cell->addChild(background, 0, kRowBackgroundTag);
  std::string text = row;
  const std::string heading = hooks().helpHeading ? hooks().helpHeading() : std::string();
  // The heading follows the row's name, as in "Help & Support : " and the heading. Only the shown
  // text changes; runRow still compares the plain name.
  if (row == "Help & Support" && !heading.empty()) text += " : " + heading;
  if (row == "Version" && app()) text = "Version " + app()->getGameUpdateRelatedInfo().target_version;
  // Header and ordinary sizes are cut to whole numbers, 23.7 to 23; the "Version" size is used as
  // it is.
  const float size = row == "Version" ? ScreenContext::smaller()
                                      : static_cast<float>(static_cast<int>(header ? ScreenContext::regular()
                                                                                   : ScreenContext::large()));
  engine::Label* label = settings::label(text, settings::kFont, size);
  // Without a label the row keeps its background but gets no badge or toggle either.
  if (!label) return cell;
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  engine::Vec2 place(static_cast<float>(textMargin), background->getContentSize().height / 2);
  // The application may move the text to keep it inside the safe area; the plain margin holds when
  // there is none.
  if (app()) place = app()->getUpdatedLeftPositionAsPerSafeArea(place, label->getAnchorPoint(), label->getContentSize());
  // A quarter of the margin, 20 of 80, to the left, applied after the safe area shift so that the
  // shift cannot undo it.
  if (row == "Version") place.x -= textMargin / 4.f;
  label->setPosition(place);
  background->addChild(label, 0, kRowTextTag);
  decorateRow(row, background, label);
  return cell;
}

void CommonSettingLayer::decorateRow(const std::string& row, engine::Node* background, engine::Node*) {
  const engine::Size size = background->getContentSize();
  if (row == "Version") {
    engine::ui::Button* update = engine::ui::Button::create("gameVersion_Update.png");
    // Scales the button to 55% of the row's height: 66 in a row 120 high.
    if (update->getContentSize().height > 0) update->setScale(0.55f * size.height / update->getContentSize().height);
    update->setAnchorPoint(engine::Vec2(1, 0.5f));
    update->setPosition(engine::Vec2(size.width - 20, size.height / 2));
    update->addTouchEventListener([this](engine::Ref* s, TouchType t) { availiableBtnPressed(s, t); });
    background->addChild(update);
  } else if (row == "Game Update") {
    if (updateAvailable()) {
      addBadge(background, "available.png", 0.4f, 30);
    } else {
      addBadge(background, "Latest_Version.png", 0.55f, 20);
    }
  }
  // The badge rows above also come through here; a row without a toggle ends at this point.
  if (!isToggleButtonNeeded(row)) return;
  // Created with the "on" picture whatever the state, since the size is needed for placing it; the
  // end of this method sets the right picture.
  engine::Sprite* toggle = engine::Sprite::create("on.png");
  if (!toggle) return;
  // With a margin of 80 the toggle's position is 96 from the right edge in portrait and 120 in
  // landscape, before any safe area shift.
  engine::Vec2 place(size.width - (portrait() ? 1.2f : 1.5f) * textMargin, size.height / 2);
  if (app()) place = app()->getUpdatedRightPositionAsPerSafeArea(place, toggle->getAnchorPoint(), toggle->getContentSize());
  toggle->setPosition(place);
  background->addChild(toggle, 0, kToggleTag);
  // Stays off when there is no application object to ask.
  bool on = false;
  if (SettingsFace* current = app()) {
    if (row == "Card Grouping") on = cardGroupingOn(*current);
    if (row == "Activity Notification Messages") on = current->isActivityNotificationEnabled();
    if (row == "Enable Portrait") on = current->isPortraitMode();
  }
  if (on) {
    setSelected(toggle);
  } else {
    setUnSelected(toggle);
  }
}

void CommonSettingLayer::tableCellTouched(TableView*, TableViewCell* cell) {
  const ssize_t index = cell->getIdx();
  if (index < 0 || static_cast<size_t>(index) >= options.size()) return;
  // A copy, not a reference: "Game Update" makes addAllOptions replace the whole list while the
  // action is still running, which would leave a reference dangling.
  const std::string row = options[static_cast<size_t>(index)];
  runRow(row, cell);
}

// Finds the action by the row's exact name, so the names here must match those drawerRows gives. A
// name not listed, such as "Version", does nothing; that row acts through its own button.
void CommonSettingLayer::runRow(const std::string& row, TableViewCell* cell) {
  if (row == "Card Grouping") card_grouping(cell);
  else if (row == "Sound Options") sound_Options(cell);
  else if (row == "Activity Notification Messages") activity_Notification_Messages(cell);
  else if (row == "Enable Portrait") {
    if (SettingsFace* current = app()) current->showMessageDialog("Loading..");
    // The banners stop turning before the lobby is rebuilt.
    stopAtionOnPageView();
    // The hook takes precedence; the application's own rebuild runs only when none is set.
    if (hooks().switchOrientation) {
      hooks().switchOrientation();
    } else if (SettingsFace* current = app()) {
      current->removeSceneAndUpdateOrientation();
    }
  } else if (row == "Game Update") toggleVersionRow();
  else if (row == "Help & Support") help_And_Support(cell);
  else if (row == "Privacy & Legal") privacy_and_legal(cell);
  else if (row == "Responsible Gaming") responsibleGaming(cell);
  else if (row == "Learn Rummy") LearnRules(cell, TouchType::ENDED);
  else if (row == "Quandrelo FAQ") QuandreloFaq(cell, TouchType::ENDED);
  else if (row == "How do we protect the game?") HowWeProtect(cell, TouchType::ENDED);
  else if (row == "How do we shuffle the deck?") HowWeShuffle(cell, TouchType::ENDED);
}

namespace {

// Walks from the cell to its background to the toggle by tag, and gives null when the cell is null
// or a step is missing.
engine::Sprite* toggleOf(TableViewCell* cell) {
  engine::Node* background = cell ? cell->getChildByTag(CommonSettingLayer::kRowBackgroundTag) : nullptr;
  return background ? dynamic_cast<engine::Sprite*>(background->getChildByTag(CommonSettingLayer::kToggleTag))
                    : nullptr;
}

}  // namespace

void CommonSettingLayer::setSelected(engine::Sprite* toggle) {
  if (toggle) toggle->setTexture("on.png");
}

void CommonSettingLayer::setUnSelected(engine::Sprite* toggle) {
  if (toggle) toggle->setTexture("off.png");
}

// The choice goes to the server whether or not the toggle is there to show it.
void CommonSettingLayer::card_grouping(TableViewCell* cell) {
  SettingsFace* current = app();
  if (!current) return;
  // The new state, the opposite of what the row shows now.
  const bool on = !cardGroupingOn(*current);
  current->setGroupingEnabledForUser(on, true);
  engine::Sprite* toggle = toggleOf(cell);
  // Without a toggle the switch has been made, but no journey event is sent.
  if (!toggle) return;
  // Shown at once, without waiting for the server. If it refuses, the listener set up in build
  // reloads the table and the row is drawn from the real state.
  if (on) {
    setSelected(toggle);
  } else {
    setUnSelected(toggle);
  }
  sendUserJourneyEvent(on ? "Lobby_Settings_Card_Grouping_On" : "Lobby_Settings_Card_Grouping_Off");
}

void CommonSettingLayer::activity_Notification_Messages(TableViewCell* cell) {
  SettingsFace* current = app();
  engine::Sprite* toggle = toggleOf(cell);
  // Unlike card grouping, nothing is switched when the toggle is missing.
  if (!current || !toggle) return;
  const bool on = !current->isActivityNotificationEnabled();
  current->setActivityNotificationEnabled(on);
  if (on) {
    setSelected(toggle);
  } else {
    setUnSelected(toggle);
  }
  sendUserJourneyEvent(on ? "Lobby_Settings_Activity_Notification_Messages_On"
                          : "Lobby_Settings_Activity_Notification_Messages_Off");
}

void CommonSettingLayer::sound_Options(engine::Node*) {
  // Placed at z-order 10, above the drawer's background at 0. The journey event below goes out
  // even if no popup could be made.
  if (SoundOptionLayer* popup = SoundOptionLayer::createSoundOption()) addChild(popup, 10);
  sendUserJourneyEvent("Lobby_Settings_Sound_Options");
}

void CommonSettingLayer::toggleVersionRow() {
  // With no update to offer, the row only shows its badge and a touch changes nothing.
  if (!updateAvailable()) return;
  // Checked before the flip, so the event is sent on expanding and not on folding the row again.
  if (!versionRowShown) sendUserJourneyEvent("GameUpdate_Available_AboutPage");
  versionRowShown = !versionRowShown;
  // Reads versionRowShown, so it follows the flip. The count is then renewed before the reload, as
  // the table asks for it there.
  addAllOptions();
  rowCount = static_cast<int>(options.size());
  if (tableView) tableView->reloadData();
}

void CommonSettingLayer::availiableBtnPressed(engine::Ref*, TouchType type) {
  if (type != TouchType::ENDED) return;
  if (tableView) tableView->reloadData();
  // Two events go out for one press: this one, and then the one that updateForGame sends itself.
  sendUserJourneyEvent("GameUpdate_AvailableUpdate_AboutPage");
  updateForGame();
}

// The package kStorePackage gets the update's address opened outside the game; any other package
// records the player's consent and starts the application's own update.
void CommonSettingLayer::updateForGame() {
  sendUserJourneyEvent("Lobby_Settings_Game_Update");
  SettingsFace* current = app();
  if (!current) return;
  if (velmo::DeviceHelper::getInstance()->getPackageName() == kStorePackage) {
    // Formatting works on a local copy, so the address kept in the update information stays as it
    // was received.
    std::string address = current->getGameUpdateRelatedInfo().update_url;
    velmo::DeviceHelper::formatUrl(address);
    if (hooks().openWebOutside) hooks().openWebOutside(address);
    // Returns even when no hook is set: this package never falls through to the application's own
    // update.
    return;
  }
  // The player asked for the update here: once storage access is granted the
  // forced-update screen downloads it at once.
  current->setUpdateAccepted(true);
  current->updateForGame();
}

// Offers a support mail when mail is allowed, otherwise opens the support page. One text serves as
// the mail address in the first case and as the page's address in the second, so the pageAddress
// hook has to answer with the one that fits.
void CommonSettingLayer::help_And_Support(engine::Node*) {
  const std::string address = pageAddress(Page::kSupport);
  sendUserJourneyEvent("Lobby_Settings_Help_And_Support");
  const bool mail = hooks().isSendingEmailAllowed && hooks().isSendingEmailAllowed();
  SettingsFace* current = app();
  AppScreens* screens = current ? current->getScreens() : nullptr;
  if (!mail || !screens) {
    // Mail allowed but no screens to show the popup on: nothing opens, because the text is then a
    // mail address and not a page.
    if (!mail) openWebView(address, kHelpDesk);
    return;
  }
  TwoButtonPopup popup;
  popup.title = kHelpDesk;
  popup.message = "Please write an email to : " + address;
  popup.firstButton = "Write E-Mail";
  popup.secondButton = "Not Right Now";
  popup.tag = 3211;
  // Runs when the popup answers, after this method has returned. It holds its own copy of the
  // address and no pointer to the drawer, so it works even if the drawer has closed by then.
  popup.callback = [address](int value) {
    if (value != 2) return;
    // Looked up at the moment of the answer, so a set of hooks replaced in the meantime is the one
    // used.
    const auto& held = CommonSettingLayer::hooks();
    GameHelper::WriteEmailTo(address, "Quandrelo : Support", held.supportMailBody ? held.supportMailBody() : "");
  };
  screens->createAndShowPopUpDialog(popup);
}

void CommonSettingLayer::privacy_and_legal(engine::Node*) {
  sendUserJourneyEvent("Lobby_Settings_Privacy_And_Legal");
  openWebView(withPlatform(pageAddress(Page::kPrivacyAndLegal)), "Privacy & Legal");
}

void CommonSettingLayer::responsibleGaming(engine::Node*) {
  // The path is joined before withPlatform, so that the query comes last. This row sends no
  // journey event.
  openWebView(withPlatform(pageAddress(Page::kProductSite) + "/responsible-gaming.php"), "Responsible Gaming");
}

void CommonSettingLayer::LearnRules(engine::Ref*, TouchType type) {
  if (type != TouchType::ENDED) return;
  sendUserJourneyEvent("Lobby_Settings_Learn_Rules");
  openWebView(pageAddress(Page::kLearnRummy), "Game Tutorial");
}

void CommonSettingLayer::QuandreloFaq(engine::Ref*, TouchType type) {
  if (type != TouchType::ENDED) return;
  sendUserJourneyEvent("Lobby_Rules_Quandrelo_FAQ");
  // The FAQ address is built on the stored login domain, not on an address from the hooks.
  const std::string domain = engine::UserDefault::getInstance()->getStringForKey("logindomain", "");
  openWebView(withPlatform(domain + "/faqs.php"), "Quandrelo FAQ");
}

void CommonSettingLayer::HowWeProtect(engine::Ref*, TouchType type) {
  if (type != TouchType::ENDED) return;
  sendUserJourneyEvent("Lobby_Rules_Video_Protect_Game");
  // Opened exactly as the hook gives it, without the platform query, like the tutorial and the
  // deck shuffle page.
  openWebView(pageAddress(Page::kFraudPrevention), "How do we protect the game?");
}

void CommonSettingLayer::HowWeShuffle(engine::Ref*, TouchType type) {
  if (type != TouchType::ENDED) return;
  sendUserJourneyEvent("Lobby_Rules_Video_Shuffle_Deck");
  openWebView(pageAddress(Page::kDeckShuffle), "How do we shuffle the deck?");
}
