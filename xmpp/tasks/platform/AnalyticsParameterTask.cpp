/*
 * Copies the texts of a pushed "query" into a new AnalyticsParameter, driven by a table that pairs
 * element names with fields.
 */
#include "AnalyticsParameterTask.h"

#include "xmpp/tasks/GameParse_internal.h"

namespace talk_common {

namespace {
const char kNs[] = "game:iq:analyticsparameters";
const buzz::QName kQuery(kNs, "query");
}  // namespace

using namespace Zuver_Ediriz::internal;

AnalyticsParameterTask::AnalyticsParameterTask() : XmppListenerTask(kQuery) {}

AnalyticsParameter* AnalyticsParameterTask::ExtractFromPacket(const buzz::XmlElement* push) {
  auto* params = new AnalyticsParameter();
  const buzz::XmlElement* query = Child(push, kQuery);
  // The pointers lead into the record just allocated, so it has to exist before the table. Reading
  // a further text takes one more row here.
  const struct {
    const char* name;
    std::string* field;
  } fields[] = {
      {"level", &params->level},
      {"chips", &params->chips},
      {"is_paid_user", &params->is_paid_user},
      {"is_first_time_login", &params->is_first_time_login},
      {"keys_ini_url", &params->keys_ini_url},
      {"events_ini_url", &params->events_ini_url},
  };
  // The table holds local names only; the namespace is added here. Values such as "level" and
  // "chips" stay text and are not converted.
  for (const auto& field : fields) TextIfPresent(query, buzz::QName(kNs, field.name), field.field);
  return params;
}

}  // namespace talk_common
