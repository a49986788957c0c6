#pragma once
// The one road from native code to the Java side's static methods: a call
// names the host class ("com/velmo/DeviceHelper/Helper"), the method and its
// JNI signature, and carries typed arguments. An implementation registered for
// exactly that (class, method, signature) answers; anything else answers
// kNoSuchMethod, so the caller uses its fallback as a phone build would when
// the method lookup fails.
//
// Thread-safe: register, call and read the log from any thread. A method
// implementation runs on the calling thread, outside the bridge's lock, so it
// may call the bridge again.

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/JniSignature.h"
#include "host/Value.h"

namespace host {

enum class CallStatus { kOk, kNoSuchMethod };

struct CallResult {
  CallStatus status = CallStatus::kNoSuchMethod;
  Value value;  // of the signature's result kind when kOk; void otherwise
  bool ok() const { return status == CallStatus::kOk; }
};

// One entry of the call log: what was asked, and whether a method answered.
struct HostCall {
  std::string className;
  std::string method;
  std::string signature;
  Args args;
  bool found = false;
};

// A method implementation. Gets arguments already checked against the
// signature; returns a value of the signature's result kind (void for "V").
using MethodImpl = std::function<Value(const Args& args)>;

class HostBridge {
 public:
  HostBridge() = default;
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // The process-wide bridge that the game's JNI wrappers call.
  static HostBridge& getInstance();

  // Registers (or replaces) the method. Returns false, and registers nothing,
  // when the signature cannot be parsed (logged).
  bool registerMethod(const std::string& className, const std::string& method,
                      const std::string& signature, MethodImpl impl);
  void unregisterMethod(const std::string& className, const std::string& method,
                        const std::string& signature);
  // Forgets every method and the call log.
  void clear();

  // The lookup alone: true when (class, method, signature) is registered.
  bool hasMethod(const std::string& className, const std::string& method,
                 const std::string& signature) const;

  // Calls the method. kNoSuchMethod when it is not registered, when the
  // signature differs from the registered one, or when the arguments do not
  // fit the signature (the last two are logged as warnings).
  // A call that finds its method allocates nothing of its own: the lookup key
  // keeps its storage and the log entry names the method's registered names.
  CallResult call(std::string_view className, std::string_view method, std::string_view signature,
                  const Args& args = {});

  // Every call made, oldest first (the last kCallLogLimit calls).
  std::vector<HostCall> callLog() const;
  // Calls of one method that answered, oldest first.
  std::vector<HostCall> callsTo(const std::string& className, const std::string& method) const;
  void clearCallLog();
  // The log is on from the start, for tests to read. A phone's Java side
  // keeps none: the desktop app and the benchmarks turn it off, and calls
  // then leave no entry (what the log holds stays).
  void setCallLogging(bool on);

  static constexpr size_t kCallLogLimit = 10000;

 private:
  struct Names {
    std::string className;
    std::string method;
    std::string signature;
  };
  struct Entry {
    JniSignature parsed;
    MethodImpl impl;
    Names names;  // what the log of a call that found this entry points to
  };
  // One call of the log. The names are shared, not copied: a call writes one
  // slot of the ring and touches no string storage of its own.
  struct LoggedCall {
    std::shared_ptr<const Names> names;
    Args args;
    bool found = false;
  };
  static std::string key(std::string_view className, std::string_view method);
  static HostCall toHostCall(const LoggedCall& call);
  // Appends to the log; once full, the oldest entry is overwritten in place.
  void record(std::shared_ptr<const Names> names, const Args& args, bool found);

  mutable std::mutex mutex_;
  // "class.method" -> signature -> entry; shared so that a call holds its
  // entry outside the lock without copying it. Hashed: the game asks some
  // methods on every request, and a tree of a few hundred names costs a
  // walk through cold nodes each time.
  std::unordered_map<std::string, std::map<std::string, std::shared_ptr<const Entry>, std::less<>>> methods_;
  std::string lookupKey_;       // "class.method" of the call being looked up (under the lock)
  std::vector<LoggedCall> log_;  // a ring of at most kCallLogLimit calls
  std::size_t oldest_ = 0;      // where the ring starts once it is full
  std::atomic<bool> logging_{true};
};

}  // namespace host
