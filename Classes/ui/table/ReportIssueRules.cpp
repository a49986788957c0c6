/*
 * Supplies the reason picker with its reasons, the flow of their buttons into rows and the seats
 * that can be reported. The functions share no state, so an answer depends on the arguments alone.
 */
#include "ReportIssueRules.h"

#include "PlayerInformationRules.h"

namespace table_widgets {

std::vector<std::string> reportReasons() {
  std::vector<std::string> reasons{"colluding with other"};
  for (int i = 0; i < 9; ++i) reasons.push_back("colluding with othe");
  return reasons;
}

std::vector<ReasonPlace> layoutReasonRows(const std::vector<float>& widths, float listWidth, float rowHeight,
                                          float firstTop) {
  constexpr float kGap = 20;
  const int width = static_cast<int>(listWidth);
  const float limit = 0.96f * static_cast<float>(width);
  std::vector<ReasonPlace> places;
  float x = 0, top = firstTop;
  for (float w : widths) {
    ReasonPlace place;
    if (w > static_cast<float>(width)) {
      // An unplaced entry is still stored, so places[i] keeps belonging to widths[i].
      places.push_back(place);
      continue;
    }
    place.placed = true;
    // x already includes the gap after the previous button. In a list 500 wide the limit is 480:
    // widths 200 and 200 go to x 0 and 220, then 440 + 100 - 20 = 520 wraps a third of 100.
    if (static_cast<int>(x + w - kGap) > limit) {
      top -= kGap + rowHeight;
      place.x = kGap;
      x = kGap + w;
    } else {
      place.x = x;
      x += w;
    }
    place.top = top;
    x += kGap;
    places.push_back(place);
  }
  return places;
}

std::vector<ReportSeat> reportableSeats(const std::vector<ReportSeat>& seats, const std::string& myAddress) {
  std::vector<ReportSeat> kept;
  for (const ReportSeat& seat : seats) {
    if (seat.index < 1 || seat.index > 5 || seat.playerId.empty()) continue;
    if (samePlayer(seat.playerId, myAddress)) continue;
    kept.push_back(seat);
  }
  return kept;
}

}  // namespace table_widgets
