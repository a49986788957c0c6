#pragma once
// Fills the velmo::AppHooks through which the host's callbacks reach the
// session, permission and push-launch operations of the application object:
// the notification status, the three refused permissions, the refusal report,
// the one-time password from an SMS, the push launch and the phone-number
// hint. Each hook finds the application object when it is called
// (RummyApplication::getDelegate) and does nothing without one.
//
// Main thread: the start-up fills its hook set with this before installing it.

namespace velmo {
struct AppHooks;
}  // namespace velmo

void fillSessionAppHooks(velmo::AppHooks* hooks);
