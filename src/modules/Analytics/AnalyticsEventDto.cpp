/*
 * Fills, prints and hashes a reusable event record. Starting an event only rewinds the count to
 * the persistent parameters, and adding one overwrites the next slot, so the slots are reused from
 * event to event.
 */
#include "modules/Analytics/AnalyticsEventDto.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>

namespace PelluxModules {
namespace {

std::uint32_t HashOf(int value) {
    return static_cast<std::uint32_t>(value);
}

std::uint32_t HashOf(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::uint32_t HashOf(const std::string& value) {
    // std::hash may differ between library implementations, so GetHash is not a value to store or
    // exchange.
    return static_cast<std::uint32_t>(std::hash<std::string>()(value));
}

} // namespace

std::string ToText(const AnalyticsValue& value) {
    // Handled apart because fmt would print a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void AnalyticsEventDto::StartNew(std::string_view name) {
    _name = name;
    _paramsCount = _persistentParamsCount;
}

void AnalyticsEventDto::AddParam(std::string_view name, AnalyticsValue value) {
    _params[_paramsCount].Name = name;
    _params[_paramsCount].Value = std::move(value);
    IncParamsCount();
}

void AnalyticsEventDto::IncParamsCount() {
    // Grows as soon as the last slot is taken: the 16th parameter makes it 32, so AddParam can
    // write without a check.
    if (++_paramsCount == std::ssize(_params))
        _params.resize(_params.size() * 2);
}

int AnalyticsEventDto::GetHash() const {
    constexpr std::uint32_t prime = 16777619;
    std::uint32_t hash = (_name.empty() ? 0x1076963A : (HashOf(_name) ^ 0x050C5D1F) * prime) ^ HashOf(_paramsCount);
    // A held bool is promoted to int and hashes as 0 or 1. Parameter names are left out, but order
    // counts.
    for (const Param& param : Params())
        hash = (hash * prime) ^ std::visit([](const auto& held) { return HashOf(held); }, param.Value);
    return static_cast<int>(hash);
}

} // namespace PelluxModules
