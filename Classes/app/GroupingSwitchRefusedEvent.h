#pragma once
// The engine's custom event the application raises when a grouping switch
// is undone after the server refused it (RummyApplication::setGroupingEnabledForUser):
// open grouping switches show the setting again.
//
// Namespace appcore: the application core's plain decisions.

namespace appcore {

inline constexpr const char* kGroupingSwitchRefusedEvent = "grouping_switch_refused";

}  // namespace appcore
