#pragma once

// Everything that a system, service, feature, component or signal is written with. See docs/ecs.md.

#include "quorframework/Ecs/QuorEcs.h"
#include "quorframework/Pools/QuorPoolHandles.h"
#include "quorframework/Services/QuorServiceHandles.h"
#include "quorframework/Systems/QuorFeatureBase.h"
