#pragma once

#include "quoreditor/Attributes/Attributes.h"

#include <optional>
#include <tuple>

/// Attaches authoring marks to the fields of a type, inside the type and after its list of fields:
/// `QUOR_MARKS(Level, Mark("Waves", ArrayWithoutZeroAttribute()), Mark("Loot", TableArrayAttribute()))`.
/// A name that the type does not list is a compile error.
#define QUOR_MARKS(Type, ...)                                                                                          \
    friend auto AuthoringMarksOf(Type**) {                                                                             \
        using namespace ::QuorEditor;                                                                                  \
        constexpr auto make = [] { return std::tuple{__VA_ARGS__}; };                                                  \
        static_assert(::QuorEditor::Detail::ListsAll<Type>(make()), "a marked field is not in the list of fields");    \
        return make();                                                                                                 \
    }

namespace QuorEditor {

/// One mark on one field.
template <class Attribute>
struct FieldMark {
    std::string_view Field;
    Attribute Value;
};

template <class Attribute>
constexpr FieldMark<Attribute> Mark(std::string_view field, const Attribute& attribute) {
    return {field, attribute};
}

namespace Detail {

template <class T>
constexpr bool Lists(std::string_view field) {
    bool isListed = false;
    Core::Detail::ForEachIn(boost::describe::describe_members<T, boost::describe::mod_any_access>{},
                            [&](auto member) { isListed = isListed || field == member.name; });
    return isListed;
}

template <class T, class... Marks>
constexpr bool ListsAll(const std::tuple<Marks...>& marks) {
    return std::apply([](const Marks&... mark) { return (Lists<T>(mark.Field) && ...); }, marks);
}

} // namespace Detail

/// Calls `visit(fieldName, attribute)` for every mark of T: those of inherited fields first, each in list order.
template <Core::HasFields T, class Visitor>
void ForEachMark(Visitor&& visit) {
    Core::Detail::ForEachIn(boost::describe::describe_bases<T, boost::describe::mod_any_access>{},
                            [&](auto base) { ForEachMark<typename decltype(base)::type>(visit); });
    if constexpr (requires(T * *type) { AuthoringMarksOf(type); })
        std::apply([&](const auto&... mark) { (visit(mark.Field, mark.Value), ...); },
                   AuthoringMarksOf(static_cast<T**>(nullptr)));
}

/// The mark of one kind on a field of T, if it bears one.
template <class Attribute, Core::HasFields T>
std::optional<Attribute> FindMark(std::string_view field) {
    std::optional<Attribute> found;
    ForEachMark<T>([&]<class Candidate>([[maybe_unused]] std::string_view name, const Candidate& attribute) {
        if constexpr (std::is_same_v<Candidate, Attribute>) {
            if (name == field)
                found = attribute;
        }
    });
    return found;
}

} // namespace QuorEditor
