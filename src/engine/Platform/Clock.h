#pragma once

#include <string>

namespace Loom {

/// A calendar time, given in seconds since 1970 UTC, as "2023-11-14T22:13:20Z".
std::string FormatUtc(double unixSeconds);

/// Where the engine's time comes from.
class IClock {
public:
    virtual ~IClock() = default;

    /// Seconds from an arbitrary start; never goes back.
    virtual double Seconds() const = 0;
    /// The device's calendar time, in seconds since 1970 UTC.
    virtual double UnixSeconds() const = 0;
};

/// The operating system's clock.
class SystemClock final : public IClock {
public:
    double Seconds() const override;
    double UnixSeconds() const override;
};

/// A clock that moves only when told to, for runs that repeat exactly and as fast as the processor allows.
class SteppedClock final : public IClock {
public:
    explicit SteppedClock(double unixStart = 1'700'000'000) : _unixStart(unixStart) {}

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    double UnixSeconds() const override { return _unixStart + _seconds; }

private:
    double _unixStart;
    double _seconds = 0;
};

} // namespace Loom
