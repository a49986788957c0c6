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
// Ticking friends, the search field, the Invite and Cancel buttons and the
// Facebook game request join with the table's invitation screens.
//
// The friends come from the friend source (setFriendSource): the friends
// whose name contains the search text, in the store's order. Without a source
// the list is empty.
//
// Main thread. Children: 544 title bar, 545 message label, 546 table view;
// in each row: 70 background, 104 online mark, 103 avatar, 101 check mark,
// 102 badge, 541 name.

#include <functional>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "FriendListRows.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

namespace engine {
class Event;
class Label;
class Scale9Sprite;
}  // namespace engine

class RummyFriendListLayer : public engine::Layer,
                             public engine::extension::TableViewDataSource,
                             public AppFriendListLayer {
 public:
  static constexpr int kTitleBarTag = 544;
  static constexpr int kMessageLabelTag = 545;
  static constexpr int kTableViewTag = 546;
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
  // Removes the listeners and the popup.
  void close();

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
  engine::extension::TableView* table_ = nullptr;
};
