#pragma once

// An upper bound of the work LuaJIT's pattern matcher does in one call of
// string.find, match, gmatch (the whole iteration) or gsub, computed from
// the subject and the pattern before the call. The matcher is C code that no
// hook interrupts and that backtracks without memory: "a*a*a*a*b" against a
// run of a's tries every split of the run. The bound counts the matcher's
// steps (a character class checked against one byte, one attempt at a
// pattern item), following the matcher's own order over the subject:
//  - for each item and subject position, the steps of trying the rest of
//    the pattern from there: a repeated item tries the rest after each
//    length of its run of matching bytes, longest first for "*" and "+",
//    shortest first for "-", up to the first that succeeds; a single one
//    after one byte, "%b" after its balanced end;
//  - over the starts the call tries: find and match up to the first match,
//    gmatch and gsub on after each match to the end of the subject.
// With a back reference in the pattern (what it matches depends on its
// capture) nothing counts as a success and it may take any length: every
// way is counted. A plain find (or a pattern without special characters)
// counts its byte comparisons at every start, a sixteenth of a step each
// (memchr and memcmp compare many bytes at once).
//
// A product bound that ignores the subject's bytes is tried first, so short
// subjects cost next to nothing; otherwise the count costs O(items x subject
// length) time and some 40 bytes per subject byte, and subjects past 1 MiB
// are not counted (the call is refused).

#include <cstddef>
#include <string_view>
#include <utility>

namespace engine::internal {

enum class MatchKind { kFind, kMatch, kGmatch, kGsub };

// What a call may spend: past it, the call is refused.
constexpr double kPatternWorkBudget = 16.0 * 1024 * 1024;

// `init` is the call's third argument for find and match (1 when absent),
// ignored otherwise; `plain` is find's fourth. The result may be infinite;
// it is only meant for comparison with the budget.
double patternWork(std::string_view subject, std::string_view pattern, MatchKind kind, double init, bool plain);

// The longest subject on which any call of the kind with this pattern stays
// within the budget by the product bound alone (-1: none), for callers that
// remember it per pattern; find's plain case is not covered.
double quickSubjectLimit(std::string_view pattern, MatchKind kind);

// Where the analysis has string.find(subject, pattern, init) match (without
// a back reference in the pattern): the 0-based start and the end (one past
// the last byte), or {-1, -1}. For tests that hold it against LuaJIT.
std::pair<long, long> expectedFindForTesting(std::string_view subject, std::string_view pattern, double init);

}  // namespace engine::internal
