#pragma once
// The plain decisions of the table's reason picker (ReportIssueLayer): the
// reasons, how their buttons flow into rows, and which seats may be reported.

#include <string>
#include <vector>

namespace table_widgets {

// The reasons offered, in order.
std::vector<std::string> reportReasons();

// Where one reason button goes: its top-left corner in the list, or nowhere
// when the button is wider than the list.
struct ReasonPlace {
  bool placed = false;
  float x = 0;
  float top = 0;
};
// Lays buttons of these widths out in rows: the first row starts at x = 0
// and `firstTop`; a button that would run past 0.96 x the list width starts
// a new row at x = 20, `rowHeight` + 20 lower; 20 between buttons.
std::vector<ReasonPlace> layoutReasonRows(const std::vector<float>& widths, float listWidth, float rowHeight,
                                          float firstTop);

// One seat of the ring as the picker sees it.
struct ReportSeat {
  int index = 0;
  std::string playerId;  // empty: nobody sits there
};
// The seats whose players may be reported: taken seats other than mine
// (exact bare address), in seat order, seats 1 to 5 only.
std::vector<ReportSeat> reportableSeats(const std::vector<ReportSeat>& seats, const std::string& myAddress);

}  // namespace table_widgets
