#pragma once

#include "engine/Tasks/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Loom {

class Engine;

/// One target in an opener's hands.
class IOpening {
public:
    virtual ~IOpening() = default;

    /// Whether the opener is still at work on it.
    virtual bool IsBusy() = 0;
    /// Why it could not be opened, once that is known; none while it is busy or when it was opened.
    virtual std::optional<std::string> Failure() const = 0;
};

/// Shows things to the player in another program.
class IOpener {
public:
    virtual ~IOpener() = default;

    /// Starts opening a web address or an absolute path, without waiting. Throws when it cannot start.
    virtual std::shared_ptr<IOpening> Open(const std::string& target) = 0;
};

/// What the game asks of the system around it.
class Shell {
public:
    /// Without an `opener`, nothing can be opened.
    Shell(Engine& engine, IOpener* opener) : _engine(engine), _opener(opener) {}

    /// Opens an http or https address, or a shipped document given by its path below the assets, at once. What it
    /// gives ends once the opener is done, with why the address could not be opened; none when it was.
    Task<std::optional<std::string>> OpenAddress(const std::string& address);
    /// Hands a file to the player to pass on, without waiting. A share that cannot even start, for a file that is
    /// missing, say, is a warning in the log; nobody learns how the opener fares with one that started.
    void ShareFile(const std::string& path);

    /// A random id that stays the same for this installation. Throws a FileError when it cannot be kept.
    std::string AdvertisingId();

private:
    template <class FindTarget>
    std::shared_ptr<IOpening> Open(FindTarget findTarget);

    Engine& _engine;
    IOpener* _opener;
};

} // namespace Loom
