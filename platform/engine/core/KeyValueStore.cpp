/*
 * Keeps a map of text keys to text values in memory and mirrors it to one file. The typed getters
 * parse what lookup returns, and the typed setters format a value and hand it to store. The public
 * operations on values take the mutex and call ensureLoaded first, so the map matches the current
 * writable folder before it is used. A change rewrites the whole file through writeFile, and two
 * flags, _dirty and _unsynced, tell flush whether a durable write is still owed.
 */
#include "engine/core/KeyValueStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A first line that differs from this is not rejected as a file: it is parsed as an ordinary
// entry.
constexpr const char* kHeader = "# rummy key-value store v1";

// Tab and newline separate fields and lines in the file, so they must not appear raw inside a key
// or value. Escaping the backslash too lets unescape restore the exact text: a real tab becomes
// the two characters \t, while a typed \t becomes \\t.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += ch;
        }
    }
    return out;
}

// False on a dangling or unknown escape.
bool unescape(const std::string& text, std::string* out) {
    out->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch != '\\') {
            *out += ch;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\': *out += '\\'; break;
            case 't': *out += '\t'; break;
            case 'n': *out += '\n'; break;
            case 'r': *out += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// A single write may take fewer bytes than asked, so the loop advances until none are left. An
// interrupted call is repeated; a result of zero counts as failure, so the loop cannot spin.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool parseLong(const std::string& text, long* value) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be used up: "12x" fails because `end` stops at the x. On failure `value`
    // is left untouched.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    *value = v;
    return true;
}

bool parseDouble(const std::string& text, double* value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Text beyond the range of a double, such as "1e999", is refused instead of being returned as
    // infinity.
    if (errno == ERANGE || end == text.c_str() || *end != '\0') return false;
    *value = v;
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(const char* fileName, mode_t fileMode) : _fileName(fileName), _fileMode(fileMode) {}

std::string KeyValueStore::getFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + _fileName;
}

// The caller must hold _mutex. The path is worked out on every call, which is how a changed
// writable folder is noticed.
void KeyValueStore::ensureLoaded() {
    std::string path = getFilePath();
    if (_loaded && path == _path) return;
    _values.clear();
    // Set before the file is opened, so a missing file counts as a loaded, empty store and is not
    // tried again on each get.
    _loaded = true;
    _dirty = false;
    _unsynced = false;
    _path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    // A private store narrows the permissions of a file that already exists, before reading it.
    if (_fileMode == 0600) ::chmod(path.c_str(), 0600);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first) {
            first = false;
            if (line == kHeader) continue;
        }
        std::size_t tab = line.find('\t');
        std::string key;
        std::string value;
        if (tab == std::string::npos || !unescape(line.substr(0, tab), &key) ||
            !unescape(line.substr(tab + 1), &value)) {
            ENGINE_LOG_WARNING("%s: skipping a line that does not parse", _fileName);
            continue;
        }
        // If a key appears twice in the file, the later line wins.
        _values[key] = value;
    }
}

// Needs _mutex held and ensureLoaded already called, since that sets _path.
bool KeyValueStore::writeFile(bool durable) {
    std::string temp = _path + ".tmp";
    std::string data = std::string(kHeader) + "\n";
    for (const auto& entry : _values) data += escape(entry.first) + "\t" + escape(entry.second) + "\n";
    // O_TRUNC discards a temporary file left by an interrupted save. The mode given to open
    // applies only to a newly created file and is reduced by the umask, so fchmod then sets it
    // exactly.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, _fileMode);
    if (fd < 0) {
        ENGINE_LOG_ERROR("%s: cannot write %s: %s", _fileName, temp.c_str(), std::strerror(errno));
        return false;
    }
    ::fchmod(fd, _fileMode);
    // The sync comes before the rename, so the real name never points to data that has yet to
    // reach the disk when `durable` is asked for.
    bool ok = writeAll(fd, data) && (!durable || ::fsync(fd) == 0);
    // close stands first in the expression so that it runs even after a failed write; otherwise
    // the descriptor would leak.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), _path.c_str()) != 0) ok = false;
    if (!ok) {
        ENGINE_LOG_ERROR("%s: saving failed: %s", _fileName, std::strerror(errno));
        ::unlink(temp.c_str());
    }
    return ok;
}

bool KeyValueStore::lookup(const std::string& key, std::string* value) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return false;
    *value = it->second;
    return true;
}

void KeyValueStore::store(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    auto it = _values.find(key);
    // Setting the same value again costs no write, unless the last write failed; then even an
    // unchanged set tries again.
    if (it != _values.end() && it->second == value && !_dirty) return;
    _values[key] = value;
    _dirty = !writeFile(false);
    _unsynced = true;
}

bool KeyValueStore::getBoolForKey(const std::string& key) { return getBoolForKey(key, false); }

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) {
    std::string text;
    if (!lookup(key, &text)) return defaultValue;
    if (text == "true") return true;
    if (text == "false") return false;
    return defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key) { return getIntegerForKey(key, 0); }

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) {
    std::string text;
    long value = 0;
    if (!lookup(key, &text) || !parseLong(text, &value)) return defaultValue;
    // long can be wider than int, so 2147483648 parses but gives the default here instead of
    // wrapping to a negative number.
    if (value < INT32_MIN || value > INT32_MAX) return defaultValue;
    return static_cast<int>(value);
}

float KeyValueStore::getFloatForKey(const std::string& key) { return getFloatForKey(key, 0.0f); }

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, static_cast<double>(defaultValue)));
}

double KeyValueStore::getDoubleForKey(const std::string& key) { return getDoubleForKey(key, 0.0); }

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) {
    std::string text;
    double value = 0.0;
    if (!lookup(key, &text) || !parseDouble(text, &value)) return defaultValue;
    return value;
}

std::string KeyValueStore::getStringForKey(const std::string& key) { return getStringForKey(key, ""); }

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::string text;
    return lookup(key, &text) ? text : defaultValue;
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { store(key, value ? "true" : "false"); }

void KeyValueStore::setIntegerForKey(const std::string& key, int value) { store(key, std::to_string(value)); }

void KeyValueStore::setFloatForKey(const std::string& key, float value) {
    char buffer[32];
    // Nine significant digits are enough to get the same float back: 0.1f is stored as
    // 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    store(key, buffer);
}

void KeyValueStore::setDoubleForKey(const std::string& key, double value) {
    char buffer[40];
    // A double needs seventeen digits for the same guarantee, so 0.1 is stored as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    store(key, buffer);
}

void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

void KeyValueStore::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    // Deleting a missing key writes nothing, unless an earlier failed write is still waiting.
    if (_values.erase(key) == 0 && !_dirty) return;
    _dirty = !writeFile(false);
    _unsynced = true;
}

bool KeyValueStore::hasKey(const std::string& key) {
    std::string ignored;
    return lookup(key, &ignored);
}

bool KeyValueStore::flush() {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    if (_dirty || _unsynced) {
        _dirty = !writeFile(true);
        // After a failure both flags stay set, so the next flush tries again; after success both
        // are clear.
        _unsynced = _dirty;
    }
    return !_dirty;
}

void KeyValueStore::reloadForTesting() {
    std::lock_guard<std::mutex> lock(_mutex);
    _loaded = false;
    _dirty = false;
    _unsynced = false;
    _values.clear();
}

}  // namespace engine
