#pragma once
// What the game tasks handed to the main thread during a round, in arrival
// order: each record with its kind (a push's namespace, or "reply:" and the
// request's namespace), the request's ok flag, the thread it arrived on and
// the wall-clock time of its arrival.
//
// The callbacks it makes are called on the main thread (the engine's queue);
// the recorder must outlive every callback still queued there.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CMainApp.h"

namespace rummy_test {

class RoundRecorder {
 public:
  struct Arrival {
    std::string kind;
    std::shared_ptr<void> record;  // owns the record (null when the task posted null)
    bool ok = true;
    std::thread::id thread;
    double at = 0;  // seconds since 1970 when it reached the main thread
  };

  // The push callback of a listener task over T.
  template <typename T>
  std::function<void(T*)> Push(const std::string& ns) {
    return [this, ns](T* record) { Add(ns, std::shared_ptr<T>(record), true); };
  }

  // The callback of a request task over T.
  template <typename T>
  std::function<void(bool, T*)> Reply(const std::string& ns) {
    return [this, ns](bool ok, T* record) { Add("reply:" + ns, std::shared_ptr<T>(record), ok); };
  }

  const std::vector<Arrival>& arrivals() const { return arrivals_; }
  size_t size() const { return arrivals_.size(); }

  // The n-th (from 0) record of `kind`, or null.
  template <typename T>
  T* Nth(const std::string& kind, int n = 0) const {
    const Arrival* a = NthArrival(kind, n);
    return a ? static_cast<T*>(a->record.get()) : nullptr;
  }
  const Arrival* NthArrival(const std::string& kind, int n = 0) const {
    for (const Arrival& a : arrivals_) {
      if (a.kind == kind && n-- == 0) return &a;
    }
    return nullptr;
  }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const Arrival& a : arrivals_) kinds.push_back(a.kind);
    return kinds;
  }

 private:
  void Add(const std::string& kind, std::shared_ptr<void> record, bool ok) {
    arrivals_.push_back(
        {kind, std::move(record), ok, std::this_thread::get_id(), CMainApp::GetUTCTimeIntervalSince1970()});
  }

  std::vector<Arrival> arrivals_;
};

}  // namespace rummy_test
