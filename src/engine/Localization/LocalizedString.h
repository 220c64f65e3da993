#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Loom {

class DataNode;
class Localization;

/// The value that stands for "{Name}" in a localised text.
struct TextVariable {
    std::string Name;
    int Value = 0;
};

/// A field that names a localised text. In data it is the text's key, which is checked when it is read.
class LocalizedString {
public:
    /// Whether it names a text.
    explicit operator bool() const { return _localization != nullptr; }

    void SetVariable(std::string_view name, int value);
    /// The text in the selected locale, with the variables filled in. One that names no text is a NullError.
    std::string Text() const;

    void ReadFrom(const DataNode& node);

private:
    Localization* _localization = nullptr;
    std::string _key;
    std::vector<TextVariable> _variables;
};

} // namespace Loom
