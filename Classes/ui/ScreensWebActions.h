#pragma once
// The web actions' operations that only the lobby (MainScene) and the login
// screen (LoginScene) can carry out: filled into web::WebActionHooks by
// Screens::install, since the web room cannot see those screens. Each acts
// on the running scene's own layer of the moment, when it is that screen.
//
// Main thread only.

namespace screens_web {

// Fills the empty web action hooks of the lobby and login screens.
void installWebScreenActions();

}  // namespace screens_web
