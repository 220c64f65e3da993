#pragma once

#include "engine/Platform/Shell.h"

#include <vector>

namespace Loom {

/// Starts the desktop's own opener, with the target as its one argument: no shell ever sees it. The opener failing,
/// as it does on a desktop without a browser, is the opening's failure.
class DesktopOpener final : public IOpener {
public:
    explicit DesktopOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    std::shared_ptr<IOpening> Open(const std::string& target) override;

private:
    std::string _program;
    /// The processes started, until they are seen to have ended.
    std::vector<std::shared_ptr<IOpening>> _children;
};

} // namespace Loom
