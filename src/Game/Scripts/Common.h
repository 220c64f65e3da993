#pragma once

// The game is written in the vocabulary of the layers below it.

namespace Core {}
namespace Loom {}
namespace QuorFramework {}
namespace PelluxUiKit {}

namespace Game {

using namespace Core;
using namespace Loom;
using namespace QuorFramework;
using namespace PelluxUiKit;

} // namespace Game
