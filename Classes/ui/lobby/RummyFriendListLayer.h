#pragma once
// RummyFriendListLayer: the full-screen friends list popup. The application
// makes it (createRummyFriendListLayer), sets the table to invite to and the
// mode, adds it to the lobby or the table scene under tag 1415 and asks it to
// refresh when the friends list changes.
//
// Modes: invite to a table (friends who play and friends who do not), and
// Facebook invite (only friends who do not play). The rows show each friend's
// online mark, avatar, name and a check mark (a friend who plays) or a
// "Send Invitation" badge (one who does not); a guest sees only the message
// "To Invite Friends, Login With Facebook". The back key closes the list.
// The search field (at most 20 characters) filters the rows as it changes;
// a tap on a player's row ticks or unticks it (the ticks survive searches);
// Invite (110) sends one invitation to the table naming the ticked shown
// friends by bare address and closes, or asks for a friend first; Cancel
// (111) closes. A tap on a friend who does not play asks the Facebook
// plug-in for a game request, which is reported to the server and the
// player only when the plug-in answers with its id
// (RummyFriendListLayer_Invite.cpp).
//
// The friends come from the friend source (setFriendSource): the friends
// whose name contains the search text, in the store's order. Without a source
// the list is empty.
//
// Main thread. Children: 544 title bar (the hidden close menu 540 on it),
// 545 message label, 546 table view, 547 search field, 110 / 111 the
// Invite and Cancel menus;
// in each row: 70 background, 104 online mark, 103 avatar, 101 check mark,
// 102 badge, 541 name.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "FriendListRows.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class Event;
class Label;
class Ref;
class Scale9Sprite;
}  // namespace engine

class RummyFriendListLayer : public engine::Layer,
                             public engine::extension::TableViewDataSource,
                             public engine::extension::TableViewDelegate,
                             public engine::ui::EditBoxDelegate,
                             public AppFriendListLayer {
 public:
  static constexpr int kTitleBarTag = 544;
  static constexpr int kMessageLabelTag = 545;
  static constexpr int kTableViewTag = 546;
  static constexpr int kSearchFieldTag = 547;
  static constexpr int kCloseMenuTag = 540;
  static constexpr int kInviteMenuTag = 110;
  static constexpr int kCancelMenuTag = 111;
  static constexpr int kRowBackgroundTag = 70;
  static constexpr int kCheckMarkTag = 101;
  static constexpr int kBadgeTag = 102;
  static constexpr int kAvatarTag = 103;
  static constexpr int kOnlineMarkTag = 104;
  static constexpr int kNameTag = 541;
  static constexpr int kRowHeight = 90;

  // The friends whose name contains the text (ASCII case ignored; "" matches all).
  using FriendSource = std::function<std::vector<FriendListEntry>(const std::string& search)>;
  static void setFriendSource(FriendSource source);

  static RummyFriendListLayer* createRummyFriendListLayer();

  // ---- AppFriendListLayer ----
  void setTableId(const std::string& tableId) override { tableId_ = tableId; }
  void setInvitableFacebookFriend(bool invitable) override { facebookInvite_ = invitable; }
  // Rebuilds the shown friends for the current search and reloads the rows.
  void refreshFriendsList() override;

  // Rebuilds the shown friends for that search text.
  void initFriendListWithText(const std::string& search);
  // The shown friend at that row; an empty friend outside the list.
  FriendListEntry getFriendInfoForIndex(ssize_t index) const;
  // Removes the listeners, empties the ticks and removes the popup.
  void close();
  // ---- Invitations (RummyFriendListLayer_Invite.cpp) ----
  void inviteButtonClicked(engine::Ref* sender);
  void cancelButtonClicked(engine::Ref* sender);
  void backButton(engine::Ref* sender);
  // A Facebook game request to the friend with that id.
  void InviteFacebookFriend(const std::string& id);
  bool isTicked(const std::string& address) const { return ticked_.count(address) > 0; }

  // ---- The search field ----
  // A change of the text filters the list; the other events only write a debug line.
  void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
  void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* box) override;
  // A tap on a row: ticks a player, asks a game request for one who does not play.
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

  const std::string& tableId() const { return tableId_; }
  bool isInvitableFacebookFriend() const { return facebookInvite_; }
  const std::vector<FriendListEntry>& shownFriends() const { return shown_; }

  void onEnter() override;
  std::string getDescription() const override { return "RummyFriendListLayer"; }

  // ---- The rows ----
  engine::Size cellSizeForTable(engine::extension::TableView* table) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

 protected:
  RummyFriendListLayer() = default;
  bool init() override;

 private:
  void addTitleBar();
  void createTextField();
  void showCloseButton();
  void showInviteButton();
  void showCancelButton();
  // A button face: the text on a 250-wide nine-patch of the picture.
  engine::Node* getSpriteWithText(const std::string& text, const std::string& picture);
  void unselectallandRemoveSelf();
  void addTableView();
  void acceptTouchesOnPopUp();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  // Shows or hides the message for the rows about to be shown.
  void showListState(const friend_list::ListState& state);
  void fillRow(engine::Node* row, const FriendListEntry& entry);
  engine::Node* rightHandItem(const FriendListEntry& entry);
  engine::Node* avatarFor(const FriendListEntry& entry);

  engine::Size visibleSize_;
  std::string search_;
  std::string tableId_;
  bool facebookInvite_ = false;
  bool built_ = false;
  float listWidth_ = 0;
  std::vector<FriendListEntry> shown_;
  std::set<std::string> ticked_;  // the ticked friends' addresses
  engine::extension::TableView* table_ = nullptr;
};
