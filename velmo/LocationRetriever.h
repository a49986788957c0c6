#pragma once
// Locations from the location plug-in "LocationRetriever" (the engine's
// plug-in framework), for logins, table joins and the address placeholders
// "$latitude$" and "$longitude$". Also relays the plug-in's report that the
// user refused location access, which brings up the permission pop-up.
//
// Threads: requests on the main thread. The plug-in answers on the main
// thread (desktop) or on a host thread (its native entries); an answer from a
// host thread is posted to the main thread, so waiting callbacks always run
// there, in arrival order. getLat/getLong may be read from any thread.
//
// The instance is made on first use and lives until destruct().

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/plugin/ProtocolGeneric.h"

namespace velmo {

class LocationRetriever : public plugin::ProtocolGenericListener {
 public:
  using Callback = std::function<void(bool ok, const std::string& latitude, const std::string& longitude)>;

  static LocationRetriever* getInstance();
  static void destruct();
  ~LocationRetriever() override;

  // Queues a non-empty callback and asks the plug-in ("getLocation" with the
  // flag). Without a plug-in the callback waits and is never answered.
  void getLocation(Callback callback, bool flag);
  // Asks the plug-in to show its enable-location prompt; the flag is ignored.
  void showLocationPopUp(bool flag);
  // The last answer that met a waiting request ("" before one).
  std::string getLat() const;
  std::string getLong() const;
  bool hasPlugin() { return loadedPlugin() != nullptr; }

  // ProtocolGenericListener: any thread.
  void onActionResult(bool ok, const std::string& latitude, const std::string& longitude) override;
  void onShowLocationPermissionFromSettings(bool granted) override;

  // Main thread: stores the answer when a request waits and answers every
  // waiting callback in order; with none waiting nothing is stored.
  void onLocationUpdated(bool ok, const std::string& latitude, const std::string& longitude);

  static constexpr const char* kPluginName = "LocationRetriever";

 private:
  LocationRetriever();
  // Runs fn now on the main thread, else posts it there.
  static void onMainThread(std::function<void()> fn);

  // The loaded plug-in, listened to by this retriever, or none. The plug-in
  // manager owns it and may unload it (a reset, a phone without it), so it is
  // looked up at each use rather than kept.
  plugin::ProtocolGeneric* loadedPlugin();

  static LocationRetriever* s_instance;
  std::vector<Callback> m_callbacks;            // main thread
  mutable std::mutex m_lock;                    // guards the two texts
  std::string m_latitude;
  std::string m_longitude;
};

}  // namespace velmo
