// The in-table report flow: tick boxes on the other players' seats, a submit
// button that opens the list of reasons, the overlay with a text box and its
// own list of reasons whose rows send the report to the table's support
// messages, and closing it all again. No control of the table starts the
// flow: reportIssueBtnPressed is its entry.
#include "GamePlayLayer.h"

#include <algorithm>

#include "Classes/app/TableFace.h"
#include "Classes/app/RummyViewController.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/table/PlayerSprite.h"
#include "Classes/ui/table/ReportIssueLayer.h"
#include "Classes/ui/table/RummyTableSprite.h"
#include "Classes/ui/table/TableHudWidgets.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "velmo/Scale9SpriteBase.h"


namespace {
// The running application's table face, or null (tests without one).
TableFace* app() { return TableFace::current(); }
}  // namespace

namespace {

constexpr int kReportOverlayTag = 75;
constexpr int kSubmitViewTag = 72;
constexpr int kSubmitButtonTag = 73;
constexpr int kReportPanelTag = 74;
constexpr int kReportTextBoxTag = 76;
constexpr int kReasonLabelTag = 78;
constexpr int kSeatCheckBoxTagBase = 1420;  // + the seat's index
constexpr int kMostReportedSeats = 5;
constexpr int kReasonLayerZ = 9998;
constexpr const char* kSubmitPicture = "Report_Issue_Submit_Btn.png";
constexpr const char* kTutorialReportText =
    "If you think someone is cheating ,You can report those players after clicking on this Button.";

bool isTouchEnd(engine::ui::Widget::TouchEventType event) { return event == engine::ui::Widget::TouchEventType::ENDED; }

// A nine-slice button of the submit picture sized to its label plus the margins.
engine::ui::Button* labelledButton(const std::string& text, const char* font, float fontSize, float widthScale,
                                   float extraWidth, float extraHeight) {
  auto* button = engine::ui::Button::create(kSubmitPicture, kSubmitPicture, kSubmitPicture,
                                            engine::ui::Widget::TextureResType::PLIST);
  engine::Label* label = engine::Label::createWithSystemFont(text, font, fontSize);
  if (!button || !label) return nullptr;
  button->setScale9Enabled(true);
  const engine::Size size = label->getContentSize();
  button->setContentSize({size.width * widthScale + extraWidth, size.height + extraHeight});
  label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
  button->addChild(label);
  return button;
}

void removeChildTagged(engine::Node* parent, int tag) {
  if (engine::Node* child = parent->getChildByTag(tag)) child->removeFromParent();
}

bool contains(engine::Node* node, engine::Touch* touch) {
  if (!node) return false;
  const engine::Vec2 point = node->convertTouchToNodeSpace(touch);
  const engine::Size size = node->getContentSize();
  return engine::Rect(0, 0, size.width, size.height).containsPoint(point);
}

}  // namespace

void GamePlayLayer::reportIssueBtnPressed() {
  if (controller && controller->isTutorialTable()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", kTutorialReportText, kApplicationDialogTag);
    return;
  }
  if (isSubmitIssueViewShowing()) return;
  TableFace* a = app();
  auto* seats = dynamic_cast<RummyTableSprite*>(getChildByTag(kTableSpriteTag));
  if (!a || !seats) return;
  const int last = std::min(seats->getSizeOfPlayerSprite(), kMostReportedSeats);
  for (int index = 1; index <= last; ++index) {
    PlayerSprite* seat = seats->getPlayerSpriteAtIndex(index);
    RummyPlayer* player = seat ? seats->getPlayerAtIndex(index) : nullptr;
    if (!player || a->isMe(player->getPlayerId())) continue;
    seat->addReportIssueSprite();
    auto* box = engine::ui::CheckBox::create("check_box.png", "check_box _Select.png",
                                             engine::ui::Widget::TextureResType::PLIST);
    if (!box) continue;
    const int tag = kSeatCheckBoxTagBase + index;
    removeChildTagged(seat, tag);
    box->setPosition({seat->getContentSize().width / 2, seat->getContentSize().height / 2});
    box->addEventListener([this](engine::Ref* sender, engine::ui::CheckBox::EventType event) {
      checkBoxPressed(sender, event);
    });
    seat->addChild(box, 10, tag);
    reportCheckBoxPlayers[tag] = player->getPlayerId();
  }
  showReportIssueSubmitBtn();
}

// The button stands in the submit view (72), which the flow's other steps
// look for; it waits, disabled, until a seat is ticked.
void GamePlayLayer::showReportIssueSubmitBtn() {
  removeChildTagged(this, kSubmitViewTag);
  engine::ui::Button* button =
      labelledButton(" REPORT A PROBLEM, ", "helvetica.ttf", ScreenContext::small(), 1.0f, 48, 24);
  if (!button) return;
  engine::Node* view = engine::Node::create();
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  button->setAnchorPoint({1, 1});
  button->setPosition({origin.x + visible.width - 8, origin.y + visible.height - 8});
  button->setTag(kSubmitButtonTag);
  button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
    reportIssueSubmitBtnPressed(sender, event);
  });
  button->setEnabled(false);
  view->addChild(button, 0, kSubmitButtonTag);
  addChild(view, kTableSpriteTag + 1001, kSubmitViewTag);
}

void GamePlayLayer::reportIssueSubmitBtnPressed(engine::Ref* /*sender*/, engine::ui::Widget::TouchEventType event) {
  if (!isTouchEnd(event) || getChildByTag(ReportIssueLayer::kTag)) return;
  if (ReportIssueLayer* reasons = ReportIssueLayer::createReportIssueLayer()) addChild(reasons, kReasonLayerZ);
}

void GamePlayLayer::pushInreportIssueVector(const std::string& playerId) {
  if (!reportIssuePlayers) reportIssuePlayers = std::make_unique<std::vector<std::string>>();
  reportIssuePlayers->push_back(playerId);
}

// The submit view is looked for on the table screen first, then in the overlay.
void GamePlayLayer::reportIssueSubmitBtnEnable(bool enabled) {
  engine::Node* view = getChildByTag(kSubmitViewTag);
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  if (!view && overlay) view = overlay->getChildByTag(kSubmitViewTag);
  auto* button = view ? dynamic_cast<engine::ui::Button*>(view->getChildByTag(kSubmitButtonTag)) : nullptr;
  if (!button) return;
  if (!button->isEnabled()) {
    button->loadTextureNormal(kSubmitPicture, engine::ui::Widget::TextureResType::PLIST);
    button->setEnabled(enabled);
  } else if (!enabled) {
    button->setEnabled(false);
  }
}

void GamePlayLayer::checkBoxPressed(engine::Ref* sender, engine::ui::CheckBox::EventType event) {
  auto* box = dynamic_cast<engine::Node*>(sender);
  const auto found = box ? reportCheckBoxPlayers.find(box->getTag()) : reportCheckBoxPlayers.end();
  if (found == reportCheckBoxPlayers.end()) return;
  if (event == engine::ui::CheckBox::EventType::SELECTED) {
    pushInreportIssueVector(found->second);
    reportIssueSubmitBtnEnable(true);
    return;
  }
  if (reportIssuePlayers) {
    auto it = std::find(reportIssuePlayers->begin(), reportIssuePlayers->end(), found->second);
    if (it != reportIssuePlayers->end()) reportIssuePlayers->erase(it);
  }
  if (!reportIssuePlayers || reportIssuePlayers->empty()) {
    reportIssueSubmitBtnEnable(false);
    if (engine::Node* overlay = getChildByTag(kReportOverlayTag)) removeChildTagged(overlay, kReportPanelTag);
  }
}

void GamePlayLayer::showReportIssueView(const std::string& reason) {
  removeChildTagged(this, kReportOverlayTag);
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::LayerColor* overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), visible.width, visible.height);
  // Above the table (the seat ring's z-order + 1000), so it covers the table and its buttons.
  addChild(overlay, kTableSpriteTag + 1000, kReportOverlayTag);
  reportIssueReason = reason;
  showEditBoxForReportIssue();
}

bool GamePlayLayer::isSubmitIssueViewShowing() const { return getChildByTag(kSubmitViewTag) != nullptr; }

void GamePlayLayer::showEditBoxForReportIssue() {
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  Scale9SpriteBase* panel = overlay ? Scale9SpriteBase::scale9SpriteWithKey("Report_Issue_popup_base.png") : nullptr;
  if (!panel) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  panel->setContentSize({0.55f * visible.width, 0.6f * visible.height});
  panel->setAnchorPoint({0.5f, 0});
  panel->setPosition(visible.width / 2, 0.1f * visible.height);
  overlay->addChild(panel, 1, kReportPanelTag);
  const engine::Size P = panel->getContentSize();
  float top = P.height;
  if (Scale9SpriteBase* title = Scale9SpriteBase::scale9SpriteWithKey("Report_Issue_Popup_Title.png")) {
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(P.width / 2, P.height);
    panel->addChild(title);
    top -= title->getContentSize().height;
  }
  const engine::Color3B ink(50, 63, 44);
  const int small = static_cast<int>(ScreenContext::small());
  auto* box = engine::ui::EditBox::create({0.76f * P.width, 0.6f * P.height}, "Report_Issue_text_box.png",
                                          engine::ui::Widget::TextureResType::PLIST);
  if (box) {
    box->setAnchorPoint({0.5f, 1});
    box->setPosition({P.width / 2, top});
    box->setFont("Helvetica", small);
    box->setFontColor(ink);
    box->setInputMode(engine::ui::EditBox::InputMode::ANY);
    box->setPlaceHolder("Please write your issue");
    box->setPlaceholderFont("helvetica.ttf", small);
    box->setPlaceholderFontColor(ink);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    panel->addChild(box, 1, kReportTextBoxTag);
  }
  // "SEND" has no handler of its own: the report leaves through the list of reasons.
  if (engine::ui::Button* send = labelledButton("SEND", "helvetica-bold.ttf", ScreenContext::regular(), 2.2f, 30, 30)) {
    send->setAnchorPoint({0.5f, 0});
    send->setPosition({P.width / 2, 0});
    panel->addChild(send, 1);
  }
}

void GamePlayLayer::handleTouchOnReportIssueLayer() {
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  if (!overlay) return;
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    engine::Node* layerOverlay = getChildByTag(kReportOverlayTag);
    engine::Node* panel = layerOverlay ? layerOverlay->getChildByTag(kReportPanelTag) : nullptr;
    if (contains(getChildByTag(kSubmitViewTag), touch) || contains(panel, touch) || contains(layerOverlay, touch)) {
      event->stopPropagation();
      return true;
    }
    return false;
  };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, overlay);
  reportIssueTouchListener = touches;
}

void GamePlayLayer::makeDropDownMenu(const std::vector<std::string>& reasons) {
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  Scale9SpriteBase* panel = overlay ? Scale9SpriteBase::scale9SpriteWithKey("popup_base.png") : nullptr;
  if (!panel) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  panel->setContentSize({0.2f * visible.width, 0.4f * visible.height});
  panel->setAnchorPoint({0.5f, 1});
  panel->setPosition(visible.width / 2, 0.7f * visible.height);
  overlay->addChild(panel, 2);
  const engine::Size P = panel->getContentSize();
  auto* list = engine::ui::ScrollView::create();
  if (!list) return;
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setContentSize({1.7f * P.width, 0.96f * P.height});
  list->setAnchorPoint({0.5f, 0.5f});
  list->setPosition({P.width / 2, P.height / 2});
  const float inner = std::max(45.0f * static_cast<float>(reasons.size()), list->getContentSize().height);
  list->setInnerContainerSize({list->getContentSize().width, inner});
  panel->addChild(list);
  const int small = static_cast<int>(ScreenContext::small());
  float top = inner;
  for (int i = 0; i < static_cast<int>(reasons.size()); ++i) {
    auto* row = engine::ui::Button::create("AmountLabelBtn_base.png", "", "", engine::ui::Widget::TextureResType::PLIST);
    if (!row) continue;
    row->setScale9Enabled(true);
    row->setCascadeOpacityEnabled(false);  // the row is clear, its label is not
    row->setOpacity(0);
    row->setSwallowTouches(false);
    row->setContentSize({list->getContentSize().width, 40});
    row->setAnchorPoint({0.5f, 1});
    row->setPosition({list->getContentSize().width / 2, top});
    if (engine::Label* label = engine::Label::createWithSystemFont(reasons[i], "Helvetica", small)) {
      label->setPosition(row->getContentSize().width / 2, 20);
      row->addChild(label, 1, kReasonLabelTag);
    }
    row->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
      issueStringButtonCB(sender, event);
    });
    list->addChild(row, 0, i);
    top -= 45;
  }
}

void GamePlayLayer::issueStringButtonCB(engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
  auto* row = dynamic_cast<engine::Node*>(sender);
  auto* label = row ? dynamic_cast<engine::Label*>(row->getChildByTag(kReasonLabelTag)) : nullptr;
  if (isTouchEnd(event) && label) sendIssueBtnPressed(label->getString());
}

void GamePlayLayer::sendIssueBtnPressed(const std::string& text) {
  TableFace* a = app();
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  if (!a || !a->getRummyGame() || !overlay) return;
  std::string report;
  if (engine::Node* panel = overlay->getChildByTag(kReportPanelTag)) {
    if (auto* box = dynamic_cast<engine::ui::EditBox*>(panel->getChildByTag(kReportTextBoxTag))) {
      report = box->getText();
      overlay->removeChild(panel, true);
    }
  }
  if (!text.empty()) report = text;
  sendEmail(report, reportIssueReason);
  reportIssuePlayers.reset();
  closeSubmitViewBtnPressed();
}

// No mail is composed: the report goes to the table's support messages.
void GamePlayLayer::sendEmail(const std::string& text, const std::string& reason) {
  if (TableFace* a = app()) a->sendReportIssueString(text, reason);
}

// Closing the flow takes away all it added: the overlay, the submit view and
// the seats' marks and tick boxes, so a later report starts afresh.
void GamePlayLayer::closeSubmitViewBtnPressed() {
  deleteSpritesAddedForReportToIssue();
  reportCheckBoxPlayers.clear();
  reportIssuePlayers.reset();
  removeChildTagged(this, kSubmitViewTag);
  removeChildTagged(this, kReportOverlayTag);
  reportIssueTouchListener = nullptr;
}

void GamePlayLayer::closeReportIssueOverLayLayer() {
  removeChildTagged(this, kReportOverlayTag);
  reportIssueTouchListener = nullptr;
}

// Every seat that was marked, the last one included.
void GamePlayLayer::deleteSpritesAddedForReportToIssue() {
  TableFace* a = app();
  auto* seats = dynamic_cast<RummyTableSprite*>(getChildByTag(kTableSpriteTag));
  if (!a || !seats) return;
  for (int index = 1; index <= seats->getSizeOfPlayerSprite(); ++index) {
    PlayerSprite* seat = seats->getPlayerSpriteAtIndex(index);
    if (!seat) continue;
    removeChildTagged(seat, kSeatCheckBoxTagBase + index);
    RummyPlayer* player = seats->getPlayerAtIndex(index);
    if (player && !a->isMe(player->getPlayerId())) seat->removeReportIssueSprite();
  }
}

void GamePlayLayer::moveViewUp(float keyboardHeight, float /*duration*/) {
  engine::Node* overlay = getChildByTag(kReportOverlayTag);
  if (overlay && overlay->getChildByTag(kReportPanelTag)) setPositionY(getPositionY() + keyboardHeight);
}

void GamePlayLayer::moveViewDown(float /*unusedHeight*/, float /*unusedDuration*/) { setPositionY(0); }
