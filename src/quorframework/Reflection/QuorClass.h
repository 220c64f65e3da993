#pragma once

#include "core/Exception.h"
#include "core/Reflection.h"
#include "quorframework/Ordering/Attributes/QuorAttributes.h"
#include "quorframework/Reflection/QuorHandle.h"

#include <memory>
#include <span>
#include <vector>

/// Declares a system and lists its injected fields. Their order here is the order of injection and of dependencies.
#define QUOR_INJECT(Type, ...) QUOR_INJECT_DERIVED(Type, void, __VA_ARGS__)

/// Like QUOR_INJECT, for a system that also has the fields and attributes declared by `Base`. Its own come first.
#define QUOR_INJECT_DERIVED(Type, Base, ...)                                                                           \
    CORE_FIELDS(Type, __VA_ARGS__)                                                                                     \
    QUOR_DETAIL_CLASS(Type, Base, void)

/// Lists a system's ordering attributes: `QUOR_ORDER(QuorAfter<MinesDollsSystem>(), QuorAfterAll(0))`.
#define QUOR_ORDER(...)                                                                                                \
    void QuorOrderOwner() {                                                                                            \
        static_assert(std::is_same_v<QuorSelf*, decltype(this)>, "QUOR_ORDER needs QUOR_INJECT beside it");            \
    }                                                                                                                  \
    static std::vector<::QuorFramework::QuorAttribute> QuorOrder() {                                                   \
        using namespace ::QuorFramework;                                                                               \
        return {__VA_ARGS__};                                                                                          \
    }

// The last alias names the flag so that a class template, too, registers each of its instances.
#define QUOR_DETAIL_CLASS(Type, Base, Handle)                                                                          \
    friend class ::QuorFramework::QuorClasses;                                                                         \
    using QuorSelf = Type;                                                                                             \
    using QuorBase = Base;                                                                                             \
    using QuorSelfHandle = Handle;                                                                                     \
    static inline const bool _quorIsRegistered = ::QuorFramework::QuorClasses::RegisterAtStart<Type>();                \
    using QuorRegistration = std::integral_constant<const bool*, &_quorIsRegistered>;

namespace QuorFramework {

/// The root of the classes that the framework describes: systems and services.
class QuorObject {
public:
    QuorObject() = default;
    QuorObject(const QuorObject&) = delete;
    QuorObject& operator=(const QuorObject&) = delete;
    virtual ~QuorObject() = default;
};

/// One injectable field of a class.
struct QuorFieldInfo {
    const char* Name;
    /// A call, because a service that is only declared is looked up once every class has registered.
    const QuorType& (*Type)();
    Core::TypeId DeclaringClass;
};

/// A class as its declaration describes it, without what it inherits.
struct QuorClass : QuorType {
    std::span<const QuorFieldInfo> Fields;
    /// The field of `object` that `Fields[index]` describes.
    QuorHandle& (*FieldOf)(QuorObject& object, int index) = nullptr;
    /// Constructs the ordering attributes; null when there are none.
    std::vector<QuorAttribute> (*Attributes)() = nullptr;
    /// Null when the class has no public constructor without parameters.
    std::unique_ptr<QuorObject> (*Create)() = nullptr;
    /// The handle through which fields name the class; no type for a system.
    Core::TypeId Handle;
};

/// The table of the program's declared classes. Each enters it before `main` starts.
class QuorClasses {
public:
    /// Whether `T` itself, and not only a base of it, carries QUOR_INJECT or QUOR_SERVICE.
    template <class T>
    static constexpr bool IsDeclared() {
        return requires {
            requires std::is_same_v<typename T::QuorSelf, T>;
        };
    }

    template <class T>
    static const QuorClass& Of() {
        static_assert(IsDeclared<T>(), "a system needs QUOR_INJECT in its class, a service QUOR_SERVICE");
        static const QuorClass& description = Register(Describe<T>());
        return description;
    }

    /// The declared class with this identity, or null.
    static const QuorClass* Find(Core::TypeId type);
    /// The class that `handle` names; a KeyError when it is not declared.
    static const QuorClass& OfHandle(Core::TypeId handle);
    /// Every declared class, in the order of registration.
    static std::vector<const QuorClass*> All();

    template <class T>
    static bool RegisterAtStart() {
        Of<T>();
        return true;
    }

private:
    static const QuorClass& Register(const QuorClass& description);

    template <class T>
    static QuorClass Describe() {
        using Base = typename T::QuorBase;
        QuorClass description;
        description.Id = Core::TypeId::Of<T>();
        description.Handle = Core::TypeId::Of<typename T::QuorSelfHandle>();
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            description.Base = &Of<Base>();
        }
        if constexpr (Core::HasFields<T>)
            DescribeFields<T>(description, boost::describe::describe_members<T, boost::describe::mod_any_access>{});
        if constexpr (requires { requires std::is_same_v<decltype(&T::QuorOrderOwner), void (T::*)()>; })
            description.Attributes = &T::QuorOrder;
        if constexpr (std::is_default_constructible_v<T>)
            description.Create = [] { return std::unique_ptr<QuorObject>(new T()); };
        return description;
    }

    template <class T, template <class...> class List, class... Members>
    static void DescribeFields(QuorClass& description, List<Members...>) {
        if constexpr (sizeof...(Members) > 0) {
            static constexpr QuorFieldInfo fields[] = {
                {Members::name, TypeOfField(Members::pointer), Core::TypeId::Of<T>()}...};
            description.Fields = fields;
            description.FieldOf = &FieldOf<T, Members...>;
        }
    }

    template <class T, class... Members>
    static QuorHandle& FieldOf(QuorObject& object, int index) {
        T& self = dynamic_cast<T&>(object);
        QuorHandle* const handles[] = {&(self.*Members::pointer)...};
        return *Core::At(handles, index);
    }

    template <class Field, class T>
    static constexpr auto TypeOfField(Field T::*) {
        static_assert(std::is_base_of_v<QuorHandle, Field>, "QUOR_INJECT lists only the framework's handles");
        return &Field::FieldType;
    }
};

} // namespace QuorFramework
