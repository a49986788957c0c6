#pragma once
// The game's fixed pages: each address comes from the game configuration
// and falls back to its built-in address (WebSettings) while no
// configuration is held or its text is empty; and the help page chosen by
// the login server and port. Pure functions.
//
// Also the openers of the help-desk, certificate, identity-verification
// and channel pages (main thread).

#include <string>

#include "WebSettings.h"

namespace Zuver_Ediriz {
struct GameStuffStruct;
}
namespace engine {
class Node;
}

namespace web {

enum class FixedPage {
  kVideoTutorial,
  kFraudPrevention,
  kDeckShuffle,
  kLearnRummyTutorial,
  kLearn21RummyTutorial,
  kZiveziRule21Rummy,
  kInfo21RummyTutorial,
  kRummyApp,
  kQueryAndSupport,
  kPrivacyAndLegal,
};

std::string fixedPageAddress(FixedPage page, const Zuver_Ediriz::GameStuffStruct* configuration,
                             const WebSettings& settings);
// The configured heading unchanged ("" without a configuration).
std::string messageHeadingForHelpAndSupport(const Zuver_Ediriz::GameStuffStruct* configuration);
// A configuration is held and it asked for support e-mail.
bool isSendingEmailAllowed(const Zuver_Ediriz::GameStuffStruct* configuration);
// The login help page for the stored "loginserver" and "loginport" (without "?os=").
std::string loginHelpPage(const std::string& loginServer, const std::string& loginPort, const WebSettings& settings);

// The cash game's web login page: the game's web host (the "[content]
// web_url" setting) with its login path, always over HTTPS; "" without a host.
std::string webLoginPageAddress(const std::string& webUrl);

class WebPages {
 public:
  // The web login page over the lobby: at once when the lobby shows, else
  // the lobby is started and the page opens when it has entered the scene
  // (a listener of "ShowMainScene" that goes after that one event; the other
  // listeners of the event stay). Nothing without a running scene.
  static void ShowWebLoginPage();
  // A web view layer on `lobby` with the login page and its title; null when none was made.
  static engine::Node* showLoginPage(engine::Node* lobby);
  static void openHelpBtnWebView();
  static void openRngCertificateWebView();
  static void openKycWebPage();
  static void openTelegram();
};

}  // namespace web
