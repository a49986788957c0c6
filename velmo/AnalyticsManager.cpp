/*
 * Sends named events to the SDKs that an XML configuration lists for them. setUpConfigFile fills
 * the m_events table from a download or from the shipped file, and a refused, failed or unparsable
 * download falls back to the shipped one. logEvent stores the caller's variables in m_variables,
 * looks up the key and passes each route to logEventToSdk, which fills in the variables and picks
 * the SDK by name. Downloads answer later, so a weak pointer and a generation number keep late
 * answers from touching a deleted manager or a newer configuration.
 */
#include "AnalyticsManager.h"

#include <rapidxml/rapidxml.hpp>

#include <array>
#include <utility>

#include "AppHooks.h"
#include "DeviceHelper.h"
#include "DocumentParse.h"
#include "FacebookHandler.h"
#include "Log.h"
#include "VRequest.h"
#include "VResponse.h"
#include "WebManager.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"

namespace velmo {

namespace {

using XmlNode = rapidxml::xml_node<char>;

// The only variable names ever substituted, in their order of checking.
constexpr std::array<const char*, 6> kVariableNames = {
    "deposit_identifier", "value", "transaction_identifier", "no_of_times_session_opened_or_closed_identifier",
    "purchase_made_for_identifier", "tournament_count_identifier"};

constexpr const char* kDownloadTag = "xml_zip";

void debugLine(const char* text) { Log::getInstance()->writeLog(Log::LOG_DEBUG, "ANALYTICS_MANAGER", "%s", text); }

// A missing child and an empty one both give an empty text. The parent must not be null.
std::string childText(const XmlNode* parent, const char* name) {
  const XmlNode* child = parent->first_node(name);
  return child ? std::string(child->value(), child->value_size()) : std::string();
}

// The element named `first` under `parent` and every element after it.
template <class Visit>
void eachFrom(const XmlNode* parent, const char* first, Visit visit) {
  // Only the starting element is found by name; the siblings after it are visited whatever they
  // are called. Elements with another meaning, such as event_key, must therefore stand before the
  // first sdk, or they would be read as routes. The type check skips text and comments between
  // elements.
  for (const XmlNode* node = parent->first_node(first); node; node = node->next_sibling()) {
    if (node->type() == rapidxml::node_element) visit(node);
  }
}

sdk routeOf(const XmlNode* node) {
  sdk route;
  route.sdkname = childText(node, "sdkname");
  route.event_name = childText(node, "event_name");
  eachFrom(node, "param", [&route](const XmlNode* param) {
    // When a key occurs twice in one route, the later value wins.
    route.params[childText(param, "key")] = childText(param, "value");
  });
  return route;
}

// Compares the first 8 characters, the length of the prefix. The match is case-sensitive, and a
// shorter text simply fails it.
bool startsWithHttps(const std::string& url) { return url.compare(0, 8, "https://") == 0; }

// The configuration nests five elements deep; a downloaded text nested far
// deeper is refused before the parser (one call per element) descends it.
constexpr int kMaxNesting = 32;

}  // namespace

AnalyticsManager* AnalyticsManager::m_instance = nullptr;

AnalyticsManager* AnalyticsManager::getInstance() {
  if (!m_instance) m_instance = new AnalyticsManager();
  return m_instance;
}

void AnalyticsManager::resetForTesting() {
  // Pending callbacks hold only weak pointers to this flag, so they expire with the delete below
  // and return without using the manager.
  if (m_instance) *m_instance->m_alive = false;
  delete m_instance;
  m_instance = nullptr;
}

void AnalyticsManager::setUpConfigFile(const std::string& address) {
  m_configUrl = address;
  if (address.empty()) {
    initDefaultConfigFile();
  } else {
    initConfigFile();
  }
}

void AnalyticsManager::initConfigFile() {
  // From here until the download is parsed the table is empty, and events logged meanwhile are
  // dropped as not found.
  m_events.clear();
  const std::string address = m_configUrl;
  // Addresses without https are accepted only when isVelmoUrl recognises them; others lead to the
  // shipped configuration without a download.
  if (address.empty() || !(startsWithHttps(address) || DeviceHelper::isVelmoUrl(address))) {
    initDefaultConfigFile();
    return;
  }
  // If a second download starts while the first is running, the number goes from 1 to 2. The first
  // answer still carries 1 and is ignored, so it cannot mix its events into the newer table.
  const int generation = ++m_downloadGeneration;
  std::weak_ptr<bool> alive = m_alive;
  auto* request = new VRequest(
      address,
      [this, alive, address, generation](VResponse* response) {
        // The order matters: m_downloadGeneration is read through this, which is valid only once
        // the weak pointer shows that the manager still exists.
        if (alive.expired() || generation != m_downloadGeneration) return;  // a newer address took over
        const bool hasContent = response && response->data && !response->data->empty();
        const std::string text = hasContent ? std::string(response->data->begin(), response->data->end()) : "";
        onConfigDownloaded(address, text, hasContent);
      },
      kDownloadTag, false, kConfigurationTtl, false);
  request->progressCallback = [](ProgressUpdate*) {};
  // Refused (no network, in the background): the table must not stay empty.
  if (WebManager::getInstance()->getWebPage(request) < 0) {
    debugLine("Config file download failed");
    initDefaultConfigFile();
  }
}

void AnalyticsManager::onConfigDownloaded(const std::string& address, const std::string& text, bool hasContent) {
  if (hasContent) {
    debugLine("Config file download completed");
    m_configFilePath = WebManager::getInstance()->getCompleteFileName(address, std::string());
    if (xmlParsing(text)) return;
    // A cached copy that does not parse would be served for 30 days: drop it.
    WebManager::getInstance()->deleteFileWithUrl(address, std::string());
    initDefaultConfigFile();
    return;
  }
  // The fallback is handed to the scheduler, and the manager may be deleted before it runs, so the
  // task makes its own check.
  std::weak_ptr<bool> alive = m_alive;
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([this, alive] {
    if (alive.expired()) return;
    debugLine("Config file download failed");
    initDefaultConfigFile();
  });
}

// The last resort, so the parse result is not used: if the shipped file does not parse, the table
// stays as it was.
void AnalyticsManager::initDefaultConfigFile() {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  xmlParsing(files->getStringFromFile(files->fullPathForFilename(kShippedConfiguration)));
}

bool AnalyticsManager::xmlParsing(const std::string& text) {
  // RapidXML nodes point into the parsed text instead of copying it. The buffer is declared before
  // the document so that it outlives it, and childText copies what goes into the table.
  std::vector<char> buffer;
  rapidxml::xml_document<char> document;
  if (!parseXmlDocument(document, buffer, text, kMaxNesting)) {
    debugLine("xml parsing error");
    return false;
  }
  const XmlNode* root = document.first_node("query");
  // Well-formed XML without a query element counts as success: no events are added, and the caller
  // does not fall back to the shipped file.
  if (!root) return true;
  eachFrom(root, "event", [this](const XmlNode* event) {
    std::vector<sdk> routes;
    eachFrom(event, "sdk", [&routes](const XmlNode* node) { routes.push_back(routeOf(node)); });
    // Entries are added to the existing table. An event_key that occurs again replaces the earlier
    // route list as a whole and does not extend it.
    m_events[childText(event, "event_key")] = std::move(routes);
  });
  return true;
}

void AnalyticsManager::logEvent(const std::string& key) { logEvent(key, Variables()); }

void AnalyticsManager::logEvent(const std::string& key, const Variables& variables) {
  // Set before the lookup, so the variables of an earlier event cannot leak into this one; the
  // overload without variables clears them.
  m_variables = variables;
  const auto it = m_events.find(key);
  if (it == m_events.end()) {
    debugLine("Matching event not found");
    return;
  }
  // A copy: a route may reach code that reloads the table.
  const std::vector<sdk> routes = it->second;
  for (const sdk& route : routes) logEventToSdk(route);
}

// A name outside the fixed list gives an empty text even if the caller supplied it, and the
// substitution then passes over it.
std::string AnalyticsManager::getVariableVal(const std::string& name) const {
  for (const char* known : kVariableNames) {
    if (name != known) continue;
    const auto it = m_variables.find(name);
    return it == m_variables.end() ? std::string() : it->second;
  }
  return std::string();
}

void AnalyticsManager::insertVariableValueInMap(std::map<std::string, std::string>& params) const {
  for (const auto& variable : m_variables) {
    const std::string value = getVariableVal(variable.first);
    // With no value to insert, the parameter keeps the variable's name as its text.
    if (value.empty()) continue;
    for (auto& param : params) {
      // Only a parameter whose whole text equals the variable name is replaced. With the variable
      // value = 5, the parameter amount = value becomes amount = 5, while amount = value USD stays
      // unchanged.
      if (param.second == variable.first) param.second = value;
    }
  }
}

void AnalyticsManager::logEventToSdk(const sdk& route) {
  // Works on a copy, so the table keeps the variable names for the next event.
  std::map<std::string, std::string> params = route.params;
  insertVariableValueInMap(params);
  // SDK names must match exactly, including case; an unknown name is logged and the remaining
  // routes still run.
  if (route.sdkname == "facebook") {
    logEventToFb(route.event_name, params);
  } else if (route.sdkname == "appsflyer") {
    logEventToApsFlyer(route.event_name, params);
  } else if (route.sdkname == "server") {
    logEventToServer(route.event_name, params);
  } else if (route.sdkname == "flurry") {
    logEventToFlurry(route.event_name, params);
  } else {
    debugLine("Matching sdk not found");
  }
}

void AnalyticsManager::logEventToFb(const std::string& name, const std::map<std::string, std::string>& params) {
  FacebookHandler::getInstance()->logEvent(name, "0", params);
}

void AnalyticsManager::logEventToApsFlyer(const std::string& name, const std::map<std::string, std::string>& params) {
  // There is no route name for Singular alone: singular as sdkname would end in the not-found
  // message.
  AppHooks::call(&AppHooks::sendEventsToAppsFlyerAndSingular, name, params);
}

void AnalyticsManager::logEventToServer(const std::string& name, const std::map<std::string, std::string>& params) {
  AppHooks::call(&AppHooks::logEventToServer, name, params);
}

// Null means the event is unknown, while an empty list means it is configured without routes. The
// pointer leads into the table and must not be kept across a configuration load, which clears or
// overwrites entries.
const std::vector<sdk>* AnalyticsManager::routesOf(const std::string& key) const {
  const auto it = m_events.find(key);
  return it == m_events.end() ? nullptr : &it->second;
}

}  // namespace velmo
