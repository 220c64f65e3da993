/*
 * Binds the service to the mines' part of the game model, which must outlive the kept pointer.
 */
#include "Game/Scripts/Features/Mines/MinesService.h"

#include "Game/Scripts/Models/ModelsCtx.h"
#include "Game/Scripts/Startup/ICtx.h"

namespace Game {

void MinesService::InitImpl(IQuorServicesInitData& initData, IQuorServicesContext&) {
    _model = &initData.As<ICtxForServices>().Models().Game->Mines.value();
}

} // namespace Game
