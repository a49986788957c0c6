/*
 * Looks up, in a small fixed table, which lobby action follows the closing of the dialog, and
 * recognises the offer variant by its exact type.
 */
#include "AskForInteractiveTutorialRules.h"

namespace tutorial_offer {

namespace {
struct Route {
  const char* eventType;
  CloseAction action;
};
constexpr Route kRoutes[] = {
    {"playpublic", CloseAction::kPlayNow},
    {"playprivate", CloseAction::kPrivateTable},
    {"playtourney", CloseAction::kTournament},
    {kRebuildEventType, CloseAction::kClearSubLayer},
};
}  // namespace

CloseAction closeActionFor(const std::string& eventType) {
  for (const Route& route : kRoutes) {
    // Compares the text itself, case included; a type outside the table ends at kNothing.
    if (eventType == route.eventType) return route.action;
  }
  return CloseAction::kNothing;
}

bool isOfferVariant(const std::string& dialogType) { return dialogType == kOfferDialogType; }

}  // namespace tutorial_offer
