#pragma once

#include "core/Ref.h"
#include "quorframework/Quor.h"
#include "uikit/Screens/ScreenSignals.h"

#include <unordered_map>

namespace PelluxUiKit {

class ScreensService;
class UiCtxBase;

/// Applies the screen commands of a frame and keeps the stack of shown screens. A show and a hide of one screen cancel
/// each other; then come the hides, the shows of overlays, and at most one show of a hierarchical screen.
class ScreensSystemBase : public QuorFramework::IQuorRunSystem {
public:
    /// Of the hierarchical screens asked for in one frame, the one with the lowest priority is shown.
    using PriorityMap = std::unordered_map<Core::TypeId, int>;
    /// The priority of a screen that the map leaves out.
    static constexpr int DefaultPriority = 50;

    void Run() override;

protected:
    virtual UiCtxBase& Ctx() const = 0;
    virtual const PriorityMap& Priority() const = 0;

private:
    void CancelContradictions();
    void HandleHides();
    void HandleShows();
    std::optional<Core::TypeId> ChooseBestType();
    bool FitsOnStack(const ScreenShowCmd& cmd) const;
    void ShowScreen(UiScreenBase& screen, const ScreenData& dataA, const ScreenData& dataB);
    void HideScreen(UiScreenBase& screen);

    QuorFramework::IQuorNfSignalRead<ScreenShowCmd> _showCmd;
    QuorFramework::IQuorNfSignalRead<ScreenHideCmd> _hideCmd;
    QuorFramework::IQuorSignalWrite<ScreenShownEv> _shownEv;
    QuorFramework::IQuorSignalWrite<ScreenHiddenEv> _hiddenEv;
    QuorFramework::QuorService<ScreensService> _screensService;
    std::unordered_map<Core::TypeId, Core::Ref<UiScreenBase>> _typeToShownScreen;
    /// The shown hierarchical screens, bottom first.
    std::vector<Core::Ref<UiScreenBase>> _shownStack;

    QUOR_INJECT(ScreensSystemBase, _showCmd, _hideCmd, _shownEv, _hiddenEv, _screensService)
};

} // namespace PelluxUiKit
