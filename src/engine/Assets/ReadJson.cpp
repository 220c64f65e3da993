#include "engine/Assets/ReadJson.h"

#include "engine/Assets/DataFile.h"

namespace Loom::Detail {

void TryVisitJson(std::string_view text, AssetStore& assets, const std::function<void(const DataNode&)>& visit) {
    constexpr std::size_t maxBytes = 8 << 10;
    if (text.size() > maxBytes)
        return;
    try {
        const DataFile file = DataFile::Parse(text, "text");
        visit(DataNode(file, assets));
    } catch (const DataError&) {
        // Expected of a text from outside: the caller is left without a value.
    }
}

} // namespace Loom::Detail
