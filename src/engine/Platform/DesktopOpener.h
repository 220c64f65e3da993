#pragma once

#include "engine/Platform/Shell.h"

#include <vector>

namespace Loom {

/// Starts the desktop's own opener, with the target as its one argument: no shell ever sees it.
class DesktopOpener final : public IOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& target) override;

private:
    std::string _program;
    /// The processes started, until they are seen to have ended.
    std::vector<int> _children;
};

} // namespace Loom
