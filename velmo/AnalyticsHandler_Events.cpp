// AnalyticsHandler: routing an event to its destinations and sending it to
// the own endpoint as JSON.

#include "AnalyticsHandler.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AnalyticsKeys.h"
#include "AnalyticsText.h"
#include "AppsFlyerHandler.h"
#include "FlurryHandler.h"
#include "IniReader.h"
#include "Log.h"
#include "UrlPlaceholders.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"

namespace velmo {

namespace keys = analytics_keys;

// Turns a named event into calls on the destinations listed for it in the events file. The three
// public loggers differ only in the kind and message they pass to route, which refreshes the
// general parameters, reads the list, settles the m_customParams switch and then serves the
// destinations in listed order. Each destination's values come from its own table, merged with the
// caller's. For the own endpoint the path goes on through sendEvent and buildRequest to eventJson
// and ends in a GET request.
void AnalyticsHandler::logEvent(const std::string& name, const Params& params) {
  route(Kind::Event, name, std::string(), params);
}

// Only Flurry is handed the message. AppsFlyer and the own endpoint get the error as an ordinary
// event with its name and parameters.
void AnalyticsHandler::logError(const std::string& name, const std::string& message, const Params& params) {
  route(Kind::Error, name, message, params);
}

void AnalyticsHandler::logPageView(const std::string& name, const Params& params) {
  route(Kind::PageView, name, std::string(), params);
}

void AnalyticsHandler::route(Kind kind, const std::string& name, const std::string& message, const Params& params) {
  // Has to run before the tables are filled in below, since fillMap takes its values from
  // m_params.
  fillGeneralParams();
  const std::vector<std::string> pieces =
      getVectorFromCommaSeperatedString(m_events->get_value(keys::kEvent, name, ""));
  m_customParams = true;
  // A separate pass, because the tag may stand behind the destinations it affects. For
  // flurry,NotCustomEvent a single pass would already have given Flurry the caller's parameters.
  for (const std::string& piece : pieces) {
    if (piece == keys::kNotCustomEvent) m_customParams = false;
  }
  for (const std::string& piece : pieces) {
    // Turns " Flurry " into flurry. Pieces that match no branch, such as the tag itself, are
    // skipped, and a destination listed twice gets the event twice.
    const std::string destination = trimBlanks(asciiLowerCase(piece));
    if (destination == keys::kFlurry) {
      FlurryHandler* flurry = FlurryHandler::getInstance();
      if (kind == Kind::Error) {
        flurry->logError(name, message);
      } else if (kind == Kind::PageView) {
        flurry->logPageView(name);
      } else {
        const Params values = valuesWithCallerParams(m_flurryTable, params);
        // The pointer refers to a local map and is valid only during this call.
        flurry->logEvent(name, &values);
      }
    } else if (destination == keys::kAppsflyer) {
      AppsFlyerHandler::getInstance()->trackEvent(name, valuesWithCallerParams(m_appsflyerTable, params));
    } else if (destination == keys::kVelmoAnalytics) {
      sendEvent(name, valuesWithCallerParams(m_ownTable, params));
    }
  }
}

// The destination's general values; with the switch on, each caller
// parameter whose name they lack is added (a general value wins).
AnalyticsHandler::Params AnalyticsHandler::valuesWithCallerParams(const Params& table, const Params& params) {
  Params values = m_params.fillMap(table);
  // Map insertion skips names already present: general values with dev = A and caller values dev =
  // B, coins = 5 give dev = A, coins = 5.
  if (m_customParams) values.insert(params.begin(), params.end());
  return values;
}

// Values are written as JSON strings, numbers included, and the writer escapes quotes and control
// characters. Game_Start with coins = 5 gives {"eventId":"Game_Start","coins":"5"}.
std::string AnalyticsHandler::eventJson(const std::string& name, const Params& params) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("eventId");
  writer.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
  for (const auto& [key, value] : params) {
    writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
  }
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}

std::string AnalyticsHandler::buildRequest(const std::string& name, const Params& params) const {
  const std::string json = eventJson(name, params);
  Log::getInstance()->writeLog(Log::LOG_DEBUG, "Json String is ", "%s", json.c_str());
  const std::string& host = configuredSettings().analyticsHost;
  // The empty result tells sendEvent to drop the event. The JSON has been logged by then, so
  // events can be followed in the log without a host.
  if (host.empty()) return std::string();
  return host + keys::kAnalyticsPath + "?" + addParam("payload", json, true);
}

void AnalyticsHandler::sendEvent(const std::string& name, const Params& params) {
  const std::string address = buildRequest(name, params);
  if (address.empty()) return;  // no analytics host configured
  auto request = engine::network::HttpRequest::create();
  request->setUrl(address);
  request->setRequestType(engine::network::HttpRequest::Type::GET);
  // No response callback is set, so a failed request goes unnoticed here and the event is not
  // repeated.
  engine::network::HttpClient::getInstance()->send(request);
}

// Only the value is encoded, so the key must already be fit for a URL. Key a with value 1 gives
// a=1 when first, else &a=1.
std::string AnalyticsHandler::addParam(const std::string& key, const std::string& value, bool first) {
  return (first ? "" : "&") + key + "=" + UrlPlaceholders::urlEncode(value);
}

void AnalyticsHandler::addParamToJson(const JsonParam& param) {
  if (!param.document) return;
  rapidjson::Document& document = *param.document;
  // A newly made document is null and becomes an empty object here; other content that is not an
  // object is discarded.
  if (!document.IsObject()) document.SetObject();
  auto& allocator = document.GetAllocator();
  // Texts are copied into the document's allocator, so the JsonParam may be destroyed after the
  // call.
  rapidjson::Value key(param.key.c_str(), allocator);
  switch (param.kind) {
    case JsonParam::OBJECT: {
      // Wraps the pair in an object of its own: key a, value 1 and objectName o add "o":{"a":"1"}.
      // A second call with the same objectName adds another member and does not merge the two.
      rapidjson::Value inner(rapidjson::kObjectType);
      inner.AddMember(rapidjson::Value(param.key.c_str(), allocator), rapidjson::Value(param.value.c_str(), allocator),
                      allocator);
      document.AddMember(rapidjson::Value(param.objectName.c_str(), allocator), inner, allocator);
      break;
    }
    case JsonParam::ARRAY: {
      rapidjson::Value list(rapidjson::kArrayType);
      for (const std::string& value : param.values) list.PushBack(rapidjson::Value(value.c_str(), allocator), allocator);
      document.AddMember(key, list, allocator);
      break;
    }
    case JsonParam::TEXT:
      document.AddMember(key, rapidjson::Value(param.value.c_str(), allocator), allocator);
      break;
    case JsonParam::INTEGER:
      // Stored as a JSON number, so the text 5 appears without quotes.
      document.AddMember(key, rapidjson::Value(leadingNumber(param.value)), allocator);
      break;
    default:
      break;
  }
}

}  // namespace velmo
