#pragma once
// MessagePopupLayer: the "Inbox" of unread one-to-one chat messages, one row
// per message (title, text, reply and delete buttons) under a "Clear All"
// button. Reply and delete take messages out of the chat store's unread
// list; the back key or a touch outside the red box closes it.
//
// Main thread. The content is built when the layer enters the running scene;
// the caller adds it (the lobby with tag and z-order 1050, the table screen
// 2300). The list is the chat store's and is only borrowed: the store must
// outlive the popup (the application's store lives as long as the
// application object).
//
// Node tags: panel 107 with the arrow 105, red box 106 holding the "Inbox"
// label 108, the "Clear All" menu 109 and the list; in a row cell (tagged with
// its index) the background 101, the title 102 and the text 103, the reply and
// delete items tagged with the row index.

#include <string>
#include <vector>

#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/extension/TableView.h"

class ChatSqliteHelper;
namespace Zuver_Ediriz {
struct GameMessageStruct;
}
namespace engine {
class EventListenerTouchOneByOne;
class Scale9Sprite;
}  // namespace engine

class MessagePopupLayer : public engine::Layer,
                          public engine::extension::TableViewDataSource,
                          public engine::extension::TableViewDelegate {
 public:
  static constexpr int kBackgroundTag = 101;
  static constexpr int kTitleTag = 102;
  static constexpr int kTextTag = 103;
  static constexpr int kArrowTag = 105;
  static constexpr int kRedBoxTag = 106;
  static constexpr int kPanelTag = 107;
  static constexpr int kInboxTag = 108;
  static constexpr int kClearAllTag = 109;

  using MessageList = std::vector<Zuver_Ediriz::GameMessageStruct*>;

  // The popup (autoreleased), over the application's chat store.
  static MessagePopupLayer* createGameMessagepopup();
  static MessagePopupLayer* create() { return createGameMessagepopup(); }
  // Releases the touch listener it retains, also when its parent removed it.
  ~MessagePopupLayer() override;

  // The store whose unread list it shows and changes (borrowed); the
  // application's store when none is set.
  void setChatStore(ChatSqliteHelper* store) { store_ = store; }
  void setMessageList(const MessageList* list) { messageList_ = list; }
  // Resizes the box to the rows (at most maxHeight) and reloads the list;
  // nothing without messages.
  void refreshMessageLayer();
  // Stores the direction and refreshes.
  void setArrowDirection(int direction);
  void repositionPointingArrow();
  float getRowHeightForMessageAtIndex(int index);
  Zuver_Ediriz::GameMessageStruct* getMessageAtIndex(int index) const;
  engine::extension::TableView* tableView() const { return tableView_; }

  // Removes the popup's listeners and the popup with clean-up.
  void backButton(engine::Ref* sender);

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "MessagePopupLayer"; }

  // ---- The list's data source and delegate ----
  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override {}

 private:
  MessagePopupLayer() = default;
  ChatSqliteHelper* store() const;
  void build();
  engine::Scale9Sprite* getSpriteWithText(const std::string& text, const std::string& picture) const;
  // The text's wrapping width and the avatar's size in a row.
  float rowTextWidth() const;
  void fillCell(engine::extension::TableViewCell* cell, int index);
  void acceptTouchesOnPopUp();
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void replyButtonPressed(engine::Ref* sender);
  void deleteChatButtonPressed(engine::Ref* sender);
  void clearAllButtonPressed(engine::Ref* sender);
  void closePopup();

  ChatSqliteHelper* store_ = nullptr;
  const MessageList* messageList_ = nullptr;
  engine::Size visibleSize_;
  float maxHeight_ = 0;
  float tableWidth_ = 0;
  int arrowDirection_ = 0;
  bool built_ = false;
  engine::extension::TableView* tableView_ = nullptr;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
