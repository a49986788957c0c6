/*
 * Linear search of a fixed table gives the chooser the journey event and sound flag of a choice.
 */
#include "MultilineCardsRummyTutorialRules.h"

namespace twenty_one_chooser {

namespace {
constexpr ChoiceRule kRules[] = {
    {Choice::kInteractive, "21_Tutorial_Interactive", true},
    {Choice::kLearn, "21_Tutorial_detailed", false},
    {Choice::kSkip, "21_Tutorial_skip", true},
    {Choice::kClose, "21_Tutorial_close", false},
};
}  // namespace

const ChoiceRule& ruleFor(Choice choice) {
  for (const ChoiceRule& rule : kRules) {
    if (rule.choice == choice) return rule;
  }
  // Index 3 is the close row, so reordering kRules changes what an unlisted value gets.
  return kRules[3];
}

}  // namespace twenty_one_chooser
