// The report drop-down of the player information popup: the reasons, the
// free-text box of "Other" and the submit button. The steps are decided by
// the plain functions of PlayerInformationRules.h; this file only shows them.
#include "PlayerInformationViewLayer.h"

#include "Classes/app/TableFace.h"
#include "Classes/model/RummyPlayer.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/RefPtr.h"
#include "engine/gfx/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "velmo/Scale9SpriteBase.h"

namespace {
constexpr const char* kReasonPicture = "report_issue_reason.png";
const engine::Color4B kTextColour{50, 63, 44, 255};

// Builds the stretchable button shared by the reason header and the reason rows, with one picture
// for all three button states. The result is nullptr when the button cannot be created, so callers
// test it before use.
engine::ui::Button* reasonButton(const engine::Size& size, const std::function<void()>& onEnded) {
  auto* button = engine::ui::Button::create(kReasonPicture, kReasonPicture, kReasonPicture,
                                            engine::ui::Widget::TextureResType::PLIST);
  if (!button) return nullptr;
  button->setScale9Enabled(true);
  // Touches also go on to what lies beneath, so a drag that starts on a row can still move the
  // scroll view.
  button->setSwallowTouches(false);
  button->setContentSize(size);
  // The listener keeps its own copy of onEnded, because the parameter may refer to a temporary
  // that is gone soon after this function returns.
  button->addTouchEventListener([onEnded](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) onEnded();
  });
  return button;
}
}  // namespace

// Turns the panel from statistics into the report form. The statistics nodes are hidden rather
// than removed, and nodes that are not there are skipped.
void PlayerInformationViewLayer::reportAbuseBtnPressed() {
  engine::Node* content = panel();
  if (!content) return;
  for (int tag : {kSpinnerTag, kHandsWonTag, kLostTag, kStatsTag}) {
    if (engine::Node* node = content->getChildByTag(tag)) node->setVisible(false);
  }
  engine::Vec2 at;
  if (engine::Node* button = content->getChildByTag(kReportButtonTag)) {
    // The position is read before removeChild, which may free the button. It serves as the
    // drop-down's anchor when the panel has no name node.
    at = button->getPosition();
    content->removeChild(button, true);
  }
  // A reason header that is already there means the form was built before; a second build would
  // put duplicate tags on the panel.
  if (!content->getChildByTag(kReasonHeaderTag)) makeDropDownMenu(at);
}

// Hangs the header, the list and the submit button on the content panel, where the other methods
// find them by tag. Sizes are shares of the panel: at 400 by 300 a row is 220 wide and 45 high,
// and the list's base is 180 high. A completed build ends in applyReportState, so visibility
// matches the fresh report state.
void PlayerInformationViewLayer::makeDropDownMenu(const engine::Vec2& point) {
  engine::Node* content = panel();
  if (!content) return;
  // The configured reasons; without any, the one reason is "Other".
  const TableFace* a = TableFace::current();
  const std::vector<std::string>* configured = a ? a->getReportIssueVector() : nullptr;
  // The reasons are copied because the rows know only their index; issueStringButtonCB looks the
  // text up in this copy.
  reasons = configured ? *configured : std::vector<std::string>{"Other"};
  report = table_widgets::ReportDropDown{};
  const engine::Size P = content->getContentSize();
  engine::Vec2 anchor = point;
  if (engine::Node* name = content->getChildByTag(kNameTag)) {
    anchor = {0.4f * P.width, name->getPositionY() - name->getContentSize().height / 2};
  }
  const float f = 0.55f * P.width, g = 0.6f * P.height, h = 0.15f * P.height;
  if (auto* header = reasonButton({f, h}, [this] { issueHeaderButtonCB(); })) {
    header->setAnchorPoint({0, 1});
    header->setPosition(anchor);
    content->addChild(header, 3, kReasonHeaderTag);
    reasonHeaderLabel = engine::Label::createWithSystemFont("Select reason :", "helvetica-bold.ttf",
                                                            ScreenContext::smaller());
    if (reasonHeaderLabel) {
      reasonHeaderLabel->setTextColor({255, 255, 0, 255});
      reasonHeaderLabel->setAnchorPoint({0, 0.5f});
      reasonHeaderLabel->setPosition(10, h / 2);
      header->addChild(reasonHeaderLabel, 1, kReasonHeaderLabelTag);
    }
  }
  Scale9SpriteBase* base = Scale9SpriteBase::scale9SpriteWithKey("popup_base.png");
  if (!base) return;
  base->setContentSize({f, g});
  base->setOpacity(0);
  base->setAnchorPoint({0, 1});
  // Header and base both have a top left anchor, so moving down by the header's height h puts the
  // base directly under it.
  base->setPosition(anchor.x, anchor.y - h);
  content->addChild(base, 3, kDropDownTag);
  auto* list = engine::ui::ScrollView::create();
  if (!list) return;
  list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
  list->setContentSize({1.7f * f, 0.96f * g});
  list->setAnchorPoint({0, 0.5f});
  list->setPosition({0, g / 2});
  // Each row takes its height plus a gap of 5, and the inner container is never shorter than the
  // view, so a short list still starts at the top. With h at 45 and a view of 172.8, five rows
  // need 250 and their tops stand at 250, 200, 150, 100 and 50; two rows need only 100, so the
  // first one starts at 172.8.
  const float needed = static_cast<float>(reasons.size()) * (h + 5);
  const float listHeight = list->getContentSize().height;
  list->setInnerContainerSize({list->getContentSize().width, needed > listHeight ? needed : listHeight});
  float top = needed > listHeight ? needed : listHeight;
  base->addChild(list, 0, kReasonListTag);
  for (int row = 0; row < static_cast<int>(reasons.size()); ++row) {
    // The row number is captured by value, so each button reports its own index, which is also its
    // tag in the list.
    auto* button = reasonButton({f, h}, [this, row] { issueStringButtonCB(row); });
    if (!button) continue;
    button->setAnchorPoint({0.5f, 1});
    button->setPosition({f / 2, top});
    if (engine::Label* label = engine::Label::createWithSystemFont(reasons[row], "helvetica.ttf",
                                                                   ScreenContext::smaller())) {
      label->setPosition(f / 2, h / 2);
      button->addChild(label, 1, kReasonTextTag);
    }
    list->addChild(button, 0, row);
    top -= h + 5;
  }
  engine::Label* caption = engine::Label::createWithSystemFont(" SUBMIT ", "helvetica.ttf", ScreenContext::small());
  auto* submit = engine::ui::Button::create("Report_Issue_Submit_Btn.png", "Report_Issue_Submit_Btn.png",
                                            "Report_Issue_Submit_Btn.png", engine::ui::Widget::TextureResType::PLIST);
  if (!caption || !submit) return;
  submit->setScale9Enabled(true);
  const engine::Size c = caption->getContentSize();
  // The button grows with its caption: a caption of 80 by 20 gives a button of 200 by 80 with the
  // caption centred at (100, 40).
  submit->setContentSize({c.width + 120, c.height + 60});
  caption->setPosition((c.width + 120) / 2, (c.height + 60) / 2);
  submit->addChild(caption);
  submit->setAnchorPoint({0, 0});
  submit->setPosition({0.6f * P.width, 50});
  submit->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) reportIssueSubmitBtnPressed();
  });
  content->addChild(submit, 3, kSubmitTag);
  applyReportState();
}

// The range test keeps the index inside the copied reasons. The new state is stored first, since
// both the header text and applyReportState read it.
void PlayerInformationViewLayer::issueStringButtonCB(int row) {
  if (row < 0 || row >= static_cast<int>(reasons.size())) return;
  report = table_widgets::pickReason(report, reasons[row]);
  if (reasonHeaderLabel) reasonHeaderLabel->setString("Select reason : " + report.chosen);
  applyReportState();
}

void PlayerInformationViewLayer::issueHeaderButtonCB() {
  report = table_widgets::tapReasonHeader(report);
  applyReportState();
}

// Shows the drop-down as the report state says.
void PlayerInformationViewLayer::applyReportState() {
  engine::Node* content = panel();
  if (!content) return;
  engine::Node* base = content->getChildByTag(kDropDownTag);
  if (engine::Node* list = base ? base->getChildByTag(kReasonListTag) : nullptr) list->setVisible(report.listShown);
  if (engine::Node* submit = content->getChildByTag(kSubmitTag)) submit->setVisible(report.submitShown);
  // The text box exists only while the state asks for it. An existing box is kept, so typed text
  // survives a repeated call, while removing the box discards its text. The list and the submit
  // button are merely shown or hidden.
  engine::Node* box = content->getChildByTag(kTextBoxTag);
  if (report.textBoxShown && !box) showEditBoxForReportIssue();
  if (!report.textBoxShown && box) content->removeChild(box, true);
}

void PlayerInformationViewLayer::showEditBoxForReportIssue() {
  engine::Node* content = panel();
  if (!content) return;
  const engine::Size P = content->getContentSize();
  auto* box = engine::ui::EditBox::create({0.55f * P.width, 0.3f * P.height}, "Report_Issue_text_box.png",
                                          engine::ui::Widget::TextureResType::PLIST);
  if (!box) return;
  float nameCentre = P.height / 2;
  if (engine::Node* name = content->getChildByTag(kNameTag)) {
    nameCentre = name->getPositionY() - name->getContentSize().height / 2;
  }
  box->setAnchorPoint({0, 1});
  // The header takes 0.15 of the panel's height, so 0.2 leaves a gap of 0.05 under it. On a panel
  // 300 high with the header's top at 240, the header ends at 195 and the box starts at 180.
  box->setPosition({0.4f * P.width, nameCentre - 0.2f * P.height});
  box->setFontName("Helvetica");
  box->setFontSize(static_cast<int>(ScreenContext::small()));
  box->setFontColor(kTextColour);
  box->setPlaceHolder("Please write your issue");
  box->setPlaceholderFont("helvetica.ttf", static_cast<int>(ScreenContext::small()));
  box->setPlaceholderFontColor(kTextColour);
  box->setMaxLength(20);
  box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
  box->setInputFlag(engine::ui::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
  box->setDelegate(this);
  content->addChild(box, 4, kTextBoxTag);
}

// Without a text box the submitted text is empty. A refusal is shown as a message and leaves the
// form as it is, so the player can correct the entry and submit again.
void PlayerInformationViewLayer::reportIssueSubmitBtnPressed() {
  engine::Node* content = panel();
  auto* box = content ? dynamic_cast<engine::ui::EditBox*>(content->getChildByTag(kTextBoxTag)) : nullptr;
  const table_widgets::ReportSubmit submit = table_widgets::submitReport(report, box ? box->getText() : "");
  if (!submit.refusal.empty()) {
    PopUpDialog::createAndShowPopUpDialog("Quandrelo", submit.refusal, kMessageTag);
    return;
  }
  TableFace* a = application();
  if (!submit.send || !player || !a) return;
  // The report names the popup's own player, by its bare address.
  a->sendReportIssueString(submit.issue, table_widgets::bareAddress(player->getPlayerId()));
  // This comes last, so no member is used after it.
  backButton(nullptr);
}
