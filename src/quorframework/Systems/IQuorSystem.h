#pragma once

#include "quorframework/Common/QuorInitData.h"
#include "quorframework/Reflection/QuorClass.h"

namespace QuorFramework {

/// An object that takes part in the frame loop, through any of the four interfaces below.
class IQuorSystem : public QuorObject {};

class IQuorInitSystem : public virtual IQuorSystem {
public:
    /// Called at the first activation of the system's group, after injection.
    virtual void Init(IQuorSystemsInitData& initData) = 0;
};

class IQuorRunSystem : public virtual IQuorSystem {
public:
    /// Called once a frame while the system's group is active.
    virtual void Run() = 0;
};

class IQuorResumeSystem : public virtual IQuorSystem {
public:
    /// Called at every activation of the system's group, after every Init.
    virtual void Resume(IQuorSystemsInitData& initData) = 0;
};

class IQuorPauseSystem : public virtual IQuorSystem {
public:
    /// Called when the context switches away from the system's group.
    virtual void Pause() = 0;
};

} // namespace QuorFramework
