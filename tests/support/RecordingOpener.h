#pragma once

#include "engine/Platform/Shell.h"

#include <vector>

namespace Testing {

/// Notes what would have been opened.
struct RecordingOpener final : Loom::IOpener {
    void Open(const std::string& target) override { Opened.push_back(target); }

    std::vector<std::string> Opened;
};

} // namespace Testing
