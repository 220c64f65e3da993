#include "engine/Platform/Shell.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Platform/Files.h"
#include "engine/Platform/HttpClient.h"
#include "engine/Platform/InstallationId.h"

namespace Loom {

template <class FindTarget>
void Shell::Open(const std::string& name, FindTarget findTarget) {
    try {
        if (!_opener)
            throw Core::Exception("there is no program for it");
        _opener->Open(findTarget());
    } catch (const Core::Exception& error) {
        _engine.Log().Warning(fmt::format("\"{}\" was not opened: {}", name, error.what()));
    }
}

void Shell::OpenAddress(const std::string& address) {
    Open(address, [&] {
        if (IsWebAddress(address))
            return address;
        if (const auto document = _engine.Assets().FindPath(address))
            return CanonicalPath(*document);
        throw Core::Exception("it is neither a web address nor a shipped document");
    });
}

void Shell::ShareFile(const std::string& path) {
    Open(path, [&] { return CanonicalPath(path); });
}

std::string Shell::AdvertisingId() {
    return LoadOrCreateId(_engine.DataDir() + "/advertising_id");
}

} // namespace Loom
