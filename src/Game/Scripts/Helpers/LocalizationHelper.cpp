/*
 * Looks up texts by entry key, with GetStr as the single way to the localization service, and
 * turns code names into snake case. The wave texts pass their number as the variable "wave",
 * adding 1 so that index 0 reads as wave 1.
 */
#include "Game/Scripts/Helpers/LocalizationHelper.h"

#include "engine/Localization/Localization.h"

namespace Game::LocalizationHelper {

std::string GetStr(Loom::Localization& localization, std::string_view entry,
                   const std::vector<Loom::TextVariable>& arguments) {
    return localization.Text(entry, arguments);
}

std::string GetNewWave(Loom::Localization& localization, int waveIdx) {
    return GetStr(localization, "battle_new_wave", {{"wave", waveIdx + 1}});
}

std::string GetBattleWave(Loom::Localization& localization, int waveIdx) {
    return GetStr(localization, "battle_wave", {{"wave", waveIdx + 1}});
}

std::string GetNewWeapon(Loom::Localization& localization) {
    return GetStr(localization, "new_weapon");
}

std::string GetNewArmor(Loom::Localization& localization) {
    return GetStr(localization, "new_armor");
}

// Works on ASCII letters only and copies other characters unchanged. A digit or a capital does not
// count as a small letter, so "HPBar" gives "hpbar" and "Level2Up" gives "level2up".
std::string ToSnakeCase(std::string_view name) {
    std::string text;
    bool isAfterSmall = false;
    for (const char letter : name) {
        const bool isCapital = letter >= 'A' && letter <= 'Z';
        if (isCapital && isAfterSmall)
            text += '_';
        text += isCapital ? static_cast<char>(letter - 'A' + 'a') : letter;
        isAfterSmall = letter >= 'a' && letter <= 'z';
    }
    return text;
}

} // namespace Game::LocalizationHelper
