/*
 * Turns a string with markup into a flat list of characters, each carrying the size and colour in
 * force where it stood. The parser eats the text from the front: a '<' that starts a known tag
 * changes the open styles, and anything else is decoded and appended. Colours and sizes each have
 * a stack, so a closing tag brings back the enclosing value. Escaping relies on the parser's
 * handling of noparse.
 */
#include "engine/Text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Loom {
namespace {

using Core::Color;

constexpr char32_t ReplacementChar = 0xFFFD;
constexpr std::size_t MaxTagLength = 32;
constexpr std::string_view NoParseStart = "<noparse>";
constexpr std::string_view NoParseEnd = "</noparse>";

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", {0, 0, 0}}, {"blue", {0, 0, 1}},      {"green", {0, 1, 0}},
    {"red", {1, 0, 0}},   {"orange", {1, 0.5f, 0}}, {"purple", {0.63f, 0.13f, 0.94f}},
    {"white", {1, 1, 1}}, {"yellow", {1, 1, 0}},    {"grey", {0.5f, 0.5f, 0.5f}},
};

/// Takes the first character off `text`, which is not empty.
char32_t TakeChar(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The lead byte tells how many bytes follow. They are removed only once the whole sequence
    // proves valid, so a bad one costs just its lead byte and the rest is read afresh.
    const std::size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < tail)
        return ReplacementChar;
    // Keeps the payload bits of the lead byte: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9, which is
    // é.
    char32_t code = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80)
            return ReplacementChar;
        code = code << 6 | (byte & 0x3F);
    }
    // Indexed by `tail`: the lowest code that needs that many bytes. C0 80 would decode to 0,
    // below 0x80, and is refused.
    constexpr char32_t Lowest[] = {0, 0x80, 0x800, 0x10000};
    if (code < Lowest[tail] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return ReplacementChar;
    text.remove_prefix(tail);
    return code;
}

/// For the alphabets that the game is written in: Latin with its western accents, and Cyrillic.
char32_t ToUpper(char32_t code) {
    if ((code >= U'a' && code <= U'z') || (code >= U'à' && code <= U'þ' && code != U'÷') ||
        (code >= U'а' && code <= U'я'))
        return code - 0x20;
    return code >= U'ѐ' && code <= U'џ' ? code - 0x50 : code;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NamedColors)
        if (name == value)
            return color;
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value, float fontSize) {
    const bool isPercent = value.ends_with('%');
    const bool isOffset = value.starts_with('+') || value.starts_with('-');
    value.remove_suffix(isPercent);
    value.remove_suffix(value.ends_with(' '));
    // from_chars reads a minus but no plus, so only the plus is cut off. At a font size of 40,
    // "150%" gives 60, "+50%" also 60 and "-4" gives 36.
    value.remove_prefix(value.starts_with('+'));

    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const float size = (isOffset ? fontSize : 0) + (isPercent ? fontSize * number / 100 : number);
    // The whole value has to be a number, so "30px" fails. from_chars also reads "inf" and "nan",
    // which the finiteness check stops.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

/// The values of the open tags of one kind. It doesn't allocate; beyond its depth the innermost value is overwritten.
template <class T>
class TagStack {
public:
    explicit TagStack(T outermost) { _values[0] = outermost; }

    const T& Top() const { return _values[std::min(_open, Depth - 1)]; }

    /// Tells whether there was a value to open a tag with.
    template <class Value>
    bool Open(const std::optional<Value>& value) {
        // The count runs on past the last slot, so that closing tags still pair up with their
        // opening ones.
        if (value)
            _values[std::min(++_open, Depth - 1)] = *value;
        return value.has_value();
    }
    void Close() { _open = std::max(_open - 1, 0); }

private:
    static constexpr int Depth = 16;

    T _values[Depth]{};
    int _open = 0;
};

class Parser {
public:
    Parser(float fontSize, std::vector<StyledChar>& chars) : _fontSize(fontSize), _sizes(fontSize), _chars(chars) {}

    void AddPlain(std::string_view text) {
        while (!text.empty())
            Add(TakeChar(text));
    }

    void AddRich(std::string_view text) {
        // A '<' that starts no tag is added alone and the scan goes on right behind it, so a tag
        // that follows still counts.
        while (!text.empty())
            if (text.front() != '<' || !TakeTag(text))
                Add(TakeChar(text));
    }

private:
    void Add(char32_t code) { _chars.push_back({_openCaps > 0 ? ToUpper(code) : code, _sizes.Top(), _colors.Top()}); }

    /// Takes a tag off the start of `text` when there is one.
    bool TakeTag(std::string_view& text) {
        if (text.starts_with(NoParseStart)) {
            text.remove_prefix(NoParseStart.size());
            // Without an end tag the rest of the text is plain, and the min below keeps the
            // removal within it.
            const std::string_view plain = text.substr(0, text.find(NoParseEnd));
            AddPlain(plain);
            text.remove_prefix(std::min(plain.size() + NoParseEnd.size(), text.size()));
            return true;
        }
        // The '>' has to be among the first 32 bytes, which also bounds the search at each stray
        // '<'.
        const std::size_t end = text.substr(0, MaxTagLength).find('>');
        if (end == text.npos || !Follow(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Follow(std::string_view tag) {
        if (tag.starts_with("color="))
            return _colors.Open(ParseColor(ValueOf(tag)));
        if (tag.starts_with("size="))
            return _sizes.Open(ParseSize(ValueOf(tag), _fontSize));

        if (tag == "/color")
            _colors.Close();
        else if (tag == "/size")
            _sizes.Close();
        else if (tag == "allcaps")
            ++_openCaps;
        else if (tag == "/allcaps")
            _openCaps = std::max(_openCaps - 1, 0);
        else if (tag == "br")
            Add(U'\n');
        else
            return false;
        return true;
    }

    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // A lone quote mark both starts and ends the value; without the size check, the length
        // minus 2 would wrap around.
        const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return isQuoted ? value.substr(1, value.size() - 2) : value;
    }

    float _fontSize;
    TagStack<float> _sizes;
    TagStack<std::optional<Color>> _colors{std::nullopt};
    int _openCaps = 0;
    std::vector<StyledChar>& _chars;
};

} // namespace

void ParseRichText(std::string_view text, bool isRich, float fontSize, std::vector<StyledChar>& chars) {
    chars.clear();
    Parser parser(fontSize, chars);
    isRich ? parser.AddRich(text) : parser.AddPlain(text);
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Each '<' is wrapped alone, since one wrap around the whole text would end early at a
        // noparse end tag inside it.
        if (c == '<')
            escaped.append(NoParseStart).append("<").append(NoParseEnd);
        else
            escaped += c;
    }
    return escaped;
}

} // namespace Loom
