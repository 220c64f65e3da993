#pragma once

#include "engine/Tasks/Task.h"

#include <ctime>
#include <string>

namespace Loom {
class Engine;
}

namespace PelluxModules {

/// Measures how long the player was away: a short pause by the device's clock, anything longer by the time service's.
/// Times are seconds since 1970 UTC.
class OfflineManager : public Core::Trackable {
public:
    static constexpr int DefaultRetryIntervalMs = 1000;
    static constexpr float DefaultOfflineSafeIntervalSecs = 5;
    static constexpr std::string_view PpLastOnlineTime = "pellux_modules_last_online_time";
    static constexpr std::string_view PpQueuedOfflineSecs = "pellux_modules_queued_offline_secs";

    explicit OfflineManager(Loom::Engine& engine) : _engine(engine) {}

    /// Asks the service until it answers, then queues the time since the last pause of an earlier launch. With
    /// `isFallbackToLocalTime`, the device's clock stands in when the second attempt fails.
    void Init(bool isFallbackToLocalTime, int retryIntervalMs, float offlineSafeIntervalSecs);

    void OnGamePause();
    void OnGameResume();

    /// Takes the seconds that have been queued, in this launch or earlier; none when there are exactly 0.
    std::optional<float> TryPopOfflineSecs();
    void SetQueuedOfflineSecsWithSave(float value);

    bool IsLocalToNetDeltaExisting() const { return _localToNetDelta.has_value(); }
    /// The service's present time, when it is known.
    std::optional<double> TryGetNetUtcTime() const;
    /// The same in the device's time zone.
    std::optional<std::tm> TryGetNetZoneTime() const;
    /// The service's time at the last pause at which it was known.
    std::optional<double> TryGetLastOnlineNetUtcTime() const;

    /// For debugging: moves the service's clock on, and replaces the queue with an absence that long.
    void DebugForwardNetTime(float secs);

private:
    void CatchUpWithNetTime();
    Loom::Task<> AsyncRetrieveNetTime();
    Loom::Task<> AsyncAddNetOfflineSecs();
    double LocalUtcNow() const;

    Loom::Engine& _engine;
    std::string _url;
    bool _isFallbackToLocalTime = false;
    int _retryIntervalMs = DefaultRetryIntervalMs;
    float _offlineSafeInterval = DefaultOfflineSafeIntervalSecs;
    /// The device's time at the last pause.
    std::optional<double> _lastOnlineLocalUtcTime;
    /// The service's time less the device's.
    std::optional<double> _localToNetDelta;
    Loom::TaskHandle _retrievingNetTime;
    Loom::TaskHandle _addingOfflineSecs;
    float _queuedOfflineSecs = 0;
};

} // namespace PelluxModules
