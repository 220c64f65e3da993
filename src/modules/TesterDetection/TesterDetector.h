#pragma once

#include "core/Reflection.h"
#include "modules/Common/Progress/ProgressFiller.h"

#include <string>

namespace Loom {
class Engine;
}

namespace PelluxModules {

enum class ETesterStatus { Unknown, Tester, User };
CORE_ENUM(ETesterStatus, Unknown, Tester, User)

/// Finds out whether this device is a tester's. The service is asked until it has answered once, and receives only a
/// hash of the advertising id.
class TesterDetector : public Core::Trackable {
public:
    static constexpr std::string_view PpIsTester = "pellux_modules_tester_detector_is_tester";

    explicit TesterDetector(Loom::Engine& engine) : _engine(engine) {}

    /// Starts the retrieval and returns at once. `isTester` forces the status, for this launch only.
    void BeginDetection(bool isTester, float timeoutSec);
    /// Ends with the retrieval. `cbProgress` makes its last reports after that, even when the detector is gone.
    Loom::Task<> WaitDetectionEndAsync(ProgressCallback cbProgress = {});

    ETesterStatus Status() const { return _status; }

    /// The digest as 64 upper-case hexadecimal digits.
    static std::string GetSHA256(std::string_view text);

private:
    Loom::Task<> RetrieveStatusAsync();
    void LoadStatusFromPrefs();
    void SaveStatusToPrefs() const;

    Loom::Engine& _engine;
    ETesterStatus _status = ETesterStatus::Unknown;
    ProgressFiller _progressFiller;
    float _timeout = 0;
    Loom::TaskHandle _taskRetrieveTester;
};

} // namespace PelluxModules
