#pragma once
// The web actions: a query's keys (a deep link, an advertisement item, a
// page's link) carried out through the application's port. The first key of
// the fixed list that the query holds decides; later keys are not looked at.
// The pending deep link waits in the application until it can run, and is
// forgotten once it was handled while logged in and in the foreground.
//
// Main thread only. The port is borrowed for the call; callbacks handed on
// (location, popups) keep their own copies of what they need.

#include <string>

#include "WebActionPort.h"

namespace web {

// Dialog types: 0 no advertisement (deep links), 1 buy chips, 2 after-round list.
enum CallBackDialogType { kNoAdDialog = 0, kBuyChipsDialog = 1, kAfterResultDialog = 2 };
// Sources: 1 an advertisement tap, 3 a deep link.
enum AdInvokeSourceType { kAdvertisementTap = 1, kDeepLinkSource = 3 };

// Runs the first action key of the map (or of the advertisement item's link
// when the map is empty). False only when the data an action needs has not
// arrived ("open_sku", "open_offer_wall", the invitation keys) or the
// network is missing for an outside page; true otherwise.
bool processReceivedUrlWithActionKeyAndCallbackTypeAndInvokeType(ActionMap values, const std::string& adKey,
                                                                 CallBackDialogType type, AdInvokeSourceType source,
                                                                 WebActionPort& port);

// An advertisement tap: the item's action; a handled one drops the pending deep link.
void performEventOnAdvertismentClick(const std::string& adKey, CallBackDialogType type, WebActionPort& port);

// Runs the pending deep link; it is forgotten when handled while logged in
// and in the foreground. An empty one only removes the loading dialog.
void processDeepLinkURL(WebActionPort& port);

// The address's query becomes the pending deep link, which runs at once.
void processDeepLink(const std::string& address, WebActionPort& port);

// True when the address is the application's own: the finish address
// (nothing else happens) or a deep link (its query runs at once).
bool isDeepLinkOrFinishUrlString(const std::string& address, WebActionPort& port);

// Percent-decoding: "+" a blank, or kept.
std::string urlDecode(const std::string& text);
std::string urlDecodeKeepingPlus(const std::string& text);

// The parameters of "fb_kvParam": items split at ",", each at its first ":"
// (an item without ":" is name and value); a later name wins.
std::map<std::string, std::string> facebookParameters(const std::string& text);

}  // namespace web
