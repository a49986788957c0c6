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
// owns its message list (copies). Texts are shown as given.
// Node tags: background 1 holding everything: title bar 2 (title 3), PDM
// list 560, message list 567, hide-PDM 576, Send 577, entry box 578, frame
// lines 571 to 575, chat-disabled notice 580 (its "Enable Chat" 582).

#include <memory>
#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "engine/core/EventKeyboard.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"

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
  static constexpr int kEnableChatTag = 582;
  static constexpr int kButtonHeight = 70;
  static constexpr int kTextLimit = 160;
  static constexpr int kChatOffset = 10;

  static ChatLayer* createLayer(const std::string& address, bool shouldCloseOnSendMsg);
  ~ChatLayer() override;

  std::string getJId() const { return address_; }
  bool isViewForPrivateChat() const { return private_; }
  size_t messageCount() const { return messages_.size(); }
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
  void setChatShown(bool shown);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  std::string address_;
  bool private_ = false;
  bool closeOnSend_ = false;
  bool built_ = false;
  engine::Size visible_;
  float cellWidth_ = 0;
  float tableWidth_ = 0;
  std::vector<std::unique_ptr<Zuver_Ediriz::GameMessageStruct>> messages_;
  std::vector<std::string> pdms_;
  engine::LayerColor* background_ = nullptr;
  engine::extension::TableView* messageList_ = nullptr;
  engine::extension::TableView* pdmList_ = nullptr;
  engine::ui::EditBox* entry_ = nullptr;
  engine::MenuItemSprite* send_ = nullptr;
  engine::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
