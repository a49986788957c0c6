#pragma once
// The information popup of one player at the table (tag 1400 on the game
// layer, z-order 1400): avatar, name, level and what the seat holds at once,
// the table statistics when the profile reply arrives, "Report this player"
// with its reasons, and chat, block and unblock controls for another player.
//
// Main thread only. The popup owns its copy of the player and of the last
// profile record. Requests act only on the popup's own player: a profile or
// block reply for anybody else is ignored, and the player is matched again
// before a block, unblock or report goes out. The achievement picture request
// is cancelled when the popup leaves the scene, and its callback holds a
// token the popup kills, so a late answer finds nothing.
//
// Tags (see the constants): dialog 10101 > header 10117 (close menu 10102,
// hidden) and content panel 10118 > avatar 10126, name 10120, report button
// 10119, money 10103, "Table Stats" 10125, lost 10104, hands won 10105,
// spinner 10113, separator 10116, reason header 10121 (label 10122), drop-down
// base 10124 > reason list 10127 > rows 0..n-1 (text 10123), submit 10128,
// free-text box 10129, block 10111, unblock 10112, chat 10114.

#include <memory>
#include <string>
#include <vector>

#include "jingle/talk_base/SafetyFlag.h"
#include "engine/core/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "PlayerInformationRules.h"

class TableFace;
class RummyPlayer;
namespace Zuver_Ediriz {
struct GamePlayerInfoStruct;
}
struct GameChatActionStruct;
namespace engine {
class Label;
class Ref;
namespace ui {
class EditBox;
class Button;
}  // namespace ui
}  // namespace engine

class PlayerInformationViewLayer : public engine::Layer, public engine::ui::EditBoxDelegate {
 public:
  static constexpr int kTag = 1400;
  static constexpr int kDialogTag = 10101;
  static constexpr int kCloseMenuTag = 10102;
  static constexpr int kMoneyTag = 10103;
  static constexpr int kLostTag = 10104;
  static constexpr int kHandsWonTag = 10105;
  static constexpr int kBlockTag = 10111;
  static constexpr int kUnblockTag = 10112;
  static constexpr int kSpinnerTag = 10113;
  static constexpr int kChatTag = 10114;
  static constexpr int kSeparatorTag = 10116;
  static constexpr int kHeaderTag = 10117;
  static constexpr int kPanelTag = 10118;
  static constexpr int kReportButtonTag = 10119;
  static constexpr int kNameTag = 10120;
  static constexpr int kReasonHeaderTag = 10121;
  static constexpr int kReasonHeaderLabelTag = 10122;
  static constexpr int kReasonTextTag = 10123;
  static constexpr int kDropDownTag = 10124;
  static constexpr int kStatsTag = 10125;
  static constexpr int kAvatarTag = 10126;
  static constexpr int kReasonListTag = 10127;
  static constexpr int kSubmitTag = 10128;
  static constexpr int kTextBoxTag = 10129;
  static constexpr int kMessageTag = 3211;
  static constexpr float kAchievementBand = 110;

  static PlayerInformationViewLayer* createPlayerInformationView();
  ~PlayerInformationViewLayer() override;

  // Called once before the popup is added; the popup owns the player.
  void setInnerPlayerInfoDialog(bool inner, RummyPlayer* player);
  // Fills the popup from a profile reply (the caller keeps its record).
  void updatePlayerInfoLayer(const Zuver_Ediriz::GamePlayerInfoStruct* record);
  // Shows the outcome of a block or unblock request.
  void onGameChatSetAction(const GameChatActionStruct* reply);

  void messageButtonPressed();
  void blockButtonPressed(engine::Ref* sender);
  void unblockButtonPressed(engine::Ref* sender);
  void reportAbuseBtnPressed();
  void issueHeaderButtonCB();
  void issueStringButtonCB(int row);
  void reportIssueSubmitBtnPressed();
  void backButton(engine::Ref* sender);

  const table_widgets::ReportDropDown& reportState() const { return report; }
  int pendingPictureRequest() const { return pictureRequest; }

  void onEnter() override;
  void onExit() override;

  // The reason box's events only write a debug line.
  void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
  void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
  void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::ui::EditBox* box) override;

 protected:
  PlayerInformationViewLayer() = default;

 private:
  void createInnerPlayerInfoDialog();
  void buildStatistics(engine::Node& panel, float avatarTop, float avatarHeight);
  void buildChatControls(engine::Node& panel);
  void acceptTouchesOnPopUp();
  void makeDropDownMenu(const engine::Vec2& point);
  void showEditBoxForReportIssue();
  void applyReportState();
  void growForAchievements(engine::Node& dialog, engine::Node& panel);
  void requestAchievementPicture(const std::string& name, const std::string& address);
  void showBadge(const std::vector<unsigned char>& data, const std::string& name);
  engine::Node* panel();
  static TableFace* application();
  bool isMe() const;
  bool onPoolTable() const;
  bool onTournamentTable() const;
  std::string moneyText(const std::string& paise) const;

  std::unique_ptr<RummyPlayer> player;
  std::unique_ptr<Zuver_Ediriz::GamePlayerInfoStruct> profile;
  bool innerDialog = false;
  int pictureRequest = -1;
  std::shared_ptr<talk_base::SafetyFlag> alive = talk_base::SafetyFlag::Create();
  engine::Label* reasonHeaderLabel = nullptr;
  table_widgets::ReportDropDown report;
  std::vector<std::string> reasons;
  engine::Size visible;
};
