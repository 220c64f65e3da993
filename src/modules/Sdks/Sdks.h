#pragma once

// The outside services, as far as the game calls them. A phone build puts the services' own kits behind these.

#include "core/Reflection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>

namespace PelluxModules {

using SdkValue = std::variant<std::int64_t, double, bool, std::string>;

/// A parameter of an event.
struct SdkParam {
    std::string Name;
    SdkValue Value;
};

enum class EAnalyticsSdkLogLevel { Error, Warning, Info, Debug };
CORE_ENUM(EAnalyticsSdkLogLevel, Error, Warning, Info, Debug)

/// The game's analytics service.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Start(const std::string& appKey, EAnalyticsSdkLogLevel logLevel, bool isTrackingOn) = 0;
    virtual void SetLogLevel(EAnalyticsSdkLogLevel logLevel) = 0;
    virtual void MarkAsTester() = 0;
    /// `receive` is called later on the main thread, or never.
    virtual void RequestUserId(std::function<void(const std::string& id)> receive) = 0;
    virtual void SetProperty(std::string_view name, const SdkValue& value) = 0;
    virtual void SendEvent(std::string_view name, std::span<const SdkParam> params) = 0;
    virtual void SendAdImpression(std::string_view network, double revenue, std::string_view placement,
                                  std::string_view adId) = 0;
    virtual void SendTutorialStep(int code) = 0;
    virtual void Flush() = 0;
};

enum class EDependencyStatus { Available, Unavailable };
CORE_ENUM(EDependencyStatus, Available, Unavailable)

/// The second analytics service, for game and marketing events. It has to check the device before it can be used.
class IEventsSdk {
public:
    virtual ~IEventsSdk() = default;

    /// `receive` is called later on the main thread.
    virtual void CheckDependencies(std::function<void(EDependencyStatus)> receive) = 0;
    virtual void EnableCollection() = 0;
    virtual void SetProperty(std::string_view name, std::string_view value) = 0;
    virtual void SendEvent(std::string_view name, std::span<const SdkParam> params) = 0;
};

class ICrashReportSdk {
public:
    virtual ~ICrashReportSdk() = default;

    /// Adds a line to the trail that goes with a report.
    virtual void Log(std::string_view line) = 0;
    /// Reports a failure that the game survives.
    virtual void LogException(std::string_view message) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool isFatal) = 0;
};

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual void Init() = 0;
};

/// What the system knows of the app's installation, in seconds since 1970 UTC.
class IPackageInfo {
public:
    virtual ~IPackageInfo() = default;

    virtual double InstalledAt() const = 0;
    virtual double UpdatedAt() const = 0;
};

/// One of each service. Copies share them.
struct Sdks {
    std::shared_ptr<IAnalyticsSdk> Analytics;
    std::shared_ptr<IEventsSdk> Events;
    std::shared_ptr<ICrashReportSdk> CrashReports;
    std::shared_ptr<ISocialSdk> Social;
    /// Only Android has one.
    std::shared_ptr<IPackageInfo> Package;
};

} // namespace PelluxModules
