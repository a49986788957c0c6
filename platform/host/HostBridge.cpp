#include "host/HostBridge.h"

#include "host/HostLog.h"

namespace host {
namespace {

Value defaultOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::kVoid: return Value();
    case ValueKind::kString: return Value(std::string());
    case ValueKind::kInt: return Value(int32_t{0});
    case ValueKind::kLong: return Value(int64_t{0});
    case ValueKind::kBool: return Value(false);
    case ValueKind::kFloat: return Value(0.0f);
    case ValueKind::kDouble: return Value(0.0);
    case ValueKind::kStringList: return Value(StringList{});
    case ValueKind::kStringMap: return Value(StringMap{});
  }
  return Value();
}

std::string describeArgs(const Args& args) {
  std::string out = "(";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    out += kindName(args[i].kind());
  }
  return out + ")";
}

}  // namespace

HostBridge& HostBridge::getInstance() {
  static HostBridge bridge;
  return bridge;
}

std::string HostBridge::key(std::string_view className, std::string_view method) {
  std::string joined;
  joined.reserve(className.size() + 1 + method.size());
  joined.append(className).append(1, '.').append(method);
  return joined;
}

bool HostBridge::registerMethod(const std::string& className, const std::string& method,
                                const std::string& signature, MethodImpl impl) {
  auto parsed = parseJniSignature(signature);
  if (!parsed) {
    log(LogLevel::kError, "HostBridge: cannot register " + key(className, method) +
                              ", unsupported signature " + signature);
    return false;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  methods_[key(className, method)][signature] =
      std::make_shared<const Entry>(Entry{*parsed, std::move(impl), Names{className, method, signature}});
  return true;
}

void HostBridge::unregisterMethod(const std::string& className, const std::string& method,
                                  const std::string& signature) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = methods_.find(key(className, method));
  if (it == methods_.end()) return;
  it->second.erase(signature);
  if (it->second.empty()) methods_.erase(it);
}

void HostBridge::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  methods_.clear();
  log_.clear();
  oldest_ = 0;
}

bool HostBridge::hasMethod(const std::string& className, const std::string& method,
                           const std::string& signature) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = methods_.find(key(className, method));
  return it != methods_.end() && it->second.count(signature) != 0;
}

CallResult HostBridge::call(std::string_view className, std::string_view method, std::string_view signature,
                            const Args& args) {
  std::shared_ptr<const Entry> entry;
  std::string problem;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lookupKey_.assign(className).append(1, '.').append(method);
    auto it = methods_.find(lookupKey_);
    if (it != methods_.end()) {
      auto sigIt = it->second.find(signature);
      if (sigIt == it->second.end()) {
        problem = "HostBridge: no " + lookupKey_ + " with signature " + std::string(signature) +
                  " (registered: " + it->second.begin()->first + ")";
      } else if (!argsMatch(sigIt->second->parsed, args)) {
        problem = "HostBridge: arguments " + describeArgs(args) + " do not fit " + lookupKey_ +
                  std::string(signature);
      } else {
        entry = sigIt->second;
      }
    }
  }
  const bool found = entry && entry->impl;
  if (logging_.load(std::memory_order_relaxed)) {
    if (entry) {
      record(std::shared_ptr<const Names>(entry, &entry->names), args, found);  // shares the entry's names
    } else {
      record(std::make_shared<const Names>(
                 Names{std::string(className), std::string(method), std::string(signature)}),
             args, found);
    }
  }
  if (!found) {
    if (!problem.empty()) log(LogLevel::kWarning, problem);
    return CallResult{};
  }
  Value result = entry->impl(args);
  if (result.kind() != entry->parsed.result) {
    log(LogLevel::kError, "HostBridge: " + key(className, method) + " answered a " +
                              kindName(result.kind()) + " for " + std::string(signature));
    result = defaultOf(entry->parsed.result);
  }
  return CallResult{CallStatus::kOk, std::move(result)};
}

void HostBridge::record(std::shared_ptr<const Names> names, const Args& args, bool found) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (log_.size() < kCallLogLimit) {
    log_.push_back(LoggedCall{std::move(names), args, found});
    return;
  }
  LoggedCall& entry = log_[oldest_];  // assigning keeps the arguments' storage
  entry.names = std::move(names);
  entry.args = args;
  entry.found = found;
  oldest_ = (oldest_ + 1) % log_.size();
}

HostCall HostBridge::toHostCall(const LoggedCall& call) {
  return HostCall{call.names->className, call.names->method, call.names->signature, call.args, call.found};
}

std::vector<HostCall> HostBridge::callLog() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<HostCall> out;
  out.reserve(log_.size());
  for (std::size_t i = 0; i < log_.size(); ++i) out.push_back(toHostCall(log_[(oldest_ + i) % log_.size()]));
  return out;
}

std::vector<HostCall> HostBridge::callsTo(const std::string& className,
                                          const std::string& method) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<HostCall> out;
  for (std::size_t i = 0; i < log_.size(); ++i) {
    const LoggedCall& c = log_[(oldest_ + i) % log_.size()];
    if (c.found && c.names->className == className && c.names->method == method) out.push_back(toHostCall(c));
  }
  return out;
}

void HostBridge::setCallLogging(bool on) { logging_.store(on, std::memory_order_relaxed); }

void HostBridge::clearCallLog() {
  std::lock_guard<std::mutex> lock(mutex_);
  log_.clear();
  oldest_ = 0;
}

}  // namespace host
