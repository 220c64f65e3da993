#pragma once

#include "quorframework/Reflection/QuorClass.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace QuorFramework {

/// An object as the injector sees it: its class and its operations by name.
struct QuorSourceObject {
    /// An operation gives the object for a field. It takes nothing, the type it is applied to, or the field.
    using Method = std::variant<std::function<void*()>, std::function<void*(const QuorType&)>,
                                std::function<void*(const QuorFieldInfo&)>>;

    Core::TypeId Class;
    std::unordered_map<std::string, Method> Methods;
};

/// Fills the listed fields of systems. All fields of one type get one object, which a source produces once.
class QuorInjector {
public:
    /// What a source's operation is given.
    enum class EMethodType { Simple, GenericAcceptFieldType, GenericAcceptGenericArgument, SimpleAcceptFieldInfo };

    /// Serves fields of `fieldBaseType` (a type, a base class or a QuorGeneric). The first source of a type stays.
    void AddSource(QuorSourceObject obj, Core::TypeId fieldBaseType, std::string methodBaseName,
                   EMethodType methodType);

    /// Fills the fields of the target's class, then those of its bases. A field without a source is left alone.
    void InjectInto(QuorObject& target);

private:
    struct Source {
        QuorSourceObject Obj;
        std::string MethodBaseName;
        EMethodType MethodType;
    };

    void TryInjectIntoField(QuorHandle& handle, const QuorFieldInfo& field);
    const Source* TryFindSource(const QuorType& fieldType) const;
    static void* RetrieveFromSource(const Source& source, const QuorFieldInfo& field);

    std::unordered_map<Core::TypeId, Source> _injectableFieldTypeToSource;
    std::unordered_map<Core::TypeId, void*> _fieldTypeToObject;
};

} // namespace QuorFramework
