#pragma once
// LobbyFace: what the lobby screens (Classes/ui/lobby) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through LobbyFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

class LobbyFace {
 public:
  virtual ~LobbyFace() = default;

  // The application object's face for these screens, or null before one is made.
  static LobbyFace* current();
};
