#pragma once
// TableFace: what the table screens (Classes/ui/table) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through TableFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

class TableFace {
 public:
  virtual ~TableFace() = default;

  // The application object's face for these screens, or null before one is made.
  static TableFace* current();

  // ---- The table scene, the hand, the seats and their buttons ----

  // (end of this section)


  // ---- The result boards, the declaration screens, the player information and the table's gift screens ----

  // (end of this section)
};
