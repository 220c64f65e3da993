/*
 * Keeps a key and its variables, and asks the Localization for the text anew at each call, so a
 * change of locale shows in the next Text.
 */
#include "engine/Localization/LocalizedString.h"

#include "engine/Assets/AssetStore.h"
#include "engine/Engine.h"
#include "engine/Localization/Localization.h"

#include <algorithm>

namespace Loom {

void LocalizedString::SetVariable(std::string_view name, int value) {
    // A name that is already known gets the new value, so each placeholder has one variable.
    const auto known = std::ranges::find(_variables, name, &TextVariable::Name);
    if (known == _variables.end())
        _variables.push_back({std::string(name), value});
    else
        known->Value = value;
}

std::string LocalizedString::Text() const {
    if (!_localization)
        throw Core::NullError("the localised string is not set");
    return _localization->Text(_key, _variables);
}

void LocalizedString::ReadFrom(const DataNode& node) {
    _localization = &node.Assets().GetEngine().Localization();
    _key = node.AsString();
    if (!_localization->Has(_key))
        node.Fail(fmt::format("there is no text \"{}\" in the English string table", _key));
}

} // namespace Loom
