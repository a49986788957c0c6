/*
 * Points hooks of a velmo::AppHooks at the application object's methods of the same names. A hook
 * packs its arguments into an inner lambda and hands it to withApplication, which looks the object
 * up and runs the lambda at once. No hook captures an application pointer, so the set can be
 * filled before that object exists.
 */
#include "SessionAppHooks.h"

#include <string>

#include "RummyApplication.h"
#include "velmo/AppHooks.h"

namespace {

// Runs `call` on the application object when there is one.
template <typename Call>
void withApplication(Call call) {
  if (RummyApplication* app = RummyApplication::getDelegate()) call(app);
}

}  // namespace

// Writes the fields named here and leaves the others as the caller had them; `hooks` must not be
// null.
void fillSessionAppHooks(velmo::AppHooks* hooks) {
  hooks->sendNotificationStatusToServer = [](bool enabled) {
    withApplication([enabled](RummyApplication* app) { app->sendNotificationStatusToServer(enabled); });
  };
  hooks->showLocationPermissionPopup = [](float dt) {
    withApplication([dt](RummyApplication* app) { app->showLocationPermissionPopup(dt); });
  };
  hooks->showStoragePermissionPopup = [](float dt) {
    withApplication([dt](RummyApplication* app) { app->showStoragePermissionPopup(dt); });
  };
  hooks->showTelephonePermissionPopup = [](float dt) {
    withApplication([dt](RummyApplication* app) { app->showTelephonePermissionPopup(dt); });
  };
  hooks->notifyPermissionDenied = [](std::string permission) {
    // Capturing the parameter by reference works because withApplication runs the lambda before
    // the hook returns; a deferred call would need a copy.
    withApplication([&permission](RummyApplication* app) { app->notifyPermissionDenied(permission); });
  };
  hooks->otpRecieve = [](std::string code) {
    withApplication([&code](RummyApplication* app) { app->otpRecieve(code); });
  };
  hooks->onLaunchedFromPush = [](std::string a, std::string b, std::string c, std::string d) {
    withApplication([&](RummyApplication* app) { app->onLaunchedFromPush(a, b, c, d); });
  };
  hooks->onHintTextReceivedFromAndroid = [](std::string number) {
    withApplication([&number](RummyApplication* app) { app->onHintTextReceivedFromAndroid(number); });
  };
  hooks->updateEditboxFocusAfterHint = [](int code) {
    withApplication([code](RummyApplication* app) { app->updateEditboxFocusAfterHint(code); });
  };
}
