/*
 * Sends an empty query to the given address and collects the text of each "level" element, in
 * reply order, or an error text on failure.
 */
#include "GetRummyLevelsTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace Zuver_Ediriz {

namespace {

const char kNs[] = "rummy:iq:levels";
const buzz::QName kQuery(kNs, "query");
const buzz::QName kLevel(kNs, "level");
const buzz::QName kError(kNs, "error");

const char kLevelsFailed[] = "Error occured while retrieving rummy levels";

}  // namespace

using namespace internal;

void GetRummyLevelsTask::getRummyLevels(const buzz::Jid& to) { AddQuery(MakePacket("set", to), kQuery); }

RummyLevelsStruct* GetRummyLevelsTask::ExtractFromPacket(bool ok, const buzz::XmlElement* reply) {
  auto* r = new RummyLevelsStruct();
  const buzz::XmlElement* query = Child(reply, kQuery);
  // This comes before the test of `ok`, so a failed reply without "query" returns a record with
  // neither levels nor an error text set.
  if (!query) return r;
  if (ok) {
    for (const buzz::XmlElement* e = query->FirstNamed(kLevel); e; e = e->NextNamed(kLevel)) {
      r->levels.push_back(e->BodyText());
    }
  } else {
    r->error = Has(reply, kError) ? Text(reply, kError) : kLevelsFailed;
  }
  return r;
}

}  // namespace Zuver_Ediriz
