#pragma once
// The lobby's own web view: the web room's page, which the lobby room cannot
// make, handed to MainScene, and the web views' hooks for the lobby's page,
// filled by Screens::install. Main thread only.

namespace screens_lobby {

// Fills MainScene's page maker and the empty screen-page hooks of web::WebViewHooks.
void installLobbyPages();

}  // namespace screens_lobby
