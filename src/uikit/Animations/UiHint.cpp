/*
 * Plays one fade sequence that is built at the first launch and restarted for later texts. Init
 * hides this object and Launch shows the label's, which works because they are the same object.
 */
#include "uikit/Animations/UiHint.h"

#include "engine/Engine.h"
#include "engine/Scene/ComponentType.h"
#include "engine/Tweens/Tweens.h"

namespace PelluxUiKit {
namespace {

constexpr float FadeSeconds = 25.f / 60;

} // namespace

LOOM_COMPONENT(UiHint)

void UiHint::Init() {
    GetObject().SetActive(false);
}

void UiHint::Launch(std::string_view newText) {
    // The first fade names only its end value, so the start has to be set here.
    _text->SetAlpha(0);
    _text->SetText(newText);
    _text->GetObject().SetActive(true);
    if (!_fadeTween)
        _fadeTween = BuildFade();
    _fadeTween.Restart();
}

void UiHint::Hide() {
    _fadeTween.Complete();
    _text->GetObject().SetActive(false);
}

Loom::Tween UiHint::BuildFade() {
    Loom::Tweens& tweens = GetEngine().Tweens();
    // The wait takes `_duration` as it is now; later changes do not reach a sequence already
    // built.
    return tweens.Sequence(*this)
        .Append(tweens.Fade(*_text, 1, FadeSeconds))
        .AppendWait(_duration)
        .Append(tweens.Fade(*_text, 0, FadeSeconds))
        .WhenCompleted([this] { _text->GetObject().SetActive(false); })
        .Kept();
}

} // namespace PelluxUiKit
