// Extracts arbitrary bytes as a zip archive into a fresh folder and checks
// that nothing is ever written outside it: every path left under the parent
// folder lies inside the destination, and exactly one report is queued.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "velmo/ZipExtractor.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// One work folder per process: <tmp>/velmo-zip-fuzz-XXXXXX with the archive
// beside the destination "out/"; removed at exit.
struct WorkFolderHolder {
  WorkFolderHolder() {
    std::string pattern = (fs::temp_directory_path() / "velmo-zip-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    if (made == nullptr) std::abort();
    path = made;
  }
  ~WorkFolderHolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

const fs::path& WorkFolder() {
  static const WorkFolderHolder holder;
  return holder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& work = WorkFolder();
  const fs::path out = work / "out";
  std::error_code ignored;
  fs::remove_all(out, ignored);
  fs::create_directories(out);
  const std::string archive = (work / "input.zip").string();
  if (FILE* file = std::fopen(archive.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }

  velmo::ZipExtractor::extractTo(archive, out.string() + "/", nullptr);
  auto reports = engine::Director::getInstance()->getScheduler()->takeAllFunctionsToPerform();
  Check(reports.size() == 1);
  for (auto& report : reports) report();

  for (const auto& item : fs::directory_iterator(work)) {
    const std::string name = item.path().filename().string();
    Check(name == "out" || name == "input.zip");
  }
  return 0;
}
