/*
 * Builds each UI tween from a getter, a setter, an end value and a duration, and binds it to the
 * object it animates. Nearly all go through Tween::To; the punch goes through Tween::Punch and is
 * bound in a separate call. UI objects are captured as raw pointers, so the binding is what ends
 * their tweens in time, while a material is held weakly and checked at each access. Typing
 * animates a character count of its own and rebuilds the shown string from it.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// UTF-8 continuation bytes have the bit form 10xxxxxx. For the two bytes C3 A9 of é, the mask
// gives C0 (a lead byte) and then 80 (a continuation).
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts code points, not bytes: "aé" has three bytes and counts as 2.
size_t CountCharacters(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

} // namespace

// The setters write through raw pointers: a tween bound to its target is killed before any write
// once the target is gone.

Tween UITweens::AnchorPos(RectTransform* r, Vector2 end, float duration) {
    return Tween::To(r, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
                     duration);
}

Tween UITweens::AnchorPosX(RectTransform* r, float end, float duration) {
    return Tween::To(r, [r] { return r->AnchoredPosition().x; }, [r](float x) { r->SetAnchoredPositionX(x); }, end,
                     duration);
}

Tween UITweens::AnchorPosY(RectTransform* r, float end, float duration) {
    return Tween::To(r, [r] { return r->AnchoredPosition().y; }, [r](float y) { r->SetAnchoredPositionY(y); }, end,
                     duration);
}

Tween UITweens::PunchAnchorPos(RectTransform* r, Vector2 punch, float duration, int vibrato, float elasticity) {
    // Punch takes no target among these arguments, so SetTarget below does the binding. Without it
    // nothing would tie the tween to the rect its lambdas point at.
    return Tween::Punch(std::function<Vector2()>([r] { return r->AnchoredPosition(); }),
                        std::function<void(Vector2)>([r](Vector2 v) { r->SetAnchoredPosition(v); }), punch, duration,
                        vibrato, elasticity)
        .SetTarget(r);
}

Tween UITweens::SizeDelta(RectTransform* r, Vector2 end, float duration) {
    return Tween::To(r, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration);
}

Tween UITweens::Pivot(RectTransform* r, Vector2 end, float duration) {
    return Tween::To(r, [r] { return r->Pivot(); }, [r](Vector2 v) { r->SetPivot(v); }, end, duration);
}

Tween UITweens::OffsetMin(RectTransform* r, Vector2 end, float duration) {
    return Tween::To(r, [r] { return r->OffsetMin(); }, [r](Vector2 v) { r->SetOffsetMin(v); }, end, duration);
}

Tween UITweens::OffsetMax(RectTransform* r, Vector2 end, float duration) {
    return Tween::To(r, [r] { return r->OffsetMax(); }, [r](Vector2 v) { r->SetOffsetMax(v); }, end, duration);
}

// The type is written eng::Color because inside UITweens the plain name Color finds this function.
Tween UITweens::Color(Graphic* g, eng::Color end, float duration) {
    return Tween::To(g, [g] { return g->GetColor(); }, [g](eng::Color c) { g->SetColor(c); }, end, duration);
}

Tween UITweens::Fade(Graphic* g, float endAlpha, float duration) {
    return Tween::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration);
}

Tween UITweens::FillAmount(Image* image, float end, float duration) {
    return Tween::To(image, [image] { return image->FillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                     end, duration);
}

Tween UITweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Tween::To(group, [group] { return group->Alpha; }, [group](float a) { group->Alpha = a; }, endAlpha,
                     duration);
}

Tween UITweens::Float(const std::shared_ptr<Material>& material, std::string property, float end, float duration) {
    // A weak reference, so a running tween does not keep the material alive.
    std::weak_ptr<Material> weak = material;
    return Tween::To(
        material.get(),
        [weak, property] {
            // The lock holds the material for the length of the read; once it is gone the getter
            // gives 0 and the setter writes nothing.
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](float v) {
            if (auto m = weak.lock())
                m->SetFloat(property, v);
        },
        end, duration);
}

Tween UITweens::TypeText(Text* text, std::string end, float duration, bool richText) {
    // The count lives outside the text, since the getter could not read it back from a partly
    // typed string. Both lambdas share it, so it lasts as long as they do.
    auto progress = std::make_shared<float>(0.0f);
    // The total must be counted the way the setter cuts: VisibleLength goes with RichPrefix,
    // CountCharacters with the byte loop. It is taken before `end` is moved into the setter.
    size_t total = richText ? Text::VisibleLength(end) : CountCharacters(end);
    return Tween::To(
        text, [progress] { return *progress; },
        [text, progress, end = std::move(end), richText](float v) {
            *progress = v;
            // The cast truncates, so the small addition keeps a value that rounding left just
            // under a whole number from losing a character: 2.99995 shows 3, not 2.
            size_t shown = static_cast<size_t>(v + 1e-4f);
            if (richText) {
                text->SetText(Text::RichPrefix(end, shown));
                return;
            }
            size_t bytes = 0, count = 0;
            // Takes `shown` characters and then the rest of the last one's bytes, so no character
            // is split. For "aé" with shown = 2, the lead byte brings count to 2 and its
            // continuation byte is still taken, giving 3 bytes. A count past the end stops at the
            // whole text.
            while (bytes < end.size() && (count < shown || IsContinuation(end[bytes]))) {
                count += IsContinuation(end[bytes]) ? 0 : 1;
                ++bytes;
            }
            text->SetText(end.substr(0, bytes));
        },
        static_cast<float>(total), duration)
        .SetEase(Ease::Linear);
}

} // namespace eng
