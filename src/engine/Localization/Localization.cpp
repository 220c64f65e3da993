/*
 * Loads the string tables on the first call that needs them, then answers lookups from memory.
 * Lookups and selection all pass through LoadOnce, directly or by way of Selected or Has, so the
 * constructor reads no assets and a missing English table shows up as an error at first use. Until
 * that load, _selected holds the device's locale, which need not have a table.
 */
#include "engine/Localization/Localization.h"

#include "engine/Assets/Read.h"

#include <algorithm>
#include <cctype>

namespace Loom {
namespace {

constexpr const char* English = "en";
constexpr std::string_view TableSuffix = "/MainStringTable";

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string Locale::Language() const {
    // Without a dash, find gives npos and substr keeps the whole code.
    return Lower(Code.substr(0, Code.find('-')));
}

std::string Locale::Region() const {
    const std::size_t dash = Code.rfind('-');
    return dash == Code.npos ? "" : Lower(Code.substr(dash + 1));
}

Localization::Localization(AssetStore& assets, Locale deviceLocale)
    : _assets(assets), _selected(std::move(deviceLocale)) {}

void Localization::LoadOnce() {
    if (!_available.empty())
        return;
    std::vector<Locale> available;
    for (const std::string& name : _assets.List("strings")) {
        if (!name.ends_with(TableSuffix))
            continue;
        available.push_back({name.substr(0, name.size() - TableSuffix.size())});
        Read(_assets.Data("strings/" + name), _tables[available.back().Code]);
    }
    if (!_tables.contains(English))
        throw DataError("strings/{}{}.json: cannot be opened", English, TableSuffix);

    // Matches by language alone, so a device set to "pt-PT" gets "pt-BR" if that is the first
    // Portuguese table listed.
    const auto spoken = std::ranges::find(available, _selected.Language(), &Locale::Language);
    _selected = spoken == available.end() ? Locale{English} : *spoken;
    // Filled last: if a read throws, the list stays empty and the next call loads again.
    _available = std::move(available);
}

std::span<const Locale> Localization::Available() {
    LoadOnce();
    return _available;
}

const Locale& Localization::Selected() {
    LoadOnce();
    return _selected;
}

void Localization::Select(const Locale& locale) {
    if (locale == Selected())
        return;
    if (!_tables.contains(locale.Code))
        throw Core::ArgumentError("there are no texts for the locale {}", locale.Code);
    _selected = locale;
    EvChanged.Raise();
}

bool Localization::Has(std::string_view key) {
    LoadOnce();
    return _tables.at(English).contains(key);
}

std::string Localization::Text(std::string_view key, std::span<const TextVariable> variables) {
    if (!Has(key))
        throw Core::KeyError("there is no text \"{}\"", key);
    const Table& selected = _tables.at(_selected.Code);
    std::string text = (selected.contains(key) ? selected : _tables.at(English)).find(key)->second;

    for (const TextVariable& variable : variables) {
        const std::string placeholder = '{' + variable.Name + '}';
        // Searching again from the same place comes to an end, because the number put there holds
        // no brace.
        for (std::size_t at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at))
            text.replace(at, placeholder.size(), std::to_string(variable.Value));
    }
    return text;
}

} // namespace Loom
