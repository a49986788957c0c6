#pragma once
// The page held for the in-app web view until the game has turned to
// portrait (RummyApplication::setPendingWebViewData): its address and the
// title of its header. Shared by the web and login screens' faces.
//
// Plain record. Namespace appcore: the application core's plain decisions.

#include <string>

namespace appcore {

struct WebViewData {
  std::string address;
  std::string title;
};

}  // namespace appcore
