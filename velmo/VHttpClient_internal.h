#pragma once
// Helpers shared by VHttpClient and VCurlDownloader.

#include <string>

namespace velmo::internal {

// Initialises libcurl once for the process (thread-safe); never undone while
// the process runs, so no transfer on another thread loses its library state.
void ensureCurlGlobalInit();

// The address as it may appear in a log line: the query and fragment, which
// may carry tokens and device ids, are cut and replaced by "?...".
std::string loggableUrl(const std::string& url);

}  // namespace velmo::internal
