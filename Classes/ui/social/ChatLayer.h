#pragma once
// ChatLayer: the full-screen chat window. Opened for the address of the
// table being shown it is the table chat; for any other address it is a
// private chat that lists the stored history with that partner and keeps
// every line the player sends. The right-hand panel lists the predefined
// messages (a tap copies one into the entry box); "Send" sends the entry
// box's line (spaces trimmed; an empty line sends nothing) and is then off
// until the next one-second tick. With the stored setting
// "player_chat_activity" false only the title and the chat-disabled notice
// show, and "Enable Chat" restores the window. The back key closes it.
//
// Main thread. The application adds it with tag and local order 2205 and
// routes the partner's lines to it (updateNewMessageInChatTable). The window
// owns a private chat's list (copies); a table chat lists the table model's
// own chat list, read afresh each time, and sends its lines through it. The
// PDM panel adds ("Add New PDM", "Add PDM", "Cancel PDM") and deletes the
// player's own lines and can be hidden, giving the messages the full width.
// Texts are shown as given.
// Node tags: background 1 holding everything: title bar 2 (title 3), PDM
// list 560, message list 567, hide-PDM 576, show-PDM 581, Send 577, entry
// box 578, "Add New PDM" 555, "Add PDM" 556, "Cancel PDM" 557, PDM entry box
// 579, frame lines 571 to 575, chat-disabled notice 580 (its "Enable Chat"
// 582). A PDM cell holds its label (1) and, for the player's own line, the
// delete cross's menu (2, item 2).

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"

class RummyGame;
namespace Zuver_Ediriz {
struct GameMessageStruct;
}
namespace engine {
namespace ui {
class EditBox;
}
class EventListenerTouchOneByOne;
class LayerColor;
class MenuItemSprite;
class Ref;
}  // namespace engine

class ChatLayer : public engine::Layer,
                  public AppChatWindow,
                  public engine::extension::TableViewDataSource,
                  public engine::extension::TableViewDelegate,
                  public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kBackgroundTag = 1;
  static constexpr int kTitleBarTag = 2;
  static constexpr int kTitleTag = 3;
  static constexpr int kPdmListTag = 560;
  static constexpr int kMessageListTag = 567;
  static constexpr int kFirstFrameTag = 571;
  static constexpr int kLastFrameTag = 575;
  static constexpr int kHidePdmTag = 576;
  static constexpr int kSendTag = 577;
  static constexpr int kEntryTag = 578;
  static constexpr int kDisabledTag = 580;
  static constexpr int kShowPdmTag = 581;
  static constexpr int kEnableChatTag = 582;
  static constexpr int kAddNewPdmTag = 555;
  static constexpr int kAddPdmTag = 556;
  static constexpr int kCancelPdmTag = 557;
  static constexpr int kPdmEntryTag = 579;
  static constexpr int kPdmLabelTag = 1;
  static constexpr int kPdmDeleteTag = 2;
  static constexpr int kPdmTextLimit = 50;
  static constexpr int kButtonHeight = 70;
  static constexpr int kTextLimit = 160;
  static constexpr int kChatOffset = 10;

  static ChatLayer* createLayer(const std::string& address, bool shouldCloseOnSendMsg);
  ~ChatLayer() override;

  std::string getJId() const { return address_; }
  bool isViewForPrivateChat() const { return private_; }
  size_t messageCount() const { return messageList().size(); }
  const Zuver_Ediriz::GameMessageStruct* messageAt(size_t index) const;

  // ---- What the application calls ----
  bool updateNewMessageInChatTable(const Zuver_Ediriz::GameMessageStruct& message) override;
  void updateChatTable() override;
  void keyboardNotificationOccurs(const std::string&, float, float) {}

  // ---- The window's buttons ----
  void sendChatButtonPressed();
  void processMessage(const std::string& line);
  void enableSendMessageButton(float delta);
  void disableSendMessageButton();
  void enableChat();
  void disableChat();
  void enableChatButtonPressed();
  void removeChat();
  void closeButtonPressed() { removeChat(); }

  // ---- The predefined messages' panel ----
  void addNewPdmButtonPressed();
  void cancelPdmButtonPressed();
  void addButtonPressed();
  void deletePdmButtonPressed(engine::Ref* sender);
  void enablePdm();
  void disablePdm();
  void enablePdmButtonPressed();
  void disablePdmButtonPressed();
  void updatePdmTableView(const engine::Size& size);

  void onEnter() override;
  void onExit() override;
  std::string getDescription() const override { return "ChatLayer"; }

  // ---- The lists' data source and delegate, the entry box's delegate ----
  engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t index) override;
  engine::extension::TableViewCell* tableCellAtIndex(engine::extension::TableView* table, ssize_t index) override;
  ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
  void tableCellTouched(engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;
  void editBoxReturn(engine::ui::EditBox*) override {}
  void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

 private:
  ChatLayer() = default;
  bool initWith(const std::string& address, bool closeOnSend);
  void build();
  void buildLists();
  void buildBottomRow();
  void buildFrameAndNotice();
  void fillMessageCell(engine::extension::TableViewCell* cell, size_t index);
  void fillPdmCell(engine::extension::TableViewCell* cell, size_t index);
  float pdmTextX(size_t index) const;
  float pdmTextWidth(size_t index) const;
  void setChatShown(bool shown);
  void buildPdmRows();
  void setPdmEntryRowShown(bool shown);
  void rebuildMessageList();
  engine::extension::TableView* makeList(const engine::Size& size, const engine::Vec2& at, int tag);
  // A table chat shown with its table model lists that model's chat list;
  // every other window lists its own.
  RummyGame* tableModel() const;
  using MessageList = std::vector<std::unique_ptr<Zuver_Ediriz::GameMessageStruct>>;
  const MessageList& messageList() const;
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  std::string address_;
  bool private_ = false;
  bool closeOnSend_ = false;
  bool built_ = false;
  engine::Size visible_;
  float cellWidth_ = 0;
  float tableWidth_ = 0;
  MessageList messages_;
  std::vector<std::string> pdms_;
  std::vector<std::string> localPdms_;
  // The PDM entry row was open when the panel was hidden (shared by every window).
  static bool s_isEditboxPdmVisible;
  engine::LayerColor* background_ = nullptr;
  engine::extension::TableView* messageList_ = nullptr;
  engine::extension::TableView* pdmList_ = nullptr;
  engine::ui::EditBox* entry_ = nullptr;
  engine::ui::EditBox* pdmEntry_ = nullptr;
  engine::MenuItemSprite* send_ = nullptr;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
