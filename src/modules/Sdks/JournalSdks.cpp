/*
 * Implements the services by writing lines to a journal of their own. MakeJournalSdks builds the
 * four objects, which share the engine but no other state. Analytics and events describe an event
 * in the same way, through DescribeEvent. The two calls that owe their caller an answer, the user
 * id and the dependency check, post it to the engine's tasks. Crash reports get their lines from
 * two sides: direct calls, and exceptions seen in the engine's log.
 */
#include "modules/Sdks/JournalSdks.h"

#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/InstallationId.h"
#include "engine/Platform/Journal.h"
#include "engine/Tasks/TaskScheduler.h"

namespace PelluxModules {
namespace {

// Formats whichever type the variant holds, so a whole number gives "level=3" and a bool gives
// "bonus=true".
std::string Describe(std::string_view name, const SdkValue& value) {
    return std::visit([&](const auto& held) { return fmt::format("{}={}", name, held); }, value);
}

// Joins the parameters in the order given, as in "event win level=3 bonus=true". Without
// parameters only "event win" is left.
std::string DescribeEvent(std::string_view name, std::span<const SdkParam> params) {
    std::string text = fmt::format("event {}", name);
    for (const SdkParam& param : params)
        text += ' ' + Describe(param.Name, param.Value);
    return text;
}

class JournalAnalytics final : public IAnalyticsSdk {
public:
    explicit JournalAnalytics(Loom::Engine& engine) : _engine(engine), _journal(engine, "analytics") {}

    void Start(const std::string& appKey, EAnalyticsSdkLogLevel logLevel, bool isTrackingOn) override {
        _journal.Write(fmt::format("start key={} log={} tracking={}", appKey, Core::EnumName(logLevel), isTrackingOn));
    }

    void SetLogLevel(EAnalyticsSdkLogLevel logLevel) override {
        _journal.Write(fmt::format("log level {}", Core::EnumName(logLevel)));
    }

    void MarkAsTester() override { _journal.Write("tester"); }

    // Takes the id from a file in the data folder. When that fails with a FileError, `receive` is
    // never called, so a caller must be able to go on without an id.
    void RequestUserId(std::function<void(const std::string&)> receive) override {
        try {
            const std::string id = Loom::LoadOrCreateId(_engine.DataDir() + "/analytics_id");
            _journal.Write("user id " + id);
            // Posted rather than called here, so that the caller is not re-entered during its own
            // request. The lambda holds copies, since `id` and `receive` are gone once this method
            // has returned.
            _engine.Tasks().Post([receive, id] { receive(id); });
        } catch (const Loom::FileError& error) {
            _engine.Log().Warning(fmt::format("there is no analytics id: {}", error.what()));
        }
    }

    void SetProperty(std::string_view name, const SdkValue& value) override {
        _journal.Write("property " + Describe(name, value));
    }

    void SendEvent(std::string_view name, std::span<const SdkParam> params) override {
        _journal.Write(DescribeEvent(name, params));
    }

    void SendAdImpression(std::string_view network, double revenue, std::string_view placement,
                          std::string_view adId) override {
        _journal.Write(fmt::format("ad network={} revenue={} placement={} id={}", network, revenue, placement, adId));
    }

    void SendTutorialStep(int code) override { _journal.Write(fmt::format("tutorial {}", code)); }
    void Flush() override { _journal.Write("flush"); }

private:
    Loom::Engine& _engine;
    Loom::Journal _journal;
};

class JournalEvents final : public IEventsSdk {
public:
    explicit JournalEvents(Loom::Engine& engine) : _engine(engine), _journal(engine, "events") {}

    void CheckDependencies(std::function<void(EDependencyStatus)> receive) override {
        _journal.Write("check");
        // There is nothing to check here, so the answer is fixed. It is still posted, because the
        // interface promises that it comes later.
        _engine.Tasks().Post([receive] { receive(EDependencyStatus::Available); });
    }

    void EnableCollection() override { _journal.Write("collection on"); }

    void SetProperty(std::string_view name, std::string_view value) override {
        _journal.Write(fmt::format("property {}={}", name, value));
    }

    void SendEvent(std::string_view name, std::span<const SdkParam> params) override {
        _journal.Write(DescribeEvent(name, params));
    }

private:
    Loom::Engine& _engine;
    Loom::Journal _journal;
};

// Listens to the engine's log from construction on, so exceptions are noted even before the first
// call to this object.
class JournalCrashReports final : public ICrashReportSdk, public Core::Trackable {
public:
    explicit JournalCrashReports(Loom::Engine& engine) : _journal(engine, "crashes") {
        // The handler reads `_isFatal` anew for each message: a change marks the exceptions that
        // follow and leaves written lines alone. Messages of other severities are passed over.
        engine.Log().EvMessage.Subscribe(*this, [this](const Loom::LogMessage& message) {
            if (message.Severity == Loom::ELogSeverity::Exception)
                _journal.Write(fmt::format("{} {} {}", _isFatal ? "fatal" : "exception", message.Text, message.Stack));
        });
    }

    void Log(std::string_view line) override { _journal.Write(fmt::format("log {}", line)); }
    // Writes "exception" whatever `_isFatal` says, because the flag concerns only the exceptions
    // that come through the engine's log.
    void LogException(std::string_view message) override { _journal.Write(fmt::format("exception {}", message)); }

    void SetCustomKey(std::string_view key, std::string_view value) override {
        _journal.Write(fmt::format("key {}={}", key, value));
    }

    void SetReportUncaughtExceptionsAsFatal(bool isFatal) override {
        _isFatal = isFatal;
        _journal.Write(fmt::format("uncaught is fatal={}", isFatal));
    }

private:
    Loom::Journal _journal;
    // Until SetReportUncaughtExceptionsAsFatal is called, logged exceptions are written as
    // "exception".
    bool _isFatal = false;
};

class JournalSocial final : public ISocialSdk {
public:
    explicit JournalSocial(Loom::Engine& engine) : _journal(engine, "social") {}

    void Init() override { _journal.Write("start"); }

private:
    Loom::Journal _journal;
};

} // namespace

// Package is not named here and so stays null; whoever uses it has to test it first. The journals
// are held by the returned pointers, and copies of the struct keep the same objects alive.
Sdks MakeJournalSdks(Loom::Engine& engine) {
    return {.Analytics = std::make_shared<JournalAnalytics>(engine),
            .Events = std::make_shared<JournalEvents>(engine),
            .CrashReports = std::make_shared<JournalCrashReports>(engine),
            .Social = std::make_shared<JournalSocial>(engine)};
}

} // namespace PelluxModules
