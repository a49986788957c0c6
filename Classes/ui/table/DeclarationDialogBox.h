#pragma once
// The box laid over the table while I declare on a table with card grouping:
// the heading "ARRANGE YOUR CARDS AND DECLARE", a hint, the "CLICK TO DECLARE"
// button, my hand's current points and the time left to declare. The hand
// stays on the table and can still be arranged; the button sends the groups
// as they lie (RummyViewController::declareWithCardGroupsFromGameLayer).
//
// Made by the game layer (tag and z-order 3214) and removed by it when the
// declaration's result arrives. The controller is borrowed: the table's
// controller outlives the table screen and its children. Main thread only.
//
// Children: heading 506, hint 507, the button's menu 505 (z 505), the points
// box 508, the time box 501 (z 501) holding the time label 503.

#include <string>

#include "Classes/ui/table/DeclarationDialogRules.h"
#include "velmo/Scale9SpriteBase.h"

class RummyViewController;
class GamePlayLayer;
namespace engine {
class Label;
class Ref;
}  // namespace engine

class DeclarationDialogBox : public Scale9SpriteBase {
 public:
  static constexpr int kTag = 3214;
  static constexpr int kTimeBoxTag = 501;
  static constexpr int kTimeLabelTag = 503;
  static constexpr int kButtonMenuTag = 505;
  static constexpr int kHeadingTag = 506;
  static constexpr int kHintTag = 507;
  static constexpr int kPointsBoxTag = 508;
  static constexpr int kConfirmationTag = 3211;

  // The box on "transparentbg_new.png", as large as the table picture less
  // (20, 20); null when the background picture cannot be made.
  static DeclarationDialogBox* createDeclarationDialogBox(RummyViewController* controller);
  ~DeclarationDialogBox() override;

  void onEnter() override;
  void onExit() override;

  void setShowOtherPlayerStartedDeclaration(bool started) { showOtherPlayerStartedDeclaration = started; }
  bool getShowOtherPlayerStartedDeclaration() const { return showOtherPlayerStartedDeclaration; }
  void setShowingDeclarationConfirmationPopup(bool showing) { showingDeclarationConfirmationPopup = showing; }
  bool isShowingDeclarationConfirmationPopup() const { return showingDeclarationConfirmationPopup; }
  // Shows the points number; an empty text changes nothing.
  void modifyPlayerDeclarationPoints(const std::string& points);
  // The time label (503 in the time box), or null.
  engine::Label* getTimeoutLabel();
  // True once the groups went out: the button does nothing more.
  bool hasDeclared() const { return declared; }

  void declareButtonTappedCB(engine::Ref* item);
  // The countdown tick, every 1.0 s from one second after entering.
  void updateTime(float elapsed);
  // Clears the hand's holders and buttons, stops the clock and sends the groups.
  void declare();

 protected:
  explicit DeclarationDialogBox(RummyViewController* controller) : viewController(controller) {}

 private:
  engine::Node* getSpriteWithText(const std::string& text, const std::string& picture);
  void buildHeading();
  void buildButton();
  void showTotalPoints();
  void showTimer();
  // The clock as it stands now (the controller's deadline against the clock).
  table_widgets::DeclareClockTick clockNow() const;
  void showTimeLeft();
  void scaleTimeoutLabelUpAndDown();
  GamePlayLayer* tableScreen() const;
  // The answer of the confirmation; finds the box again on the running table,
  // since the table may have removed it while the question was open.
  static void onConfirmationAnswered(int answer);
  static void sendUserEvent(const std::string& name);

  RummyViewController* viewController = nullptr;
  bool showOtherPlayerStartedDeclaration = false;
  engine::Label* pointsLabel = nullptr;
  float dialogWidth = 0;
  float dialogHeight = 0;
  bool showingDeclarationConfirmationPopup = false;
  bool declared = false;
};
