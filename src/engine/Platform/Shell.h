#pragma once

#include <string>

namespace Loom {

class Engine;

/// Shows things to the player in another program.
class IOpener {
public:
    virtual ~IOpener() = default;

    /// Opens a web address or an absolute path, without waiting. Throws when it cannot.
    virtual void Open(const std::string& target) = 0;
};

/// What the game asks of the system around it. Something that cannot be opened is a warning in the log.
class Shell {
public:
    /// Without an `opener`, nothing can be opened.
    Shell(Engine& engine, IOpener* opener) : _engine(engine), _opener(opener) {}

    /// Opens an http or https address, or a shipped document given by its path below the assets.
    void OpenAddress(const std::string& address);
    /// Hands a file to the player to pass on.
    void ShareFile(const std::string& path);

    /// A random id that stays the same for this installation. Throws a FileError when it cannot be kept.
    std::string AdvertisingId();

private:
    template <class FindTarget>
    void Open(const std::string& name, FindTarget findTarget);

    Engine& _engine;
    IOpener* _opener;
};

} // namespace Loom
