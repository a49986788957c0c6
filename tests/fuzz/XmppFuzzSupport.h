#pragma once
// Shared by the fuzz targets over the game's XMPP parsers: the stanza each
// input becomes, and probes that open a template task's parser.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "xmpp/session/CMainApp.h"
#include "xmpp/tasks/PostOnMainThread.h"
#include "jingle/buzz/XmlElement.h"

namespace xmpp_fuzz {

// The input parsed as one element (null when it does not parse: a valid
// input too). The clock behind the parsers' deadlines is fixed once.
inline std::unique_ptr<buzz::XmlElement> StanzaOf(const uint8_t* data, size_t size) {
  static const bool clock_set = [] {
    CMainApp::SetClockForTesting([] { return 1700000000.0; });
    return true;
  }();
  (void)clock_set;
  return buzz::XmlElement::ForStr(std::string_view(reinterpret_cast<const char*>(data), size));
}

// Opens a template task's parser.
template <typename Task>
struct Probe : Task {
  using Task::ExtractFromPacket;
};

// A request's reply parser, as a success and as a failure; the record is freed.
template <typename Task>
void Reply(const buzz::XmlElement* iq) {
  Probe<Task> task;
  for (bool ok : {true, false}) buzz::PostOnMainThread::DeleteRecord(task.ExtractFromPacket(ok, iq));
}

// A push parser; the record is freed.
template <typename Task>
void Push(const buzz::XmlElement* iq) {
  Probe<Task> task;
  buzz::PostOnMainThread::DeleteRecord(task.ExtractFromPacket(iq));
}

}  // namespace xmpp_fuzz
