#pragma once
// TutorialFace: what the tutorial and help screens (Classes/ui/tutorial) ask
// of the application object, under the application's own names.
// RummyApplication implements it; those screens include this header and
// never RummyApplication.h.
//
// The screens reach the face through TutorialFace::current(): the
// application object while one exists, else null.
//
// Main thread only.

#include <map>
#include <string>
#include <vector>

#include "FontSizes.h"
#include "LobbySeams.h"
#include "SubLayers.h"

class CFriend;
class RummyViewController;
namespace engine {
class Node;
}
namespace Zuver_Ediriz {
struct GameStuffStruct;
}

class TutorialFace {
 public:
  virtual ~TutorialFace() = default;

  // The application object's tutorial face, or null before one is made.
  static TutorialFace* current();
  // The rules lines as one text (RummyApplication::convertRulesVectorToString).
  static std::string convertRulesVectorToString(const std::vector<std::string>& lines);

  // ---- Font sizes and the screen ----
  virtual float GET_FONT_SIZE_VERY_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLEST() const = 0;
  virtual float GET_FONT_SIZE_SMALLER() const = 0;
  virtual float GET_FONT_SIZE_SMALL() const = 0;
  virtual float GET_FONT_SIZE_REGULAR() const = 0;
  virtual float GET_FONT_SIZE_HEADING() const = 0;
  virtual float GET_FONT_SIZE_LARGE() const = 0;
  virtual float GET_FONT_SIZE_VERY_VERY_LARGE() const = 0;
  virtual appcore::SafeAreaRecord getSafeArea() const = 0;
  virtual void resetTableOrientationState() = 0;
  // The open secondary screen's code.
  virtual SubLayer getLayerState() const = 0;
  virtual void setLayerState(SubLayer code) = 0;
  // The frame is not wider than tall.
  virtual bool isPortraitMode() const = 0;
  // The design world (window size) is wider than tall.
  virtual bool isLandscape() const = 0;
  // True: landscape for a table; false: back to the stored orientation.
  virtual void tableSwitchToLandscape(bool toTable) = 0;
  // Keeps the screen in landscape while a lesson chosen in the learn menu runs.
  virtual void setKeepLandscape(bool keep) = 0;
  virtual void sendUserJourneyEvent(const std::string& event) = 0;

  // ---- The configuration and the lobby's pages ----
  // The configuration's game record, or null before it arrives.
  virtual const Zuver_Ediriz::GameStuffStruct* getGameStuff() const = 0;
  // The configured pages by key.
  virtual const std::map<std::string, std::string>& getGameUrlMap() const = 0;
  // The in-app pages, the tutorial tables and the other areas' makers.
  virtual const appcore::LobbySeams& getLobbySeams() const = 0;
  // The learn menu's chosen topic.
  virtual const std::string& getSelectedLearnItem() const = 0;
  virtual void setSelectedLearnItem(const std::string& title) = 0;
  // The points-table chooser (tag 107) of a table type.
  virtual void showPointsTable(const std::string& tableType, bool flag) = 0;

  // ---- The tutorial table ----
  virtual const CFriend* getMineInfo() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  virtual void setInteractiveTutorialStarted(bool started) = 0;
  virtual void tutorialBotFirstTurn() = 0;
  virtual void showInvalidDeclareLayer(engine::Node* tableScene) = 0;
  virtual void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) = 0;
};
