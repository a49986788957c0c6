/*
 * Turns button records, taps and sizes into plain values for a caller to carry out. sortedByIndex
 * orders records through indexOf. planTap lower-cases the kind, has actionFor choose the action,
 * then adds the events and decides whether a guided tutorial lets the action run. portraitLayout
 * stands apart and works from sizes alone.
 */
#include "GameButtonRules.h"

#include <algorithm>
#include <cctype>
#include <climits>

std::vector<Zuver_Ediriz::ButtonOrderStruct> GameButtonRules::sortedByIndex(
    std::vector<Zuver_Ediriz::ButtonOrderStruct> buttons) {
  // Equal indexes keep their incoming order, which matters because every index without leading
  // digits reads as 0.
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const Zuver_Ediriz::ButtonOrderStruct& a, const Zuver_Ediriz::ButtonOrderStruct& b) {
                     return indexOf(a.index) < indexOf(b.index);
                   });
  return buttons;
}

long GameButtonRules::indexOf(const std::string& index) {
  std::size_t i = 0;
  while (i < index.size() && std::isspace(static_cast<unsigned char>(index[i]))) ++i;
  bool negative = false;
  if (i < index.size() && (index[i] == '+' || index[i] == '-')) negative = index[i++] == '-';
  long value = 0;
  for (; i < index.size() && std::isdigit(static_cast<unsigned char>(index[i])); ++i) {
    // Stops before a digit that might not fit, so the next line cannot overflow. With a 32-bit
    // long the limit is 214748363, and "9999999999" reads as 999999999.
    if (value > (LONG_MAX - 9) / 10) break;  // keeps the digits read so far
    value = value * 10 + (index[i] - '0');
  }
  return negative ? -value : value;
}

std::string GameButtonRules::lowerCase(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

GameButtonRules::Action GameButtonRules::actionFor(const std::string& lowerKind) {
  // The order settles mixed kinds: "publicpool" is kPublic, not kPool.
  if (lowerKind.find("public") != std::string::npos) return Action::kPublic;
  if (lowerKind.find("tournament") != std::string::npos) return Action::kTournament;
  if (lowerKind.find("private") != std::string::npos) return Action::kPrivate;
  if (lowerKind.find("pool") != std::string::npos) return Action::kPool;
  if (lowerKind == "twentyonecards") return Action::kTwentyOneCards;
  return Action::kPage;
}

GameButtonRules::TapPlan GameButtonRules::planTap(const std::string& kind, const std::string& pageTitle, bool guided,
                                                  const std::string& guidedKind) {
  TapPlan plan;
  const std::string lower = lowerCase(kind);
  plan.action = actionFor(lower);
  switch (plan.action) {
    case Action::kPublic:
      // The event is listed even when the guided tutorial keeps the action from running.
      plan.journeyEvents.push_back("Lobby_Play_Now_Points_Rummy");
      plan.acts = !guided || guidedKind == "13Cards";
      break;
    case Action::kTournament:
      plan.acts = !guided;
      break;
    case Action::kPrivate:
      // acts keeps its default of true, so a private table opens during the guided tutorial too.
      break;
    case Action::kPool:
      plan.acts = !guided;
      break;
    case Action::kTwentyOneCards:
      plan.journeyEvents.push_back("Lobby_Play_Now_21_Points");
      plan.acts = !guided || guidedKind == "21Cards";
      break;
    case Action::kPage:
      if (pageTitle == "TOURNAMENT") plan.journeyEvents.push_back("Lobby_Tournament");
      plan.serverEvent = lower + "_Home_Screen";
      plan.acts = !guided;
      break;
  }
  return plan;
}

GameButtonRules::PortraitLayout GameButtonRules::portraitLayout(const std::vector<float>& heights, float width,
                                                                float height) {
  PortraitLayout layout;
  const int buttons = static_cast<int>(heights.size());
  layout.arrowsShown = buttons > 4;
  // front() on an empty vector is undefined, so a lobby without buttons leaves here.
  if (buttons <= 0) return layout;
  const float gap = 0.04f * height;
  const float firstHeight = heights.front();
  float total = 0;
  for (float h : heights) total += gap + h;
  // An odd count leaves half a row empty; counting it as filled makes half the total come out in
  // whole rows. Three buttons of 100 in a height of 1000 have a gap of 40: (3 * 140 + 140) / 2 =
  // 280.
  if (buttons % 2 == 1) total += gap + firstHeight;
  layout.containerHeight = total / 2;
  layout.viewHeight = buttons <= 4 ? layout.containerHeight : 0.55f * height;
  float y = 0;
  for (int n = 0; n < buttons; ++n) {
    if (n % 2 == 0) {
      // With those numbers the left column stands at 210 and 70, half a gap from either end. An
      // odd n keeps the y of its left neighbour.
      y = n == 0 ? layout.containerHeight - firstHeight / 2 - gap / 2 : y - (gap + firstHeight);
      layout.x.push_back(0.27f * width);
    } else {
      layout.x.push_back(0.73f * width);
    }
    layout.y.push_back(y);
  }
  return layout;
}
