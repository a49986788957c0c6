#pragma once
// The decisions of the declaration status screen as plain functions: its
// title, the declare countdown's text and the rows' places. Pure.

#include <string>

namespace declaration_status {

// "Declaration Status", with the round on tournament and pool tables.
std::string titleText(bool tournamentOrPool, int round);
// Minutes and seconds of the time left ("4:05", "12:30"); "0:00" without a
// deadline or once it has passed.
std::string countdownText(double deadline, double now);
// The scroll view's inner height for n rows of 120 in a view of the given height.
float innerHeight(int rows, float viewHeight);
// The centre y of row i (0 at the top).
float rowCentreY(int row, float inner);
// "Declared" once the sub-state is "declare", else "Declaring"; the declarer is marked.
std::string statusText(const std::string& substate, bool declarer);

constexpr float kRowHeight = 120;

}  // namespace declaration_status
