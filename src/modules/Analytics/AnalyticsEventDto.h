#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace PelluxModules {

/// The value of a parameter or of a user property.
using AnalyticsValue = std::variant<int, float, bool, std::string>;

/// The value as logs show it: "12", "0.5", "True".
std::string ToText(const AnalyticsValue& value);

/// An event and its parameters. One record serves event after event, so a back end keeps no reference to it.
class AnalyticsEventDto {
public:
    static constexpr int BasePoolSize = 16;

    struct Param {
        std::string Name;
        AnalyticsValue Value;
    };

    AnalyticsEventDto() : _params(BasePoolSize) {}

    /// Begins the next event, with only the persistent parameters.
    void StartNew(std::string_view name);
    void AddParam(std::string_view name, AnalyticsValue value);
    /// Has the parameters added so far lead every later event.
    void MakeCurrParamsPersistent() { _persistentParamsCount = _paramsCount; }

    const std::string& Name() const { return _name; }
    int ParamsCount() const { return _paramsCount; }
    std::span<const Param> Params() const { return std::span(_params).first(_paramsCount); }

    /// A hash of the name, the count and the values.
    int GetHash() const;

private:
    void IncParamsCount();

    /// Always has a free slot after those in use.
    std::vector<Param> _params;
    std::string _name;
    int _paramsCount = 0;
    int _persistentParamsCount = 0;
};

} // namespace PelluxModules
