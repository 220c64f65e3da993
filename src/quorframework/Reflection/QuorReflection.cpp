/*
 * Answers run-time questions about declared classes by following the base pointers of their
 * descriptions. Field and attribute queries start from WalkClass, which lists a class before its
 * bases; field types then pass through Classify, which yields a kind and a type id. The game-type
 * queries filter the full list of classes by namespace prefix instead.
 */
#include "quorframework/Reflection/QuorReflection.h"

#include "quorframework/Pools/QuorPoolHandles.h"
#include "quorframework/Services/QuorServiceBase.h"

#include <algorithm>

namespace QuorFramework::QuorReflection {

namespace {

using Core::TypeId;

// Classify looks a field's template up here, so a pool handle without a row is not reported as a
// system field.
constexpr std::pair<TypeId, EKind> PoolKinds[] = {
    {TypeId::Of<QuorGeneric<IQuorSignalRead>>(), EKind::SignalRead},
    {TypeId::Of<QuorGeneric<IQuorSignalWrite>>(), EKind::SignalWrite},
    {TypeId::Of<QuorGeneric<IQuorNfSignalRead>>(), EKind::NfSignalRead},
    {TypeId::Of<QuorGeneric<IQuorNfSignalWrite>>(), EKind::NfSignalWrite},
    {TypeId::Of<QuorGeneric<IQuorDataGet>>(), EKind::DataGet},
    {TypeId::Of<QuorGeneric<IQuorDataFull>>(), EKind::DataFull},
};

/// The outermost namespaces of the engine, the system libraries and the framework: no type in them is the game's.
constexpr std::string_view SkippedModules[] = {"Loom", "System", "Quor"};

std::string NamespaceOf(TypeId type) {
    const std::string fullName = type.FullName();
    const std::size_t scopesLength = fullName.size() - type.Name().size();
    // Without a namespace the length is 0, and the guard keeps the unsigned subtraction from
    // wrapping. A full name of 9 characters with a name of 4 leaves 5, of which the separator is
    // dropped.
    return fullName.substr(0, scopesLength > 0 ? scopesLength - 1 : 0);
}

const QuorClass* BaseOf(const QuorClass& description) {
    return static_cast<const QuorClass*>(description.Base);
}

std::optional<SystemField> Classify(const QuorType& fieldType) {
    for (const QuorType* type = &fieldType; type; type = type->Base) {
        // The match may lie several bases up, but the id reported is that of the field's own
        // service class.
        if (type->Id == TypeId::Of<QuorServiceBase>())
            return SystemField{EKind::Service, fieldType.Id};
    }
    for (const auto& [definition, kind] : PoolKinds) {
        if (fieldType.GenericDefinition == definition)
            return SystemField{kind, fieldType.GenericArgument->Id};
    }
    return std::nullopt;
}

std::vector<QuorAttribute> OwnAndInheritedAttributes(const QuorClass& description) {
    std::vector<QuorAttribute> attributes;
    for (const QuorClass* level = &description; level; level = BaseOf(*level)) {
        if (!level->Attributes)
            continue;
        for (const QuorAttribute& attribute : level->Attributes()) {
            const bool isSingle = std::holds_alternative<QuorBeforeAllAttribute>(attribute) ||
                                  std::holds_alternative<QuorAfterAllAttribute>(attribute);
            // Levels run from derived to base, so the first priority attribute of a kind wins:
            // with QuorBeforeAllAttribute on a class and on its base, the base's is dropped.
            if (!isSingle || std::ranges::count(attributes, attribute.index(), &QuorAttribute::index) == 0)
                attributes.push_back(attribute);
        }
    }
    return attributes;
}

} // namespace

std::vector<const QuorClass*> WalkClass(TypeId type) {
    std::vector<const QuorClass*> classes;
    for (const QuorClass* level = QuorClasses::Find(type); level; level = BaseOf(*level)) {
        const std::string scope = NamespaceOf(level->Id);
        if (scope.empty() || scope.starts_with("System"))
            break;
        classes.push_back(level);
    }
    return classes;
}

std::vector<SystemField> EnumerateSystemFields(TypeId system) {
    std::vector<SystemField> fields;
    for (const QuorClass* level : WalkClass(system)) {
        for (const QuorFieldInfo& field : level->Fields) {
            if (const std::optional<SystemField> classified = Classify(field.Type()))
                fields.push_back(*classified);
        }
    }
    return fields;
}

std::vector<QuorAttribute> EnumerateAttributes(TypeId type) {
    std::vector<QuorAttribute> attributes;
    // Each level brings its inherited attributes along, so they repeat: for a class with x over a
    // base with y, the result is x, y, y.
    for (const QuorClass* level : WalkClass(type))
        std::ranges::copy(OwnAndInheritedAttributes(*level), std::back_inserter(attributes));
    return attributes;
}

std::vector<const QuorClass*> EnumerateGameTypes() {
    std::vector<const QuorClass*> classes = QuorClasses::All();
    // A class without a namespace matches no prefix and stays in the list, although WalkClass
    // would stop at it.
    std::erase_if(classes, [](const QuorClass* description) {
        const std::string scope = NamespaceOf(description->Id);
        return std::ranges::any_of(SkippedModules, [&](std::string_view prefix) { return scope.starts_with(prefix); });
    });
    return classes;
}

std::unique_ptr<QuorObject> InstantiateGameTypeWithBaseType(TypeId base) {
    for (const QuorClass* description : EnumerateGameTypes()) {
        if (!description->Base || description->Base->Id != base)
            continue;
        // The first match decides: if it can't be created, this throws rather than trying a later
        // one.
        if (!description->Create)
            throw Core::Exception("{} has no constructor without parameters", description->Id.FullName());
        return description->Create();
    }
    return nullptr;
}

} // namespace QuorFramework::QuorReflection
