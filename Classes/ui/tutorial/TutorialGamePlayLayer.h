#pragma once
// TutorialGamePlayLayer: the game layer of the offline tutorial table
// (child 789145 of RummyTutorialGameScene). On top of the ordinary table it
// runs a script: a welcome, an arrow at the free seat, the deal note once
// the player sits, an instruction menu that walks through seven guided
// steps (wild card, joker, both, the sort button, manual sorting, a
// manual-sorting test, end of the basics), then free play against the bot
// with a prompt for every table event, and Exit / Play Now after the result.
// Every table button explains itself instead of acting; the back button
// asks whether to leave the tutorial.
//
// Main thread only. The controller is borrowed as in GamePlayLayer. The
// overlays, the menu, the glows and the arrows are children of the layer or
// of the cards they mark; dialogs belong to the scene. The decisions are in
// TutorialTableRules.h.
//
// Files: TutorialGamePlayLayer.cpp (creation, stage entry, welcome, seat,
// deal note, menus, overlays, glows), TutorialGamePlayLayer_Steps.cpp (the
// guided steps and their triggers), TutorialGamePlayLayer_Prompts.cpp (the
// table events with their prompts, the result and after it),
// TutorialGamePlayLayer_Buttons.cpp (the explanations and leaving).

#include <memory>
#include <string>

#include "Classes/ui/table/GamePlayLayer.h"
#include "Classes/ui/tutorial/TutorialTableRules.h"
#include "jingle/talk_base/SafetyFlag.h"

class TutorialBackMenulayer;
namespace engine {
class Sprite;
}  // namespace engine

class TutorialGamePlayLayer : public GamePlayLayer {
 public:
  static constexpr int kInstructionOverlayTag = 2000;
  static constexpr int kHighlightOverlayTag = 1999;
  static constexpr int kStateInfoTag = 2004;
  static constexpr int kSitArrowTag = 2012;
  static constexpr int kSitTextTag = 2013;
  static constexpr int kWildTextTag = 2008;
  static constexpr int kWildArrowTag = 2009;
  static constexpr int kJokerTextTag = 2006;
  static constexpr int kJokerArrowTag = 2007;
  static constexpr int kRopeTag = 2014;
  static constexpr int kInstructionMenuTag = 13;
  static constexpr int kDoneTag = 10;
  static constexpr int kNextTag = 11;
  static constexpr int kSkipTag = 12;
  static constexpr int kGlowTag = 1009;
  static constexpr int kHintArrowTag = 2003;
  static constexpr int kInfoButtonOnCardTag = 20;
  static constexpr int kExitButtonTag = 2001;
  static constexpr int kPlayNowButtonTag = 2015;
  static constexpr int kScoreCardItemTag = 1310;
  static constexpr int kScoreCardMenuTag = 1312;
  static constexpr int kDialogTag = 3211;
  static constexpr const char* kCardsDistributedKey = "is_tutorial_game_card_distributed";
  static constexpr const char* kTutorialCompleteKey = "interactive_tutorial_complete";

  // A new, initialised layer for the controller (borrowed), autoreleased; null when the base fails.
  static TutorialGamePlayLayer* createTutorialLayer(RummyViewController* controller);

  // Stage entry: the base's, then the welcome and the sit-here arrow after
  // 0.1 s, the chat button hidden, and a back key that asks to leave.
  void onEnter() override;
  void onExit() override;

  int getCurrentInstruction() const { return currentInstruction; }
  // While the joker is shown (step 2) the cards take no touch.
  bool refusesCardTouches() const override { return currentInstruction == 2; }
  int getNextInstruction() const { return currentInstruction + (evaluateNextInstruction ? 1 : 0); }
  void setEvaluateNextInstruction() { evaluateNextInstruction = true; }
  void setResultComes(bool comes) { resultComes = comes; }
  bool getResultComes() const override { return resultComes; }
  bool isSkippedForTesting() const { return isSkipped; }

  // The first hand card that is the joker, the seven of clubs, the six of
  // diamonds or the three of spades; null when there is none.
  engine::Node* getJokerCardSprite() const;
  engine::Node* getSevenOfClub() const;
  engine::Node* getSixOfDiamond() const;
  engine::Node* getThreeOfSpade() const;

  // ---- The script ----
  void showWelcomeDialog();
  void indicateSitHereArrow();
  void showAfterSittingNote();
  void processTutorialGame() override;
  void showInstructionMenu();
  void showInstructionMenu21Card();
  void nextPressed(engine::Ref* sender);
  void donePressed(engine::Ref* sender);
  void skipPressed(engine::Ref* sender);
  void hideInstructionsAndStartGame();
  void checkSixOfDiamondsPosition();
  void startGame();
  void sendFlurryEventForSkip() {}

  // ---- The guided steps ----
  void indicateWildCard() override;
  void indicateJoker() override;
  void openWildCardAndJokerDialog() override;
  void indicateSortButton() override;
  void sortDialog() override;
  void manualSortDialog() override;
  void manualSortTest() override;
  void basicIndicationEndDialog() override;
  void tutDoneButtonPressed() override;
  // The sort button's action and the sort the script runs: the base's sort,
  // then the step-4 trigger.
  void sortButtonPressed(engine::Ref* sender) override;
  void sortHandCardsInGameLayer();
  void redrawHandCards(int excludedTag, int gapIndex) override;
  using GamePlayLayer::redrawHandCards;

  // ---- Overlays, glows and arrows ----
  void addInstructionBackground();
  void addInstructionBackgroundForHighlighting();
  void removeInstructionBackground();
  void removeInstructionBackgroundForHighlighting();
  engine::Node* getInstructionBackground() const;
  void removeItemsWithTutTemporaryItemTag();
  void startArrowAndGlowAnimation(engine::Node* card, tutorial_table::ArrowDirection direction);
  void startArrowAnimationOn(engine::Node* card, tutorial_table::ArrowDirection direction);
  void removeArrowAndGlowAnimation(engine::Node* card);
  // A tutorial dialog (tag 3211) as dialogPlan decides for these arguments.
  void showDialog(const std::string& text, bool withContinue, bool highlightAfter, int endOfBasics);

  // ---- Prompts (the table events) ----
  void showStateInfoWithString(const std::string& text) override;
  void showThrowStateIndication();
  void showInfoBtnOnWildCardAndJoker();
  void showJokerCardInfo(engine::Ref* sender, int touchType);
  void showWildCardInfo(engine::Ref* sender, int touchType);
  void setupAfterTutorial();
  void showExitTutorialBtn();
  void showPlayAGameTutorialBtn();
  void hideExitTutorialBtn();
  void hidePlayAGameBtn();
  void exitTutorialNow();
  void playAGameNow();

  // ---- The table's buttons explain themselves ----
  void chatButtonPressed() override;
  void infoButtonPressed(engine::Ref* sender) override;
  void backButtonPressed(engine::Ref* sender) override;
  void requestButtonPressed(engine::Ref* sender) override;
  void slideTableSettings(engine::Ref* sender) override;
  void getChipsBtnPressed(engine::Ref* sender) override;
  void openMessageLayer(engine::Ref* sender) override;
  void showSlidingLeaderBoard(bool show) override;
  void showReportAProblemButtonPressed() override;
  void createMenuLayer() override;
  virtual void showSoundSettings(engine::Ref* sender);
  void showRanking();

 protected:
  explicit TutorialGamePlayLayer(RummyViewController* controller);

  // The table events the tutorial plays its own way; the others go to the base.
  void dispatchEvent(const RummyAnimations& event) override;
  void playTutorialTurn(const RummyAnimations& event, bool live);
  void playTutorialDeclaring(const RummyAnimations& event);
  void playTutorialResult(const RummyAnimations& event);
  void playTutorialTableUpdate(const RummyAnimations& event);
  void playSeatConfirmed();

  bool twentyOne() const;
  // A table of type 0 or 5: the glows and lifts that only these tables show.
  bool glowsOnTable() const;
  engine::Node* firstHandCardWithCode(int code) const;
  engine::Node* menuItem(int tag) const;
  void setMenuItemVisible(int tag, bool visible);
  // The rope's rise, then the start of play.
  void raiseRopeAndStart();
  // The bot plays its first turn, then hands the turn to the player.
  void startBotFirstTurn();
  engine::Sprite* addOverlayPicture(const std::string& frame, int tag, const engine::Vec2& position);

  // Fields of the tutorial table, in order.
  bool throwSevenOfClubsPending = true;
  bool pickFloorCardPending = true;
  bool moveSixOfDiamondsPending = true;
  bool evaluateNextInstruction = false;
  int currentInstruction = 0;
  bool resultComes = false;
  TutorialBackMenulayer* menuLayer = nullptr;  // a child of the layer
  bool isSkipped = false;
  // Guards the dialog callbacks: killed once the layer is destroyed. Declared last.
  talk_base::ScopedSafetyFlag safety_;

 public:
  ~TutorialGamePlayLayer() override;
};
