#pragma once

#include <string>
#include <string_view>

namespace Loom {

class Engine;

/// A local record of dated lines, "journals/<name>.txt" in the data folder. A full file becomes "<name>.old.txt" in
/// place of the one before, which bounds the room they take.
class Journal {
public:
    static constexpr std::size_t FullBytes = 256 << 10;

    Journal(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

    /// Adds one line. A line that cannot be written is lost, and the first such loss is a warning in the log.
    void Write(std::string_view text);

private:
    Engine& _engine;
    std::string _name;
    bool _hasFailed = false;
};

} // namespace Loom
