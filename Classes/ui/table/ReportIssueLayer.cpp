/*
 * Shows a popup that reports a player in two steps: pick a reason, then pick a player at the
 * table. The picked reason is kept in the layer while the reason list is hidden and the player
 * list is built over it. Seats are read afresh from the table when the list is made and again when
 * a player is picked, so a report goes out only if that seat still holds the same player. Sending
 * the report, or touching outside the background, removes the layer.
 */
#include "ReportIssueLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/app/TextFormats.h"
#include "Classes/model/RummyGame.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/ScreenContext.h"
#include "GamePlayLayer.h"
#include "PlayerInformationRules.h"
#include "ReportIssueRules.h"
#include "RummyTableSprite.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "velmo/Scale9SpriteBase.h"
#include "velmo/SpriteBase.h"

namespace {
constexpr const char* kButtonPicture = "AmountLabelBtn_base.png";

TableFace* application() { return TableFace::current(); }

// The callback is copied into the listener, so callers may pass a temporary lambda. Touches are
// not swallowed, so a drag that begins on a button can still reach what lies beneath it. Returns
// null when the button can't be made.
engine::ui::Button* pickButton(const engine::Size& size, const std::function<void()>& onClick) {
  auto* button = engine::ui::Button::create(kButtonPicture, "", "", engine::ui::Widget::TextureResType::PLIST);
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  button->setSwallowTouches(false);
  button->setContentSize(size);
  button->addClickEventListener([onClick](engine::Ref*) { onClick(); });
  return button;
}

// Centres the list in a parent of the given size. The inner container, which decides whether it
// scrolls, is left to the caller.
engine::ui::ScrollView* verticalList(const engine::Size& size, const engine::Size& parent) {
  auto* list = engine::ui::ScrollView::create();
  if (!list) return nullptr;
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setContentSize(size);
  list->setAnchorPoint({0.5f, 0.5f});
  list->setPosition({parent.width / 2, parent.height / 2});
  return list;
}

// My own address on this table, or "" while I only watch.
std::string myAddress() {
  TableFace* a = application();
  const RummyPlayer* mine = a && a->getRummyGame() ? a->getRummyGame()->myPlayer() : nullptr;
  return mine ? mine->getPlayerId() : std::string();
}
}  // namespace

ReportIssueLayer* ReportIssueLayer::createReportIssueLayer() {
  auto* layer = new ReportIssueLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  layer->setTag(kTag);
  return layer;
}

// Takes the measures and the reasons only; the visible parts are built in onEnter.
bool ReportIssueLayer::init() {
  if (!Layer::init()) return false;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  W = visible.width;
  H = visible.height;
  reasons = table_widgets::reportReasons();
  return true;
}

void ReportIssueLayer::onEnter() {
  Layer::onEnter();
  // The font must be set before the list is built, because the button sizes are measured with it.
  fontSize = static_cast<int>(ScreenContext::small());
  fontName = "helvetica-bold.ttf";
  // Entering again keeps the background and whatever list it shows, while the touch listener is
  // added anew since onExit removes it.
  if (!getChildByTag(kBackgroundTag)) createReportIssueScrollView();
  acceptTouchesOnPopUp();
}

void ReportIssueLayer::onExit() {
  engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
  if (engine::Node* background = getChildByTag(kBackgroundTag)) {
    // acceptTouchesOnPopUp attaches its listener to the background when there is one, so it is
    // removed there too; otherwise each new entry would add another.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(background, false);
  }
  Layer::onExit();
}

// Measures the text with a label that is never shown and adds 40, which is 20 on either side of
// the centred text. A text 123.6 wide gives 163; without a label the result is 40.
float ReportIssueLayer::reasonBtnWidth(const std::string& text) const {
  engine::Label* label = engine::Label::createWithSystemFont(text, fontName, fontSize);
  return label ? static_cast<int>(label->getContentSize().width) + 40 : 40;
}

float ReportIssueLayer::reasonBtnHeight(const std::string& text) const {
  engine::Label* label = engine::Label::createWithSystemFont(text, fontName, fontSize);
  return label ? static_cast<int>(label->getContentSize().height) + 40 : 40;
}

// Builds the background, the heading and one button per reason that found a place. The background
// hangs from 0.9 H and is 0.9 H high, so it reaches down to the bottom edge of the screen.
void ReportIssueLayer::createReportIssueScrollView() {
  Scale9SpriteBase* background = Scale9SpriteBase::scale9SpriteWithKey("qd_bg-with-line.png");
  if (!background) return;
  background->setContentSize({0.9f * W, 0.9f * H});
  background->setAnchorPoint({0.5f, 1});
  background->setPosition(W / 2, 0.9f * H);
  addChild(background, 0, kBackgroundTag);
  const engine::Size B = background->getContentSize();
  if (engine::Label* heading = engine::Label::createWithSystemFont("SELECT A REASON ", "helvetica-bold.ttf",
                                                                   ScreenContext::large())) {
    heading->setAnchorPoint({0.5f, 1});
    heading->setPosition(B.width / 2, B.height - 20);
    background->addChild(heading, 1, kHeadingTag);
  }
  engine::ui::ScrollView* list = verticalList({0.96f * B.width, 0.85f * B.height}, B);
  if (!list) return;
  list->setInnerContainerSize(list->getContentSize());
  background->addChild(list, 0, kReasonListTag);
  // One sample text sets a common height, which keeps the rows even.
  const float h = reasonBtnHeight("test");
  std::vector<float> widths;
  for (const std::string& reason : reasons) widths.push_back(reasonBtnWidth(reason));
  const auto places = table_widgets::layoutReasonRows(widths, list->getContentSize().width, h,
                                                      list->getContentSize().height - 60);
  for (int i = 0; i < static_cast<int>(reasons.size()); ++i) {
    // Places are matched to reasons by index, so a reason without a place is skipped rather than
    // removed, which would shift the later ones.
    if (!places[i].placed) continue;
    auto* button = pickButton({widths[i], h}, [this, i] { issueBtnCB(i); });
    if (!button) continue;
    button->setAnchorPoint({0, 1});
    button->setPosition({places[i].x, places[i].top});
    if (engine::Label* label = engine::Label::createWithSystemFont(reasons[i], fontName, fontSize)) {
      label->setTextColor({0, 0, 0, 255});
      label->setPosition(widths[i] / 2, h / 2);
      button->addChild(label);
    }
    list->addChild(button, 0, i);
  }
}

// Makes the popup modal: a touch on the background is taken and ends there, and a touch elsewhere
// closes the layer. With no background, the first touch closes it.
void ReportIssueLayer::acceptTouchesOnPopUp() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    event->stopPropagation();
    engine::Node* node = getChildByTag(kBackgroundTag);
    // In the background's own space its corner is at 0,0, so the test needs no regard for anchor
    // or position.
    const engine::Vec2 point = node ? node->convertTouchToNodeSpace(touch) : engine::Vec2();
    const engine::Size size = node ? node->getContentSize() : engine::Size();
    if (node && engine::Rect(0, 0, size.width, size.height).containsPoint(point)) return true;
    // Removal may drop the last reference to the layer, so this one keeps it alive until the
    // handler returns.
    engine::RefPtr<ReportIssueLayer> hold(this);
    removeFromParentAndCleanup(true);
    return true;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touches, background ? background : this);
}

// Stores the reason and moves on to the players. The reason list is hidden, not removed, so the
// button whose click is being handled survives it.
void ReportIssueLayer::issueBtnCB(int reason) {
  engine::Node* background = getChildByTag(kBackgroundTag);
  if (!background || reason < 0 || reason >= static_cast<int>(reasons.size())) return;
  chosen = reasons[reason];
  if (engine::Node* list = background->getChildByTag(kReasonListTag)) list->setVisible(false);
  if (auto* heading = dynamic_cast<engine::Label*>(background->getChildByTag(kHeadingTag))) heading->setString(chosen);
  showPlayerList();
}

// Seats count from 1. A missing table, a seat beyond the ring and an empty seat all give "", so
// callers need no separate checks.
std::string ReportIssueLayer::playerAtSeat(int seat) {
  TableFace* a = application();
  auto* table = a ? dynamic_cast<GamePlayLayer*>(a->getGamePlayLayer()) : nullptr;
  RummyTableSprite* ring = table ? table->getTableSprite() : nullptr;
  if (!ring || seat < 1 || seat > ring->getSizeOfPlayerSprite()) return "";
  RummyPlayer* player = ring->getPlayerAtIndex(seat);
  return player ? player->getPlayerId() : std::string();
}

// One list at a time: a new pick replaces the players shown before.
void ReportIssueLayer::showPlayerList() {
  engine::Node* background = getChildByTag(kBackgroundTag);
  if (!background) return;
  background->removeChildByTag(kPlayerListTag, true);
  const engine::Size B = background->getContentSize();
  engine::ui::ScrollView* list = verticalList({0.96f * B.width, 0.96f * B.height}, B);
  if (!list) return;
  SpriteBase* probe = SpriteBase::spriteWithKey("AmountLabelBtn_inner_part_v2.png");
  // With a picture 56 high this is 4 x 56 + 240 = 464. A lower list gets a 464 container and
  // scrolls; a higher one keeps its own size. Buttons then start 60 below the container's top and
  // step down by 76.
  const float needed = 4 * (probe ? probe->getContentSize().height : 56) + 240;
  const engine::Size L = list->getContentSize();
  list->setInnerContainerSize(needed > L.height ? engine::Size(L.width, needed) : L);
  float y = (needed > L.height ? needed : L.height) - 60;
  // The list lies above the heading, which has order 1, and the hidden reason list at 0.
  background->addChild(list, 2, kPlayerListTag);
  std::vector<table_widgets::ReportSeat> seats;
  // Empty seats go in with an empty id; reportableSeats decides from these and my own address
  // which ones are listed.
  for (int seat = 1; seat <= 5; ++seat) seats.push_back({seat, playerAtSeat(seat)});
  const float LW = static_cast<int>(L.width);
  for (const auto& seat : table_widgets::reportableSeats(seats, myAddress())) {
    TableFace* a = application();
    auto* table = a ? dynamic_cast<GamePlayLayer*>(a->getGamePlayLayer()) : nullptr;
    RummyPlayer* player = table && table->getTableSprite() ? table->getTableSprite()->getPlayerAtIndex(seat.index)
                                                           : nullptr;
    // The player's id stands in for the name when the seat no longer gives a player.
    const std::string name = appcore::getTrimmedStringToFitIn(
        player ? player->getPlayerName() : seat.playerId, 0.65f * LW, [](const std::string& t) -> std::optional<float> {
          engine::Label* m = engine::Label::createWithSystemFont(t, "helvetica.ttf", ScreenContext::regular());
          if (!m) return std::nullopt;
          return m->getContentSize().width;
        });
    // The id and index are copied for the click handler, as the loop's seat is gone by the time a
    // button is pressed.
    const std::string id = seat.playerId;
    const int index = seat.index;
    const float height = probe ? probe->getContentSize().height : 56;
    auto* button = pickButton({0.8f * LW, height}, [this, index, id] { playerBtnCB(index, id); });
    // Skipping before y is lowered leaves no gap in the list.
    if (!button) continue;
    button->setAnchorPoint({0, 1});
    button->setPosition({0, y});
    if (engine::Label* label = engine::Label::createWithSystemFont(name, fontName, fontSize)) {
      label->setTextColor({0, 0, 0, 255});
      label->setAnchorPoint({0, 0.5f});
      label->setPosition(40, height / 2);
      button->addChild(label);
    }
    list->addChild(button, 0, index);
    y -= height + 20;
  }
}

// Sends the report for the stored reason, provided the seat still holds the player whose button
// was pressed. If not, nothing is sent and the list is rebuilt from the present seats, with the
// reason kept.
void ReportIssueLayer::playerBtnCB(int seat, const std::string& playerId) {
  TableFace* a = application();
  if (!a || chosen.empty()) return;
  // The seat may have changed hands since the list was made.
  if (!table_widgets::samePlayer(playerAtSeat(seat), playerId)) {
    showPlayerList();
    return;
  }
  // Sending comes before closing, because the reason belongs to the layer and the id to one of its
  // buttons.
  a->sendReportIssueString(chosen, table_widgets::bareAddress(playerId));
  // The report is on its way: the table's report mode (the seats' tick
  // boxes and marks, the submit button) ends with this layer, or the table
  // would stay in it with no way out.
  auto* table = dynamic_cast<GamePlayLayer*>(a->getGamePlayLayer());
  // The layer may be gone after this call, so what follows uses only the local table pointer.
  onCloseButtonPressed();
  if (table) table->closeSubmitViewBtnPressed();
}

void ReportIssueLayer::onCloseButtonPressed() {
  // Keeps the layer alive through its own removal, even if the parent held the last reference.
  engine::RefPtr<ReportIssueLayer> hold(this);
  removeFromParentAndCleanup(true);
}
