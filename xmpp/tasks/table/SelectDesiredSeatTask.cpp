/*
 * Asks a table for a seat by sending the chosen index with location and network details, then
 * turns the reply into a record. Success gives the table, index and image path; failure gives the
 * table, index and an error text.
 */
#include "SelectDesiredSeatTask.h"

#include "xmpp/tasks/GameParse_internal.h"
#include "velmo/Log.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:chooseindex";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kIndex(kNs, "index");
const buzz::QName kLatitude(kNs, "latitude");
const buzz::QName kLongitude(kNs, "longitude");
const buzz::QName kNetworkType(kNs, "network_type");
const buzz::QName kJoinBackLevel(kNs, "join_back_level");
const buzz::QName kImagePath(kNs, "image_path");
const buzz::QName kError(kNs, "error");

const char kSeatFailed[] = "Error occured while selecting seat. Please try again.";

// The number at the end of a tag tells the path taken: 1 then 2 is a seat granted, 1 then 4 is an
// ok reply without query, and 3 alone is a failure.
void Trace(const char* tag) { velmo::Log::getInstance()->writeLog(velmo::Log::LOG_DEBUG, tag, "\t"); }

}  // namespace

using namespace internal;

void SelectDesiredSeatTask::SelectDesiredSeat(const std::string& to, const std::string& index,
                                              const std::string& latitude, const std::string& longitude,
                                              const std::string& network_type, bool join_back_level) {
  buzz::XmlElement* query = AddQuery(MakePacket("set", buzz::Jid(to)), kQuery);
  AddText(query, kIndex, index);
  AddText(query, kLatitude, latitude);
  AddText(query, kLongitude, longitude);
  AddText(query, kNetworkType, network_type);
  // Sent in both cases, as the word "true" or "false", so the element is never left out.
  AddText(query, kJoinBackLevel, join_back_level ? "true" : "false");
}

SelectDesiredSeatStruct* SelectDesiredSeatTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  const buzz::XmlElement* query = Child(reply, kQuery);
  if (ok) {
    Trace("ln SelectDesiredSeatTask 1");
    if (!query) {
      Trace("ln SelectDesiredSeatTask 4");
      return nullptr;
    }
    auto* record = new SelectDesiredSeatStruct();
    record->table_jid = BareFrom(reply);
    record->index = Text(query, kIndex);
    record->image_path = Text(query, kImagePath);
    Trace("ln SelectDesiredSeatTask 2");
    return record;
  }
  auto* record = new SelectDesiredSeatStruct();
  record->table_jid = BareFrom(reply);
  // The error is looked up on the reply itself, not inside query. The fixed message is used just
  // when that element is absent.
  record->error = Has(reply, kError) ? Text(reply, kError) : kSeatFailed;
  record->index = Text(query, kIndex);
  Trace("ln SelectDesiredSeatTask 3");
  return record;
}

}  // namespace Zuver_Ediriz
