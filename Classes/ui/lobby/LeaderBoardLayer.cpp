/*
 * Shows ranked friends in a table that asks the popup itself for row counts, sizes and cells. The
 * leaders stay with the application and are looked up on use. build makes the shell and the table,
 * then refreshLeaderboardList counts the rows and looks again a second later if there are none. An
 * info press marks a row and sends a request; OnGetLeaderboardFriendInfoSuccess stores the answer
 * and reloads, so that row grows and may gain a Join button. A guest gets one extra row at the end
 * for logging in.
 */
#include "LeaderBoardLayer.h"

#include <vector>

#include "Classes/app/GameSoundManager.h"
#include "Classes/app/LobbyFace.h"
#include "Classes/model/RummyGame.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "Classes/ui/common/ScreenContext.h"
#include "Classes/ui/lobby/LeaderboardPopupShell.h"
#include "Classes/ui/lobby/LobbyWidgets_internal.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/UserDefault.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/extension/TableViewCell.h"
#include "velmo/GameHelper.h"
#include "xmpp/records/LeaderInfoStruct.h"
#include "xmpp/records/PlayerTableInfo.h"

using lobby::internal::app;

namespace {

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The empty list's second looks, shared by every popup of the process.
int& retries() {
  static int count = 0;
  return count;
}

// Null both without an application and when the application has no list; callers treat the two
// alike.
const std::vector<std::unique_ptr<Zuver_Ediriz::LeaderInfoStruct>>* leaders() {
  return app() ? app()->getLeaderBoardList() : nullptr;
}

// A menu of one text button whose item carries the row index as its tag.
engine::Menu* textButton(const std::string& text, long index, const std::function<void(engine::Ref*)>& handler) {
  engine::Node* face = lobby::internal::spriteWithText(text, "newbluebtnbg.png");
  engine::Node* pressed = lobby::internal::spriteWithText(text, "newbluebtnbg.png");
  if (!face || !pressed) return nullptr;
  auto* item = engine::MenuItemSprite::create(face, pressed, handler);
  item->setTag(static_cast<int>(index));
  engine::Menu* menu = engine::Menu::createWithArray({item});
  menu->setContentSize(item->getContentSize());
  // Puts the button's lower left corner at the menu's origin, so fillRow and fillGuestRow can
  // place the menu by that corner.
  item->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
  return menu;
}

long indexOf(engine::Ref* sender) {
  auto* item = dynamic_cast<engine::MenuItem*>(sender);
  // -1 stands for a sender that is no menu item; the info and chat handlers ignore negative rows.
  return item ? item->getTag() : -1;
}

}  // namespace

LeaderBoardLayer* LeaderBoardLayer::createLeaderBoard() {
  auto* popup = new LeaderBoardLayer();
  if (!popup->init()) {
    delete popup;
    return nullptr;
  }
  popup->panel_ = ScreenContext::visibleSize();
  popup->listWidth_ = static_cast<int>(popup->panel_.width);
  popup->setContentSize(popup->panel_);
  // The caller receives an autoreleased popup and must add it to a parent or retain it to keep it.
  popup->autorelease();
  return popup;
}

LeaderBoardLayer::~LeaderBoardLayer() {
  if (table_) {
    // The popup is the table's data source and delegate. Cutting both pointers keeps a table that
    // is still held elsewhere from calling into a destroyed popup.
    table_->setDataSource(nullptr);
    table_->setDelegate(nullptr);
  }
}

void LeaderBoardLayer::onEnter() {
  Layer::onEnter();
  if (!built_) build();
}

void LeaderBoardLayer::build() {
  built_ = true;
  const std::string guest = engine::UserDefault::getInstance()->getStringForKey("GuestLoginKey");
  // Read once while building; the flag then decides whether the last row is the login row.
  guest_ = !guest.empty() && guest == "GUEST";
  leaderboard_popup::buildShell(this, panel_, [this] { backButton(nullptr); });
  const float height = ScreenContext::visibleSize().height - leaderboard_popup::kHeaderHeight;
  table_ = engine::extension::TableView::create(this, engine::Size(static_cast<float>(listWidth_), height));
  table_->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
  table_->setPosition((panel_.width - static_cast<float>(listWidth_)) / 2, 0);
  table_->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
  table_->setDelegate(this);
  table_->reloadData();
  addChild(table_, 1);
  leaderboard_popup::listen(this, [this] { backButton(nullptr); });
  // Runs once table_ is set, because it reloads and scrolls the table. The first reload above came
  // before any rows were counted.
  refreshLeaderboardList();
  dispatcher()->dispatchCustomEvent(kShownEvent, this);
}

void LeaderBoardLayer::refreshLeaderboardList() {
  const auto* list = leaders();
  // Taken before rows_ is overwritten, since it decides below whether the list jumps to its first
  // rank.
  const bool wasEmpty = rows_ == 0;
  // Ten leaders make 10 rows, or 11 for a guest, whose login row is then index 10. A guest has at
  // least one row and so never reaches the retry below.
  rows_ = (list ? static_cast<int>(list->size()) : 0) + (guest_ ? 1 : 0);
  if (rows_ >= 1) {
    if (!table_) return;
    table_->reloadData();
    // A list that has just been filled opens at its first rank; a later
    // refresh (new chips) keeps where the player had scrolled to.
    if (wasEmpty) table_->setContentOffset(engine::Vec2(0, table_->minContainerOffset().y));
    return;
  }
  // The count is shared and nothing lowers it: once kMaxRetries looks are used up, a later popup
  // that opens empty gets no second look.
  if (retries() >= kMaxRetries) return;
  ++retries();
  // The action belongs to the popup, so removing the popup with clean-up also drops the waiting
  // call and its captured this.
  runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
                                       GameHelper::logCrash("LeaderBoardLayer", "Crash Check 59");
                                       refreshLeaderboardList();
                                       GameHelper::logCrash("LeaderBoardLayer", "Crash Check 60");
                                     }),
                                     nullptr));
}

Zuver_Ediriz::LeaderInfoStruct LeaderBoardLayer::getLeaderBoardInfoForIndex(long index) const {
  const auto* list = leaders();
  // Returns a copy, so the caller does not depend on the application's list staying unchanged. An
  // index past the end or an empty slot yields the placeholder record below.
  if (list && index >= 0 && index < static_cast<long>(list->size()) && (*list)[index]) return *(*list)[index];
  return Zuver_Ediriz::LeaderInfoStruct{"Unknown", "Ad", "Unknown", "U", "Unknown", "Unknown"};
}

void LeaderBoardLayer::OnGetLeaderboardFriendInfoSuccess(Zuver_Ediriz::PlayerTableInfo* info) {
  // Keeps its own copy of the record; a null info clears it, and the expanded row shrinks back. It
  // is replaced before the reload because row heights and contents are worked out from it.
  friendTable_ = info ? std::make_unique<Zuver_Ediriz::PlayerTableInfo>(*info) : nullptr;
  if (!table_) return;
  // Read before the reload and set again after it, unlike the first filling, which moves to the
  // top rank.
  const engine::Vec2 offset = table_->getContentOffset();
  table_->reloadData();
  table_->setContentOffset(offset);
}

void LeaderBoardLayer::backButton(engine::Ref*) {
  GameSoundManager::getInstance()->playButtonSound();
  // Leaving the parent may drop the last reference; hold keeps the popup alive until the method
  // returns.
  engine::RefPtr<LeaderBoardLayer> hold(this);
  dispatcher()->removeEventListenersForTarget(this, true);
  removeFromParentAndCleanup(true);
}

void LeaderBoardLayer::infoButtonPressed(engine::Ref* sender) {
  const long index = indexOf(sender);
  if (index < 0) return;
  // Recorded before the request goes out, because the answer does not say which row it belongs to.
  expandedRow_ = index;
  if (app()) app()->GetLeaderboardFriendInfo(getLeaderBoardInfoForIndex(index).user);
}

void LeaderBoardLayer::chat_Button_Pressed(engine::Ref* sender) {
  const long index = indexOf(sender);
  if (index < 0) return;
  // The chat is opened for the row's user first; closing the popup comes last, and happens without
  // an application too.
  if (app()) app()->showChatLayerFor(getLeaderBoardInfoForIndex(index).user, false);
  backButton(nullptr);
}

void LeaderBoardLayer::joinButtonPressed(engine::Ref*, const Zuver_Ediriz::PlayerTableInfo* info) {
  LobbyFace* application = app();
  if (!application || !info) return;
  // Copied because info points into friendTable_, which another answer may replace while the
  // question is still open.
  const std::string tableId = info->tableid;
  engine::RefPtr<LeaderBoardLayer> hold(this);
  // The closure can run long after this method has returned. It therefore owns the table id and a
  // reference to the popup, and asks for the application again when it runs.
  auto join = [hold, tableId] {
    // Folds the row up first, so that the refresh on the next line lays it out at normal height.
    hold->expandedRow_ = -1;
    hold->refreshLeaderboardList();
    if (LobbyFace* a = app()) {
      a->showMessageDialog("Connecting to rummy tables...");
      a->joinTable(false, tableId, "", "");
    }
  };
  // With no game open there is no table to leave, so the join needs no question.
  RummyGame* game = application->getRummyGame();
  if (!game) {
    join();
    return;
  }
  // Both seated: the friend among the seats, and I not watching.
  RummyPlayerWithCards* me = game->myPlayer();
  // Refuses only when all three hold. Someone who is just watching, or whose friend is not among
  // the active seats, gets the question below instead.
  if (me && !me->isWatching() && game->getPlayerForFbIdFromActive(info->player)) {
    PopUpDialog::createAndShowPopUpDialog("Velmo Rummy", "You are already playing on this table.", 3211);
    return;
  }
  TwoButtonPopup question;
  question.title = "Velmo Rummy";
  question.message = "Do you want to leave current table?";
  question.firstButton = "Yes";
  question.secondButton = "No";
  question.tag = 3211;
  question.callback = [join](int choice) {
    if (choice == 2) join();
  };
  // Without screens no question appears, and the join does not happen either.
  if (AppScreens* screens = application->getScreens()) screens->createAndShowPopUpDialog(question);
}

void LeaderBoardLayer::facebookLoginButtonPressed(engine::Ref*) {
  if (app()) app()->loginWithFbPressed();
}

ssize_t LeaderBoardLayer::numberOfCellsInTableView(engine::extension::TableView*) { return rows_; }

float LeaderBoardLayer::guestRowHeight() const {
  // The label and the button face are made only to be measured. Font, text and wrap width must
  // match fillGuestRow, or the row will not fit its contents.
  engine::Label* text = lobby::internal::label(kGuestPrompt, "helvetica.ttf", ScreenContext::regular());
  float textHeight = 0;
  if (text) {
    text->setWidth(static_cast<float>(listWidth_) - 30);
    textHeight = text->getContentSize().height;
  }
  engine::Node* face = lobby::internal::spriteWithText("Login With Facebook", "newbluebtnbg.png");
  // Margins of 15 lie above the text, between text and button, and below the button. A text of 40
  // and a button of 50 give 40 + 15 + 15 + 50 + 15 = 135.
  return textHeight + 15 + 15 + (face ? face->getContentSize().height : 0) + 15;
}

engine::Size LeaderBoardLayer::tableCellSizeForIndex(engine::extension::TableView*, ssize_t idx) {
  const float width = static_cast<float>(listWidth_);
  // Both parts are needed: a pressed row keeps its normal height until a table record is there.
  if (friendTable_ && idx == expandedRow_) {
    // A list narrower than the screen doubles the row, a full-width one makes it half as high
    // again. createLeaderBoard takes the screen width cut to a whole number, so a width of 1280
    // gives 1.5.
    const float grow = width < ScreenContext::visibleSize().width ? 2.0f : 1.5f;
    return engine::Size(width, kRowHeight * grow);
  }
  if (guest_ && idx == rows_ - 1) return engine::Size(width, guestRowHeight());
  return engine::Size(width, kRowHeight);
}

engine::extension::TableViewCell* LeaderBoardLayer::tableCellAtIndex(engine::extension::TableView* table, ssize_t idx) {
  engine::extension::TableViewCell* cell = table->dequeueCell();
  if (cell) {
    // A reused cell may still hold another row's labels and buttons, or the guest prompt, so it is
    // emptied before filling.
    cell->removeAllChildrenWithCleanup(true);
  } else {
    cell = engine::extension::TableViewCell::create();
  }
  // Uses the same size the table is given for the row, so the contents are placed against the
  // row's real height.
  const engine::Size size = tableCellSizeForIndex(table, idx);
  if (guest_ && idx == rows_ - 1) {
    fillGuestRow(cell, size);
  } else {
    fillRow(cell, static_cast<long>(idx), size);
  }
  return cell;
}

// A friend's row: rank, name and chips on the left, the info and chat
// buttons on the right; the expanded row adds the friend's table and, when
// it can be joined, a Join button.
void LeaderBoardLayer::fillRow(engine::Node* cell, long index, const engine::Size& size) {
  const Zuver_Ediriz::LeaderInfoStruct entry = getLeaderBoardInfoForIndex(index);
  // The middle of the upper band, which stays kRowHeight high when the row grows. If kRowHeight
  // were 100 and the row 150, top would be 100 and the extra line would sit at 25.
  const float top = size.height - kRowHeight / 2.0f;
  const struct {
    std::string text;
    float x;
    int tag;
  } columns[] = {{entry.rank, 40, kRankTag},
                 {entry.name, 90, kNameTag},
                 {entry.money, 0.5f * size.width, kChipsTag}};
  for (const auto& column : columns) {
    engine::Label* text = lobby::internal::label(column.text, "helvetica.ttf", ScreenContext::regular());
    if (!text) continue;
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setPosition(column.x, top);
    cell->addChild(text, 1, column.tag);
  }
  // Runs leftwards from 20 inside the right edge: the info button is placed first and ends up
  // outermost, then the chat button beside it.
  float right = size.width - 20;
  for (const bool chat : {false, true}) {
    const std::string picture = chat ? "chat_leaderboard" : "info_leaderboard";
    engine::MenuItemSprite* item = lobby::internal::pictureItem(picture + ".png", [this, chat](engine::Ref* sender) {
      if (chat) {
        chat_Button_Pressed(sender);
      } else {
        infoButtonPressed(sender);
      }
    });
    // A missing picture leaves right unchanged, so the next button takes the free place.
    if (!item) continue;
    if (engine::Sprite* pressed = lobby::internal::picture(picture + "_pressed.png")) item->setSelectedImage(pressed);
    // The row index travels in the tag; the handlers read it back through indexOf.
    item->setTag(static_cast<int>(index));
    const engine::Size button = item->getContentSize();
    item->setPosition(button.width / 2, button.height / 2);
    engine::Menu* menu = engine::Menu::createWithArray({item});
    menu->setContentSize(button);
    menu->setPosition(right - button.width, top - button.height / 2);
    cell->addChild(menu, static_cast<int>(index), chat ? kChatMenuTag : kInfoMenuTag);
    right -= button.width + kButtonGap;
  }
  if (!friendTable_ || index != expandedRow_) return;
  const std::string line = friendTable_->text.empty() ? "Not playing at a table now." : friendTable_->text;
  if (engine::Label* text = lobby::internal::label(line, "helvetica.ttf", ScreenContext::small())) {
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setPosition(90, (size.height - kRowHeight) / 2);
    cell->addChild(text, 1, kTableLineTag);
  }
  // A Join button needs both the record's permission and a table id to join with.
  if (!friendTable_->join || friendTable_->tableid.empty()) return;
  if (engine::Menu* join = textButton("Join", index, [this](engine::Ref* sender) {
        // friendTable_ is read when the button is pressed, not when the row is built;
        // joinButtonPressed returns on null.
        joinButtonPressed(sender, friendTable_.get());
      })) {
    // Ends 20 inside the right edge and is centred on the same height as the friend's table line.
    join->setPosition(size.width - 20 - join->getContentSize().width, (size.height - kRowHeight) / 2 -
                                                                           join->getContentSize().height / 2);
    cell->addChild(join, 1, kJoinMenuTag);
  }
}

// The guest's last row: the prompt wrapped to the list and its login button.
void LeaderBoardLayer::fillGuestRow(engine::Node* cell, const engine::Size& size) {
  engine::Label* text = lobby::internal::label(kGuestPrompt, "helvetica.ttf", ScreenContext::regular());
  if (text) {
    // The row is as wide as the list, so the text wraps exactly as guestRowHeight measured it.
    text->setWidth(size.width - 30);
    text->setAnchorPoint(engine::Vec2(0.5f, 1));
    // In the row of 135 the text reaches from 120 down to 80 and the button from 65 down to 15,
    // which leaves 15 between them.
    text->setPosition(size.width / 2, size.height - 15);
    cell->addChild(text, 1, kGuestPromptTag);
  }
  // The tag is the login row's index, but the login handler does not read its sender.
  if (engine::Menu* login = textButton("Login With Facebook", rows_ - 1,
                                       [this](engine::Ref* sender) { facebookLoginButtonPressed(sender); })) {
    login->setPosition((size.width - login->getContentSize().width) / 2, 15);
    cell->addChild(login, 1, kGuestLoginTag);
  }
}
