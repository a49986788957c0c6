#pragma once
// Plain decisions of the store, promotions and resumed login requests
// (RummyApplication_Store.cpp, RummyApplication_Promotions.cpp,
// RummyApplication_Coupons.cpp): texts, tags, event names and the small
// rules over them. Main thread.

#include <map>
#include <string>
#include <vector>

namespace appcore {

// ---- Tags and z-orders on the scene layer ----
constexpr int kPromotionalGamesTag = 1313;
constexpr int kWinLosePopupTag = 116;
constexpr int kCouponEntryTag = 1315;
constexpr int kCouponResultTag = 1316;
constexpr int kStoreLayerZOrder = 50;
constexpr int kAddCashPopupTag = 6001;
constexpr int kFloatingAddCashTag = 1366;
constexpr int kAddCashWebViewTag = 99999999;

// ---- Texts ----
constexpr const char* kNotEnoughMoneyText = "You don't have enough Money to play this table!";
constexpr const char* kAddFundsButton = "Add Funds";
constexpr const char* kHiddenStatus = "hidden";
constexpr const char* kPurchaseFailedTitle = "Purchase Failed!";
constexpr const char* kPleaseTryAgainText = "Please try again!";
constexpr const char* kProcessingText = "Processing...";
constexpr const char* kUpiReportPath = "/dynamicUpiApi.php?";
constexpr const char* kUpiReportField = "upiAppsList=";

// ---- User-journey events ----
constexpr const char* kInsufficientFundsEvent = "Pool_Table_Insufficient_Funds";
constexpr const char* kInsufficientFundsCancelEvent = "Pool_Table_Insufficient_Funds_Cancel";

// The add-cash choice's events by its negative button's text.
struct AddCashEvents {
  const char* negativeText;
  const char* onNegative;  // value 1
  const char* onPositive;  // value 2
};
constexpr AddCashEvents kAddCashEvents[] = {
    {"Join Table", "AddCash_JoinTable", "AddCash_LowerTableAddCash"},
    {"Exit Table", "AddCash_ExitTable", "AddCash_NoBalanceAddCash"},
};
// The event of a choice (2 positive, 1 negative) for that negative text; null for none.
const char* addCashEventFor(const std::string& negativeText, int choice);

// The configured "buy_chips_dialog_sections" read as a decimal integer from
// its start (leading blanks and a sign allowed); 0 when it does not start with a number.
int buyChipsSectionsCount(const std::string& text);
// A UPI apps report was accepted: the answer begins with "Success".
bool upiReportAccepted(const std::string& body);
// An amount as the purchase events carry it: fixed point with six decimals.
std::string purchaseValueText(double amount);

// The events of a completed deposit, in the order they are sent.
enum class PurchaseSink { kAttribution, kFirebase, kFacebook, kConfigured };
struct PurchaseEvent {
  PurchaseSink sink;
  std::string name;
  std::map<std::string, std::string> parameters;  // attribution and configured events
  std::string value;                               // Firebase and Facebook: the amount
  bool firstDeposit = false;                       // Firebase
};
std::vector<PurchaseEvent> purchaseEvents(double amount, const std::string& transactionId, bool firstDeposit);

// ---- Resumed login requests ----
constexpr const char* kFacebookOtpRequest = "fbloginOtp";
enum class AutoRequestAction { kNothing, kResume, kClearLoading };
struct AutoRequestStep {
  std::string request;  // the request after the step ("fbloginOtp" with a Facebook token stored)
  AutoRequestAction action = AutoRequestAction::kNothing;
};
// What a new session id does with the interrupted request.
AutoRequestStep autoRequestStep(const std::string& panel, const std::string& request, bool facebookTokenStored,
                                bool loginScreenShown);

}  // namespace appcore
