#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Loom {

class Log;

/// Small values that last between runs. A key that is absent, or holds another type, reads as the fallback.
class Preferences {
public:
    /// Reads the file at `path`. A damaged one counts as empty, with a warning.
    Preferences(std::string path, Log& log);

    bool Has(std::string_view key) const { return _values.contains(key); }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// Writes the file if anything has changed; a failure is a warning. The engine does this at pause and at exit.
    void Save();
    /// Why the latest write failed; none when none has failed since the last that succeeded.
    const std::optional<std::string>& Failure() const { return _failure; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::string _path;
    Log& _log;
    std::map<std::string, Value, std::less<>> _values;
    bool _isChanged = false;
    std::optional<std::string> _failure;
};

} // namespace Loom
