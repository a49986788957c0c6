/*
 * Builds a popup of invitation rows over a table view and sends the player's answers to the
 * application. Everything is built in onEnter, which then calls refresh to fit the panel to the
 * number of rows; the table view pulls its cells through the data source methods. A row is tied to
 * its invitation only by its index, stored as the tag of its two buttons, so rows must be reloaded
 * whenever the list changes. Answering can remove the popup from its parent, which is why the
 * button handlers hold a reference to it while they work.
 */
#include "GameRequestLayer.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "Classes/app/AppScreens.h"
#include "Classes/app/SocialFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/ui/common/ScreenContext.h"
#include "SocialWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/LayerGradient.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/CPPInviteReceived.h"

namespace {

constexpr int kNameGap = 10;
constexpr int kAvatarMargin = 5;
constexpr int kRowGap = 2;
const engine::Color4B kWhite(255, 255, 255, 255);

engine::Director* director() { return engine::Director::getInstance(); }

// Wall-clock seconds since the epoch, with the fraction kept, for comparing with an invitation's
// time stamp.
double nowSeconds() {
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

// A face: the text on a nine-slice 120 wide (label width + 20 past 100 units).
engine::Node* getSpriteWithText(const std::string& text, const std::string& picture) {
  engine::Label* label = social::label(text, social::kFont, ScreenContext::smaller(), kWhite);
  const engine::Size t = label ? label->getContentSize() : engine::Size(0, 0);
  // The height padding differs as well: an 80 x 30 label gets a 120 x 40 face, a 130 x 30 label a
  // 150 x 55 one. A width of exactly 100 still takes the 120 face. If the label could not be made,
  // the face is 120 x 10.
  const engine::Size size = t.width > 100 ? engine::Size(t.width + 20, t.height + 25) : engine::Size(120, t.height + 10);
  engine::Scale9Sprite* face = social::nineSlice(picture, size);
  if (label) {
    label->setPosition(size.width / 2, size.height / 2);
    face->addChild(label);
  }
  return face;
}

GameRequestLayer::InvitationSource& source() {
  static GameRequestLayer::InvitationSource held;
  return held;
}

// A source that has been set wins even when it returns null; the application is asked only when
// none is set. Callers fetch the list anew each time and have to allow for null.
const SocialFace::InvitationList* invitations() {
  if (source()) return source()();
  SocialFace* app = SocialFace::current();
  return app ? app->getInvitationList() : nullptr;
}

}  // namespace

// Passing an empty function goes back to the application's list.
void GameRequestLayer::setInvitationSourceForTesting(InvitationSource held) { source() = std::move(held); }

GameRequestLayer* GameRequestLayer::createGameRequest() {
  auto* layer = new GameRequestLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// The visible size is taken once, here. Panel width and placement use this value for the popup's
// whole life.
GameRequestLayer::GameRequestLayer() : visible_(director()->getVisibleSize()) {}

// Removing by target also takes the keyboard listener, which no member points to. listener_ is
// null if onEnter found no invitations and never reached acceptTouchesOnPopUp.
GameRequestLayer::~GameRequestLayer() {
  director()->getEventDispatcher()->removeEventListenersForTarget(this);
  if (listener_) listener_->release();
}

void GameRequestLayer::onEnter() {
  engine::Layer::onEnter();
  auto* backdrop = engine::LayerGradient::create(engine::Color4B(0, 0, 0, 0), engine::Color4B(0, 0, 0, 0),
                                                 engine::Vec2(0.5f, 0.5f));
  backdrop->setContentSize(visible_);
  backdrop->setOpacity(180);
  addChild(backdrop);
  setContentSize(visible_);
  // The height of 146 is provisional, since refresh sets the real one. The width, 0.6 of the
  // screen, stays.
  const engine::Size box(0.6f * visible_.width, 1.5f * kRowHeight - 4);
  const SocialFace::InvitationList* invites = invitations();
  if (!invites || invites->empty()) {
    // Removal may drop the last reference to this layer, so nothing may follow but the return. At
    // this point panel_, list_ and listener_ have not been set by this call, and the other methods
    // check the first two for null.
    removeFromParentAndCleanup(true);
    return;
  }
  panel_ = social::nineSlice("9blackred.png", box);
  panel_->setAnchorPoint(engine::Vec2(0, 0));
  panel_->setPosition(0, 0);
  addChild(panel_, 1, kPanelTag);
  // The width is cut to a whole number and serves both the view and its cells, so the two always
  // agree. The part cut off is split between both sides when the list is placed.
  tableWidth_ = static_cast<int>(box.width);
  list_ = engine::extension::TableView::create(this, engine::Size(tableWidth_, kListHeightLimit));
  list_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  list_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  list_->setDelegate(this);
  list_->setPosition((box.width - tableWidth_) / 2, kRowGap);
  panel_->addChild(list_);
  director()->getEventDispatcher()->dispatchCustomEvent("ShowGameRequest", this);
  placeBelowLocation(engine::Vec2(0.5f * visible_.width, visible_.height / 1.2f));
  acceptTouchesOnPopUp();
  // Has to come after panel_ and list_ are set, because refresh returns at once without them.
  refresh();
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
    // Stops the release of every key, not only the back key, from travelling on to later listeners
    // while the popup is open.
    event->stopPropagation();
    if (key == engine::KeyCode::KEY_BACK) removeSelf();
  };
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void GameRequestLayer::onExit() {
  if (SocialFace* app = SocialFace::current()) app->removePopupDialogsIfAny();
  engine::Layer::onExit();
}

// Does nothing when the list is empty, so old rows stay until whoever owns the popup removes it.
// It can also be called before onEnter, when there is no panel yet.
void GameRequestLayer::refresh() {
  const SocialFace::InvitationList* invites = invitations();
  if (!invites || invites->empty() || !panel_ || !list_) return;
  const int n = static_cast<int>(invites->size());
  // One invitation gives 100. Two would need 2 * 100 + 2 = 202 and are cut to 200, so from two
  // rows on the panel keeps its height and the list scrolls.
  const float height = std::min(kListHeightLimit, n * kRowHeight + kRowGap * (n - 1));
  panel_->setContentSize(engine::Size(panel_->getContentSize().width, height));
  // The panel is anchored at its bottom left corner, so a new height would move its top edge.
  // Placing it again keeps the top at the same y: on a screen 720 high, at 600.
  placeBelowLocation(engine::Vec2(0.5f * visible_.width, visible_.height / 1.2f));
  list_->setViewSize(panel_->getContentSize());
  list_->setPosition((panel_->getContentSize().width - tableWidth_) / 2, kRowGap);
  // Comes last because it asks for the count and the cells again, and these should meet the new
  // view size.
  list_->reloadData();
}

// The invitation stays owned by the list, so the pointer is good only until that entry is removed.
// An index outside the list gives null, which covers a row drawn from an outdated count.
const CPPInviteReceived* GameRequestLayer::getRequestInfoForIndex(ssize_t index) const {
  const SocialFace::InvitationList* invites = invitations();
  if (!invites || index < 0 || index >= static_cast<ssize_t>(invites->size())) return nullptr;
  return (*invites)[index].get();
}

// For the point (640, 600) and a 768 x 200 panel the corner lands at (256, 400).
void GameRequestLayer::placeBelowLocation(const engine::Vec2& point) {
  if (panel_) panel_->setPosition(point.x - panel_->getContentSize().width / 2, point.y - panel_->getContentSize().height);
}

// Here the panel's bottom edge sits at the point's y, so it grows upwards from there.
void GameRequestLayer::placeAboveLocation(const engine::Vec2& point) {
  if (panel_) panel_->setPosition(point.x - panel_->getContentSize().width / 2, point.y);
}

engine::Size GameRequestLayer::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) {
  return engine::Size(tableWidth_, kRowHeight);
}

ssize_t GameRequestLayer::numberOfCellsInTableView(engine::extension::TableView*) {
  const SocialFace::InvitationList* invites = invitations();
  return invites ? static_cast<ssize_t>(invites->size()) : 0;
}

engine::extension::TableViewCell* GameRequestLayer::tableCellAtIndex(engine::extension::TableView* table,
                                                                     ssize_t index) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::extension::TableViewCell::create();
  // A reused cell still carries the row it showed before. Without this the new row would be drawn
  // on top of the old one.
  cell->removeAllChildrenWithCleanup(true);
  cell->setTag(static_cast<int>(index));
  fillRow(cell, index);
  return cell;
}

// Leaves the cell empty if the invitation is gone or there is no application. The parts depend on
// each other's widths: avatar and time are measured first, and the name gets what is left.
void GameRequestLayer::fillRow(engine::extension::TableViewCell* cell, ssize_t index) {
  const CPPInviteReceived* invite = getRequestInfoForIndex(index);
  SocialFace* app = SocialFace::current();
  if (!invite || !app) return;
  engine::Scale9Sprite* background = social::nineSlice("9redbg.png", engine::Size(0.99f * tableWidth_, 0.98f * kRowHeight));
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setPosition((tableWidth_ - background->getContentSize().width) / 2, 0);
  cell->addChild(background, 0, kRowBackgroundTag);
  const engine::Size bg = background->getContentSize();
  GameHelper::logCrash("GameRequestLayer", "avatar 1");
  engine::Sprite* avatar = app->getSpriteForId(invite->sender);
  GameHelper::logCrash("GameRequestLayer", "avatar 2");
  float avatarWidth = 0;
  if (avatar) {
    const float height = avatar->getContentSize().height;
    // Scales the avatar to 90 high: a picture 180 high gets 0.5. A height of zero keeps scale 1
    // and avoids dividing by zero.
    avatar->setScale(height > 0 ? (kRowHeight - 10) / height : 1);
    // Read after scaling, since the bounding box gives the size as drawn. It stays 0 without an
    // avatar, and the name and buttons then move left.
    avatarWidth = avatar->getBoundingBox().size.width;
    avatar->setPosition(avatarWidth / 2 + kAvatarMargin, bg.height / 2);
    background->addChild(avatar);
  }
  // Made early only for its width; it is added to the row further down, once the other labels are
  // in place.
  engine::Label* time = social::label(appcore::getTimeElapsedWithTimeStamp(invite->time, nowSeconds()), social::kFont,
                                      ScreenContext::smallest(), kWhite);
  const float timeWidth = time ? time->getContentSize().width : 0;
  // Measures with a real label in the font and size of the name label below, so the trimmed text
  // fits as drawn. The two must be changed together. No label means no width, not a width of zero.
  const appcore::LabelWidth measure = [](const std::string& text) -> std::optional<float> {
    engine::Label* probe = social::label(text, social::kFont, ScreenContext::regular(), kWhite);
    if (!probe) return std::nullopt;
    return probe->getContentSize().width;
  };
  const std::string name =
      appcore::getTrimmedStringToFitIn(invite->name, bg.width - timeWidth - avatarWidth - 10 * kNameGap, measure);
  if (engine::Label* label = social::label(name, social::kFont, ScreenContext::regular(), kWhite)) {
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(avatarWidth + kAvatarMargin + kNameGap, bg.height - 0.6f * label->getContentSize().height);
    background->addChild(label, 0, kNameTag);
  }
  const std::string points = "1 Point : " + SocialFace::getMoneyInFormat(invite->pointvalue) + " Chips(s)";
  if (engine::Label* label = social::label(points, social::kFont, ScreenContext::smallest(), engine::Color4B(255, 255, 0, 255))) {
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    // Points and time share the right edge. Each is moved off the middle by its own height, points
    // up and time down, so they do not overlap.
    label->setPosition(bg.width - kNameGap, bg.height / 2 + label->getContentSize().height);
    background->addChild(label, 0, kPointsTag);
  }
  if (time) {
    time->setAnchorPoint(engine::Vec2(1, 0.5f));
    time->setPosition(bg.width - kNameGap, bg.height / 2 - time->getContentSize().height);
    background->addChild(time, 0, kTimeTag);
  }
  addRowButtons(cell, static_cast<int>(index), avatarWidth);
}

// Accept (added first) and Ignore, in one menu, tagged with the row index.
void GameRequestLayer::addRowButtons(engine::extension::TableViewCell* cell, int tag, float avatarWidth) {
  // Normal and pressed faces look alike but are two separate nodes, because a node can have only
  // one parent.
  auto* accept = engine::MenuItemSprite::create(getSpriteWithText("Accept", "newbluebtnbg.png"),
                                                getSpriteWithText("Accept", "newbluebtnbg.png"),
                                                [this](engine::Ref* sender) { acceptButtonPressed(sender); });
  auto* ignore = engine::MenuItemSprite::create(getSpriteWithText("Ignore", "newredbtnbg.png"),
                                                getSpriteWithText("Ignore", "newredbtnbg.png"),
                                                [this](engine::Ref* sender) { declineButtonPressed(sender); });
  // The tag is the only link from a press back to the invitation, and it is the index at the time
  // of drawing.
  accept->setTag(tag);
  ignore->setTag(tag);
  ignore->setAnchorPoint(engine::Vec2(0, 0));
  ignore->setPosition(avatarWidth + 2.5f * kAvatarMargin, 4 * kRowGap);
  accept->setAnchorPoint(engine::Vec2(0, 0));
  // Accept stands to the right of Ignore although it comes first in the menu. With faces 120 wide,
  // Ignore starts 12.5 past the avatar's width and Accept 120 + 25 + 10 = 155 past it.
  accept->setPosition(avatarWidth + accept->getContentSize().width + 5 * kAvatarMargin + 10, 4 * kRowGap);
  engine::Menu* menu = engine::Menu::createWithArray({accept, ignore});
  menu->setPosition(0, 0);
  cell->addChild(menu, 1);
}

void GameRequestLayer::declineButtonPressed(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  SocialFace* app = SocialFace::current();
  if (!node || !app) return;
  // The answer redraws the lobby's list at once, and the last request's
  // answer removes this popup from the lobby: hold it through the handler.
  engine::RefPtr<GameRequestLayer> self(this);
  app->replyInvitation(node->getTag(), false);
  // Reloading rebuilds the rows, this button's among them: done once its handler has returned.
  director()->getScheduler()->performFunctionInMainThread([self] {
    // The captured reference keeps the layer alive until this runs. If the answer took the popup
    // off its parent, there is nothing left to redraw.
    if (self->getParent()) self->refresh();
  });
}

void GameRequestLayer::acceptButtonPressed(engine::Ref* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  SocialFace* app = SocialFace::current();
  if (!node || !app) return;
  // Copied now because the button may be gone by the time the dialog is answered, when a reload
  // has rebuilt the rows.
  const int tag = node->getTag();
  auto* screen = dynamic_cast<ScreenLayer*>(getParent());
  // In the lobby the answer goes out at once. Under any other parent, including one that is not a
  // ScreenLayer, the player is asked first.
  if (screen && screen->screenKind() == appcore::SceneLayerKind::kLobby) {
    engine::RefPtr<GameRequestLayer> self(this);  // the answer may remove this popup
    app->replyInvitation(tag, true);
    return;
  }
  AppScreens* screens = app->getScreens();
  if (!screens) return;
  TwoButtonPopup dialog;
  dialog.title = "Quandrelo";
  dialog.message = "Do you want to leave current table?";
  dialog.firstButton = "Yes";
  dialog.secondButton = "No";
  dialog.tag = 3211;
  engine::RefPtr<GameRequestLayer> self(this);
  // The callback owns a reference, so the layer outlives its removal from the scene for as long as
  // the dialog keeps the callback. Only the value 2 sends the acceptance; any other value just
  // redraws the rows. The application is looked up again because it may have changed in the
  // meantime.
  dialog.callback = [self, tag](int value) {
    SocialFace* current = SocialFace::current();
    if (value == 2 && current) current->replyInvitation(tag, true);
    self->refresh();
  };
  screens->createAndShowPopUpDialog(dialog);
}

void GameRequestLayer::acceptTouchesOnPopUp() {
  listener_ = engine::EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    // onEnter gave the layer the size of the visible area, so touches that reach this listener on
    // the screen are claimed and do not fall through to the scene below.
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
  };
  listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local)) return;
    engine::Node* box = getChildByTag(kPanelTag);
    // The panel is a direct child, so its bounding box is in the same space as the converted
    // point. A release on the panel is ignored; one beside it closes the popup.
    if (box && !box->getBoundingBox().containsPoint(local)) removeSelf();
  };
  listener_->retain();
  director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

// This may destroy the layer, so callers must not touch a member afterwards.
void GameRequestLayer::removeSelf() { removeFromParentAndCleanup(true); }
