/*
 * Completes a save that was loaded or newly made: records already present keep their contents,
 * missing ones are default-constructed, the game's before its fields.
 */
#include "Game/Scripts/Models/ModelsCtx.h"

namespace Game {
namespace {

template <class Record>
void CreateIfMissing(std::optional<Record>& record) {
    if (!record)
        record.emplace();
}

} // namespace

void ModelGame::FixNulls() {
    ForEachField(*this, [](std::string_view, auto& record) { CreateIfMissing(record); });
}

void ModelsCtx::FixNulls() {
    CreateIfMissing(Game);
    Game->FixNulls();
    CreateIfMissing(Stats);
}

} // namespace Game
