// FileUtils: the writable folder, resource search paths and whole-file I/O.
//
// Thread-safe (one mutex around the paths; file calls are plain system
// calls). Failures return false, empty results or -1, never throw.
//
// Resources: a relative name is looked up in each search path in order; the
// default search path is $RUMMY_RESOURCES when set, else the source tree's
// Resources/ folder. Absolute names are used as they are.
// Writable folder: $XDG_DATA_HOME/rummy/ or ~/.local/share/rummy/ unless set;
// always ends with "/"; created (mode 0755) when first returned.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    std::string getWritablePath();
    // A folder path (a trailing "/" is added). Empty restores the default.
    void setWritablePath(const std::string& path);

    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    // The full path of an existing file or folder, or "" when none is found.
    std::string fullPathForFilename(const std::string& filename) const;

    // Names are resolved through fullPathForFilename.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    // -1 when missing.
    long getFileSize(const std::string& filename) const;

    // Paths here are used as given (callers confine outside input first).
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    bool renameFile(const std::string& folder, const std::string& oldName, const std::string& newName) const;
    // Makes the folder and its missing parents (mode 0755); true if it exists.
    bool createDirectory(const std::string& path) const;
    // Removes the folder and everything in it.
    bool removeDirectory(const std::string& path) const;
    // Full paths of the folder's entries, sorted; folders end with "/".
    std::vector<std::string> listFiles(const std::string& folder) const;

    // Restores the default writable folder and search paths.
    void resetForTesting();

private:
    FileUtils();
    std::string defaultWritablePath() const;

    mutable std::mutex _mutex;
    std::string _writablePath;
    std::vector<std::string> _searchPaths;
};

}  // namespace engine
