#pragma once

#include "core/Event.h"
#include "engine/Localization/LocalizedString.h"

#include <map>
#include <span>

namespace Loom {

class AssetStore;

/// A language that the game has texts for.
struct Locale {
    /// The name of its folder under assets/strings: "pt", or "pt-BR".
    std::string Code;

    /// The language of the code, in lower case: "pt".
    std::string Language() const;
    /// The region of the code, in lower case: "br"; empty when it names none.
    std::string Region() const;

    bool operator==(const Locale&) const = default;
};

/// The texts of assets/strings/<locale>/MainStringTable.json, read on first use. Every key is in the English table,
/// which also stands in for what another table lacks.
class Localization {
public:
    /// Starts in the language of `deviceLocale` when there is a table for it, else in English.
    Localization(AssetStore& assets, Locale deviceLocale);

    /// In order of their codes.
    std::span<const Locale> Available();
    const Locale& Selected();
    /// A locale that is not available is an ArgumentError.
    void Select(const Locale& locale);

    bool Has(std::string_view key);
    /// The text of `key` with each "{name}" of `variables` filled in. An unknown key is a KeyError.
    std::string Text(std::string_view key, std::span<const TextVariable> variables = {});

    /// Raised when another locale has been selected.
    Core::Event<> EvChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    void LoadOnce();

    AssetStore& _assets;
    Locale _selected;
    std::vector<Locale> _available;
    /// By the code of their locale.
    std::map<std::string, Table> _tables;
};

} // namespace Loom
