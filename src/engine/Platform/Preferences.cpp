/*
 * Holds typed values in a map that is filled from a file once, at construction, and written back
 * by Save. The setters change the map alone and note whether anything differs, which lets Save
 * skip needless writes.
 */
#include "engine/Platform/Preferences.h"

#include "engine/Assets/DataFile.h"
#include "engine/Assets/DataNode.h"
#include "engine/Log.h"
#include "engine/Platform/Files.h"

namespace Loom {

Preferences::Preferences(std::string path, Log& log) : _path(std::move(path)), _log(log) {
    if (!FileExists(_path))
        return;
    try {
        const DataFile file = DataFile::Load(_path, _path);
        if (!file.Root.is_object())
            throw DataError("{}: is not an object", _path);
        for (const auto& [key, value] : file.Root.items()) {
            // Values of other kinds, such as booleans, null and nested objects, are passed over.
            // Save builds its file from the map, so they are gone after the next write.
            if (value.is_number_integer())
                _values[key] = value.get<int>();
            else if (value.is_number_float())
                _values[key] = value.get<float>();
            else if (value.is_string())
                _values[key] = value.get<std::string>();
        }
    } catch (const DataError& error) {
        _log.Warning(fmt::format("the preferences are damaged and count as empty: {}", error.what()));
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    // The type must match exactly: a stored integer 2 makes GetFloat return the fallback, not 2.0.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    // A new entry starts as the integer 0, so setting an absent key to 0 would look like no change
    // without isNew.
    _isChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Save() {
    if (!_isChanged)
        return;
    Json root = Json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    try {
        // The replace handler puts a substitute character for invalid UTF-8, where dump would
        // otherwise throw. The flag is cleared after the write, so a failed one is tried again at
        // the next Save.
        ReplaceFile(_path, root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
        _isChanged = false;
        _failure.reset();
    } catch (const FileError& error) {
        _failure = error.what();
        _log.Warning(fmt::format("the preferences were not saved: {}", *_failure));
    }
}

} // namespace Loom
