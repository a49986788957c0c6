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

#include <string>
#include <vector>

#include "FontSizes.h"
#include "SubLayers.h"

class CFriend;
class RummyViewController;
namespace engine {
class Node;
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

  // ---- The tutorial table ----
  virtual const CFriend* getMineInfo() const = 0;
  virtual RummyViewController* getTableController() const = 0;
  virtual void setInteractiveTutorialStarted(bool started) = 0;
  virtual void tutorialBotFirstTurn() = 0;
  virtual void showInvalidDeclareLayer(engine::Node* tableScene) = 0;
  virtual void hideRummyTableWithEventTypeAndPerformEventWithData(int type, const std::string& data) = 0;
};
