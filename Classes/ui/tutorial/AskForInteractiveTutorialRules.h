#pragma once
// The decisions of the tutorial offer dialog (AskForInteractiveTutorialLayer):
// which variant a dialog type shows and what closing it does for the lobby
// action it interrupted. Pure functions.

#include <string>

namespace tutorial_offer {

// The dialog type of the offer; any other (also empty) shows the completion variant.
constexpr const char* kOfferDialogType = "interactive_tutorial_not_complete";
constexpr const char* kCompleteDialogType = "interactive_tutorial_complete";
// The event type the offer comes back with after the lobby was rebuilt.
constexpr const char* kRebuildEventType = "playpool";
// The application's sub-layer code while the offer is shown.
constexpr int kSubLayer = 5;

enum class CloseAction {
  kNothing,        // an empty or unknown event type
  kPlayNow,        // "playpublic": MainScene::quandreloNowCB
  kPrivateTable,   // "playprivate": MainScene::createAPrivateTableCB
  kTournament,     // "playtourney": MainScene::joinTournamentTableCB
  kClearSubLayer,  // "playpool": the recorded sub-layer goes back to none
};

CloseAction closeActionFor(const std::string& eventType);
bool isOfferVariant(const std::string& dialogType);

}  // namespace tutorial_offer
