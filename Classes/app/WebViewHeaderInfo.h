#pragma once
// The web view layers' header colours (RummyApplication::setWebviewHeaderInfo):
// red, green, blue and alpha as decimal texts, then "BLACK" for black titles
// or another name for white ones. Shared by the web screens' face.
//
// Plain record. Namespace appcore: the application core's plain decisions.

#include <string>

namespace appcore {

struct WebViewHeaderInfo {
  std::string red = "10", green = "61", blue = "124", alpha = "255", textColour = "WHITE";
};

}  // namespace appcore
