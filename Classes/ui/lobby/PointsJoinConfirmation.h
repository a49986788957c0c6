#pragma once
// The join confirmation of a points level, shared by the points choosers
// (TableSelectionLayer, MoneyRummyTableMoneyInfoLayer): the server's heading
// and message in the Confirm / Cancel dialog 2122, and on Confirm the
// admission checks in their order (TableSelectionRules::firstRefusal): the
// first that refuses opens its dialog 3211 with its follow-up, else the
// table of the level is joined through the application.
//
// Main thread. Static members over the application object, read afresh at
// each call; nothing happens without one.

#include <functional>
#include <string>

#include "TableSelectionRules.h"

class LobbyFace;

class PointsJoinConfirmation {
 public:
  static constexpr int kConfirmationTag = 2122;
  static constexpr int kRefusalTag = 3211;

  // The facts of one level as the application holds them now.
  static TableSelectionRules::LevelFacts factsFor(const LobbyFace& app, const std::string& level,
                                                  bool twentyOneCards, bool guided);
  // The amount the player must add for the level, as the pending deposit's text ("" without validation data).
  static std::string amountFor(const LobbyFace& app, const std::string& level, bool twentyOneCards);

  // Removes the loading dialog and shows the dialog 2122, unless one is open
  // on the lobby layer. Any answer clears the application's kept
  // confirmation; Cancel, close and back send "Points_Rummy_Cancel_Table_" +
  // point; Confirm calls onConfirm. The callback holds what it captured until
  // the dialog goes (capture a reference-counted holder of a screen).
  static void show(const std::string& heading, const std::string& message, const std::string& point,
                   std::function<void()> onConfirm);

  // Confirm: nothing without a level, a configuration or validation data;
  // else the first refusal's dialog, or the join ("Points_Rummy_Confirm_Table_"
  // + point, sub-layer 11, "Connecting to rummy tables...", joinTable with no
  // table id, the launch events). The money refusal's "Add Funds", on the
  // lobby, sends "Point_Table_Insufficient_Funds" and calls addFunds.
  static void confirm(const std::string& level, const std::string& point, bool twentyOneCards,
                      std::function<void()> addFunds);

  // The mobile page signed with the promotional salt, the KYC page (seams).
  static void openSigned(const std::string& address);
  static void openKyc();

 private:
  static void showRefusal(TableSelectionRules::Refusal refusal, const std::string& level, bool twentyOneCards,
                          std::function<void()> addFunds);
};
