/*
 * Shows a dimmed popup in which the user picks one of the saved accounts and confirms it. rowsFor
 * turns the account list into rows, create stores them, and build lays out the box, title, table
 * and confirm button; the table then fetches its cells through tableCellAtIndex. The parts share
 * chosen_, the index of the ticked row or -1: touches and clearChoice change it, cells draw their
 * tick from it, and the confirm button passes the row at that index to the link callback. Ticks
 * and the button label are found again by tag, so the tags set while building must match those
 * looked up.
 */
#include "LoginInfoPopup.h"

#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Scale9Sprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

#include <algorithm>

namespace {

// A missing key gives an empty list, so rowsFor need not tell the two cases apart.
std::vector<Zuver_Ediriz::EmailIDStruct> entries(const LoginAccountList& list, const char* key) {
  const auto it = list.find(key);
  return it == list.end() ? std::vector<Zuver_Ediriz::EmailIDStruct>() : it->second;
}

}  // namespace

LoginInfoPopup::Rows LoginInfoPopup::rowsFor(const LoginAccountList& list) {
  Rows rows;
  const auto fb = entries(list, "fb");
  const auto email = entries(list, "email");
  const auto message = entries(list, "message");
  if (!message.empty()) rows.message = message.front().text;
  // Without any account only the message is filled in; the row for a new account is left out as
  // well, and the table stays empty.
  if (fb.empty() && email.empty()) return rows;
  rows.fbAccounts = fb;
  rows.accounts = fb;
  // Facebook entries come first, then e-mail entries, then the new-account row. Two Facebook
  // entries and one e-mail entry give four rows: 0 and 1, 2, and 3 for the new account.
  rows.accounts.insert(rows.accounts.end(), email.begin(), email.end());
  Zuver_Ediriz::EmailIDStruct fresh;
  fresh.text = kNewAccountRow;
  rows.accounts.push_back(fresh);
  return rows;
}

// Returns null when the layer cannot be initialised. Otherwise the popup is autoreleased, so the
// caller has to add it to a parent or retain it.
LoginInfoPopup* LoginInfoPopup::create(const LoginAccountList& list, bool portrait, LinkCallback onLink) {
  auto* popup = new LoginInfoPopup();
  const engine::Size visible = ScreenContext::visibleSize();
  if (!popup->initWithColor(engine::Color4B(0, 0, 0, 150), visible.width, visible.height)) {
    delete popup;
    return nullptr;
  }
  // Rows and orientation must be in place before build, which uses them for the title and for
  // filling the table.
  popup->rows_ = rowsFor(list);
  popup->portrait_ = portrait;
  popup->onLink_ = std::move(onLink);
  popup->setTag(kDimTag);
  popup->build();
  popup->autorelease();
  return popup;
}

void LoginInfoPopup::build() {
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  // Returning true claims the touch, and together with swallowing this keeps it from the nodes
  // beneath the popup.
  touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

  const engine::Size visible = getContentSize();
  engine::Scale9Sprite* box = engine::Scale9Sprite::create("blue.png");
  box->setPreferredSize(engine::Size(0.85f * visible.width, (portrait_ ? 0.42f : 0.46f) * visible.height));
  box->setPosition(visible.width / 2, (portrait_ ? 0.5f : 0.59f) * visible.height);
  addChild(box, 0, kBoxTag);
  const engine::Size size = box->getContentSize();
  addTitle(box);

  // The width is cut to a whole number: a box 405 wide gives 364, not 364.5. The table asks for
  // this size through tableCellSizeForIndex, so it must be set before the table is loaded.
  cellSize_ = engine::Size(static_cast<int>(0.9f * size.width), portrait_ ? 90 : 80);
  const float tableHeight = static_cast<int>(0.65f * size.height);
  auto* table = engine::extension::TableView::create(this, engine::Size(cellSize_.width, tableHeight));
  table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table->setDelegate(this);
  // The sprite is made only to measure the picture and is not added to any node.
  const float cancelHeight = engine::Sprite::create("cancel.png")->getContentSize().height;
  // The position is the table's lower edge, hence the wanted upper edge minus the table height. In
  // landscape, with a box 510 high and a cancel picture of 40, the upper edge is at 450, the
  // height 331 and the result 119.
  table->setPosition(0.5f * (size.width - cellSize_.width),
                     (portrait_ ? 0.7f * size.height - cancelHeight - 60 : size.height - cancelHeight - 20) -
                         tableHeight);
  box->addChild(table);
  table->reloadData();
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_Email_saved", "1");
  addLinkButton(box);
}

void LoginInfoPopup::addTitle(engine::Node* box) {
  const engine::Size size = box->getContentSize();
  const float cancelHeight = engine::Sprite::create("cancel.png")->getContentSize().height;
  engine::Scale9Sprite* bar = engine::Scale9Sprite::create("blue.png");
  bar->setPreferredSize(engine::Size(size.width, 1.9f * cancelHeight));
  // The bar's centre lies 0.2 of its height below the box's upper edge, so the bar sticks out
  // above the box: at a height of 100, 30 of it is outside.
  bar->setPosition(size.width / 2, size.height - 0.2f * bar->getContentSize().height);
  box->addChild(bar);
  // In portrait the message gets its own label below the bar; in landscape it is the title itself.
  const std::string title = portrait_ ? "LINK ACCOUNT" : rows_.message;
  engine::Label* label = engine::Label::createWithSystemFont(title, "helvetica-bold.ttf", ScreenContext::small());
  label->setTextColor(engine::Color4B::WHITE);
  label->setMaxLineWidth(0.8f * bar->getContentSize().width);
  label->setPosition(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
  bar->addChild(label);
  // The popup does not remove itself: closing goes through the application, and without a current
  // one the touch has no effect.
  auto* close = engine::MenuItemImage::create("cancel.png", "cancel.png", [](engine::Ref*) {
    if (LoginFace* app = LoginFace::current()) app->removeOtpLayer("");
  });
  close->setPosition(bar->getContentSize().width - 0.6f * close->getContentSize().width,
                     bar->getContentSize().height - 0.8f * close->getContentSize().height);
  close->setName("close");
  engine::Menu* menu = engine::Menu::createWithItem(close);
  // With the menu at the bar's origin, the position of the close item counts in the bar's own
  // coordinates.
  menu->setPosition(0, 0);
  menu->setName("closeMenu");
  bar->addChild(menu, 50);
  if (portrait_) {
    engine::Label* message =
        engine::Label::createWithSystemFont(rows_.message, "helvetica-bold.ttf", ScreenContext::small());
    message->setTextColor(engine::Color4B::WHITE);
    message->setMaxLineWidth(0.9f * size.width);
    message->setPosition(size.width / 2, 0.85f * size.height - cancelHeight - 40);
    box->addChild(message);
  }
}

void LoginInfoPopup::addLinkButton(engine::Node* box) {
  engine::Label* label =
      engine::Label::createWithSystemFont("Link my account", "helvetica-bold.ttf", ScreenContext::regular());
  label->setTextColor(engine::Color4B(80, 10, 10, 255));
  const engine::Size l = label->getContentSize();
  engine::Size size(200, l.height + 10);
  // The button is 200 wide unless that leaves less than 20 beside the label. A label of 150 by 30
  // gives 200 by 40, one of 190 by 30 gives 210 by 40; portrait replaces either, the second
  // becoming 310 by 45.
  if (l.width > 200 || size.width - l.width < 20) size = engine::Size(l.width + 20, l.height + 10);
  if (portrait_) size = engine::Size(l.width + 120, l.height + 15);
  engine::ui::Button* link = engine::ui::Button::create("qd_popup_btn_new.png");
  link->setScale9Enabled(true);
  link->setContentSize(size);
  link->setPosition(engine::Vec2(box->getContentSize().width / 2, 0.7f * size.height));
  label->setPosition(size.width / 2, size.height / 2);
  link->addChild(label, 0, kLinkLabelTag);
  link->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED || !onLink_) return;
    // Old dialogs go before the checks; done afterwards, this could take away the message just
    // shown.
    if (LoginFace* app = LoginFace::current()) app->removePopupDialogsIfAny();
    if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
      PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Check Your Network Connectivity", 3211);
      return;
    }
    // Covers the state without a choice, -1, and keeps the access below in range.
    if (chosen_ < 0 || chosen_ >= static_cast<int>(rows_.accounts.size())) {
      PopUpDialog::createAndShowPopUpDialog("Quandrelo", "Error : \nPlease select an option.", 3211);
      return;
    }
    // The row may be the last one, for a new account, so the receiver has to recognise it by its
    // text, kNewAccountRow.
    onLink_(rows_.accounts[chosen_]);
  });
  box->addChild(link, 1, kLinkTag);
}

engine::Size LoginInfoPopup::tableCellSizeForIndex(engine::extension::TableView*, ssize_t) { return cellSize_; }

bool LoginInfoPopup::isFacebookChoice(const Rows& rows, const std::string& text) {
  for (const Zuver_Ediriz::EmailIDStruct& fb : rows.fbAccounts) {
    if (fb.text.find(text) != std::string::npos) return true;
  }
  return false;
}

// Takes the text of the row just touched and whether a row is ticked after that touch. A Facebook
// row thus gives "LOGIN" when it is ticked, and loses it when a second touch clears the choice.
std::string LoginInfoPopup::confirmLabel(const Rows& rows, const std::string& touched, bool chosen) {
  if (chosen && isFacebookChoice(rows, touched)) return "LOGIN";
  if (touched == kNewAccountRow) return "Create account";
  return "Link my account";
}

engine::extension::TableViewCell* LoginInfoPopup::tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (!cell) cell = engine::extension::TableViewCell::create();
  // A reused cell still carries the nodes of the row it showed before; without this they would be
  // drawn under the new ones.
  cell->removeAllChildren();
  // An index outside the rows gives an empty cell, not null.
  if (idx < 0 || idx >= static_cast<ssize_t>(rows_.accounts.size())) return cell;
  const Zuver_Ediriz::EmailIDStruct& row = rows_.accounts[static_cast<std::size_t>(idx)];
  engine::Scale9Sprite* bg = engine::Scale9Sprite::create("transparentbg_new.png");
  bg->setPreferredSize(cellSize_);
  bg->setAnchorPoint(engine::Vec2(0, 0));
  cell->addChild(bg, 0, kRowBackgroundTag);
  engine::Sprite* box = engine::Sprite::create("check_box.png");
  // Aims at 60% of the cell height but enlarges by 1.2 at most: in a cell 80 high, a picture of 60
  // gets 0.8 and one of 20 gets 1.2 instead of 2.4. The inner maximum prevents a division by zero.
  const float scale = std::min(1.2f, 0.6f * cellSize_.height / std::max(1.0f, box->getContentSize().height));
  box->setScale(scale);
  // The bounding box includes the scale, so it must be read after setScale.
  box->setPosition(0.54f * box->getBoundingBox().size.width + 10, cellSize_.height / 2);
  bg->addChild(box);
  engine::Sprite* mark = engine::Sprite::create("check_box _Select.png");
  mark->setScale(scale);
  mark->setPosition(box->getPosition());
  // Each row gets a tick, shown or hidden, so a touch can switch it by tag without building the
  // cell again.
  mark->setVisible(idx == chosen_);
  bg->addChild(mark, 1, kRowMarkTag);
  // The running left edge: it moves past the tick box and, on a Facebook row, past the picture, so
  // the label starts after whichever comes last.
  float x = box->getPositionX() + 1.2f * box->getBoundingBox().size.width;
  bool facebook = false;
  for (const Zuver_Ediriz::EmailIDStruct& fb : rows_.fbAccounts) facebook = facebook || fb.text == row.text;
  if (facebook) {
    engine::Sprite* picture = engine::Sprite::create("facebook.png");
    picture->setScale(std::min(1.3f, 0.7f * cellSize_.height / std::max(1.0f, picture->getContentSize().height)));
    picture->setPosition(x + 0.5f * picture->getBoundingBox().size.width, cellSize_.height / 2);
    cell->addChild(picture);
    x += 1.2f * picture->getBoundingBox().size.width;
    // The account's own picture replaces the placeholder when it arrives.
    GameHelper::logCrash("otplayer", "table cell at index");
    if (LoginFace* app = LoginFace::current()) {
      app->downloadImageAndChangeTextureOnComplete(row.image, picture);
    }
  }
  engine::Label* label = engine::Label::createWithSystemFont(row.text, "helvetica.ttf", ScreenContext::regular());
  label->setTextColor(engine::Color4B::WHITE);
  label->setAnchorPoint(engine::Vec2(0, 0.5f));
  label->setPosition(x, cellSize_.height / 2);
  bg->addChild(label, 1, kRowLabelTag);
  return cell;
}

// Touching a row chooses it, touching the chosen row again clears the
// choice; the confirm button says what it will do.
void LoginInfoPopup::tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) {
  if (!cell) return;
  const int touched = static_cast<int>(cell->getIdx());
  if (touched < 0 || touched >= static_cast<int>(rows_.accounts.size())) return;
  const int before = chosen_;
  // With row 1 chosen, touching row 2 sets 2, hides the tick of row 1 and shows that of row 2;
  // touching row 2 again sets -1 and hides its tick.
  chosen_ = touched == before ? -1 : touched;
  auto markOf = [](engine::extension::TableViewCell* c) -> engine::Node* {
    engine::Node* bg = c ? c->getChildByTag(kRowBackgroundTag) : nullptr;
    return bg ? bg->getChildByTag(kRowMarkTag) : nullptr;
  };
  if (before >= 0 && before != touched && table) {
    // A row that has no cell at the moment needs no change here: its tick is drawn from chosen_
    // when tableCellAtIndex next builds it.
    if (engine::Node* old = markOf(table->cellAtIndex(before))) old->setVisible(false);
  }
  if (engine::Node* mark = markOf(cell)) mark->setVisible(chosen_ == touched);
  engine::Node* box = getChildByTag(kBoxTag);
  engine::Node* link = box ? box->getChildByTag(kLinkTag) : nullptr;
  // If any node on the way is missing, the label simply stays as it is.
  auto* label = link ? dynamic_cast<engine::Label*>(link->getChildByTag(kLinkLabelTag)) : nullptr;
  if (label) label->setString(confirmLabel(rows_, rows_.accounts[static_cast<std::size_t>(touched)].text, chosen_ >= 0));
}

void LoginInfoPopup::clearChoice() {
  const int before = chosen_;
  // Cleared before the early return, so the choice is gone even when there is no box or tick to
  // update.
  chosen_ = -1;
  engine::Node* box = getChildByTag(kBoxTag);
  if (!box || before < 0) return;
  for (engine::Node* child : box->getChildren()) {
    // The table was added without a tag, so it is found by its type among the children of the box.
    auto* table = dynamic_cast<engine::extension::TableView*>(child);
    engine::extension::TableViewCell* cell = table ? table->cellAtIndex(before) : nullptr;
    engine::Node* bg = cell ? cell->getChildByTag(kRowBackgroundTag) : nullptr;
    if (engine::Node* mark = bg ? bg->getChildByTag(kRowMarkTag) : nullptr) mark->setVisible(false);
  }
}
