/*
 * Independent, stateless rules that turn store and login inputs into event names, numbers, event
 * lists or a next action. The caller does the sending, storing and resuming.
 */
#include "StoreDecisions.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace appcore {

// The text must match exactly, including case. Any choice other than 2 takes the negative event.
// The result points to a constant string, so the caller must not free it.
const char* addCashEventFor(const std::string& negativeText, int choice) {
  for (const AddCashEvents& row : kAddCashEvents) {
    if (negativeText == row.negativeText) return choice == 2 ? row.onPositive : row.onNegative;
  }
  return nullptr;
}

int buyChipsSectionsCount(const std::string& text) {
  // strtol stops at the first non-digit, so "12abc" gives 12, and it saturates on overflow. The
  // checks below clamp what still exceeds an int where long is wider.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Searching backwards from position 0 can match only at the start, so the rest of the body is not
// scanned.
bool upiReportAccepted(const std::string& body) { return body.rfind("Success", 0) == 0; }

std::string purchaseValueText(double amount) {
  char text[64];
  // For example, 250.5 becomes "250.500000"; output beyond 63 characters would be cut to fit the
  // buffer.
  std::snprintf(text, sizeof text, "%f", amount);
  return text;
}

std::vector<PurchaseEvent> purchaseEvents(double amount, const std::string& transactionId, bool firstDeposit) {
  // Formatted once so that the three events carrying the amount agree on its text; the attribution
  // event carries only the transaction id.
  const std::string value = purchaseValueText(amount);
  std::vector<PurchaseEvent> events;
  events.push_back({PurchaseSink::kAttribution, "Deposit", {{"txn", transactionId}}, "", false});
  events.push_back({PurchaseSink::kFirebase, "purchase", {}, value, firstDeposit});
  events.push_back({PurchaseSink::kFacebook, "Credit", {}, value, false});
  events.push_back({PurchaseSink::kConfigured,
                    "purchase",
                    {{"deposit_identifier", value}, {"transaction_identifier", transactionId}},
                    "",
                    false});
  return events;
}

AutoRequestStep autoRequestStep(const std::string& panel, const std::string& request, bool facebookTokenStored,
                                bool loginScreenShown) {
  AutoRequestStep step;
  // A stored token replaces even an empty request, so kClearLoading is reachable only without one.
  // A request with an empty panel leaves the action at kNothing.
  step.request = facebookTokenStored ? std::string(kFacebookOtpRequest) : request;
  if (loginScreenShown && !panel.empty() && !step.request.empty()) {
    step.action = AutoRequestAction::kResume;
  } else if (panel.empty() && step.request.empty()) {
    step.action = AutoRequestAction::kClearLoading;
  }
  return step;
}

}  // namespace appcore
