#pragma once

#include "engine/Text/TextLabel.h"
#include "engine/Tweens/Tween.h"

namespace PelluxUiKit {

/// Fades a text in, keeps it for a while and fades it out. Its label belongs on the same object.
class UiHint final : public Loom::Component {
public:
    /// Hides the hint until its first launch.
    void Init();
    /// Starts from transparent, also while an earlier text is still visible.
    void Launch(std::string_view newText);
    /// Ends the hint at once.
    void Hide();

private:
    Loom::Tween BuildFade();

    /// Seconds for which the text is fully visible.
    float _duration = 0;
    Core::Ref<Loom::TextLabel> _text;

    Loom::Tween _fadeTween;

    CORE_FIELDS(UiHint, _duration, _text)
};

} // namespace PelluxUiKit
