/*
 * Appends dated lines to a text file and moves it aside once AppendToFile's result reaches
 * FullBytes; the line that fills it goes along.
 */
#include "engine/Platform/Journal.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"

#include <algorithm>
#include <utility>

namespace Loom {

void Journal::Write(std::string_view text) {
    constexpr std::size_t maxLineBytes = 8 << 10;
    std::string line = fmt::format("{} {}", FormatUtc(_engine.Clock().UnixSeconds()), text.substr(0, maxLineBytes));
    // A line break inside the text would make one entry look like several.
    std::ranges::replace(line, '\n', ' ');

    const std::string folder = _engine.DataDir() + "/journals";
    const std::string stem = folder + '/' + _name;
    try {
        CreateFolder(folder);
        if (AppendToFile(stem + ".txt", line + '\n') >= FullBytes)
            RenameFile(stem + ".txt", stem + ".old.txt");
    } catch (const FileError& error) {
        // The flag is never cleared, so later failures stay silent.
        if (!std::exchange(_hasFailed, true))
            _engine.Log().Warning(fmt::format("the journal is not kept: {}", error.what()));
    }
}

} // namespace Loom
