#pragma once
// The seams of the login and logout areas (RummyApplication_Login.cpp,
// RummyApplication_Logout.cpp): the screens, which do not exist in this
// build. The Facebook and Google adapters (velmo's FacebookHandler and
// GoogleLoginHandler) are called directly.
//
// Main thread. Whoever builds them fills these with
// RummyApplication::setLoginHooks; an empty hook does nothing (one that
// answers gives false or nothing).

#include <functional>
#include <string>

struct LoginHooks {
  // ---- Screens ----
  // Shows the lobby (StartMainScene); the lobby dispatches "ShowMainScene" when entered.
  std::function<void()> startMainScene;
  // Shows the login screen (showLoginScene).
  std::function<void()> showLoginScene;
  // The login screen is the scene layer (getSignUp_SignIn_view).
  std::function<bool()> isLoginSceneShown;
  // LoginScene::sendLoginDetailsForFacebookAccount("", "", "", "", true, "").
  std::function<void()> sendLoginDetailsForFacebookAccount;
  // The engine's system message box (text, title).
  std::function<void(const std::string& text, const std::string& title)> messageBox;
  // The table screen is the scene layer.
  std::function<bool()> isTableSceneShown;
  // The lobby is the scene layer, and its leaderboard hides (MainScene::hideLeaderboardLayer).
  std::function<bool()> isLobbyShown;
  std::function<void()> hideLeaderboardLayer;
  // Removes the message dialog (removeMessageDialog).
  std::function<void()> removeMessageDialog;
  // Hides the table screen with a hide event and empty data
  // (hideRummyTableWithEventTypeAndPerformEventWithData).
  std::function<void(int hideEvent)> hideRummyTable;
};
