#include "quoreditor/SafeEnum/SafeEnum.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Engine.h"

namespace QuorEditor {

void SafeEnumText::ReadFrom(const Loom::DataNode& node) {
    _str = node.AsString();
    _isParsed = false;
    _engine = node.Assets().GetEngine();
}

void SafeEnumText::WarnUnparsed() const {
    // A value that no engine loaded has no console but the standard error stream.
    Loom::Log standardError(true);
    Loom::Log& console = _engine ? _engine->Log() : standardError;
    console.Warning("[quor_editor] parsing failed, backing str: (" + _str + ")");
}

} // namespace QuorEditor
