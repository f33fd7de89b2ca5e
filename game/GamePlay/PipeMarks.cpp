/*
 * Decides which units of a tube show their colour, and keeps the mark overlays, the per-slot flags
 * and the cloth in step with that. Container runs from the top unit down, marks run from the
 * bottom slot up, and the flags run from the top slot down with empty slots included, so most
 * loops convert between them. Two schemes write to the same marks: RevealWaters with UpdateMarks,
 * which works from run lengths, and UpdateNewPipeMark, which works from stored flags. The cloth is
 * separate and lifts when a CompletePipeData of its colour reaches UpdateCloth.
 */
#include "game/GamePlay/Pipe.h"

// Hidden units: reveal mode (only the top run, and with the tap the bottom run, shows), the
// new-level marks that clear once a unit has been on top, and the cloth covers.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IGameService.h"
#include "game/Service/MainServiceLocator.h"

// Slot k sits k units above the bottom. With a mask 400 high, a waterField of 0.9 and a capacity
// of 4, a unit is 90 and mark 2 lies at 180. The index is not checked, so k must be within marks.
void Pipe::LayoutMark(int k) {
    eng::CanvasGroup* mark = marks[static_cast<size_t>(k)].Get();
    if (!mark)
        return;
    auto* r = static_cast<eng::RectTransform*>(mark->GetTransform());
    float maskHeight = maskImage.Get() ? maskImage->GetRectTransform()->GetRect().height : 0.0f;
    float unit = maxVolume > 0 ? maskHeight * waterField / static_cast<float>(maxVolume) : 0.0f;
    r->SetSizeDelta({100.0f, unit});
    r->SetAnchoredPosition({0.0f, unit * static_cast<float>(k)});
}

// A missing, inactive or out-of-range mark counts as 0, which the callback in UpdateMarks reads as
// an uncovered unit.
float Pipe::MarkAlpha(int k) const {
    if (k < 0 || k >= static_cast<int>(marks.size()))
        return 0.0f;
    eng::CanvasGroup* mark = marks[static_cast<size_t>(k)].Get();
    return mark && mark->GetSceneObject()->ActiveSelf() ? mark->Alpha : 0.0f;
}

// Active does not mean visible: UpdateNewPipeMark leaves the marks of uncovered units active at
// alpha 0.
bool Pipe::MarkActive(int k) const {
    if (k < 0 || k >= static_cast<int>(marks.size()))
        return false;
    eng::CanvasGroup* mark = marks[static_cast<size_t>(k)].Get();
    return mark && mark->GetSceneObject()->ActiveSelf();
}

// Shows only the very top unit, plus the bottom one if allowed, and hides the rest at once. The
// other units of those runs get their colour back when the sequence in UpdateMarks completes.
void Pipe::RevealWaters(bool animate) {
    PipeManager* board = Board();
    bool hiddenKind = pipeProperty == PipeProperty::HidePipe || pipeProperty == PipeProperty::HideWithTapPipe;
    if (!(board && board->RevealLevel) && !hiddenKind)
        return;
    bool bottomShows = (board && board->tapShow) || pipeProperty == PipeProperty::HideWithTapPipe;
    for (size_t i = 0; i < Container.size(); ++i) {
        Water* w = Container[i].Get();
        if (!w)
            continue;
        if (i == 0 || (i + 1 == Container.size() && bottomShows))
            w->ShowColor(animate);
        else
            w->HideColor(animate);
    }
    UpdateMarks(animate);
}

void Pipe::UpdateMarks(bool animate) {
    // The old fades must stop first, or they would go on writing alpha to the marks set below.
    marksSequence.Kill();
    marksSequence = eng::Sequence::Create();
    if (!HasWater()) {
        for (auto& handle : marks)
            if (eng::CanvasGroup* mark = handle.Get()) {
                mark->Alpha = 0.0f;
                mark->GetSceneObject()->SetActive(false);
            }
        return;
    }
    PipeManager* board = Board();
    int total = GetTotalCount();
    int t = TopWaterCount();
    bool bottomShows = (board && board->tapShow) || pipeProperty == PipeProperty::HideWithTapPipe;
    int b = bottomShows ? BottomWaterCount() : 0;
    for (int k = 0; k < static_cast<int>(marks.size()); ++k) {
        eng::CanvasGroup* mark = marks[static_cast<size_t>(k)].Get();
        if (!mark)
            continue;
        LayoutMark(k);
        mark->GetSceneObject()->SetActive(k < maxVolume);
        // With 4 units, a top run of 2 and no bottom run, marks 2 and 3 clear while 0 and 1 fade
        // in. The second test also clears slots above the water, since their index is at least the
        // total.
        if (k < b || k >= total - t)
            mark->Alpha = 0.0f;
        else
            marksSequence.Insert(0.0f, eng::Tween::To(
                eng::Handle<eng::Object>(mark), [h = eng::Handle<eng::CanvasGroup>(mark)] { return h.Get() ? h->Alpha : 0.0f; },
                [h = eng::Handle<eng::CanvasGroup>(mark)](float a) {
                    if (eng::CanvasGroup* g = h.Get())
                        g->Alpha = a;
                },
                1.0f, animate ? 0.2f : 0.0f));
    }
    eng::Handle<Pipe> me = this;
    marksSequence.OnComplete([me] {
        Pipe* p = me.Get();
        if (!p)
            return;
        int n = static_cast<int>(p->Container.size());
        // Unit j from the top lies under mark total - 1 - j. Colours return only once the fades
        // are over, and only where the mark is not practically opaque.
        for (int j = 0; j < n; ++j)
            if (Water* w = p->Container[static_cast<size_t>(j)].Get())
                if (p->MarkAlpha(p->GetTotalCount() - 1 - j) < 0.99f)
                    w->ShowColor(false);
    });
    marksSequence.SetTarget(eng::Handle<eng::Object>(this));
}

// Kills the running fades first, since they would raise the alpha again.
void Pipe::HideMarks() {
    marksSequence.Kill();
    for (auto& handle : marks)
        if (eng::CanvasGroup* mark = handle.Get())
            mark->Alpha = 0.0f;
}

// An id of 1 means marked. markData keeps the values as given, while tempMarkData is the working
// copy that later changes; null removes both, and the flag methods then do nothing.
void Pipe::InitMarkData(const std::vector<int>* pipeMarkData, bool forceMarkOn) {
    if (!pipeMarkData) {
        tempMarkData.reset();
        markData.clear();
        return;
    }
    markData.clear();
    for (int id : *pipeMarkData)
        markData.push_back(id == 1);
    tempMarkData = markData;
    ForceMarkOn = forceMarkOn;
    if (forceMarkOn)
        std::fill(tempMarkData->begin(), tempMarkData->end(), true);
}

void Pipe::UpdateNewMarkData() {
    if (!tempMarkData)
        return;
    std::vector<bool>& flags = *tempMarkData;
    int units = static_cast<int>(Container.size());
    if (static_cast<int>(flags.size()) < units)
        return;
    // Flags from the bottom slot up, paired with the units from the bottom unit up.
    int slots = static_cast<int>(flags.size());
    // With 4 flags and 3 units, indexes 3 and 2 are covered units and keep their flags, while 1
    // (the top unit) and 0 (an empty slot) are cleared. A cleared flag stays cleared when the unit
    // is buried again, unless ForceMarkOn sets it.
    for (int fromBottom = 0; fromBottom < slots; ++fromBottom) {
        int index = slots - 1 - fromBottom;
        if (fromBottom >= units - 1)
            flags[static_cast<size_t>(index)] = false; // the top unit and the empty slots above it
        else if (ForceMarkOn)
            flags[static_cast<size_t>(index)] = true;
    }
    if (status == PipeStatusEnum::Completed)
        std::fill(flags.begin(), flags.end(), false);
}

void Pipe::UpdateNewPipeMark(bool anim) {
    PipeManager* board = Board();
    if (board && board->CurrentGameMode() == GameMode::SpecialLevel)
        return;
    // A tube without new-level flags leaves its marks to reveal mode (RevealWaters).
    if (!tempMarkData)
        return;
    UpdateNewMarkData();
    for (auto& handle : marks)
        if (eng::CanvasGroup* mark = handle.Get()) {
            mark->Alpha = 0.0f;
            mark->GetSceneObject()->SetActive(false);
        }
    if (!HasWater() || !tempMarkData || tempMarkData->size() < Container.size())
        return;
    const std::vector<bool>& flags = *tempMarkData;
    int k = 0;
    // Here i walks up from the bottom unit while k counts slots from the bottom, and the flag is
    // read from the back to match. The size check above keeps that index from wrapping below zero.
    // A completed tube overrides ForceMarkOn, which overrides the flag.
    for (size_t i = Container.size(); i-- > 0; ++k) {
        Water* w = Container[i].Get();
        if (k >= static_cast<int>(marks.size()))
            break;
        eng::CanvasGroup* mark = marks[static_cast<size_t>(k)].Get();
        if (!mark || !w)
            continue;
        mark->GetSceneObject()->SetActive(true);
        LayoutMark(k);
        bool flag = flags[flags.size() - 1 - static_cast<size_t>(k)];
        if (status == PipeStatusEnum::Completed) {
            mark->Alpha = 0.0f;
            w->ShowColor(anim);
        } else if (ForceMarkOn || flag) {
            mark->Alpha = 1.0f;
            w->HideColor(anim);
        } else {
            mark->Alpha = 0.0f;
            w->ShowColor(anim);
        }
    }
}

// The bottom flag is last, so removing units shifts everything down and fills the top with false:
// removing 1 from a, b, c, d leaves false, a, b, c. The length stays equal to the slot count.
void Pipe::RemoveBottomMarkData(int range) {
    if (!tempMarkData || static_cast<int>(tempMarkData->size()) < range || range <= 0)
        return;
    for (int i = 0; i < range; ++i) {
        tempMarkData->pop_back();
        tempMarkData->insert(tempMarkData->begin(), false);
    }
}

// The reverse shift: a, b, c, d becomes b, c, d, false, so a unit added at the bottom starts
// unmarked.
void Pipe::AddBottomMarkData(int count) {
    if (!tempMarkData)
        return;
    eng::Log::Info("向底部添加markData");
    for (int i = 0; i < count; ++i) {
        tempMarkData->push_back(false);
        if (!tempMarkData->empty())
            tempMarkData->erase(tempMarkData->begin());
    }
}

void Pipe::ForceShowTopWater() {
    if (Water* top = TopWater())
        top->ShowColor(false);
    int k = GetTotalCount() - 1;
    if (k >= 0 && k < static_cast<int>(marks.size()))
        if (eng::CanvasGroup* mark = marks[static_cast<size_t>(k)].Get())
            mark->Alpha = 0.0f;
}

void Pipe::ForceShowBottomWater() {
    if (Water* bottom = BottomWater())
        bottom->ShowColor(false);
    if (!marks.empty())
        if (eng::CanvasGroup* mark = marks[0].Get())
            mark->Alpha = 0.0f;
}

// The id is also the colour that lifts the cloth, and zero or less means no cloth. The material is
// made per tube, so dissolving one cloth does not affect another.
void Pipe::SetCloth(int id) {
    ClothType = id;
    if (eng::Image* cloth = clothImage.Get()) {
        std::shared_ptr<eng::Material> material =
            clothMatTemplate ? clothMatTemplate->Instantiate() : std::make_shared<eng::Material>("UI/Dissolve");
        material->SetFloat("_DissloveAmount", 0.0f);
        cloth->SetMaterial(material);
    }
    eng::CanvasGroup* cg = clothCg.Get();
    if (id <= 0) {
        if (cg) {
            cg->Alpha = 0.0f;
            cg->BlocksRaycasts = false;
            cg->Interactable = false;
        }
        return;
    }
    if (cg) {
        cg->Alpha = 1.0f;
        cg->BlocksRaycasts = true;
        cg->Interactable = true;
    }
    if (eng::CanvasGroup* badge = clothColorCg.Get())
        badge->Alpha = 1.0f;
    if (eng::Image* badgeImage = clothColorImage.Get()) {
        badgeImage->GetTransform()->SetLocalScale({1, 1, 1});
        if (PipeManager* board = Board())
            badgeImage->SetColor(board->ColorOf(id));
    }
}

void Pipe::UpdateCloth(const ServiceEventData::CompletePipeData& data) {
    if (ClothType <= 0 || data.colorID != ClothType)
        return;
    // Cleared before the animation starts, so a second matching event during the dissolve does not
    // start it again.
    ClothType = 0;
    ClothDisappear(data.clothAnim);
}

// The badge takes 0.7 s and the dissolve 1 s. The cover goes on blocking touches until `gone`
// runs, which without animation is at once.
void Pipe::ClothDisappear(bool anim) {
    eng::Handle<eng::CanvasGroup> cgHandle = clothCg;
    auto gone = [cgHandle] {
        if (eng::CanvasGroup* cg = cgHandle.Get()) {
            cg->Alpha = 0.0f;
            cg->BlocksRaycasts = false;
            cg->Interactable = false;
        }
    };
    if (!anim) {
        gone();
        return;
    }
    IAudioService* audio = audioService;
    eng::Image* badge = clothColorImage.Get();
    eng::CanvasGroup* badgeCg = clothColorCg.Get();
    eng::Image* cloth = clothImage.Get();
    eng::Sequence seq = eng::Sequence::Create();
    seq.AppendCallback([audio] {
        if (audio)
            audio->PlaySEAndFadeOut(AudioClipEnum::sfx_pipe_clothPop, 0.5f, 1.0f, 0.3f);
    });
    if (badge) {
        seq.Append(eng::TransformTweens::Scale(badge->GetTransform(), 0.7f, 0.1f));
        seq.Append(eng::TransformTweens::Scale(badge->GetTransform(), 1.6f, 0.6f));
        if (badgeCg)
            seq.Join(eng::UITweens::Fade(badgeCg, 0.0f, 0.6f));
    }
    seq.AppendCallback([audio] {
        if (audio)
            audio->PlaySE(AudioClipEnum::sfx_pipe_clothDissolve, 0.0f, 1.0f);
    });
    if (cloth && cloth->GetMaterial())
        seq.Append(eng::UITweens::Float(cloth->GetMaterial(), "_DissloveAmount", 1.0f, 1.0f));
    else
        seq.AppendInterval(1.0f);
    // The cover goes even if the sequence is cut short.
    seq.OnKill(gone);
    seq.SetTarget(eng::Handle<eng::Object>(this));
}

// Carries the tube's top colour, which UpdateCloth compares with ClothType, and `anim` decides
// whether a matching cloth dissolves or vanishes. Nothing is sent if the service locator does not
// exist.
void Pipe::SendEffectCompleteEvent(bool anim) {
    if (!MainServiceLocator::Exists())
        return;
    ServiceEventData::CompletePipeData data;
    data.pipeID = ID;
    data.colorID = TopType();
    data.clothAnim = anim;
    MainServiceLocator::I().GetEvents().Send(data);
}
