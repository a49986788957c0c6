/*
 * Resolves resource names against an ordered list of folders, works out the writable folder, and
 * does whole-file reads, writes, renames and listings. Reads go through fullPathForFilename, which
 * takes a copy of the search paths under the mutex and then probes the disk without it. Writes,
 * renames and removals use the path as given and touch no shared state. The mutex guards the two
 * path members, not the files themselves.
 */
#include "engine/core/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty path stays empty instead of turning into the root folder "/"; "a" becomes "a/" and "a/"
// is left alone.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string defaultResourcesPath() {
    const char* env = std::getenv("RUMMY_RESOURCES");
    if (env && *env) return withSlash(env);
#ifdef RUMMY_RESOURCES_DIR
    return withSlash(RUMMY_RESOURCES_DIR);
#else
    // This last fallback is relative, so it depends on the process's working directory.
    return "Resources/";
#endif
}

template <class Bytes>
bool writeBytes(const Bytes& data, const std::string& fullPath) {
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        ENGINE_LOG_ERROR("FileUtils: cannot open %s for writing", fullPath.c_str());
        return false;
    }
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    // Closing before the check flushes the buffer, so an error that appears only then, such as a
    // full disk, also makes the result false.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are being
    // destroyed at exit.
    static FileUtils* instance = new FileUtils();
    return instance;
}

FileUtils::FileUtils() { _searchPaths.push_back(defaultResourcesPath()); }

std::string FileUtils::defaultWritablePath() const {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is tried next; "/data" gives "/data/rummy/".
    if (xdg && *xdg == '/') return withSlash(xdg) + "rummy/";
    const char* home = std::getenv("HOME");
    if (home && *home) return withSlash(home) + ".local/share/rummy/";
    return withSlash(fs::temp_directory_path().string()) + "rummy/";
}

std::string FileUtils::getWritablePath() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The default is worked out on first use and kept, so later changes to the environment
        // have no effect until the path is cleared.
        if (_writablePath.empty()) _writablePath = defaultWritablePath();
        path = _writablePath;
    }
    // Must run after the lock is released: for a relative path isDirectoryExist reaches
    // getSearchPaths, which locks the same non-recursive mutex.
    if (!isDirectoryExist(path)) createDirectory(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = path.empty() ? std::string() : withSlash(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string entry = withSlash(path);
    // Compared after the slash is added, so "a" and "a/" count as one entry. A folder already
    // listed keeps its place, even when `front` is true.
    if (std::find(_searchPaths.begin(), _searchPaths.end(), entry) != _searchPaths.end()) return;
    if (front) {
        _searchPaths.insert(_searchPaths.begin(), entry);
    } else {
        _searchPaths.push_back(entry);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const auto& path : paths) _searchPaths.push_back(withSlash(path));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    std::error_code ec;
    if (filename.front() == '/') return fs::exists(filename, ec) ? filename : "";
    // The loop walks a copy, so another thread may change the search paths meanwhile. The first
    // match wins: a file in an earlier folder hides one of the same name in a later folder.
    for (const std::string& dir : getSearchPaths()) {
        std::string candidate = dir + filename;
        if (fs::exists(candidate, ec)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    // An absolute path skips the lookup and is tested directly; an empty one ends up as "" and
    // gives false.
    std::string full = !path.empty() && path.front() == '/' ? path : fullPathForFilename(path);
    return !full.empty() && fs::is_directory(full, ec);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

long FileUtils::getFileSize(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    std::error_code ec;
    // A folder also gives -1, while an empty file gives 0, so callers can tell the two apart.
    if (path.empty() || !fs::is_regular_file(path, ec)) return -1;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long>(size);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    return writeBytes(data, fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const {
    return writeBytes(data, fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    // The type check keeps folders out, since fs::remove would also delete an empty one.
    return fs::is_regular_file(fullPath, ec) && fs::remove(fullPath, ec);
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    std::error_code ec;
    fs::rename(oldFullPath, newFullPath, ec);
    if (ec) ENGINE_LOG_ERROR("FileUtils::renameFile: %s", ec.message().c_str());
    return !ec;
}

bool FileUtils::renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const {
    return renameFile(withSlash(folder) + oldName, withSlash(folder) + newName);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    // Walk down from the root so each new level gets mode 0755.
    fs::path built;
    // For "/a/b/" the parts are "/", "a", "b" and an empty one for the trailing slash, which is
    // skipped below.
    for (const auto& part : fs::path(path)) {
        built /= part;
        if (part.empty() || fs::is_directory(built, ec)) continue;
        // A failed mkdir is accepted when the folder exists by now, as when another thread or
        // process made it after the test above.
        if (::mkdir(built.c_str(), 0755) != 0 && !fs::is_directory(built, ec)) {
            ENGINE_LOG_ERROR("FileUtils::createDirectory: cannot make %s", built.c_str());
            return false;
        }
    }
    return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return false;
    fs::remove_all(path, ec);
    return !ec;
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().string();
        if (it->is_directory(ec)) entry += '/';
        entries.push_back(entry);
    }
    // Directory order is unspecified, so sorting makes the result repeatable. The added slash
    // takes part: "a.txt" comes before the folder "a/", because '.' sorts before '/'.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void FileUtils::resetForTesting() {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath.clear();
    _searchPaths.assign(1, defaultResourcesPath());
}

}  // namespace engine
