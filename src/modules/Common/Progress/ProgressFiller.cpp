/*
 * Runs a timed loop that reports progress until the time is up or the shared flag is cleared.
 */
#include "modules/Common/Progress/ProgressFiller.h"

#include "engine/Tasks/Waits.h"

namespace PelluxModules {
namespace {

// Holds its own share of the flag, so it can outlive the filler.
Loom::Task<> Fill(std::shared_ptr<bool> isFilling, ProgressCallback report, float timeout) {
    constexpr float step = 0.1f;
    *isFilling = true;
    report(0);
    // With a timeout of 0 the loop is skipped, and nothing is divided by it: the reports are 0 and
    // 1.
    for (float elapsed = 0; *isFilling && elapsed < timeout;) {
        co_await Loom::Delay(step);
        elapsed += step;
        report(elapsed / timeout);
    }
    report(1);
}

} // namespace

Loom::Task<> ProgressFiller::StartFillCbProgressAsync(ProgressCallback cbProgress, float timeout) {
    // Calling an empty std::function throws, so a do-nothing one takes its place.
    if (!cbProgress)
        cbProgress = [](float) {};
    return Fill(_isFilling, std::move(cbProgress), timeout);
}

} // namespace PelluxModules
