/*
 * Answers the questions that come up around joining a table: whether to refuse, which event name
 * to use, which chooser gets the reply and which popup follows an error. Each function works from
 * its arguments alone and returns a value, so showing popups, sending requests and counting
 * rejoins is left to the caller.
 */
#include "JoinDecisions.h"

#include "xmpp/records/XmppAddress.h"

namespace appcore {

bool refuseJoinForLocation(bool granted, bool kindFlag) { return !granted && kindFlag; }

std::map<std::string, std::string> positionMap(const std::string& latitude, const std::string& longitude) {
  return {{"latitude", latitude}, {"longitude", longitude}};
}

std::string publicJoinEvent(const std::string& source, bool twentyOneCards) {
  if (source.empty()) return "";
  return std::string(twentyOneCards ? "21_Point_Table_" : "Point_Table_") + source;
}

std::string poolJoinEvent(const std::string& source, bool locationGranted) {
  if (!locationGranted || source.empty()) return "";
  return "Pool_Table_" + source;
}

ConfirmationTarget confirmationTarget(const std::string& tableType, bool pointsChooserShowing,
                                      bool poolChooserShowing) {
  // Both table types share the points chooser; a matching type whose chooser is not showing falls
  // through to kNone.
  if ((tableType == "Public" || tableType == "TwentyOneCards") && pointsChooserShowing) {
    return ConfirmationTarget::kPointsChooser;
  }
  if (tableType == "Pool201" && poolChooserShowing) return ConfirmationTarget::kPoolChooser;
  return ConfirmationTarget::kNone;
}

bool isShufflingReply(const std::string& tableText) { return tableText.find("shuffling") != std::string::npos; }

RejoinStep rejoinStep(bool addressEmpty, int attemptsInFlight) {
  RejoinStep step;
  if (!addressEmpty && attemptsInFlight < kMaxRejoinsInFlight) {
    step.sendRejoin = true;
    return step;
  }
  // Reached when no rejoin is sent. No address with 1 rejoin out keeps the dialog, since a reply
  // may still come; a named table with 2 out removes it.
  step.removeLoadingDialog = !(addressEmpty && attemptsInFlight < kMaxRejoinsInFlight);
  return step;
}

bool sameBareAddress(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const std::string bareA = XmppAddress::bare(a);
  // The second check covers an address whose bare form is empty, so two such addresses don't match
  // each other.
  return !bareA.empty() && bareA == XmppAddress::bare(b);
}

JoinErrorPopup joinErrorPopup(bool tournament, bool buyChips, const std::string& error, bool haveAddFundsInfo,
                              const std::string& addFundsStatus) {
  JoinErrorPopup popup;
  // Tested before the error text, so a funds refusal shows a popup even with an empty error, and
  // it adds no GPS or KYC events.
  if (buyChips) {
    popup.message = error.empty() ? kNoFundsText : error;
    // The status counts only when the add-funds info is there; without it the Add Funds popup is
    // chosen.
    const bool hidden = haveAddFundsInfo && addFundsStatus == kAddFundsHidden;
    popup.kind = hidden ? JoinErrorPopupKind::kMessage : JoinErrorPopupKind::kAddFunds;
    return popup;
  }
  if (error.empty()) return popup;
  const bool gps = error.find("GPS") != std::string::npos;
  const bool kyc = error.find("KYC") != std::string::npos;
  // Both events can apply to one error; only their order depends on the kind of join.
  if (tournament) {
    if (kyc) popup.events.emplace_back(kKycEvent);
    if (gps) popup.events.emplace_back(kGpsEvent);
  } else {
    if (gps) popup.events.emplace_back(kGpsEvent);
    if (kyc) popup.events.emplace_back(kKycEvent);
  }
  popup.kind = JoinErrorPopupKind::kOk;
  popup.message = error;
  return popup;
}

}  // namespace appcore
