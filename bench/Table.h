#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Bench {

/// The limit that a figure is meant to keep.
struct Target {
    double Limit = 0;
    bool IsUpperLimit = true;
};

constexpr Target AtMost(double limit) {
    return {limit, true};
}

constexpr Target AtLeast(double limit) {
    return {limit, false};
}

/// How a figure is written.
struct Unit {
    std::string_view Name;
    int Decimals = 0;
};

/// Prints figures beside their targets, each as soon as it is known.
class Table {
public:
    Table();

    void Section(std::string_view title);
    /// The figure is held against its target as it is printed, that is, rounded.
    void Row(std::string_view name, double figure, Unit unit, std::optional<Target> target = {});
    /// Tells how many targets were missed.
    void Close() const;

private:
    int _targetsCount = 0;
    int _missedCount = 0;
};

} // namespace Bench
