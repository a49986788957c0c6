#pragma once
// The lobby's game buttons as plain decisions: the order of the server's
// button records, what a tap on a button of a kind does, when a touch counts
// as a tap, where the buttons stand in portrait, and when a tournament
// button's start timer goes. MainScene asks here, then builds and acts.
//
// Static members without state; any thread.

#include <string>
#include <vector>

#include "xmpp/records/ButtonOrderStruct.h"

class GameButtonRules {
 public:
  // The records sorted by "index" read as a decimal integer (white space and
  // a sign allowed, digits up to the first other character; none reads as 0).
  static std::vector<Zuver_Ediriz::ButtonOrderStruct> sortedByIndex(std::vector<Zuver_Ediriz::ButtonOrderStruct> buttons);
  static long indexOf(const std::string& index);

  // ASCII letters to lower case.
  static std::string lowerCase(const std::string& text);

  // What an ended tap on a button does (the kind lower-cased), tested in this order.
  enum class Action {
    kPublic,          // contains "public": 13-card play-now
    kTournament,      // contains "tournament": the knock-out tournament dialog
    kPrivate,         // contains "private": the private table dialog
    kPool,            // contains "pool": the pool table picker
    kTwentyOneCards,  // equals "twentyonecards": 21-card play-now
    kPage,            // anything else: the button's web page
  };
  static Action actionFor(const std::string& lowerKind);

  // A "missions" button first reports itself ("Lobby_mission_button"), before
  // the forced-update check, then goes on as a page button.
  static bool isMissions(const std::string& kind) { return lowerCase(kind) == "missions"; }

  // One ended tap, decided: the journey events of the action (in order), the
  // server event (empty for none) and whether the action itself runs.
  struct TapPlan {
    Action action = Action::kPage;
    std::vector<std::string> journeyEvents;
    std::string serverEvent;
    bool acts = true;
  };
  // guidedKind: "13Cards" or "21Cards" while the guided tutorial runs.
  static TapPlan planTap(const std::string& kind, const std::string& pageTitle, bool guided,
                         const std::string& guidedKind);

  // Portrait: two columns of buttons. Heights are the buttons' heights after
  // the 1.46 scale, in order; they add up to the columns' height, and every
  // placed button takes the first one's height.
  struct PortraitLayout {
    bool arrowsShown = false;
    float viewHeight = 0;       // the scroll view's height
    float containerHeight = 0;  // the inner container's (the columns') height
    std::vector<float> x, y;    // one place per button, in order
  };
  static PortraitLayout portraitLayout(const std::vector<float>& heights, float width, float height);

  // The start timer: a countdown step runs while more than 1 s is left;
  // at 1 s or less the bar goes and a new button order is asked for.
  static bool timerEnds(double secondsLeft) { return !(secondsLeft > 1.0); }
};
