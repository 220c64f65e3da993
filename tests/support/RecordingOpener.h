#pragma once

#include "engine/Platform/Shell.h"

#include <vector>

namespace Testing {

/// Notes what would have been opened.
struct RecordingOpener final : Loom::IOpener {
    /// Opened at once, or failed with `Failure`.
    struct Opening final : Loom::IOpening {
        explicit Opening(std::optional<std::string> failure) : Reason(std::move(failure)) {}

        bool IsBusy() override { return false; }
        std::optional<std::string> Failure() const override { return Reason; }

        std::optional<std::string> Reason;
    };

    std::shared_ptr<Loom::IOpening> Open(const std::string& target) override {
        Opened.push_back(target);
        return std::make_shared<Opening>(Failure);
    }

    std::vector<std::string> Opened;
    /// What every opening fails with, as on a desktop without a browser; none for success.
    std::optional<std::string> Failure;
};

} // namespace Testing
