/*
 * Builds an event by name and parameters, in an object that can be reused.
 */
#include "modules/Analytics/Firebase/EventDataFirebase.h"

namespace PelluxModules {

void EventDataFirebase::StartNew(std::string_view name) {
    _name = name;
    _args.clear();
}

void EventDataFirebase::AddParam(std::string_view name, SdkValue value) {
    // Converted before it is stored, so _args never holds a flag.
    if (const bool* flag = std::get_if<bool>(&value))
        value = std::string(*flag ? "true" : "false");
    _args.push_back({std::string(name), std::move(value)});
}

} // namespace PelluxModules
