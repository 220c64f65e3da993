/*
 * Points the handle fields of an object at their targets by walking its classes and their listed
 * fields. A field type that was served before gets the object remembered for it. Otherwise a
 * source is looked up by type, its operation is called by name, and the result is remembered. A
 * source added later does not change what a field type already got.
 */
#include "quorframework/Injection/QuorInjector.h"

#include "core/Exception.h"
#include "quorframework/Reflection/QuorReflection.h"

namespace QuorFramework {

namespace {

template <class... Args>
void* Invoke(const QuorSourceObject& obj, const std::string& name, const Args&... args) {
    const auto method = obj.Methods.find(name);
    if (method == obj.Methods.end())
        throw Core::Exception("source {} does not have base method with name {}", obj.Class.Name(), name);
    // The stored function must have exactly the signature built from Args: a call without
    // arguments matches only std::function<void*()>. For another alternative get_if gives null.
    const auto* function = std::get_if<std::function<void*(const Args&...)>>(&method->second);
    if (!function)
        throw Core::ArgumentError("method {} of source {} takes other arguments", name, obj.Class.Name());
    return (*function)(args...);
}

} // namespace

void QuorInjector::AddSource(QuorSourceObject obj, Core::TypeId fieldBaseType, std::string methodBaseName,
                             EMethodType methodType) {
    _injectableFieldTypeToSource.try_emplace(fieldBaseType,
                                             Source{std::move(obj), std::move(methodBaseName), methodType});
}

void QuorInjector::InjectInto(QuorObject& target) {
    for (const QuorClass* level : QuorReflection::WalkClass(Core::TypeId::OfObject(target))) {
        for (int i = 0; i < Core::Count(level->Fields); ++i)
            TryInjectIntoField(level->FieldOf(target, i), level->Fields[i]);
    }
}

void QuorInjector::TryInjectIntoField(QuorHandle& handle, const QuorFieldInfo& field) {
    const QuorType& fieldType = field.Type();
    if (const auto cached = _fieldTypeToObject.find(fieldType.Id); cached != _fieldTypeToObject.end()) {
        handle._target = cached->second;
    } else if (const Source* source = TryFindSource(fieldType)) {
        handle._target = RetrieveFromSource(*source, field);
        // The key is the field's own type, not the type that the source was added for, so two
        // field types under one base lead to two calls of that source.
        _fieldTypeToObject.emplace(fieldType.Id, handle._target);
    }
}

const QuorInjector::Source* QuorInjector::TryFindSource(const QuorType& fieldType) const {
    // The keys go from the most specific to the least: the type itself, its generic definition,
    // then its bases from the nearest up. The first one with a source wins.
    std::vector<Core::TypeId> keys = {fieldType.Id};
    if (fieldType.GenericArgument)
        keys.push_back(fieldType.GenericDefinition);
    for (const QuorType* base = fieldType.Base; base; base = base->Base)
        keys.push_back(base->Id);

    for (Core::TypeId key : keys) {
        if (const auto source = _injectableFieldTypeToSource.find(key); source != _injectableFieldTypeToSource.end())
            return &source->second;
    }
    return nullptr;
}

void* QuorInjector::RetrieveFromSource(const Source& source, const QuorFieldInfo& field) {
    const auto& [obj, name, methodType] = source;
    const QuorType& fieldType = field.Type();
    switch (methodType) {
    case EMethodType::Simple: return Invoke(obj, name);
    case EMethodType::GenericAcceptFieldType: return Invoke(obj, name, fieldType);
    case EMethodType::GenericAcceptGenericArgument:
        if (!fieldType.GenericArgument)
            throw Core::ArgumentError("{} has no type argument", fieldType.Id.Name());
        return Invoke(obj, name, *fieldType.GenericArgument);
    case EMethodType::SimpleAcceptFieldInfo: break;
    }
    // Only SimpleAcceptFieldInfo gets here. Its object is still remembered by type, so the first
    // field of a type decides what later ones get.
    return Invoke(obj, name, field);
}

} // namespace QuorFramework
