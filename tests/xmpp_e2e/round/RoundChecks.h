#pragma once
// The checks of the round: the key fields of every record the main thread
// received (the requests' replies and what the game's push handlers were
// handed: table, cards, players, times computed at receipt), and what the
// game service's log shows of the client (the order of what was sent, the
// request stanzas, the answers to the pushes).
//
// Main thread; gtest assertions inside (call through ASSERT_NO_FATAL_FAILURE).

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "RecordingPushListener.h"
#include "RoundScript.h"
#include "ServiceLog.h"
#include "jingle/buzz/Jid.h"
#include "jingle/buzz/QName.h"
#include "jingle/buzz/XmlElement.h"

namespace rummy_test {

inline std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += (all.empty() ? "" : ", ") + t;
  return all;
}

inline std::string Bare(const std::string& jid) { return buzz::Jid(jid).BareJid().Str(); }

// The table's iqs the service sent to `me`, as record kinds (a push as the
// handler it reaches, a reply as "reply:" and its namespace), in the order
// sent (the session's own requests at login, answered by the scenario's
// default error, are not part of the round).
inline std::vector<std::string> KindsSentTo(const std::vector<ServiceLogLine>& log, const std::string& me) {
  std::vector<std::string> kinds;
  for (const ServiceLogLine& l : log) {
    if (l.dir != "out" || l.kind != "iq" || l.to != me || l.ns.rfind("rummy:iq:", 0) != 0) continue;
    kinds.push_back(l.type == "set" ? HandlerOf(l.ns) : "reply:" + l.ns);
  }
  return kinds;
}

inline const ServiceLogLine* JoinReply(const std::vector<ServiceLogLine>& log, const std::string& me) {
  for (const ServiceLogLine& l : log) {
    if (l.dir == "out" && l.to == me && l.type == "result" && l.ns == kJoin) return &l;
  }
  return nullptr;
}

// The pushes of type "set" that have no empty result from `me` to their sender.
inline std::vector<std::string> UnansweredPushes(const std::vector<ServiceLogLine>& log, const std::string& me) {
  std::vector<std::string> missing;
  for (const ServiceLogLine& push : log) {
    if (push.dir != "out" || push.kind != "iq" || push.type != "set" || push.to != me) continue;
    bool answered = false;
    for (const ServiceLogLine& a : log) {
      answered = answered || (a.dir == "in" && a.kind == "iq" && a.type == "result" && a.id == push.id &&
                              a.from == me && a.to == push.from && a.ns.empty());
    }
    if (!answered) missing.push_back(push.ns + " " + push.id);
  }
  return missing;
}

// A time the parser computed as "now + remaining" lies between the moment
// the request was queued and the record's arrival on the main thread.
inline void ExpectComputedAtReceipt(double value, double remaining, double queued, double arrived,
                                    const std::string& what) {
  EXPECT_GE(value - remaining, queued - 0.002) << what;
  EXPECT_LE(value - remaining, arrived + 0.002) << what;
}

inline bool IsCardCode(const std::string& code) {
  if (code.empty() || code.size() > 2 || code.find_first_not_of("0123456789") != std::string::npos) return false;
  return std::stoi(code) <= 52;
}

template <typename T>
const T& Get(const RecordingPushListener& r, const std::string& kind, int n = 0) {
  const T* record = r.Nth<T>(kind, n);
  if (!record) {
    ADD_FAILURE() << "no record " << n << " of " << kind;
    static const T empty{};
    return empty;
  }
  return *record;
}

inline double ArrivedAt(const RecordingPushListener& r, const std::string& kind, int n = 0) {
  const RecordingPushListener::Arrival* a = r.NthArrival(kind, n);
  return a ? a->at : 0;
}

inline void ExpectOk(const RecordingPushListener& r, const std::string& kind) {
  const RecordingPushListener::Arrival* a = r.NthArrival(kind);
  ASSERT_TRUE(a && a->record) << kind << " gave no record";
  EXPECT_TRUE(a->ok) << kind;
}

void CheckJoinPhase(const RecordingPushListener& r, double queued, const std::vector<ServiceLogLine>& log,
                    const std::string& me);
void CheckTurn(const RecordingPushListener& r, int n, const std::string& player, const std::string& index,
               const std::string& movecount, bool extra, double queued);
void CheckMovePhases(const RecordingPushListener& r, const std::vector<double>& queued);
void CheckDeclarePhases(const RecordingPushListener& r, const std::vector<double>& queued);
void CheckRequestsSent(const std::vector<ServiceLogLine>& log, const std::string& me, const std::string& service);

}  // namespace rummy_test
