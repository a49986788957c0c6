/*
 * Reads the first "theme" of a pushed "query" into a VirtualTheme and raises it as a signal,
 * within the same call.
 */
#include "FeaturedThemeListenerTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace buzz {

namespace {
const char kNs[] = "game:iq:broadcast:featuredtheme";
const QName kQuery(kNs, "query");
const QName kTheme(kNs, "theme");
}  // namespace

using namespace Zuver_Ediriz::internal;

FeaturedThemeListenerTask::FeaturedThemeListenerTask(XmppTaskParentInterface* parent)
    : PlatformIqListener(parent, kQuery) {}

void FeaturedThemeListenerTask::OnPush(const XmlElement&, const XmlElement& query) {
  VirtualTheme theme;
  // Further "theme" elements are ignored.
  if (const XmlElement* item = query.FirstNamed(kTheme)) {
    theme.name = Text(item, QName(kNs, "name"));
    theme.cost = Text(item, QName(kNs, "cost"));
    theme.index = Text(item, QName(kNs, "index"));
    theme.url = Text(item, QName(kNs, "url"));
    theme.hash = Text(item, QName(kNs, "hash"));
    theme.sshash = Text(item, QName(kNs, "sshash"));
    theme.ssurl = Text(item, QName(kNs, "ssurl"));
  }
  // Stands outside the `if`, so listeners hear of a push without a theme too. The signal's
  // parameter is a value, so a slot does not depend on this local object after the call.
  SignalFeaturedTheme(theme);
}

}  // namespace buzz
