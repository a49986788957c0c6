#pragma once
// The decisions of the round end on the table, as plain functions beside
// GamePlayLayer: the countdown line to the next round or to the end of a
// declaration, what a countdown step does once its moment has passed, the
// chips a result line credits and the knock-out rank line.

#include <string>

namespace table_cards {

// The name shown while a player who is not at the table declares.
extern const char kUnknownDeclarer[];

// Whole seconds from now to the moment, truncated toward zero (0 from one
// second before the moment to one second after it); a huge or undefined
// distance counts as past (-1).
int countdownSeconds(double moment, double now);

// The countdown line: "<declarer> is declaring, time left <n> seconds." while
// a declaration runs, else "New round will start in <n> seconds.".
std::string countdownText(bool declaring, const std::string& declarer, int seconds);

// What one countdown step does.
enum class CountdownStep {
  kShow,            // the moment lies ahead: show the text
  kPoolCountdown,   // past, on a pool table: the pool countdown takes over
  kWatcherMessage,  // past, watching a knock-out table's declaration
  kHide,            // past: the line empties
};
CountdownStep countdownStep(int seconds, bool poolTable, bool knockoutWatcherDuringDeclaration);

// The chips a result line's win/loss text adds: the decimal number, 0 for a
// text that is not a finite number.
double winLossAmount(const std::string& text);

// The knock-out ranking line: "<rank>/<total users>".
std::string rankLine(const std::string& rank, const std::string& totalUsers);

}  // namespace table_cards
