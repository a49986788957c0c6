#pragma once
// CommonFace: what the common dialogs (Classes/ui/common) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through CommonFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

class CommonFace {
 public:
  virtual ~CommonFace() = default;

  // The application object's face for these screens, or null before one is made.
  static CommonFace* current();
};
