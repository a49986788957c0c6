/*
 * Shows a popup about one player and fills it in as replies arrive. The player has to be set
 * before the popup enters the scene, because onEnter builds the dialog from it, with placeholder
 * texts and a spinner. updatePlayerInfoLayer later replaces the placeholders, and if the record
 * holds an achievement it enlarges the dialog and requests a picture, which showBadge adds. Nodes
 * are found again by tag rather than kept as pointers, so each step copes with a missing one.
 * Leaving the scene cancels the picture request and invalidates its callback.
 */
#include "PlayerInformationViewLayer.h"

#include <cstdio>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"
#include "velmo/VRequest.h"
#include "velmo/VResponse.h"
#include "velmo/WebManager.h"
#include "xmpp/records/GameChatActionStruct.h"
#include "xmpp/records/GamePlayerInfoStruct.h"

namespace {
constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBold = "helvetica-bold.ttf";
const engine::Color4B kWhite{255, 255, 255, 255};

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Returns null when the label cannot be made, so callers test the result before they measure or
// place it.
engine::Label* text(const std::string& words, const char* font, float size, const engine::Color4B& colour = kWhite) {
  engine::Label* made = engine::Label::createWithSystemFont(words, font, size);
  if (made) made->setTextColor(colour);
  return made;
}

engine::Node* nineSlice(const std::string& picture, const engine::Size& size) {
  Scale9SpriteBase* made = Scale9SpriteBase::scale9SpriteWithKey(picture);
  if (made) made->setContentSize(size);
  return made;
}

// A nine-slice button with a centred caption, calling back when its touch ends.
engine::ui::Button* textButton(const std::string& picture, const std::string& caption, float fontSize,
                               const engine::Size& padding, const std::function<void()>& onEnded) {
  auto* button = engine::ui::Button::create(picture, "", "", engine::ui::Widget::TextureResType::PLIST);
  engine::Label* label = text(caption, kFont, fontSize);
  if (!button || !label) return button;
  button->setScale9Enabled(true);
  const engine::Size size = label->getContentSize();
  // The button grows with its caption: a caption of 200 by 30 with padding {40, 30} makes a button
  // of 240 by 60.
  button->setContentSize(engine::Size(size.width + padding.width, size.height + padding.height));
  label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  button->addChild(label, 1, PlayerInformationViewLayer::kReasonTextTag);
  // The callback is copied into the listener, since the reference passed in is gone by the time of
  // a touch.
  button->addTouchEventListener([onEnded](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) onEnded();
  });
  return button;
}

float largeSize() { return ScreenContext::large(); }

std::string sixDecimals(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  return buffer;
}

// Reads the number at the start of the text: "12.5abc" gives 12.5. When nothing can be read,
// strtod leaves end at the start and the result is 0.
double decimal(const std::string& value) {
  char* end = nullptr;
  const double parsed = std::strtod(value.c_str(), &end);
  return end == value.c_str() ? 0 : parsed;
}

// A plain function rather than a lambda with captures, because lostLabelText takes a bare function
// pointer.
std::string moneyOf(double rupees) { return TableFace::getMoneyInFormat(sixDecimals(rupees)); }
}  // namespace

TableFace* PlayerInformationViewLayer::application() { return TableFace::current(); }

// Returns an autoreleased popup or null. The caller has to add it to a parent or retain it, or it
// goes with the autorelease pool. The visible size is taken once here, and the backdrop and dialog
// are laid out from it.
PlayerInformationViewLayer* PlayerInformationViewLayer::createPlayerInformationView() {
  auto* popup = new PlayerInformationViewLayer();
  if (!popup->init()) {
    delete popup;
    return nullptr;
  }
  popup->autorelease();
  popup->visible = engine::Director::getInstance()->getVisibleSize();
  popup->setContentSize(popup->visible);
  return popup;
}

// A picture reply still under way holds its own share of this flag, and finds it dead instead of
// using a destroyed popup.
PlayerInformationViewLayer::~PlayerInformationViewLayer() { alive->SetNotAlive(); }

// Call this before the popup is added to the scene: onEnter reads both values when it builds the
// dialog, and a player set later does not rebuild it. A pictureRequest of -1 means that no request
// is under way.
void PlayerInformationViewLayer::setInnerPlayerInfoDialog(bool inner, RummyPlayer* playerArg) {
  innerDialog = inner;
  player.reset(playerArg);
  pictureRequest = -1;
}

// Compares bare addresses, so a different resource still counts as the same player. Without an
// app, a game or a seat of my own the answer is false, and the popup then offers the report and
// chat controls.
bool PlayerInformationViewLayer::isMe() const {
  TableFace* a = application();
  // My own seat's player is the table model's; watching, I have no seat to tap.
  const RummyPlayer* mine = a && a->getRummyGame() ? a->getRummyGame()->myPlayer() : nullptr;
  return player && mine && table_widgets::samePlayer(player->getPlayerId(), mine->getPlayerId());
}

bool PlayerInformationViewLayer::onPoolTable() const {
  TableFace* a = application();
  return a && a->getRummyGame() && a->getRummyGame()->isPoolTable();
}

// Ladder tables count as tournaments here, which gives them the chips wording and the full view. A
// missing controller just leaves the game's own answer.
bool PlayerInformationViewLayer::onTournamentTable() const {
  TableFace* a = application();
  if (!a || !a->getRummyGame()) return false;
  RummyViewController* controller = a->getTableController();
  return a->getRummyGame()->isTournamentTable() || (controller && controller->isLadderTournament());
}

// Chips show their whole part, so "1500.75" reads "Chips : 1500". Money goes through the rupee
// conversion first, and insertCurrencySymbol then edits that string in place.
std::string PlayerInformationViewLayer::moneyText(const std::string& value) const {
  const double amount = decimal(value);
  if (onTournamentTable()) return "Chips : " + std::to_string(static_cast<long long>(amount));
  std::string rupees = TableFace::convertToRupees(sixDecimals(amount));
  TableFace::insertCurrencySymbol(rupees);
  return "Money : " + rupees;
}

// Null until the dialog and its panel are built, so everything that handles a reply has to test
// it.
engine::Node* PlayerInformationViewLayer::panel() {
  engine::Node* dialog = getChildByTag(kDialogTag);
  return dialog ? dialog->getChildByTag(kPanelTag) : nullptr;
}

// The dialog's tag tells whether the popup was built before. On a second entry the dialog stays as
// it is and just the listeners are added again, since onExit removed them.
void PlayerInformationViewLayer::onEnter() {
  Layer::onEnter();
  if (!getChildByTag(kDialogTag)) {
    if (auto* backdrop = engine::LayerColor::create({0, 0, 0, 180}, visible.width, visible.height)) addChild(backdrop);
    if (innerDialog) createInnerPlayerInfoDialog();
  }
  acceptTouchesOnPopUp();
}

// Undoes what must not outlive the popup's time on screen: a scheduled close, the listeners and
// the picture request.
void PlayerInformationViewLayer::onExit() {
  unscheduleAllCallbacks();
  dispatcher()->removeEventListenersForTarget(this, true);
  if (pictureRequest != -1) {
    velmo::WebManager::getInstance()->cancelRequest(pictureRequest);
    pictureRequest = -1;
  }
  // Replies holding the old flag are now ignored, while the fresh flag lets the popup make new
  // requests if it enters a scene again.
  alive->SetNotAlive();
  alive = talk_base::SafetyFlag::Create();
  Layer::onExit();
}

// Makes the popup modal: it claims and swallows every touch that reaches it, and a touch that ends
// outside the dialog closes it.
void PlayerInformationViewLayer::acceptTouchesOnPopUp() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    engine::Node* dialog = getChildByTag(kDialogTag);
    // The dialog's bounding box is in this layer's coordinates, so the touch is converted to them
    // first. If no dialog was built, any touch closes the popup.
    if (!dialog || !dialog->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
      // Closing removes this very listener and the popup, so it waits for the scheduler instead of
      // happening inside the touch callback.
      scheduleOnce([this](float) { backButton(nullptr); }, 0, "closePopup");
    }
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Stopped for every key and not just for back, so that nothing behind the popup reacts to the
    // keyboard while it is open.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) backButton(nullptr);
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Builds the dialog from the top down: header, panel, avatar, name, level, then the controls and
// statistics. Each position is derived from the parts before it, so the order matters. Without a
// player nothing is built and just the backdrop shows.
void PlayerInformationViewLayer::createInnerPlayerInfoDialog() {
  if (!player) return;
  const bool full = table_widgets::playerInfoFullView(isMe(), onPoolTable(), onTournamentTable());
  SpriteBase* cross = SpriteBase::spriteWithKey("cross.png");
  // The cross picture is loaded just for its height, the unit for the header and dialog sizes; 48
  // stands in when it cannot be loaded.
  const float Q = cross ? cross->getContentSize().height : 48;
  engine::Label* statsProbe = text("Table Stats", kBold, ScreenContext::regular());
  engine::Label* lostProbe = text("Money Lost : Retrieving", kFont, ScreenContext::small());
  // The probe labels are measured and never added to the scene. With heights of 48, 40 and 30 the
  // full dialog is 450 high, and the short view, at nine tenths, 405.
  const float D = Q + (statsProbe ? statsProbe->getContentSize().height : 0) +
                  (lostProbe ? lostProbe->getContentSize().height : 0) + 332;
  engine::Node* dialog = nineSlice("transparentbg.png", engine::Size(0.8f * visible.width, full ? D : 0.9f * D));
  if (!dialog) return;
  const engine::Size size = dialog->getContentSize();
  dialog->setPosition(visible.width / 2, visible.height / 2);
  addChild(dialog, 1, kDialogTag);
  if (engine::Node* header = nineSlice("newheader.png", engine::Size(size.width, 1.2f * Q))) {
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(size.width / 2, size.height);
    dialog->addChild(header, 1, kHeaderTag);
    TableFace* a = application();
    if (engine::Label* title = text("Player Profile", kBold, a ? a->GET_FONT_SIZE_HEADING() : largeSize())) {
      title->setPosition(size.width / 2, header->getContentSize().height / 2);
      header->addChild(title);
    }
  }
  // Worked out from Q rather than read from the header node, so the panel keeps its place even if
  // the header could not be made.
  const float headerHeight = 1.2f * Q;
  engine::Node* content = nineSlice("newpopupbg1.png", engine::Size(size.width, size.height - headerHeight));
  if (!content) return;
  content->setAnchorPoint({0.5f, 1});
  content->setPosition(size.width / 2, size.height - headerHeight);
  dialog->addChild(content, 0, kPanelTag);
  const engine::Size P = content->getContentSize();

  TableFace* a = application();
  engine::Node* avatar = a ? a->getSpriteForId(player->getPlayerId()) : nullptr;
  // An empty node stands in for a missing avatar, so the code below can still scale, place and
  // measure it.
  if (!avatar) avatar = engine::Node::create();
  // Brings the avatar to a width of 180 whatever its picture's size; an empty node has no width to
  // divide by.
  if (avatar->getContentSize().width > 0) avatar->setScale(180 / avatar->getContentSize().width);
  avatar->setAnchorPoint({0, 1});
  avatar->setPosition(10, P.height - 10);
  content->addChild(avatar, 0, kAvatarTag);
  const engine::Size avatarSize = avatar->getBoundingBox().size;
  // Left edge of the text column, measured after scaling: an avatar 180 wide puts it at 200.
  const float X = static_cast<int>(avatarSize.width + 20);
  // Shortens the name to 40% of the panel's width, 320 on a panel of 800. The probe uses the same
  // font and size as the label made next; with any other the measured width would not match.
  const std::string name = appcore::getTrimmedStringToFitIn(
      player->getPlayerName(), static_cast<int>(0.4f * P.width), [](const std::string& t) -> std::optional<float> {
        engine::Label* probe = engine::Label::createWithSystemFont(t, kFont, largeSize());
        if (!probe) return std::nullopt;
        return probe->getContentSize().width;
      });
  engine::Label* nameLabel = text(name, kFont, largeSize());
  engine::Label* level = text(player->getPlayerLevel(), kFont, ScreenContext::regular());
  if (!nameLabel || !level) return;
  nameLabel->setAnchorPoint({0, 1});
  nameLabel->setPosition(X, P.height - 10);
  content->addChild(nameLabel, 0, kNameTag);
  const float nameCentre = nameLabel->getPositionY() - nameLabel->getContentSize().height / 2;
  level->setAnchorPoint({0, 0.5f});
  // Counted from the centre of the name: with that at 370, a name 40 high and a level 30 high, the
  // level is centred at 300.
  level->setPosition(X, static_cast<int>(nameCentre - nameLabel->getContentSize().height - level->getContentSize().height));
  content->addChild(level);
  // My own profile gets neither the report button nor the chat and block controls.
  if (!isMe()) {
    if (auto* button = textButton("qn_standup_btn.png", "Report this player", ScreenContext::regular(), {40, 30},
                                  [this] { reportAbuseBtnPressed(); })) {
      button->setAnchorPoint({0, 0.5f});
      button->setPosition({P.width / 2, level->getPositionY() - 70});
      content->addChild(button, 1, kReportButtonTag);
    }
    buildChatControls(*content);
  }
  if (full) {
    if (engine::Label* money = text(moneyText(std::to_string(player->getChipsForGamePlay())), kFont,
                                    ScreenContext::regular())) {
      money->setAnchorPoint({0, 0.5f});
      const float levelHalf = level->getContentSize().height / 2;
      // Takes the level's place when the player has no level text, so no blank line is left.
      // Otherwise it goes 5 below: a level centred at 300 and both labels 30 high put the money at
      // 265.
      money->setPosition(X, player->getPlayerLevel().empty()
                                ? level->getPositionY()
                                : level->getPositionY() - levelHalf - 5 - money->getContentSize().height / 2);
      // Hidden rather than left out on a pool table, so updatePlayerInfoLayer still finds the
      // label by its tag and sets its text unseen.
      money->setVisible(!onPoolTable());
      content->addChild(money, 0, kMoneyTag);
    }
  }
  buildStatistics(*content, P.height - 10, avatarSize.height);
  // buildStatistics adds these nodes for either view, and the short view hides them here. This has
  // to follow that call, or there would be nothing to hide.
  for (int tag : {kSpinnerTag, kStatsTag, kLostTag, kHandsWonTag}) {
    if (engine::Node* node = content->getChildByTag(tag)) node->setVisible(full);
  }
}

// Adds the statistics heading with the lost and won labels side by side below it, and the spinner.
// The heading's place comes from the avatar: a top of 390 and a height of 180 put it at 192.
void PlayerInformationViewLayer::buildStatistics(engine::Node& content, float avatarTop, float avatarHeight) {
  const engine::Size P = content.getContentSize();
  engine::Label* stats = text("Table Stats", kBold, ScreenContext::regular());
  engine::Label* lost = text(table_widgets::lostLabelPlaceholder(onPoolTable(), onTournamentTable()), kFont,
                             ScreenContext::small());
  engine::Label* won = text("Hands Won : Retrieving", kFont, ScreenContext::small());
  // All three labels or none: the later positions are worked out from the earlier labels' sizes.
  if (!stats || !lost || !won) return;
  stats->setPosition(P.width / 2, static_cast<int>(avatarTop - 1.1f * avatarHeight));
  content.addChild(stats, 0, kStatsTag);
  // Leaves 10 between the heading and the row: a heading centred at 192 and 40 high, over a label
  // 30 high, gives 147.
  const float R = stats->getPositionY() - stats->getContentSize().height / 2 - lost->getContentSize().height / 2 - 10;
  // A fixed width with height 0 lets the text wrap downwards. On a panel of 800 each label is 380
  // wide; lost ends at 390 and won starts at 410, so they keep 20 apart around the middle.
  lost->setDimensions(P.width / 2 - 20, 0);
  lost->setAlignment(engine::TextHAlignment::RIGHT, engine::TextVAlignment::CENTER);
  lost->setAnchorPoint({1, 0.5f});
  lost->setPosition(P.width / 2 - 10, R);
  content.addChild(lost, 0, kLostTag);
  won->setDimensions(P.width / 2 - 20, 0);
  won->setAlignment(engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
  won->setAnchorPoint({0, 0.5f});
  won->setPosition(P.width / 2 + 10, R);
  content.addChild(won, 0, kHandsWonTag);
  if (engine::Sprite* spinner = SpriteBase::spriteWithKey("activityindicator.png")) {
    spinner->setPosition(P.width / 2, P.height / 2);
    // The rotation has no end of its own; the spinner stays until updatePlayerInfoLayer or
    // showBadge hides it.
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
    content.addChild(spinner, 2, kSpinnerTag);
  }
}

// The chat, block and unblock controls: a row at the panel's lower left,
// clear of the report's submit button; unblock stands where block does.
void PlayerInformationViewLayer::buildChatControls(engine::Node& content) {
  const float size = ScreenContext::small();
  auto* chat = textButton("qn_standup_btn.png", "Chat", size, {40, 20}, [this] { messageButtonPressed(); });
  auto* block = textButton("qn_standup_btn.png", "Block", size, {40, 20}, [this] { blockButtonPressed(nullptr); });
  auto* unblock =
      textButton("qn_standup_btn.png", "Unblock", size, {40, 20}, [this] { unblockButtonPressed(nullptr); });
  float x = 20;
  if (chat) {
    chat->setAnchorPoint({0, 0});
    chat->setPosition({x, 20});
    content.addChild(chat, 1, kChatTag);
    // Block and unblock start 20 past the chat button: a chat button 100 wide moves x from 20 to
    // 140. Without a chat button they take its place.
    x += chat->getContentSize().width + 20;
  }
  for (auto [button, tag] : {std::pair{block, kBlockTag}, std::pair{unblock, kUnblockTag}}) {
    if (!button) continue;
    button->setAnchorPoint({0, 0});
    button->setPosition({x, 20});
    content.addChild(button, 1, tag);
  }
  // Both buttons share one position, so one of them has to be hidden. The popup starts with block,
  // and onGameChatSetAction swaps them when a reply arrives.
  if (unblock) unblock->setVisible(false);
}

// Replaces the placeholders with the values of the record. Labels that were not built are skipped,
// and hidden ones are still updated.
void PlayerInformationViewLayer::updatePlayerInfoLayer(const Zuver_Ediriz::GamePlayerInfoStruct* record) {
  engine::Node* dialog = getChildByTag(kDialogTag);
  engine::Node* content = panel();
  // A reply for another player (a seat tapped before this one) is not ours.
  if (!record || !dialog || !content || !player || !table_widgets::samePlayer(record->player, player->getPlayerId()))
    return;
  // Kept beyond this call because the block and unblock buttons need its from and player fields.
  profile = std::make_unique<Zuver_Ediriz::GamePlayerInfoStruct>(record);
  const bool pool = onPoolTable(), tournament = onTournamentTable();
  if (auto* money = dynamic_cast<engine::Label*>(content->getChildByTag(kMoneyTag))) {
    money->setString(moneyText(record->money));
  }
  auto* won = dynamic_cast<engine::Label*>(content->getChildByTag(kHandsWonTag));
  if (won) won->setString(table_widgets::handsWonText(record->wins, record->totalgames));
  auto* lost = dynamic_cast<engine::Label*>(content->getChildByTag(kLostTag));
  if (lost) {
    // The amount goes through the rupee conversion before it is parsed, and its sign then decides
    // between lost and won in the label.
    const double rupees = decimal(TableFace::convertToRupees(record->moneydiff));
    lost->setString(table_widgets::lostLabelText(pool, tournament, rupees, record->poolpoints, &moneyOf));
  }
  // Shown on my own profile alone, and just when the lost label exists, since the line is placed
  // below it.
  if (isMe() && !record->bonus_vested.empty() && record->bonus_vested != "0" && lost) {
    const std::string bonus = "   Bonus vested : " +
                              TableFace::getMoneyInFormat(TableFace::convertToRupees(record->bonus_vested));
    if (engine::Label* line = text(bonus, kFont, ScreenContext::small())) {
      line->setAnchorPoint({0.5f, 1});
      line->setPosition(content->getContentSize().width / 2,
                        lost->getPositionY() - 1.2f * lost->getContentSize().height);
      content->addChild(line);
    }
  }
  // With no achievement there is no picture to wait for, so the spinner stops here and the dialog
  // keeps its size.
  if (record->achievement.empty()) {
    if (engine::Node* spinner = content->getChildByTag(kSpinnerTag)) spinner->setVisible(false);
    return;
  }
  // The dialog grows before the request is made, because a cached picture can be answered inside
  // the call and showBadge needs the new space.
  growForAchievements(*dialog, *content);
  const auto& first = record->achievement.front();
  // The record's address is a prefix that the file name completes. Just the first achievement is
  // shown.
  requestAchievementPicture(first.name, first.imageurl + "ipad.png");
}

// Adds a free band at the bottom of the panel for the badge. The dialog is centred again, the
// header goes back to the new top edge and the panel takes the rest of the height.
void PlayerInformationViewLayer::growForAchievements(engine::Node& dialog, engine::Node& content) {
  const engine::Size grown(dialog.getContentSize().width, dialog.getContentSize().height + kAchievementBand);
  dialog.setContentSize(grown);
  dialog.setPosition(visible.width / 2, visible.height / 2);
  float headerHeight = 0;
  if (engine::Node* header = dialog.getChildByTag(kHeaderTag)) {
    header->setPosition(grown.width / 2, grown.height);
    headerHeight = header->getContentSize().height;
  }
  content.setContentSize(engine::Size(grown.width, grown.height - headerHeight));
  content.setPosition(grown.width / 2, grown.height - headerHeight);
  // Children are placed from the panel's bottom edge, so each has to move up by the height gained
  // to keep its distance from the top. The separator is added after the loop, as its position
  // already counts from the moved labels.
  for (engine::Node* child : content.getChildren()) {
    child->setPositionY(child->getPositionY() + kAchievementBand);
  }
  engine::Node* won = content.getChildByTag(kHandsWonTag);
  const float width = 0.9f * content.getContentSize().width;
  if (auto* line = engine::LayerColor::create({226, 240, 0, 255}, width, 2)) {
    // Drawn below the hands won label: a label centred at 300 and 30 high puts the line at 258.
    // Without that label it marks the top of the new band.
    const float y = won ? won->getPositionY() - won->getContentSize().height - 2 - 10 : kAchievementBand;
    line->setPosition((content.getContentSize().width - width) / 2, y);
    content.addChild(line, 0, kSeparatorTag);
  }
}

// Keeps at most one picture request under way by cancelling the one before it. The name is copied
// into the callback, which may run long after this call has returned.
void PlayerInformationViewLayer::requestAchievementPicture(const std::string& name, const std::string& address) {
  velmo::WebManager* web = velmo::WebManager::getInstance();
  if (pictureRequest != -1) web->cancelRequest(pictureRequest);
  std::shared_ptr<talk_base::SafetyFlag> token = alive;
  auto* request = new velmo::VRequest(
      address,
      [this, token, name](velmo::VResponse* response) {
        // Tested before any use of this, as the popup may have left the scene or been destroyed
        // since the request was made.
        if (!token->alive()) return;
        TableFace* a = application();
        if (!response || !response->data || response->data->empty() || (a && a->IsApplicationRunningInBackground()))
          return;
        // Cleared so that onExit does not cancel a request that has already been answered.
        pictureRequest = -1;
        showBadge({response->data->begin(), response->data->end()}, name);
      },
      "", true, 86400, false);
  const int id = web->getWebPage(request);
  // Runs after any reply given inside getWebPage. Such a call returns no positive id, so the field
  // correctly stays at -1.
  pictureRequest = id > 0 ? id : -1;
}

// Puts the picture and the achievement's name side by side in a clear box, centred near the bottom
// of the panel, and then hides the spinner.
void PlayerInformationViewLayer::showBadge(const std::vector<unsigned char>& data, const std::string& name) {
  engine::Node* content = panel();
  engine::Image image;
  if (!content || !image.initWithImageData(data.data(), data.size())) return;
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::createWithImage(image);
  engine::Sprite* picture = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
  engine::Label* label = text(name, kFont, largeSize());
  if (!picture || !label) return;
  const engine::Size p = picture->getContentSize(), l = label->getContentSize();
  // Margins and gap are 10 each: a picture of 100 by 100 and a label of 80 by 40 make a box of 210
  // by 120, with the label centred at 160.
  const engine::Size size(10 + p.width + 10 + l.width + 10, std::max(p.height, l.height) + 20);
  auto* badge = engine::LayerColor::create({0, 0, 0, 0}, size.width, size.height);
  if (!badge) return;
  picture->setPosition(10 + p.width / 2, size.height / 2);
  label->setPosition(static_cast<int>(picture->getPositionX() + p.width / 2 + 10 + l.width / 2), size.height / 2);
  badge->addChild(picture);
  badge->addChild(label);
  badge->setPosition((content->getContentSize().width - size.width) / 2, 0.6f * size.height);
  content->addChild(badge);
  if (engine::Node* spinner = content->getChildByTag(kSpinnerTag)) spinner->setVisible(false);
}

// Applies a block or unblock reply to the two buttons and tells the user. A reply without a player
// id is taken to be about this popup's player.
void PlayerInformationViewLayer::onGameChatSetAction(const GameChatActionStruct* reply) {
  engine::Node* content = panel();
  if (!reply || !player) return;
  // A reply about somebody else leaves this popup alone.
  if (!reply->playerid.empty() && !table_widgets::samePlayer(reply->playerid, player->getPlayerId())) return;
  const table_widgets::BlockOutcome outcome = table_widgets::blockOutcome(reply->action);
  if (content) {
    if (engine::Node* block = content->getChildByTag(kBlockTag)) block->setVisible(!outcome.blocked);
    if (engine::Node* unblock = content->getChildByTag(kUnblockTag)) unblock->setVisible(outcome.blocked);
  }
  TableFace* a = application();
  engine::Node* own = a ? a->getSceneLayer() : nullptr;
  // A message that is still open is not covered by a second one. The buttons were switched before
  // this, so they are right even when no message appears.
  if (own && own->getChildByTag(kMessageTag)) return;
  PopUpDialog::createAndShowPopUpDialog("Quandrelo", outcome.message, kMessageTag);
}

void PlayerInformationViewLayer::messageButtonPressed() {
  TableFace* a = application();
  if (!player || !a) return;
  // Removal from the parent may drop the last reference, so this one keeps the popup alive until
  // the method returns.
  engine::RefPtr<PlayerInformationViewLayer> hold(this);
  // A friend's chat opens in the chat screen; anyone else gets the one-line
  // private message dialog on the table screen.
  if (a->isInFriendStore(player->getPlayerId())) {
    a->showChatLayerFor(player->getPlayerId(), false);
  } else {
    table_hud::openPrivateMessageDialog(getParent(), *player);
  }
  // Comes last because the private message dialog is opened on getParent(), which is null once the
  // popup is removed.
  removeFromParentAndCleanup(true);
}

// Does nothing until the profile of this player has arrived, because the request needs its from
// field. The button does not change here; it waits for the reply in onGameChatSetAction.
void PlayerInformationViewLayer::blockButtonPressed(engine::Ref*) {
  TableFace* a = application();
  if (!a || !profile || !player || !table_widgets::samePlayer(profile->player, player->getPlayerId())) return;
  a->performChatActionFor(profile->from, table_widgets::bareAddress(player->getPlayerId()), "block");
}

// Needs the same matching profile as blocking does, and likewise leaves the buttons to the reply.
void PlayerInformationViewLayer::unblockButtonPressed(engine::Ref*) {
  TableFace* a = application();
  if (!a || !profile || !player || !table_widgets::samePlayer(profile->player, player->getPlayerId())) return;
  a->performChatActionFor(profile->from, table_widgets::bareAddress(player->getPlayerId()), "unblock");
}

// Closes the popup. The listeners go first, so no further touch or key reaches it during removal,
// and the held reference keeps it valid until the end. The listeners call it with null, so the
// argument must stay unused.
void PlayerInformationViewLayer::backButton(engine::Ref*) {
  engine::RefPtr<PlayerInformationViewLayer> hold(this);
  dispatcher()->removeEventListenersForTarget(this, true);
  removeFromParentAndCleanup(true);
}

// This and the other three edit box callbacks write a debug line and change nothing in the popup.
void PlayerInformationViewLayer::editBoxEditingDidBegin(engine::ui::EditBox*) {
  ENGINE_LOG_DEBUG("%s", "PlayerInformationViewLayer: reason editing began");
}

void PlayerInformationViewLayer::editBoxEditingDidEnd(engine::ui::EditBox*) {
  ENGINE_LOG_DEBUG("%s", "PlayerInformationViewLayer: reason editing ended");
}

void PlayerInformationViewLayer::editBoxTextChanged(engine::ui::EditBox*, const std::string&) {
  ENGINE_LOG_DEBUG("%s", "PlayerInformationViewLayer: reason text changed");
}

void PlayerInformationViewLayer::editBoxReturn(engine::ui::EditBox*) {
  ENGINE_LOG_DEBUG("%s", "PlayerInformationViewLayer: reason return");
}
