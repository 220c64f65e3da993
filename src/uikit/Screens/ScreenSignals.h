#pragma once

#include "quorframework/Common/QuorEntries.h"
#include "quorframework/Pools/QuorDataPtr.h"

#include <any>
#include <string>

namespace PelluxUiKit {

class UiScreenBase;

/// Whatever a show command has to tell the readers of its ScreenShownEv.
struct ScreenData {
    int Int = 0;
    std::string Str;
    QuorFramework::QuorDataPtr Ptr;
    std::any Ref;
};

/// Asks for a screen to be shown in the next run.
struct ScreenShowCmd : QuorFramework::IQuorEntryNfSignal {
    Core::TypeId Type;
    ScreenData DataA;
    ScreenData DataB;
    /// Whether hierarchical screens may be hidden to make room.
    bool CanHideCurrent = false;

    void Set(Core::TypeId type, bool canHideCurrent);
    void Set(Core::TypeId type, bool canHideCurrent, const ScreenData& dataA, const ScreenData& dataB);

    template <class T>
    void Set(bool canHideCurrent) {
        Set(Core::TypeId::Of<T>(), canHideCurrent);
    }

    template <class T>
    void Set(bool canHideCurrent, const ScreenData& dataA, const ScreenData& dataB) {
        Set(Core::TypeId::Of<T>(), canHideCurrent, dataA, dataB);
    }
};

/// Asks for a screen, and every screen stacked above it, to be hidden in the next run.
struct ScreenHideCmd : QuorFramework::IQuorEntryNfSignal {
    Core::TypeId Type;

    void Set(Core::TypeId type) { Type = type; }
    void Set(const UiScreenBase& screen);

    template <class T>
    void Set() {
        Type = Core::TypeId::Of<T>();
    }
};

/// A screen was shown in this run, with the payloads of its command.
struct ScreenShownEv : QuorFramework::IQuorEntrySignal {
    Core::TypeId Type;
    ScreenData DataA;
    ScreenData DataB;

    void Set(Core::TypeId type, const ScreenData& dataA, const ScreenData& dataB);

    template <class T>
    bool Is() const {
        return Type == Core::TypeId::Of<T>();
    }
};

/// A screen was hidden in this run.
struct ScreenHiddenEv : QuorFramework::IQuorEntrySignal {
    Core::TypeId Type;

    void Set(Core::TypeId type) { Type = type; }

    template <class T>
    bool Is() const {
        return Type == Core::TypeId::Of<T>();
    }
};

} // namespace PelluxUiKit
