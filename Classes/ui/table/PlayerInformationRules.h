#pragma once
// The plain decisions of the player information popup
// (PlayerInformationViewLayer): which view it shows, the texts of its
// statistics, the report drop-down's steps, the outcome of a block or
// unblock, and whether a reply or a request concerns the popup's player.

#include <string>

namespace table_widgets {

// The full view (money and "Table Stats") for me and on pool, tournament and
// ladder tables; the short view for another player at a points table.
bool playerInfoFullView(bool me, bool pool, bool tournament);

// The lost label before the profile arrives.
std::string lostLabelPlaceholder(bool pool, bool tournament);

// "Hands won : " wins "/" games; values below 1 (or unreadable) show as 0.
std::string handsWonText(const std::string& wins, const std::string& totalGames);

// The lost label from the profile: "Points lost : " and the pool points on a
// pool table; else "Money lost : " (tournament "Chips lost : ") with the
// amount without its sign when `rupees` is negative, "Money won : " ("Chips
// won : ") otherwise; chips show the whole part of the amount x 100, money
// goes through `moneyText`.
std::string lostLabelText(bool pool, bool tournament, double rupees, const std::string& poolPoints,
                          std::string (*moneyText)(double rupees));

// The address without its resource ("a@b/Rummy" is "a@b").
std::string bareAddress(const std::string& address);
// True when both name the same player by their exact bare address; an empty
// address names nobody.
bool samePlayer(const std::string& one, const std::string& other);

// The outcome of a block or unblock reply.
struct BlockOutcome {
  bool blocked = false;  // hide the block control, show the unblock one
  std::string message;
};
BlockOutcome blockOutcome(const std::string& action);

// The report drop-down: the reason list, the chosen reason, the free-text
// box of "Other" and the submit button.
struct ReportDropDown {
  bool listShown = true;
  std::string chosen;
  bool textBoxShown = false;
  bool submitShown = false;
};
// A reason row touched: the list closes, the reason is chosen ("Other" opens
// the free-text box) and the submit button shows.
ReportDropDown pickReason(ReportDropDown state, const std::string& reason);
// The reason header touched. Closing the list on "Other" shows its text box again.
ReportDropDown tapReasonHeader(ReportDropDown state);

// What a submit does: send `issue`, or show `refusal` and send nothing.
struct ReportSubmit {
  bool send = false;
  std::string issue;
  std::string refusal;
};
// "Other" sends the typed text as typed; an empty text (or no text box) is
// refused with "Text is required". No reason chosen sends nothing.
ReportSubmit submitReport(const ReportDropDown& state, const std::string& typedText);

}  // namespace table_widgets
