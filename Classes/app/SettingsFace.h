#pragma once
// SettingsFace: what the settings screens (Classes/ui/settings) ask of the application object, under the
// application's own names. RummyApplication implements it; those screens
// include this header and never RummyApplication.h, so a change to the rest
// of the application object rebuilds none of them.
//
// The screens reach the face through SettingsFace::current(): the application
// object while one exists, else null.
//
// Main thread only.

class SettingsFace {
 public:
  virtual ~SettingsFace() = default;

  // The application object's face for these screens, or null before one is made.
  static SettingsFace* current();
};
