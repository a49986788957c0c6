#pragma once
// CreatePrivateChatDialog: the one-line private message box for a player at
// the table who is not a friend (a friend gets the chat window). The panel
// (tag 102) shows the target's avatar, the entry box (101, at most 80
// characters), Close (group 47) and Send. Send shows the line as the
// player's chat bubble on the table screen when it is shown, sends it to the
// target's id as address and closes the dialog at the next scheduler pass;
// an all-space line only empties the box. Nothing is stored. A touch ending
// outside the panel, Close and the back key close it at once.
//
// Main thread. The opener hands it a fresh copy of the target (owned by the
// dialog) before adding it to the table screen at local order 2000. The
// bubble is drawn by the table screen, reached through Hooks.

#include <functional>
#include <memory>
#include <string>

#include "SocialDialog.h"
#include "engine/ui/EditBoxDelegate.h"

class RummyPlayer;
namespace Zuver_Ediriz {
struct GameMessageStruct;
}
namespace engine {
namespace ui {
class EditBox;
}
}  // namespace engine

class CreatePrivateChatDialog : public SocialDialog, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kPanelTag = 102;
  static constexpr int kEntryTag = 101;
  static constexpr int kCloseTag = 47;
  static constexpr int kSendTag = 48;
  static constexpr int kAvatarTag = 103;
  static constexpr int kMaxLength = 80;
  static constexpr int kOpenerLocalOrder = 2000;

  // What the table screen does for the dialog; an empty hook does nothing.
  struct Hooks {
    // Shows the line as the player's chat bubble when the running scene is
    // the table screen with its game layer (the bubble copies the record).
    std::function<void(const Zuver_Ediriz::GameMessageStruct& line)> showChatBubble;
  };
  static void setHooks(Hooks hooks);
  static const Hooks& installedHooks();

  static CreatePrivateChatDialog* createPrivateChatDialog();
  ~CreatePrivateChatDialog() override;

  // Takes the target (owned from now on).
  void setRummyPlayer(std::unique_ptr<RummyPlayer> player);
  const RummyPlayer* target() const { return target_.get(); }

  void closeChatButtonPressed() { closeDialog(); }
  void xCrossCB() { closeDialog(); }
  void sendChatButtonPressed();

  // Editing ended by the entry box's return key sends.
  void editBoxReturn(engine::ui::EditBox*) override {}
  void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

  std::string getDescription() const override { return "CreatePrivateChatDialog"; }

 protected:
  void build() override;

 private:
  CreatePrivateChatDialog() = default;
  std::unique_ptr<RummyPlayer> target_;
  engine::ui::EditBox* entry_ = nullptr;
  bool closing_ = false;
};
