#pragma once
// The choices of the 21-card tutorial chooser (MultilineCardsRummyTutorial):
// the user-journey event each sends and whether it plays the button sound.
// Pure data.

namespace twenty_one_chooser {

enum class Choice { kInteractive, kLearn, kSkip, kClose };

struct ChoiceRule {
  Choice choice;
  const char* journeyEvent;
  bool buttonSound;
};

const ChoiceRule& ruleFor(Choice choice);

// The page title of the rules-page choice and of the title bar.
constexpr const char* kTitle = "21 Card Rummy Tutorial";
// The game mode the skip choice opens the table chooser with.
constexpr const char* kTwentyOneCards = "TwentyOneCards";

}  // namespace twenty_one_chooser
