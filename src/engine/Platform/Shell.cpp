/*
 * Turns a request to open something into an opening whose failure can be awaited or logged. `Open`
 * resolves the target and hands it to the opener; whatever fails before the opener takes it
 * becomes a `FailedOpening`, so both callers read early and late failures through the same
 * `Failure`.
 */
#include "engine/Platform/Shell.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/HttpClient.h"
#include "engine/Platform/InstallationId.h"
#include "engine/Tasks/Waits.h"

namespace Loom {
namespace {

/// An opening that failed before the opener took it.
class FailedOpening final : public IOpening {
public:
    explicit FailedOpening(std::string reason) : _reason(std::move(reason)) {}

    bool IsBusy() override { return false; }
    std::optional<std::string> Failure() const override { return _reason; }

private:
    std::string _reason;
};

Task<std::optional<std::string>> AwaitFailure(std::shared_ptr<IOpening> opening) {
    // The task holds `opening` by value, so the opening outlives the caller, and the lambda's
    // reference stays good across the wait.
    co_await WaitUntil([&opening] { return !opening->IsBusy(); });
    co_return opening->Failure();
}

} // namespace

template <class FindTarget>
std::shared_ptr<IOpening> Shell::Open(FindTarget findTarget) {
    // `findTarget` runs inside the `try`, so a target that cannot be resolved is reported just
    // like an opener that cannot start.
    try {
        if (!_opener)
            throw Core::Exception("there is no program for it");
        return _opener->Open(findTarget());
    } catch (const Core::Exception& error) {
        return std::make_shared<FailedOpening>(error.what());
    }
}

Task<std::optional<std::string>> Shell::OpenAddress(const std::string& address) {
    // This is no coroutine itself: the opening starts during the call, while `address` is surely
    // alive.
    return AwaitFailure(Open([&] {
        if (IsWebAddress(address))
            return address;
        if (const auto document = _engine.Assets().FindPath(address))
            return CanonicalPath(*document);
        throw Core::Exception("it is neither a web address nor a shipped document");
    }));
}

void Shell::ShareFile(const std::string& path) {
    // Nobody waits for a share, so a failure to start it is told here.
    if (const std::optional<std::string> failure = Open([&] { return CanonicalPath(path); })->Failure())
        _engine.Log().Warning(fmt::format("\"{}\" was not opened: {}", path, *failure));
}

std::string Shell::AdvertisingId() {
    return LoadOrCreateId(_engine.DataDir() + "/advertising_id");
}

} // namespace Loom
