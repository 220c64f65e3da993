/*
 * Turns demangled C++ type names into dotted ones; Name cuts its result out of what FullName
 * builds.
 */
#include "core/TypeId.h"

#include <boost/core/demangle.hpp>

namespace Core {

std::string TypeId::FullName() const {
    std::string name = boost::core::demangle(_info->name());
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Runs first, because the pattern contains a "::" that the next loop would replace.
    for (std::size_t at; (at = name.find(anonymous)) != std::string::npos;)
        name.erase(at, anonymous.size());
    for (std::size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}

std::string TypeId::Name() const {
    const std::string name = FullName();
    // The dots inside template arguments are not scopes of the type itself.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // "Core.Event<Game.DollComp>" gives "Event<Game.DollComp>": the second dot is met at depth
        // 1.
        depth += (name[i] == '<') - (name[i] == '>');
        if (name[i] == '.' && depth == 0)
            start = i + 1;
    }
    return name.substr(start);
}

} // namespace Core
