/*
 * Settles the tester status from the caller's flag, else the stored result, else the service's
 * answer. BeginDetection comes before WaitDetectionEndAsync, since it sets the timeout and the
 * task that the wait relies on.
 */
#include "modules/TesterDetection/TesterDetector.h"

#include "engine/Engine.h"
#include "engine/Platform/Preferences.h"
#include "engine/Platform/Sha256.h"
#include "engine/Tasks/TaskScheduler.h"
#include "modules/Common/Logs/TaggedLog.h"
#include "modules/Common/Utils/DeviceUtils.h"
#include "modules/Common/Web/Hosts.h"
#include "modules/Common/Web/HttpClientProvider.h"

namespace PelluxModules {

void TesterDetector::BeginDetection(bool isTester, float timeoutSec) {
    _timeout = timeoutSec;
    TesterLog.Info("Start detection");
    if (isTester) {
        // Returns without starting the task, so the stored status is neither read nor overwritten.
        _status = ETesterStatus::Tester;
        TesterLog.Info("Tester forced");
        return;
    }
    _taskRetrieveTester = _engine.Tasks().Start(*this, RetrieveStatusAsync());
}

Loom::Task<> TesterDetector::RetrieveStatusAsync() {
    LoadStatusFromPrefs();
    if (_status != ETesterStatus::Unknown) {
        TesterLog.Info("Restored {}", Core::EnumName(_status));
        co_return;
    }
    const std::string deviceId = DeviceUtils::GetAdvertisementID(_engine);
    if (deviceId.empty()) {
        // The status stays Unknown and nothing is saved, so the next launch tries again.
        TesterLog.Error("Device id is null");
        co_return;
    }

    const HttpClientProvider webProvider(_engine.Http(), _timeout);
    const std::string url = Hosts::Of(_engine).Tester + "/check_tester";
    const Loom::FormField hash("hash256", GetSHA256(deviceId));
    const WebProviderResponse response = co_await webProvider.Post(url, std::span(&hash, 1));
    // Any successful answer but "1" means User. A failed request leaves Unknown, which is saved as
    // -1 and makes the next launch ask again.
    if (response.IsSuccessful)
        _status = response.Message == "1" ? ETesterStatus::Tester : ETesterStatus::User;
    TesterLog.Info("Status: {}", Core::EnumName(_status));
    SaveStatusToPrefs();
}

Loom::Task<> TesterDetector::WaitDetectionEndAsync(ProgressCallback cbProgress) {
    // Runs as a task of its own, so that progress is reported while this one waits.
    if (cbProgress)
        _engine.Tasks().Start(_progressFiller.StartFillCbProgressAsync(cbProgress, _timeout));
    co_await Loom::WaitFor(_taskRetrieveTester);
    _progressFiller.Stop();
}

void TesterDetector::LoadStatusFromPrefs() {
    // A missing entry reads as -1. Any number other than 0 and 1 gives Unknown too.
    const int stored = _engine.Prefs().GetInt(PpIsTester, -1);
    _status = stored == 1 ? ETesterStatus::Tester : stored == 0 ? ETesterStatus::User : ETesterStatus::Unknown;
}

void TesterDetector::SaveStatusToPrefs() const {
    _engine.Prefs().SetInt(PpIsTester, _status == ETesterStatus::Tester ? 1 : _status == ETesterStatus::User ? 0 : -1);
}

std::string TesterDetector::GetSHA256(std::string_view text) {
    std::string digits;
    // Padded to two digits, so a byte of 10 gives "0A" and the 32 bytes always make 64 digits.
    for (const std::uint8_t byte : Loom::Sha256(text))
        digits += fmt::format("{:02X}", byte);
    return digits;
}

} // namespace PelluxModules
