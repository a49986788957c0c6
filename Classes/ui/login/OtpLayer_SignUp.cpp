// OtpLayer: the sign-up form over the panel and its Continue.
#include "Classes/app/LoginFace.h"
#include "Classes/ui/common/PopUpDialog.h"
#include "LoginChecks.h"
#include "LoginInfoPopup.h"
#include "LoginScene.h"
#include "LoginScreenHooks.h"
#include "OtpLayer.h"
#include "SignUpPopup.h"
#include "velmo/DeviceHelper.h"
#include "velmo/GameHelper.h"

namespace {

constexpr int kPopupTag = 3211;
constexpr const char* kPopupTitle = "Quandrelo";

LoginFace* app() { return LoginFace::current(); }

}  // namespace

// The form is found again by its tag, so a second choice of the new-account row while it is open
// adds no second form. The callbacks that capture this panel rely on it being the form's parent.
void OtpLayer::createNewAccountWithDisplayName() {
  if (getChildByTag(SignUpPopup::kDimTag)) return;
  SignUpPopup::Callbacks callbacks;
  callbacks.submit = [this] { submitOtpBtnPressed(); };
  // Closing the form leaves the account list usable with nothing chosen.
  callbacks.close = [this] {
    // Choosing the new-account row stored that row in selectedAccount_. It is reset here so that a
    // later loginViaFb() does not pass on the userId of a choice the player backed out of.
    selectedAccount_ = Zuver_Ediriz::EmailIDStruct();
    if (auto* list = dynamic_cast<LoginInfoPopup*>(getChildByTag(LoginInfoPopup::kDimTag))) list->clearChoice();
  };
  callbacks.apply = [](const std::string& code) {
    if (app()) app()->showMessageDialogForOtp("Processing...");
    if (LoginScreenHooks::get().applyReferral) LoginScreenHooks::get().applyReferral(code);
  };
  // The same terms page as the login screen's own link.
  callbacks.terms = [this] {
    if (auto* login = dynamic_cast<LoginScene*>(getParent())) login->openTermsPage();
  };
  const bool store = app() && app()->isgooglePlayStoreBuild();
  if (SignUpPopup* popup = SignUpPopup::create(portrait_, store, std::move(callbacks))) {
    addChild(popup, 10000, SignUpPopup::kDimTag);
  }
}

// Checks the network, then the name, then the date, and stops at the first failure with a popup,
// leaving the form open for another try. Earlier popups are removed first so that the new message
// does not pile up on them.
void OtpLayer::submitOtpBtnPressed() {
  auto* form = dynamic_cast<SignUpPopup*>(getChildByTag(SignUpPopup::kDimTag));
  if (!form) return;
  if (app()) app()->removePopupDialogsIfAny();
  if (!velmo::DeviceHelper::getInstance()->IsNetworkAvailable()) {
    PopUpDialog::createAndShowPopUpDialog(kPopupTitle, "Check Your Network Connectivity", kPopupTag);
    return;
  }
  const std::string name = form->nameText();
  if (name.empty()) {
    PopUpDialog::createAndShowPopUpDialog(kPopupTitle, "Please fill the name", kPopupTag);
    return;
  }
  LoginScreenHooks::SignUpForm sent;
  sent.identifier = phoneNo_;
  sent.code = getOTPEditBoxTxt();
  sent.displayName = name;
  sent.referral = form->couponText();
  sent.emailId = emailId_;
  if (form->hasDateBox()) {
    const std::string date = form->dateText();
    // An empty date passes and is sent empty. A filled one has to pass isDobValid, or the box is
    // cleared and nothing is sent. Without a date box, dateOfBirth keeps its default.
    if (!date.empty() && !loginweb::isDobValid(date)) {
      PopUpDialog::createAndShowPopUpDialog(kPopupTitle, "Please enter a Valid Date of Birth", kPopupTag);
      form->clearDateBox();
      return;
    }
    sent.dateOfBirth = date;
  }
  // The panel's own copies are written after the last check, so a refused form leaves them as they
  // were.
  referral_ = sent.referral;
  name_ = name;
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_continue_with_Email_id", "1");
  if (app()) app()->setLayerState(0);
  if (LoginScreenHooks::get().submitSignUp) LoginScreenHooks::get().submitSignUp(sent);
  if (app()) app()->sendUserJourneyEvent("New_UI_Continue_Display_Name");
}

void OtpLayer::showReferralResult(bool accepted) {
  if (auto* form = dynamic_cast<SignUpPopup*>(getChildByTag(SignUpPopup::kDimTag))) form->showReferralResult(accepted);
}

// The account list's choice: a Facebook account signs in with Facebook (the
// link request follows the sign-in), the new-account row opens the sign-up
// form, an e-mail account is linked to the identifier.
void OtpLayer::linkAccountBtnPressed(const std::string& identifier, const Zuver_Ediriz::EmailIDStruct& chosen) {
  // Stored before the branches because the Facebook path needs it later: loginViaFb() reads its
  // userId for the link request.
  selectedAccount_ = chosen;
  auto* list = dynamic_cast<LoginInfoPopup*>(getChildByTag(LoginInfoPopup::kDimTag));
  // The chosen text is judged against the list's own rows, so with the list gone this test fails
  // and the choice falls through to the ones below.
  if (list && LoginInfoPopup::isFacebookChoice(list->rows(), chosen.text)) {
    if (app()) app()->doFBLogin();
    return;
  }
  if (chosen.text == LoginInfoPopup::kNewAccountRow) {
    GameHelper::LogGoogleAnalyticsEvents("AppInstall_create_new_account", "1");
    createNewAccountWithDisplayName();
    return;
  }
  GameHelper::LogGoogleAnalyticsEvents("AppInstall_link_account", "1");
  if (LoginScreenHooks::get().linkAccount) LoginScreenHooks::get().linkAccount(identifier, chosen);
}
