#pragma once
// The invitation's share operations, which the invite screen's buttons call:
// through Facebook, WhatsApp, a text message or the system share sheet, each
// with the texts of the held game configuration. The web side fills them
// (web::WebArea::install, with web::WebShares); an empty one does nothing.
//
// Main thread only.

#include <functional>

struct InviteShares {
  std::function<void()> facebook;
  std::function<void()> whatsApp;
  std::function<void()> textMessage;
  std::function<void()> shareSheet;
};

// The process's one set.
InviteShares& inviteShares();

// Runs the share when it is filled (a copy: a share may replace the set).
void runInviteShare(const std::function<void()>& share);
