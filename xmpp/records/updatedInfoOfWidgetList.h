#pragma once
// One ladder update ("rummy:iq:ladderevent"): the widgets in document order.

#include <vector>

#include "updatedInfoOfWidget.h"

namespace Zuver_Ediriz {

struct updatedInfoOfWidgetList {
  std::vector<updatedInfoOfWidget> widgets;
};

}  // namespace Zuver_Ediriz
