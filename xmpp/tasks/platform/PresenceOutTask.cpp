/*
 * Builds outgoing presence elements and holds one of them until the task runs. The status
 * operations share TranslateStatus and the others start from MakeAddressed, and both roads end in
 * Keep, which checks the task state and stores the element in m_pending. ProcessStart then hands
 * the stored element to the XMPP engine. Building never touches the task, so a refused call leaves
 * the earlier stanza in place.
 */
#include "PresenceOutTask.h"

#include <ctime>

#include "xmpp/records/UtcClock.h"
#include "jingle/buzz/Constants.h"

namespace buzz {

namespace {

const QName kQnType("", "type");
const QName kQnTo("", "to");
const QName kQnStamp("", "stamp");
const QName kQnNode("", "node");
const QName kQnVer("", "ver");
const QName kQnExt("", "ext");
// Only sent for a status carrying the Google-client flag, which ours never does.
constexpr char kGoogleClientNode[] = "http://www.google.com/xmpp/client/caps";

std::unique_ptr<XmlElement> MakePresence() { return std::make_unique<XmlElement>(QN_PRESENCE); }

// A null type leaves the attribute out, which in XMPP means plain available presence; the room
// joins rely on this.
std::unique_ptr<XmlElement> MakeAddressed(const std::string& to, const char* type) {
  auto presence = MakePresence();
  presence->SetAttr(kQnTo, to);
  if (type) presence->SetAttr(kQnType, type);
  return presence;
}

std::string UtcStamp() {
  const std::time_t now = static_cast<std::time_t>(UtcClock::Now());
  std::tm utc{};
  // The reentrant form fills our own buffer, so no static result is shared with other threads.
  // Time 0 becomes "19700101T00:00:00", 17 characters plus the terminator, well inside the 32
  // bytes.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%dT%H:%M:%S", &utc);
  return text;
}

}  // namespace

PresenceOutTask::PresenceOutTask(XmppTaskParentInterface* parent) : XmppTask(parent, XmppEngine::HL_NONE) {}

PresenceOutTask::~PresenceOutTask() = default;

std::string PresenceOutTask::ShowText(int show) {
  switch (show) {
    case Status::SHOW_OFFLINE:
    case Status::SHOW_ONLINE:
      return "";
    case Status::SHOW_XA:
      return "xa";
    case Status::SHOW_DND:
      return "dnd";
    case Status::SHOW_CHAT:
      return "chat";
    default:  // none, away and anything unknown
      return "away";
  }
}

// An unavailable status returns early with just its type: no show, text, priority or delay stamp.
// SendDirected and SendHash add their own parts to whatever comes back, so both forms must stay
// valid stanzas.
std::unique_ptr<XmlElement> PresenceOutTask::TranslateStatus(const Status& status) {
  auto presence = MakePresence();
  if (!status.available()) {
    presence->SetAttr(kQnType, "unavailable");
    return presence;
  }
  const std::string show = ShowText(status.show());
  if (!show.empty()) presence->AddElement(new XmlElement(QN_SHOW))->SetBodyText(show);
  // Added even when the text is empty, unlike the show and nick elements.
  presence->AddElement(new XmlElement(QN_STATUS))->SetBodyText(status.status());
  if (!status.nick().empty()) presence->AddElement(new XmlElement(QN_NICK))->SetBodyText(status.nick());
  presence->AddElement(new XmlElement(QN_PRIORITY))->SetBodyText(std::to_string(status.priority()));
  if (status.know_capabilities() && status.is_google_client()) {
    XmlElement* caps = presence->AddElement(new XmlElement(QN_CAPS_C, true));
    caps->SetAttr(kQnNode, kGoogleClientNode);
    caps->SetAttr(kQnVer, status.version());
    // The names form one space-separated list: voice and video together give "voice-v1 video-v1".
    std::string ext;
    if (status.voice_capability()) ext += "voice-v1";
    if (status.pmuc_capability()) ext += " pmuc-v1";
    if (status.video_capability()) ext += " video-v1";
    if (status.camera_capability()) ext += " camera-v1";
    caps->SetAttr(kQnExt, ext);
  }
  // The stamp is the time of building, not of sending; a task started later still carries the
  // earlier time.
  presence->AddElement(new XmlElement(kQnDelayX, true))->SetAttr(kQnStamp, UtcStamp());
  return presence;
}

// Takes ownership in either case: a refused stanza is freed on return, an accepted one frees the
// element kept before. In STATE_START, for example, Send can still replace the stanza, while
// SendSubscribe gets BADSTATE and changes nothing.
XmppReturnStatus PresenceOutTask::Keep(std::unique_ptr<XmlElement> stanza, bool startedAccepted) {
  const int state = GetState();
  if (state != STATE_INIT && !(startedAccepted && state == STATE_START)) return XMPP_RETURN_BADSTATE;
  m_pending = std::move(stanza);
  return XMPP_RETURN_OK;
}

XmppReturnStatus PresenceOutTask::Send(const Status& status) { return Keep(TranslateStatus(status), true); }

XmppReturnStatus PresenceOutTask::SendDirected(const Jid& to, const Status& status) {
  auto presence = TranslateStatus(status);
  presence->SetAttr(kQnTo, to.Str());
  return Keep(std::move(presence), true);
}

XmppReturnStatus PresenceOutTask::SendProbe(const Jid& to) { return Keep(MakeAddressed(to.Str(), "probe"), true); }

XmppReturnStatus PresenceOutTask::SendHash(const Jid&, const std::string& hash, const Status& status) {
  auto presence = TranslateStatus(status);
  XmlElement* x = presence->AddElement(new XmlElement(kQnVCardX, true));
  x->AddElement(new XmlElement(kQnVCardPhoto))->SetBodyText(hash);
  return Keep(std::move(presence), false);
}

// Uses the address as given, while SendSubscribed strips the resource.
XmppReturnStatus PresenceOutTask::SendSubscribe(const Jid& to, bool subscribe) {
  return Keep(MakeAddressed(to.Str(), subscribe ? "subscribe" : "unsubscribe"), false);
}

XmppReturnStatus PresenceOutTask::SendSubscribed(const Jid& to, bool subscribed) {
  return Keep(MakeAddressed(to.BareJid().Str(), subscribed ? "subscribed" : "unsubscribed"), false);
}

// The address goes out unchanged, so the nickname must already be its resource part, as multi-user
// chat expects.
XmppReturnStatus PresenceOutTask::SendJoinRoom(const Jid& room) {
  auto presence = MakeAddressed(room.Str(), nullptr);
  presence->AddElement(new XmlElement(QN_MUC_X, true));
  return Keep(std::move(presence), false);
}

// The history element asks the room to replay just the messages of the last `seconds` seconds, so
// "30" limits the replay to half a minute.
XmppReturnStatus PresenceOutTask::SendRejoinRoom(const Jid& room, const std::string& seconds) {
  auto presence = MakeAddressed(room.Str(), nullptr);
  XmlElement* x = presence->AddElement(new XmlElement(QN_MUC_X, true));
  x->AddElement(new XmlElement(QN_HISTORY))->SetAttr(QN_SECONDS, seconds);
  return Keep(std::move(presence), false);
}

XmppReturnStatus PresenceOutTask::SendLeaveRoom(const Jid& room) {
  return Keep(MakeAddressed(room.Str(), "unavailable"), false);
}

int PresenceOutTask::ProcessStart() {
  // Starting with nothing kept counts as done, not as an error.
  if (!m_pending) return STATE_DONE;
  return SendStanza(m_pending.get()) == XMPP_RETURN_OK ? STATE_DONE : STATE_ERROR;
}

}  // namespace buzz
