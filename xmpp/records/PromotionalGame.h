#pragma once
// One other game that the lobby advertises (an "app" of "game:iq:promotions").

#include <string>

struct PromotionalGame {
  std::string name;
  std::string imageurl;
  std::string applink;
};
