#pragma once
// ChipsWinLosePopUp: tells the player that chips were won or lost: a dimmed
// screen, a panel with the server's message and a title plate,
// "CONGRATULATIONS" in green for a win, "YOU LOSE" in red for a loss. A touch
// that ends outside the panel, or the back key, closes it.
//
// Main thread. The application adds it with tag 116. The promoted games and
// the second text are kept (copied: the application lends its list only for
// the call) and not shown.
// Node tags: panel 1 holding the message 2 and the plate 3 with its title 4.

#include <string>
#include <vector>

#include "Classes/app/AppScreens.h"
#include "Classes/app/CPPPromotionalGame.h"
#include "SocialDialog.h"

class ChipsWinLosePopUp : public SocialDialog, public AppWinLosePopup {
 public:
  static constexpr int kPanelTag = 1;
  static constexpr int kMessageTag = 2;
  static constexpr int kPlateTag = 3;
  static constexpr int kTitleTag = 4;

  static ChipsWinLosePopUp* createChipsWinLosePopUp(const std::string& message, const std::string& actionKey,
                                                    bool win, const std::vector<CPPPromotionalGame*>& games);
  void setShowAdOnTop(bool onTop) override { showAdOnTop_ = onTop; }
  bool showAdOnTop() const { return showAdOnTop_; }
  bool isWin() const { return win_; }
  const std::vector<CPPPromotionalGame>& promotionalGames() const { return games_; }
  std::string getDescription() const override { return "ChipsWinLosePopUp"; }

 private:
  ChipsWinLosePopUp() = default;
  void build() override;
  std::string message_;
  std::string actionKey_;
  bool win_ = false;
  bool showAdOnTop_ = false;
  std::vector<CPPPromotionalGame> games_;
};
