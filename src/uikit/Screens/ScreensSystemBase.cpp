#include "uikit/Screens/ScreensSystemBase.h"

#include "uikit/Screens/ScreensService.h"
#include "uikit/Screens/UiCtxBase.h"

#include <limits>

namespace PelluxUiKit {

void ScreensSystemBase::Run() {
    if (!_hideCmd.IsEmpty() && !_showCmd.IsEmpty())
        CancelContradictions();
    if (!_hideCmd.IsEmpty())
        HandleHides();
    if (!_showCmd.IsEmpty())
        HandleShows();
}

void ScreensSystemBase::CancelContradictions() {
    for (const ScreenHideCmd& hide : _hideCmd) {
        bool isCancelled = false;
        for (const ScreenShowCmd& show : _showCmd) {
            if (show.Type == hide.Type) {
                _showCmd.Remove();
                isCancelled = true;
            }
        }
        if (isCancelled)
            _hideCmd.Remove();
    }
}

void ScreensSystemBase::HandleHides() {
    for (const ScreenHideCmd& cmd : _hideCmd) {
        const auto shown = _typeToShownScreen.find(cmd.Type);
        if (shown == _typeToShownScreen.end())
            continue;
        UiScreenBase& screen = *shown->second;
        while (screen.Hierarchy() && _shownStack.size() > 1 && _shownStack.back().Get() != &screen)
            HideScreen(*_shownStack.back());
        HideScreen(screen);
    }
}

void ScreensSystemBase::HandleShows() {
    // Commands are copied, because a screen that appears or goes may write more of them.
    for (ScreenShowCmd cmd : _showCmd)
        if (UiScreenBase& screen = Ctx().Get(cmd.Type); !screen.Hierarchy())
            ShowScreen(screen, cmd.DataA, cmd.DataB);

    const std::optional<Core::TypeId> bestType = ChooseBestType();
    for (ScreenShowCmd cmd : _showCmd) {
        if (cmd.Type != bestType)
            continue;
        while (cmd.CanHideCurrent && !_shownStack.empty() && !_shownStack.back()->Hierarchy()->CanBeParentOf(cmd.Type))
            HideScreen(*_shownStack.back());
        ShowScreen(Ctx().Get(cmd.Type), cmd.DataA, cmd.DataB);
        return;
    }
}

std::optional<Core::TypeId> ScreensSystemBase::ChooseBestType() {
    std::optional<Core::TypeId> bestType;
    int bestPriority = std::numeric_limits<int>::max();
    for (const ScreenShowCmd& cmd : _showCmd) {
        if (!Ctx().Get(cmd.Type).Hierarchy() || _typeToShownScreen.contains(cmd.Type) ||
            !_screensService->IsScreenAllowed(cmd.Type) || !FitsOnStack(cmd))
            continue;
        const auto listed = Priority().find(cmd.Type);
        const int priority = listed == Priority().end() ? DefaultPriority : listed->second;
        if (priority < bestPriority) {
            bestPriority = priority;
            bestType = cmd.Type;
        }
    }
    return bestType;
}

bool ScreensSystemBase::FitsOnStack(const ScreenShowCmd& cmd) const {
    for (auto below = _shownStack.rbegin(); below != _shownStack.rend(); ++below) {
        UiScreenBase& screen = **below;
        if (screen.Hierarchy()->CanBeParentOf(cmd.Type))
            return true;
        if (!cmd.CanHideCurrent || screen.IsOnlyDirectHideAllowed())
            return false;
    }
    return true;
}

void ScreensSystemBase::ShowScreen(UiScreenBase& screen, const ScreenData& dataA, const ScreenData& dataB) {
    const bool isHierarchical = screen.Hierarchy() != nullptr;
    _typeToShownScreen[screen.Type()] = screen;
    if (isHierarchical)
        _shownStack.emplace_back(screen);
    _screensService->AddShownScreen(screen.Type(), isHierarchical);
    screen.Show();
    _shownEv.Add().Set(screen.Type(), dataA, dataB);
}

void ScreensSystemBase::HideScreen(UiScreenBase& screen) {
    _typeToShownScreen.erase(screen.Type());
    std::erase(_shownStack, Core::Ref(screen));
    _screensService->RemoveShownScreen(screen.Type());
    screen.Hide();
    _hiddenEv.Add().Set(screen.Type());
}

} // namespace PelluxUiKit
