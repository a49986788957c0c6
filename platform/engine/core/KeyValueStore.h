// KeyValueStore: typed values under text keys, kept in one file of the
// writable folder. The base of UserDefault and SecureStore.
//
// Thread-safe (one mutex). Keys may be any text, including the empty string
// and "0". Values are kept as text: bools as "true"/"false", numbers in
// decimal. A get of a missing key, or of a value that does not read as the
// asked type, returns the default.
//
// Persistence: every set or delete rewrites the file at once, atomically (a
// temporary file in the same folder, then a rename), so nothing set is lost
// when the process dies; flush() writes again durably (fsync) when anything
// changed since the last flush or a write failed. The file is read on first
// use, and again whenever the writable folder changes.
// File format: a header line, then one "key<TAB>value" line per entry with
// backslash escapes for backslash, tab, newline and carriage return; lines
// that do not parse are skipped.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <sys/types.h>

namespace engine {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool getBoolForKey(const std::string& key);
    bool getBoolForKey(const std::string& key, bool defaultValue);
    int getIntegerForKey(const std::string& key);
    int getIntegerForKey(const std::string& key, int defaultValue);
    float getFloatForKey(const std::string& key);
    float getFloatForKey(const std::string& key, float defaultValue);
    double getDoubleForKey(const std::string& key);
    double getDoubleForKey(const std::string& key, double defaultValue);
    std::string getStringForKey(const std::string& key);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue);

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key);

    // Writes the file if the last write failed; true when it is up to date.
    bool flush();
    // The file in use (writable folder + file name).
    std::string getFilePath() const;
    // Forgets what is in memory; the next use reads the file again (a restart).
    void reloadForTesting();

protected:
    KeyValueStore(const char* fileName, mode_t fileMode);

private:
    void ensureLoaded();
    bool lookup(const std::string& key, std::string* value);
    void store(const std::string& key, const std::string& value);
    // `durable`: also wait for the data to reach the disk (fsync).
    bool writeFile(bool durable);

    const char* _fileName;
    mode_t _fileMode;
    mutable std::mutex _mutex;
    bool _loaded = false;
    bool _dirty = false;     // the last write failed
    bool _unsynced = false;  // written since the last durable write
    std::string _path;
    std::map<std::string, std::string> _values;
};

}  // namespace engine
