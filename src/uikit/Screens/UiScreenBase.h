#pragma once

#include "core/TypeId.h"
#include "engine/Scene/Component.h"
#include "uikit/Screens/UiCanvasShower.h"

namespace PelluxUiKit {

/// A panel that ScreenShowCmd and ScreenHideCmd show and hide. A scene holds at most one screen of each class.
/// A hierarchical screen lives on the stack of shown screens; an overlay comes and goes on its own.
class UiScreenBase : public Loom::Component {
public:
    /// The screens that may be shown directly above a hierarchical one.
    class HierarchyDesc {
    public:
        template <class T>
        HierarchyDesc& Add() {
            _children.push_back(Core::TypeId::Of<T>());
            return *this;
        }

        bool CanBeParentOf(Core::TypeId type) const;

    private:
        std::vector<Core::TypeId> _children;
    };

    /// The concrete class, by which commands name the screen.
    Core::TypeId Type() const { return Core::TypeId::OfObject(*this); }
    bool IsShown() const { return _isShown; }

    /// Empty at first; a subclass adds to it, or returns null to be an overlay.
    virtual HierarchyDesc* Hierarchy() { return &_hierarchy; }
    /// Whether the screen refuses to be hidden just to make room for another.
    virtual bool IsOnlyDirectHideAllowed() const { return false; }

protected:
    /// Just before the picture changes; IsShown has its new value already.
    virtual void OnPreShow() {}
    virtual void OnPreHide() {}

private:
    friend class ScreensSystemBase;
    friend class UiCtxBase;

    /// Leaves the screen hidden, with its object active.
    void Init();
    void Show();
    void Hide();

    UiCanvasShower _shower;
    bool _isShown = false;
    HierarchyDesc _hierarchy;

    CORE_FIELDS(UiScreenBase, _shower)
};

} // namespace PelluxUiKit
