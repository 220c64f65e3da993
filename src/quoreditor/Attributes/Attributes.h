#pragma once

// The marks that tell authoring tools how to show a field. They have no effect on the running game.

#include "core/Reflection.h"
#include "core/TypeId.h"

#include <string_view>
#include <vector>

namespace QuorEditor {

/// An array whose elements are labelled by the names of an enum.
struct ArrayByEnumAttribute {
    template <Core::NamedEnum E>
    static constexpr ArrayByEnumAttribute Of() {
        ArrayByEnumAttribute mark;
        Core::ForEachEnumValue<E>([&](std::string_view name, E) { mark.Names.push_back(name); });
        return mark;
    }

    std::vector<std::string_view> Names;
};

/// An array that counts from 1: element 0 is a placeholder.
struct ArrayWithoutZeroAttribute {};

/// A button that runs the named method.
struct ButtonAttribute {
    std::string_view Text;
    std::string_view MethodName;
};

/// A read-only field.
struct DisabledAttribute {};

/// A field that the named member enables.
struct EnabledIfAttribute {
    std::string_view MemberName;
};

/// A field that the named member disables.
struct DisabledIfAttribute {
    std::string_view MemberName;
};

/// A field with an explanation beside it.
struct InfoAttribute {
    std::string_view Text;
};

/// A referenced asset that is shown inside its owner.
struct InlineSOAttribute {
    bool IsEditable = false;
};

/// A field whose label has the given width.
struct LabelWidthAttribute {
    float Width = 0;
};

/// A nested record that is shown without a fold-out.
struct NoFoldoutAttribute {};

/// A reference whose kind follows an enum field, and which the named method creates.
struct RefSerializeAttribute {
    std::string_view FieldEnumName;
    std::string_view MethodCreateName;
    bool WithFoldout = false;
};

/// A field that is shown only when the named member holds.
struct ShowIfAttribute {
    std::string_view MemberName;
};

/// A text that is chosen from the names of an enum.
struct StringFromEnumAttribute {
    Core::TypeId EnumType;
};

/// An array that is shown as a table, with columns of these relative widths.
struct TableArrayAttribute {
    std::vector<float> RowRatio;
};

} // namespace QuorEditor
