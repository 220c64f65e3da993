/*
 * Turns the player's absences into a number of seconds that waits in the preferences until it is
 * popped. One task asks the time service for the difference between its clock and the device's; a
 * second waits for that difference and queues the time since the stored pause. A pause stores the
 * net time, and a resume either queues a short absence at once or starts both tasks again. Init
 * comes first, since it sets the address that the requests go to and loads the queue that later
 * absences are added to.
 */
#include "modules/Offline/OfflineManager.h"

#include "engine/Engine.h"
#include "engine/Platform/Preferences.h"
#include "engine/Tasks/TaskScheduler.h"
#include "modules/Common/Logs/TaggedLog.h"
#include "modules/Common/Utils/Extensions.h"
#include "modules/Common/Web/Hosts.h"
#include "modules/Common/Web/HttpClientProvider.h"

#include <charconv>

namespace PelluxModules {
namespace {

using Loom::FormatUtc;

constexpr float RequestTimeoutSecs = 30;
constexpr double NetTimePollSecs = 1;
// Attempts are counted from 1, so one failed request is retried before the device's clock is
// considered.
constexpr int FallbackAttempt = 2;

/// A decimal number, perhaps between blanks, that is a time from the year 1970 to 9999.
std::optional<double> ParseUnixTime(std::string_view text) {
    constexpr double year10000 = 253'402'300'800;
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos)
        return std::nullopt;
    // std::from_chars takes a minus but no plus, so a leading plus is stepped over here.
    const char* begin = text.data() + first + (text[first] == '+');
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;

    double seconds = 0;
    const auto [stop, error] = std::from_chars(begin, end, seconds);
    // The whole text has to be used up, so "12abc" is refused while " +1700000000\n" passes. The
    // range check also turns away infinities and NaN.
    const bool isTime = error == std::errc() && stop == end && seconds >= 0 && seconds < year10000;
    return isTime ? std::optional(seconds) : std::nullopt;
}

} // namespace

void OfflineManager::Init(bool isFallbackToLocalTime, int retryIntervalMs, float offlineSafeIntervalSecs) {
    _isFallbackToLocalTime = isFallbackToLocalTime;
    _retryIntervalMs = retryIntervalMs;
    _offlineSafeInterval = offlineSafeIntervalSecs;
    _url = Hosts::Of(_engine).Time + "/get_time";
    OfflineLog.Verbose("initializing");
    // Loaded before the catch-up, which adds to this value and saves the sum.
    _queuedOfflineSecs = _engine.Prefs().GetFloat(PpQueuedOfflineSecs);
    CatchUpWithNetTime();
}

// Starts whichever of the two tasks is not running. The retrieval goes first because it clears the
// old delta, which the adding task would otherwise take for a fresh one.
void OfflineManager::CatchUpWithNetTime() {
    if (!_retrievingNetTime.IsRunning())
        _retrievingNetTime = _engine.Tasks().Start(*this, AsyncRetrieveNetTime());
    if (!_addingOfflineSecs.IsRunning())
        _addingOfflineSecs = _engine.Tasks().Start(*this, AsyncAddNetOfflineSecs());
}

Loom::Task<> OfflineManager::AsyncRetrieveNetTime() {
    // Until a new delta is found, net time is unknown, and a pause in that span leaves the stored
    // time as it was.
    _localToNetDelta.reset();
    const HttpClientProvider webProvider(_engine.Http(), RequestTimeoutSecs);
    for (int attempt = 1;; ++attempt) {
        // Without a host this goes on for as long as the game runs.
        WebProviderResponse response;
        if (!HttpClientProvider::TryRefuse(_url))
            response = co_await webProvider.Get(_url);
        const double localTime = LocalUtcNow();
        std::optional<double> netTime;
        if (response.IsSuccessful) {
            netTime = ParseUnixTime(response.Message);
            if (!netTime)
                OfflineLog.Error("wrong response: {}", Excerpt{response.Message});
        } else if (_isFallbackToLocalTime && attempt == FallbackAttempt) {
            // Both sides now hold the same reading, so the delta becomes 0 and net time equals the
            // device's.
            netTime = localTime;
            OfflineLog.Warning("server does not response, fallback to local time");
        } else {
            OfflineLog.Verbose("wait for {} ms", _retryIntervalMs);
        }

        if (netTime) {
            // With the service at 1000 and the device at 940 the delta is 60, so a later device
            // reading of 1000 stands for 1060.
            _localToNetDelta = *netTime - localTime;
            OfflineLog.Verbose("response: {}, netTime: {}, localTime: {}, delta: {}", *netTime, FormatUtc(*netTime),
                               FormatUtc(localTime), *_localToNetDelta);
            co_return;
        }
        // The decimal point keeps fractions: 1500 ms waits 1.5 seconds, where integer division
        // would give 1.
        co_await Loom::Delay(_retryIntervalMs / 1000.);
    }
}

Loom::Task<> OfflineManager::AsyncAddNetOfflineSecs() {
    while (!_localToNetDelta)
        co_await Loom::Delay(NetTimePollSecs);

    const std::optional<double> lastOnline = TryGetLastOnlineNetUtcTime();
    if (!lastOnline) {
        OfflineLog.Verbose("no last online time set");
        co_return;
    }
    // The delta is set once the loop has ended, and nothing suspends in between, so there is a
    // value to take.
    const double now = *TryGetNetUtcTime();
    const auto passed = static_cast<float>(now - *lastOnline);
    // With 20 seconds queued, a pause at 1000 and the present at 1300, the queue becomes 320. A
    // stored time that is not in the past adds nothing.
    if (passed > 0)
        SetQueuedOfflineSecsWithSave(_queuedOfflineSecs + passed);
    OfflineLog.Verbose("passed secs: {}, net time: {}, last online time: {}", passed, FormatUtc(now),
                       FormatUtc(*lastOnline));
}

void OfflineManager::OnGamePause() {
    // Noted even when net time is unknown, because OnGameResume measures the pause from it.
    _lastOnlineLocalUtcTime = LocalUtcNow();
    if (const std::optional<double> netTime = TryGetNetUtcTime()) {
        // Kept as text because a float near 1.7 billion moves in steps of 128 seconds.
        _engine.Prefs().SetString(PpLastOnlineTime, fmt::format("{}", *netTime));
        OfflineLog.Verbose("last online time: {}", FormatUtc(*netTime));
    } else {
        OfflineLog.Verbose("last online time was not set");
    }
}

void OfflineManager::OnGameResume() {
    if (!_lastOnlineLocalUtcTime)
        return;
    const auto pauseSecs = static_cast<float>(LocalUtcNow() - *_lastOnlineLocalUtcTime);
    // With an interval of 5, a pause of exactly 5 seconds still counts as short and needs no
    // request.
    if (pauseSecs > _offlineSafeInterval) {
        CatchUpWithNetTime();
        return;
    }
    SetQueuedOfflineSecsWithSave(_queuedOfflineSecs + pauseSecs);
    OfflineLog.Verbose("localOfflineSecs {} in safe interval", pauseSecs);
}

std::optional<float> OfflineManager::TryPopOfflineSecs() {
    const float secs = _queuedOfflineSecs;
    if (secs == 0)
        return std::nullopt;
    // Zero is saved before the seconds are handed out, so a later launch does not find them again.
    SetQueuedOfflineSecsWithSave(0);
    OfflineLog.Verbose("offline secs popped: {}", secs);
    return secs;
}

void OfflineManager::SetQueuedOfflineSecsWithSave(float value) {
    _queuedOfflineSecs = value;
    _engine.Prefs().SetFloat(PpQueuedOfflineSecs, value);
}

std::optional<double> OfflineManager::TryGetNetUtcTime() const {
    return _localToNetDelta ? std::optional(LocalUtcNow() + *_localToNetDelta) : std::nullopt;
}

std::optional<std::tm> OfflineManager::TryGetNetZoneTime() const {
    const std::optional<double> utc = TryGetNetUtcTime();
    if (!utc)
        return std::nullopt;
    const auto seconds = static_cast<std::time_t>(*utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::optional<double> OfflineManager::TryGetLastOnlineNetUtcTime() const {
    const std::string text = _engine.Prefs().GetString(PpLastOnlineTime);
    const std::optional<double> time = ParseUnixTime(text);
    // Empty text means that no pause has been stored, which is no error.
    if (!time && !text.empty())
        OfflineLog.Error("failed to parse last online time: {}", Excerpt{text});
    return time;
}

void OfflineManager::DebugForwardNetTime(float secs) {
    // The safe interval is added on top: 60 with an interval of 5 queues 65.
    SetQueuedOfflineSecsWithSave(_offlineSafeInterval + secs);
    if (_localToNetDelta)
        *_localToNetDelta += secs;
}

double OfflineManager::LocalUtcNow() const {
    return _engine.Clock().UnixSeconds();
}

} // namespace PelluxModules
