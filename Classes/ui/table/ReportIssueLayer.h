#pragma once
// The table's full-screen reason picker for reporting a player (tag 107,
// z-order 9998 on the game layer): "SELECT A REASON " over rows of reason
// buttons; a reason picked shows one button per other seated player, and a
// player picked sends the report (TableFace::sendReportIssueString)
// with the reason and that player's address, then closes. The seat is looked
// at again before sending: when somebody else sits there now, nothing is
// sent and the player list is rebuilt. A tap outside the background closes
// the picker. Main thread only.
//
// Tags: background 4 > heading 5, reason list 3 > reasons 0..9, player list
// 6 > player buttons tagged with their seat index.

#include <string>
#include <vector>

#include "engine/core/Layer.h"

namespace engine {
class Ref;
}

class ReportIssueLayer : public engine::Layer {
 public:
  static constexpr int kTag = 107;
  static constexpr int kBackgroundTag = 4;
  static constexpr int kHeadingTag = 5;
  static constexpr int kReasonListTag = 3;
  static constexpr int kPlayerListTag = 6;

  static ReportIssueLayer* createReportIssueLayer();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // A reason button (its tag is the reason's position).
  void issueBtnCB(int reason);
  // A player button (its tag is the seat index).
  void playerBtnCB(int seat, const std::string& playerId);
  void onCloseButtonPressed();
  const std::string& chosenReason() const { return chosen; }

 private:
  void createReportIssueScrollView();
  void showPlayerList();
  void acceptTouchesOnPopUp();
  float reasonBtnWidth(const std::string& text) const;
  float reasonBtnHeight(const std::string& text) const;
  // The player now at the seat, or "" when the seat is empty.
  static std::string playerAtSeat(int seat);

  std::vector<std::string> reasons;
  std::string chosen;
  float fontSize = 0;
  std::string fontName = "helvetica-bold.ttf";
  float W = 0, H = 0;
};
