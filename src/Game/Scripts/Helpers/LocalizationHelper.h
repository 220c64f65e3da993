#pragma once

#include "core/Reflection.h"
#include "engine/Localization/LocalizedString.h"

/// Texts of the main string table, in the selected locale.
namespace Game::LocalizationHelper {

std::string GetStr(Loom::Localization& localization, std::string_view entry,
                   const std::vector<Loom::TextVariable>& arguments = {});

/// These two take an index from 0, and show a number from 1.
std::string GetNewWave(Loom::Localization& localization, int waveIdx);
std::string GetBattleWave(Loom::Localization& localization, int waveIdx);

std::string GetNewWeapon(Loom::Localization& localization);
std::string GetNewArmor(Loom::Localization& localization);

/// "FirstLaunch" gives "first_launch". Only a capital that follows a small letter begins a new word.
std::string ToSnakeCase(std::string_view name);

template <Core::NamedEnum E>
std::string EnumToSnakeCaseString(E value) {
    return ToSnakeCase(Core::EnumName(value));
}

} // namespace Game::LocalizationHelper
