/*
 * Shows a modal list of friends that can be searched, and builds its rows from a friend source
 * shared by all layers of this type. A search text goes through initFriendListWithText, which asks
 * the source and keeps the filtered result in shown_; a reload of the table view then draws from
 * that result. Counting the rows during a reload also updates the message and the bottom buttons,
 * so the three stay in step. Whoever changes shown_ must reload the table afterwards.
 */
#include "RummyFriendListLayer.h"

#include <optional>
#include <utility>

#include "Classes/app/LobbyFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/extension/TableViewCell.h"

namespace {

constexpr const char* kFont = "helvetica.ttf";
constexpr const char* kBoldFont = "helvetica-bold.ttf";
constexpr const char* kTitle = "Friends List";
// Both heights are taken off the list's height in addTableView, and kTitleHeight also places the
// title bar, so a change here moves the list too.
constexpr float kTitleHeight = 80;
constexpr float kSearchHeight = 60;
constexpr const engine::Color4B kNameColour(52, 25, 0, 255);

// One source for the whole program, made on first use and empty until setFriendSource fills it; an
// empty source counts as having no friends.
RummyFriendListLayer::FriendSource& friendSource() {
  static RummyFriendListLayer::FriendSource source;
  return source;
}

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// A nine-slice from the loaded sheet's frame, else from the file.
engine::Scale9Sprite* nineSlice(const std::string& picture) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)
             ? engine::Scale9Sprite::createWithSpriteFrameName(picture)
             : engine::Scale9Sprite::create(picture);
}

engine::Sprite* picture(const std::string& name) {
  return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) ? engine::Sprite::createWithSpriteFrameName(name)
                                                                             : engine::Sprite::create(name);
}

}  // namespace

// The source is asked again on each search or refresh, so a new one does not alter the rows of an
// open list until then.
void RummyFriendListLayer::setFriendSource(FriendSource source) { friendSource() = std::move(source); }

RummyFriendListLayer* RummyFriendListLayer::createRummyFriendListLayer() {
  auto* layer = new RummyFriendListLayer();
  // The layer is handed to the autorelease pool only after init succeeds; a failed one is still
  // owned here and has to be deleted.
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool RummyFriendListLayer::init() {
  if (!Layer::init()) return false;
  // Read once here and used for the whole layout, so a later change of the screen size does not
  // move anything.
  visibleSize_ = ScreenContext::visibleSize();
  engine::LayerGradient* shade =
      engine::LayerGradient::create(engine::Color4B::BLACK, engine::Color4B::BLACK, engine::Vec2(0.5f, 0.5f));
  shade->setContentSize(visibleSize_);
  // The opacity is set on the shade and not in the colours, which leaves the lobby dimly visible
  // behind the list.
  shade->setOpacity(180);
  addChild(shade);
  search_.clear();
  tableId_.clear();
  listWidth_ = visibleSize_.width;
  facebookInvite_ = false;
  return true;
}

void RummyFriendListLayer::onEnter() {
  Layer::onEnter();
  acceptTouchesOnPopUp();
  // The children survive when the layer leaves the scene and enters again, so they are built on
  // the first entry alone; a second pass would add them twice.
  if (built_) return;
  built_ = true;
  addTitleBar();
  // Has to come before addTableView, whose reload already counts and draws the entries of shown_.
  initFriendListWithText("");
  addTableView();
  createTextField();
  showCloseButton();
  showInviteButton();
  showCancelButton();
  // The reload inside addTableView ran before showInviteButton and showCancelButton, so
  // showListState needs another run to set the visibility of their menus.
  table_->reloadData();  // the message and the buttons for the empty search
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

// Modal: every touch stops here.
void RummyFriendListLayer::acceptTouchesOnPopUp() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void RummyFriendListLayer::addTitleBar() {
  engine::Scale9Sprite* bar = nineSlice("9titleimage.png");
  // Without its picture there is no bar, and no title either, since the title is the bar's child
  // and is placed in the bar's coordinates.
  if (!bar) return;
  bar->setAnchorPoint(engine::Vec2::ZERO);
  bar->setContentSize(engine::Size(visibleSize_.width, kTitleHeight));
  bar->setPosition(0, visibleSize_.height - kTitleHeight);
  addChild(bar, 1, kTitleBarTag);
  const LobbyFace* app = LobbyFace::current();
  const float size = app ? app->GET_FONT_SIZE_HEADING() : ScreenContext::large();
  if (engine::Label* title = engine::Label::createWithSystemFont(kTitle, kBoldFont, size)) {
    title->setPosition(visibleSize_.width / 2, kTitleHeight / 2);
    bar->addChild(title);
  }
}

void RummyFriendListLayer::addTableView() {
  // The search field sits under the title; in invite-to-table mode the
  // Invite and Cancel buttons take a strip at the bottom.
  engine::Node* face = facebookInvite_ ? nullptr : getSpriteWithText("Cancel", "newredbtnbg.png");
  // The Cancel face is made just to be measured. In Facebook mode there is no face, so no strip is
  // kept for buttons and the list grows by that height.
  const float buttons = face ? face->getContentSize().height : 0;
  // Cut to a whole number. A screen 720 high with buttons 50 high gives 720 - 150 - 50 = 520, and
  // the list starts at y = 70.
  const float height = static_cast<float>(static_cast<int>(visibleSize_.height - (kTitleHeight + kSearchHeight + 10) - buttons));
  table_ = engine::extension::TableView::create(this, engine::Size(listWidth_, height));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->setPosition((visibleSize_.width - listWidth_) / 2, buttons + 20);
  addChild(table_, 1, kTableViewTag);
  table_->reloadData();
}

// Replaces shown_ but does not touch the table view; callers reload it themselves, as
// refreshFriendsList does.
void RummyFriendListLayer::initFriendListWithText(const std::string& search) {
  // Kept so that refreshFriendsList can repeat the same search and listState can take it into
  // account.
  search_ = search;
  const FriendSource& source = friendSource();
  const std::vector<FriendListEntry> matching = source ? source(search) : std::vector<FriendListEntry>();
  const LobbyFace* app = LobbyFace::current();
  // The callback tells shownFriends which address is the player's own. An empty address never
  // counts as his, and without an application no address does.
  shown_ = friend_list::shownFriends(
      matching, [app](const std::string& address) { return app && !address.empty() && app->isMe(address); },
      facebookInvite_);
}

void RummyFriendListLayer::refreshFriendsList() {
  initFriendListWithText(search_);
  // The table does not exist before the first onEnter; a refresh that comes earlier just renews
  // shown_.
  if (table_) table_->reloadData();
}

// An index outside the list gives a default entry instead of reading past the end. The number of
// rows comes from listState and not directly from shown_, so the index is checked here.
FriendListEntry RummyFriendListLayer::getFriendInfoForIndex(ssize_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= shown_.size()) return FriendListEntry();
  return shown_[static_cast<size_t>(index)];
}

void RummyFriendListLayer::close() {
  // The listeners go first, so that no further touch or key reaches the layer while it is being
  // taken down; true includes those of its children.
  dispatcher()->removeEventListenersForTarget(this, true);
  unselectallandRemoveSelf();
}

void RummyFriendListLayer::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  // The event may be null, so the method can also be called without one.
  if (event) event->stopPropagation();
  if (key == engine::KeyCode::KEY_BACK) close();
}

// ---- The rows ----

engine::Size RummyFriendListLayer::cellSizeForTable(engine::extension::TableView*) {
  return engine::Size(listWidth_, kRowHeight);
}

// More than a count: each reload of the table passes through here, and showListState then brings
// the message and the buttons up to date for the same state.
ssize_t RummyFriendListLayer::numberOfCellsInTableView(engine::extension::TableView*) {
  const LobbyFace* app = LobbyFace::current();
  const friend_list::ListState state =
      friend_list::listState(app && app->isGuestUser(), static_cast<int>(shown_.size()), search_, facebookInvite_);
  showListState(state);
  return state.rows;
}

void RummyFriendListLayer::showListState(const friend_list::ListState& state) {
  auto* label = dynamic_cast<engine::Label*>(getChildByTag(kMessageLabelTag));
  // The label is made when the first message is due and is then hidden or reused, so there is
  // never more than one.
  if (!label && !state.message.empty()) {
    label = engine::Label::createWithTTF(state.message, kFont, ScreenContext::large());
    if (!label) return;
    label->setPosition(0.5f * visibleSize_.width, 0.5f * visibleSize_.height);
    addChild(label, 2, kMessageLabelTag);
  }
  // The menus are looked up by tag because they may not exist yet, as during the reload in
  // addTableView.
  for (int tag : {kInviteMenuTag, kCancelMenuTag}) {
    if (engine::Node* menu = getChildByTag(tag)) menu->setVisible(state.buttonsShown);
  }
  if (!label) return;
  label->setString(state.message);
  label->setVisible(!state.message.empty());
}

engine::extension::TableViewCell* RummyFriendListLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                         ssize_t index) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::extension::TableViewCell::create();
  // A reused cell still holds the nodes of another friend, and fillRow only adds.
  cell->removeAllChildrenWithCleanup(true);
  fillRow(cell, getFriendInfoForIndex(index));
  return cell;
}

// Lays the row out from left to right, each part starting from the edge of the one before. For a
// row 80 high and a mark 20 wide, the mark ends at 30, the avatar is 60 wide with its centre at
// 70, and the name starts at 110.
void RummyFriendListLayer::fillRow(engine::Node* row, const FriendListEntry& entry) {
  const float r = kRowHeight;
  if (engine::Scale9Sprite* background = nineSlice("9cellbg.png")) {
    background->setAnchorPoint(engine::Vec2::ZERO);
    background->setContentSize(engine::Size(listWidth_, r));
    background->setPosition(0, 0);
    row->addChild(background, 0, kRowBackgroundTag);
  }
  float markRight = 10;
  if (engine::Sprite* mark = picture(entry.online ? "onlineimage.png" : "offlineimage.png")) {
    mark->setAnchorPoint(engine::Vec2(0, 0.5f));
    mark->setPosition(10, static_cast<float>(kRowHeight / 2));
    // Hidden for a friend who does not play, but its width is still counted, so the avatar keeps
    // its distance from the left edge.
    mark->setVisible(entry.playsGame());
    row->addChild(mark, 1, kOnlineMarkTag);
    markRight = mark->getPositionX() + mark->getContentSize().width;
  }
  const float side = r - 20;
  const float avatarX = markRight + side / 2 + 10;
  if (engine::Node* avatar = avatarFor(entry)) {
    avatar->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const float width = avatar->getContentSize().width;
    // Scales the avatar to the row by its width; a picture with no width keeps its scale, which
    // avoids a division by zero.
    if (width > 0) avatar->setScale(side / width);
    avatar->setPosition(avatarX, r / 2);
    row->addChild(avatar, kAvatarTag, kAvatarTag);
  }
  float itemRoom = 0;
  if (engine::Node* item = rightHandItem(entry)) {
    const float half = item->getContentSize().width / 2;
    item->setPosition(listWidth_ - half - 20, r / 2);
    row->addChild(item, 1);
    itemRoom = half + 20;
  }
  const float nameX = avatarX + side / 2 + 10;
  const float width = listWidth_ - (nameX + itemRoom + 20);
  const float size = ScreenContext::large();
  // The fit is measured with real labels in the font and size of the final one, since the width of
  // a text depends on its letters. The callback returns no value when a label cannot be made.
  const std::string name = appcore::getTrimmedStringToFitIn(entry.name, width, [size](const std::string& text) -> std::optional<float> {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, size);
    if (!label) return std::nullopt;
    return label->getContentSize().width;
  });
  if (engine::Label* label = engine::Label::createWithTTF(name, kFont, size)) {
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(nameX, r / 2);
    label->setTextColor(kNameColour);
    row->addChild(label, 1, kNameTag);
  }
}

// The friend's picture: a player's avatar, else the picture behind the
// friend's link, else the default avatar.
engine::Node* RummyFriendListLayer::avatarFor(const FriendListEntry& entry) {
  LobbyFace* app = LobbyFace::current();
  engine::Sprite* sprite = nullptr;
  if (app && entry.playsGame()) {
    sprite = app->getSpriteForId(entry.address);
  } else if (app && !entry.pictureLink.empty()) {
    sprite = app->getSpriteForInvitableFriend(entry.pictureLink);
  }
  // Also reached when the application has no picture to give, so such a friend still gets the
  // default avatar.
  return sprite ? sprite : engine::Sprite::create("player_male.png");
}

// None for a friend at the current table, a check mark for another friend who
// plays, the "Send Invitation" badge for one who does not.
engine::Node* RummyFriendListLayer::rightHandItem(const FriendListEntry& entry) {
  const LobbyFace* app = LobbyFace::current();
  if (entry.playsGame()) {
    // fillRow takes the null as no item, and the name may then use the room on the right.
    if (app && app->checkIfPlayerIsInGame(entry.address)) return nullptr;
    engine::Sprite* check = picture(isTicked(entry.address) ? "checked.png" : "unchecked.png");
    if (check) check->setTag(kCheckMarkTag);
    return check;
  }
  engine::Label* label = engine::Label::createWithTTF("Send Invitation", kFont, ScreenContext::small());
  engine::Scale9Sprite* badge = nineSlice("9btnblue.png");
  if (!label || !badge) return nullptr;
  label->setTextColor(engine::Color4B::WHITE);
  const engine::Size size = label->getContentSize();
  // Leaves a margin of 5 at each side and 3 above and below: a text of 100 by 20 gets a badge of
  // 110 by 26.
  badge->setContentSize(engine::Size(size.width + 10, size.height + 6));
  label->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
  badge->addChild(label);
  badge->setTag(kBadgeTag);
  return badge;
}
