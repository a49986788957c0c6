#pragma once
// LobbyScreens: the lobby's side of the application's seams. install() fills
// the join hooks of the lobby and its choosers (the points-table chooser and
// the pool picker are found by tag and answered there; add funds reaches the
// running lobby), keeping any hook someone else filled, and puts the
// points-table chooser's maker in front of the table screens' makers the
// application holds: every other maker is asked of those (none: null). It
// also fills the lobby panels' makers (the pool-table picker, the pool
// chooser's buttons).
//
// Main thread. One LobbyScreens for the process; install() may run again
// for a new application object (the wrapped makers are read afresh).

#include <string>

#include "Classes/app/TableScreenHooks.h"

class LobbyFace;

class LobbyScreens : public TableScreens {
 public:
  static void install(LobbyFace* app);
  static void uninstall(LobbyFace* app);

  engine::Scene* createTableScene(RummyViewController* controller) override;
  engine::Scene* createTutorialTableScene(RummyViewController* controller) override;
  engine::Node* createInvalidDeclarationLayer(const Zuver_Ediriz::InvalidDeclareResult& result, const Card& wildCard,
                                              RummyViewController* controller) override;
  engine::Node* createAutoSplitWinnerLayer(const Zuver_Ediriz::AutoSplitPlayerResultStruct& result) override;
  engine::Node* createTournamentWinLoseLayer(const std::string& text) override;
  // TableSelectionLayer::createTableSelectionLayer.
  engine::Node* createTableSelectionLayer(const std::string& tableType, bool flag) override;
  engine::Node* createWebViewLayer(const std::string& address, const std::string& title) override;
  std::string signPageAddress(const std::string& address) override;

 private:
  TableScreens* inner_ = nullptr;  // the makers installed before (not owned)
};
