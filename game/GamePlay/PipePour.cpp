/*
 * Plays one pour as a tween timeline in three stretches: fly to the target, drain unit by unit,
 * fly home. PrepareToPour works out the tilt or takes the tap path, and BeginPour moves the
 * board's chosen target into the source before either timeline is built. The nested drain drives
 * the game state: its start hands the liquid to the target through ReceiveWater and its end runs
 * OnPourComplete, while the outer timeline's end runs OnBackToInitPos. The callbacks take no
 * arguments, so pourCount, target and ShowTap on the source must keep their values until the drain
 * has ended.
 */
#include "game/GamePlay/Pipe.h"

// Both sides of a pour: the source flies, tilts (or opens its tap) and drains; the target grows
// new units on top and is tested for completion when the last pourer's liquid has arrived.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/GameUIForm.h"

namespace {

constexpr float kPi = 3.1415927f;

// The clamp keeps a ratio above 1 from turning into NaN: 1.1 becomes 1 and gives 0 degrees.
float AcosDegrees(float value) { return std::acos(std::clamp(value, -1.0f, 1.0f)) * 180.0f / kPi; }

eng::Tween PivotTo(eng::RectTransform* rect, eng::Vector2 end, float duration) {
    eng::Handle<eng::RectTransform> h = rect;
    return eng::Tween::To(
        eng::Handle<eng::Object>(rect), [h] { return h.Get() ? h->Pivot() : eng::Vector2{}; },
        [h](eng::Vector2 p) {
            if (eng::RectTransform* r = h.Get())
                r->SetPivot(p);
        },
        end, duration);
}

} // namespace

float Pipe::ToTime() const {
    PipeManager* board = Board();
    return board && board->CurrentGameMode() == GameMode::BonusLevel ? 0.09f : 0.18f;
}

// Seconds per poured unit, not per pour: three units take 0.84 normally and 0.42 in a bonus level.
float Pipe::PourTime() const {
    PipeManager* board = Board();
    return board && board->CurrentGameMode() == GameMode::BonusLevel ? 0.14f : 0.28f;
}

float Pipe::BackTime() const { return ToTime(); }

// Gives one clip for 1 to 3 units and another for 4 to 11. Other counts give 0, which OnPourStart
// takes as no sound.
int Pipe::PourSoundFor(int units) {
    if (units >= 1 && units <= 3)
        return static_cast<int>(AudioClipEnum::sfx_newPour_1and2);
    if (units >= 4 && units <= 11)
        return static_cast<int>(AudioClipEnum::sfx_newPour_3above);
    return 0;
}

// Both tilts are the arc cosine of a fill ratio: first is the angle on arrival, second the angle
// once n units have left. Less liquid means a smaller cosine and a steeper tilt.
Pipe::PourAngles Pipe::ComputePourAngles(int n, float targetWorldX) const {
    PourAngles angles;
    float total = static_cast<float>(GetTotalCount());
    float c = static_cast<float>(std::max(currentMaxVolume, 1));
    eng::Vector2 pivot = PourPivot(currentMaxVolume);
    float o = pourAnimOffset;
    float f = waterField;
    if (currentMaxVolume == maxVolume) {
        angles.first = AcosDegrees(0.9f * (o + total) * f / c);
        // Four units in a tube of four, n = 2, offset 0.5 and field 0.88: acos(2.5 * 0.88 / 4) is
        // about 57 degrees, up from 27 on arrival. Emptying the tube drops the offset, which would
        // otherwise stop the tilt short of 90.
        angles.second = AcosDegrees(n == GetTotalCount() ? 0.0f : (total - static_cast<float>(n) + o) * f / c);
        angles.waterScale2 = 1.0f;
    } else {
        // When the two volumes differ the bare ratio is used: two units in a current volume of two
        // start at 0 degrees and end at 60 after one has left.
        angles.first = AcosDegrees(total / c);
        angles.second = AcosDegrees((total - static_cast<float>(n)) / c);
        angles.waterScale2 = 0.85f;
    }
    angles.waterScale1 = 0.85f;
    // The side follows the target's place on the world x axis, not its place relative to the
    // source. Above 0 the angles change sign and the pivot is mirrored, so 0.08 becomes 0.92; 0
    // itself, also used without a target, is not mirrored.
    if (targetWorldX > 0.0f) {
        angles.first = -angles.first;
        angles.second = -angles.second;
        angles.pivot = {1.0f - pivot.x, pivot.y};
        angles.watersPivotX = 1.0f;
    } else {
        angles.pivot = pivot;
        angles.watersPivotX = 0.0f;
    }
    return angles;
}

void Pipe::PrepareToPour(int count, bool withTap) {
    HideMarks();
    if (gameService)
        gameService->StartCountDown();
    PipeManager* board = Board();
    GameUIForm* ui = board ? board->GameUI() : nullptr;
    if (ui && ui->BonusLevelHintShowing())
        ui->BonusLevelHintFadeOut();
    if (ui && board->PlayerLevel() == 1)
        if (eng::SceneObject* finger = ui->ClickAnim.Get())
            finger->SetActive(false);
    if (withTap) {
        PourBottomWater(count);
        return;
    }
    Pipe* g = board ? board->TargetPipe.Get() : nullptr;
    // The target's x has to be read now, because BeginPour, reached through PourWater, empties the
    // board's TargetPipe.
    float targetX = g ? g->GetTransform()->Position().x : 0.0f;
    PourAngles a = ComputePourAngles(count, targetX);
    PourWater(a.first, a.second, a.waterScale1, a.waterScale2, a.watersPivotX, count, a.pivot);
}

namespace {

// The steps both pours share before anything animates: the move goes on the undo stack, the
// selection clears, and source and target take their pouring and receiving states.
Pipe* BeginPour(Pipe& s, int count, bool withTap, PipeManager* board, IGameService* game) {
    s.ShowTap = withTap;
    if (withTap)
        s.SetTap(true);
    s.pourCount = count;
    // The source takes no touches from here until OnPourComplete turns raycasts on again.
    if (eng::CanvasGroup* cg = s.Cg.Get())
        cg->BlocksRaycasts = false;
    if (GameUIForm* ui = board ? board->GameUI() : nullptr)
        ui->SetTopButtons(false);
    s.selectTween.Kill();
    Pipe* g = board ? board->TargetPipe.Get() : nullptr;
    // Stored before the board's TargetPipe is reset below; the later callbacks find the receiver
    // through this field.
    s.target = g;
    if (game) {
        game->PushMove(s.ID, g ? g->ID : -1, count, withTap);
        game->blinkSq().Kill();
    }
    if (board) {
        board->SelectedPipe.Reset();
        board->TargetPipe.Reset();
    }
    s.status = PipeStatusEnum::Preparing;
    if (g) {
        g->status = PipeStatusEnum::Receiving;
        // Several sources can pour into one tube at once. OnPourComplete takes this entry out
        // again and tests for completion when none is left.
        g->pouringPipes.emplace_back(&s);
    }
    return g;
}

} // namespace

void Pipe::PourWater(float pipeAngel1, float pipeAngel2, float waterScale1, float waterScale2, float watersPivotX,
                     int count, eng::Vector2 pivotPos) {
    PipeManager* board = Board();
    Pipe* g = BeginPour(*this, count, false, board, gameService);
    auto* groupRect = waters.Get() ? static_cast<eng::RectTransform*>(waters->GetTransform()) : nullptr;
    m_LiquidPivotX = watersPivotX;

    float t1 = ToTime(), p = PourTime(), b = BackTime();
    // The moment the last unit has left. Two units at normal speed: 0.18 + 2 * 0.28 = 0.74, and
    // the tube is home at 0.92.
    float t2 = t1 + p * static_cast<float>(count);
    eng::Transform* self = GetTransform();
    eng::Vector3 to = (g && g->pourPos.Get()) ? g->pourPos->Position() : self->Position();
    Water* topAtStart = TopWater();
    Water* bottom = BottomWater();
    eng::Sequence seq = eng::Sequence::Create();
    seq.Insert(0, eng::TransformTweens::LocalRotateZ(self, pipeAngel1, t1));
    if (topAtStart)
        seq.Insert(0, WaveShow(topAtStart->color, fromWaterMaterial, t1));
    seq.Insert(0, eng::TransformTweens::Move(self, to, t1));
    seq.Insert(0, PivotTo(Rect.Get(), pivotPos, t1));
    if (groupRect)
        seq.Insert(0, eng::TransformTweens::ScaleY(groupRect, waterScale1, t1));
    // Adds half a unit of height for the tilt, so a unit with count 1 goes to 1.5 unit heights;
    // the callback at t2 takes it back.
    if (bottom)
        seq.Insert(0, bottom->ChangeHeight(UnitHeight() * (static_cast<float>(bottom->count) + 0.5f), t1));

    eng::Handle<Pipe> me = this;
    eng::Sequence drain = ChangeTopWaterHeight(count, p);
    WatchDrain(drain);
    seq.Insert(t1, drain);
    seq.Join(eng::TransformTweens::LocalRotateZ(self, pipeAngel2, p * static_cast<float>(count)).SetEase(eng::Ease::Linear));
    if (groupRect)
        seq.Join(eng::TransformTweens::ScaleY(groupRect, waterScale2, p * static_cast<float>(count)).SetEase(eng::Ease::Linear));
    eng::Handle<Water> topHandle = topAtStart;
    // The drain removes units before this runs, so the bottom one is looked up afresh. If it was
    // also the top one at the start it is left alone, since the drain handled that unit.
    seq.InsertCallback(t2, [me, topHandle, b] {
        Pipe* s = me.Get();
        if (!s || !s->HasWater())
            return;
        Water* w = s->BottomWater();
        if (w && !(topHandle == w))
            w->ChangeHeight(s->UnitHeight() * static_cast<float>(w->count), b);
    });
    if (groupRect)
        seq.Insert(t2, eng::TransformTweens::ScaleY(groupRect, 1.0f, b));
    seq.Insert(t2, eng::TransformTweens::LocalRotateZ(self, 0.0f, b));
    seq.Insert(t2, eng::TransformTweens::LocalMove(self, initPos, b));
    // The same pivot BuildPipe gives the root. initPos is where that pivot rests, so a different
    // value here would leave the tube shifted after a pour.
    seq.Insert(t2, PivotTo(Rect.Get(), {0.5f, 0.99f}, b));
    // Starts 0.2 early so that the wave is flat at t2. One bonus unit gives t2 = 0.23 and a start
    // at 0.03.
    seq.Insert(std::max(0.0f, t2 - 0.2f), WaveQuit(0.2f));
    seq.OnComplete([me] {
        if (Pipe* s = me.Get())
            s->OnBackToInitPos();
    });
    seq.SetTarget(eng::Handle<eng::Object>(this));
    pourSq = seq;
}

// Hooks the game state to the drain rather than to the outer timeline: the start fires at t1, when
// the tube has arrived, and the end at t2, before the flight home is over.
void Pipe::WatchDrain(eng::Sequence& drain) {
    eng::Handle<Pipe> me = this;
    drain.OnStart([me] {
        if (Pipe* s = me.Get())
            s->OnPourStart();
    });
    drain.OnComplete([me] {
        if (Pipe* s = me.Get())
            s->OnPourComplete();
    });
}

// The tap variant does not tilt. It moves the pivot to the foot, so the foot instead of the mouth
// is brought to the target's pourPos; the timing matches PourWater.
void Pipe::PourBottomWater(int count) {
    PipeManager* board = Board();
    Pipe* g = BeginPour(*this, count, true, board, gameService);

    float t1 = ToTime(), p = PourTime(), b = BackTime();
    float t2 = t1 + p * static_cast<float>(count);
    eng::Transform* self = GetTransform();
    eng::Vector3 to = (g && g->pourPos.Get()) ? g->pourPos->Position() : self->Position();
    eng::Sequence seq = eng::Sequence::Create();
    seq.Insert(0, eng::TransformTweens::Move(self, to, t1));
    seq.Join(PivotTo(Rect.Get(), {Rect->Pivot().x, 0.0f}, t1));
    eng::Handle<Pipe> me = this;
    eng::Sequence drain = ChangeBottomWaterHeight(count, p);
    WatchDrain(drain);
    seq.Insert(t1, drain);
    seq.Insert(t2, eng::TransformTweens::LocalRotateZ(self, 0.0f, b));
    seq.Join(PivotTo(Rect.Get(), {0.5f, 0.99f}, b));
    seq.Join(eng::TransformTweens::LocalMove(self, initPos, b));
    seq.OnComplete([me] {
        if (Pipe* s = me.Get())
            s->OnBackToInitPos();
    });
    seq.SetTarget(eng::Handle<eng::Object>(this));
    pourSq = seq;
}

namespace {

// Shrinks units one after another, P each, taking each out of the stack as it reaches 0.
eng::Sequence Drain(Pipe& pipe, int count, float timePerCount, bool fromTop) {
    eng::Sequence seq = eng::Sequence::Create();
    int remaining = count;
    // A copy, because the tap case reverses the order while Container itself must stay top first.
    std::vector<eng::Handle<Water>> units = pipe.Container;
    if (!fromTop)
        std::reverse(units.begin(), units.end());
    eng::Handle<Pipe> owner = &pipe;
    for (const auto& handle : units) {
        if (remaining <= 0)
            break;
        Water* w = handle.Get();
        if (!w)
            continue;
        bool whole = w->count <= remaining;
        remaining -= w->count;
        eng::Tween step = w->ChangeHeight(whole ? 0.0f : w->GetHeight(), whole ? timePerCount : 0.0f);
        if (whole) {
            eng::Handle<Water> unit = handle;
            // A unit stays in the stack until it has shrunk. OnPourStart reads the poured colour
            // when the drain begins, and would find another unit or none if removal happened while
            // the sequence was being built.
            step.OnComplete([owner, unit] {
                Water* water = unit.Get();
                Pipe* p = owner.Get();
                if (!water)
                    return;
                if (p)
                    p->RemoveWater(water);
                water->GetSceneObject()->GetScene().Destroy(water->GetSceneObject());
            });
        }
        seq.Append(step);
    }
    if (count <= 0)
        seq.AppendInterval(0.0f);
    return seq;
}

} // namespace

eng::Sequence Pipe::ChangeTopWaterHeight(int count, float timePerCount) { return Drain(*this, count, timePerCount, true); }

eng::Sequence Pipe::ChangeBottomWaterHeight(int count, float timePerCount) {
    return Drain(*this, count, timePerCount, false);
}

// Colour and material change at the call, not when the tween plays. Without a wave image an idle
// interval of equal length keeps the caller's timing.
eng::Tween Pipe::WaveShow(eng::Color color, const std::shared_ptr<eng::Material>& material, float duration) {
    eng::Image* w = wave.Get();
    if (!w)
        return eng::Sequence::Create().AppendInterval(duration);
    w->SetColor(color);
    w->SetMaterial(material);
    return eng::TransformTweens::ScaleY(w->GetTransform(), 1.0f, duration);
}

eng::Tween Pipe::WaveQuit(float time) {
    eng::Image* w = wave.Get();
    if (!w)
        return eng::Sequence::Create().AppendInterval(time);
    return eng::TransformTweens::ScaleY(w->GetTransform(), 0.0f, time);
}

void Pipe::OnPourStart() {
    status = PipeStatusEnum::Pouring;
    if (audioService)
        if (int sound = PourSoundFor(pourCount))
            audioService->PlaySEAndFadeOut(static_cast<AudioClipEnum>(sound), PourTime() * static_cast<float>(pourCount),
                                           1.0f, 5.0f);
    int colour = ShowTap ? BottomType() : TopType();
    if (Pipe* g = target.Get())
        g->ReceiveWater(pourCount, colour, ShowTap);
}

void Pipe::ReceiveWater(int count, int waterType, bool withTap) {
    PipeManager* board = Board();
    eng::Color colour = board ? board->ColorOf(waterType) : eng::Color::White();
    if (WaterLine* line = waterLine.Get()) {
        line->Show();
        line->SetColor(colour * 1.2f);
        float maskHeight = maskImage.Get() ? maskImage->GetRectTransform()->GetRect().height : 0.0f;
        line->RectTransform()->SetSizeDelta({withTap ? 16.0f : 8.0f, maskHeight + 22.0f});
    }
    // An earlier pour may still be filling this tube. Its unplayed time is measured before
    // Complete brings its growth to the end, and the new units then take at least that long.
    float remaining = 0.0f;
    if (receivingSq.IsAlive() && receivingSq.IsPlaying()) {
        remaining = receivingSq.Duration() - receivingSq.Elapsed();
        receivingSq.Complete();
    }
    if (count <= 0)
        return;
    // One unit at 0.28 with 0.5 unplayed grows for 0.5, and with nothing unplayed for 0.28. The
    // return above keeps count from being zero here.
    float u = std::max(PourTime() * static_cast<float>(count), remaining) / static_cast<float>(count);
    eng::Sequence seq = eng::Sequence::Create();
    for (int i = 0; i < count; ++i) {
        Water* water = MakeWater(waterType);
        if (!water)
            break;
        water->SetHeight(0.0f);
        water->GetTransform()->SetSiblingIndex(1);
        Container.insert(Container.begin(), eng::Handle<Water>(water));
        seq.Append(water->ChangeHeight(UnitHeight(), u));
        seq.Join(WaveShow(colour, toWaterMaterial, u));
    }
    // Begins 0.2 before the last unit is full and lasts 0.3, so the wave is flat 0.1 after the
    // growth ends.
    seq.Insert(std::max(0.0f, u * static_cast<float>(count) - 0.2f), WaveQuit(0.3f));
    seq.SetTarget(eng::Handle<eng::Object>(this));
    receivingSq = seq;
}

void Pipe::OnPourComplete() {
    status = PipeStatusEnum::Returning;
    if (eng::CanvasGroup* cg = Cg.Get())
        cg->BlocksRaycasts = true;
    PipeManager* board = Board();
    Pipe* g = target.Get();
    if (g) {
        auto& list = g->pouringPipes;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& h) { return h == this || !h.Get(); }),
                   list.end());
        // Hidden first, then shown again if another source has reached Pouring. One still flying
        // in is passed over, as its own OnPourStart shows the line later.
        if (WaterLine* line = g->waterLine.Get()) {
            line->Hide();
            for (const auto& other : list)
                if (Pipe* o = other.Get(); o && o->status == PipeStatusEnum::Pouring)
                    line->Show();
        }
        int topCount = g->TopWaterCount();
        int all = 0;
        if (board) {
            auto it = board->colorCompleteDic.find(g->TopType());
            all = it == board->colorCompleteDic.end() ? 0 : it->second;
        }
        // With a volume of 4 and 4 listed for the colour, a top run of 4 completes the tube and 3
        // does not. Sources still in the list put the test off to the last of them.
        if (g->HasWater() && topCount == all && topCount == g->maxVolume && list.empty())
            g->PipeCompleted();
        else
            Vibrate();
        if (list.empty()) {
            if (GameUIForm* ui = board ? board->GameUI() : nullptr)
                ui->SetTopButtons(true);
            // PipeCompleted may just have set Completed, which must not be overwritten.
            if (g->status != PipeStatusEnum::Completed)
                g->status = PipeStatusEnum::Normal;
        }
    }
    if (ShowTap) {
        RemoveBottomMarkData(pourCount);
        SetTap(false);
    }
    if (board)
        board->UpdateAllPipesMark();
    RevealWaters(true);
}

// The win is recorded before any mode's own effects begin, and in bonus levels too, although their
// branch is not passed isWin.
void Pipe::PipeCompleted() {
    Vibrate();
    status = PipeStatusEnum::Completed;
    MoveToFront();
    PipeManager* board = Board();
    bool isWin = board && board->CheckWin();
    if (isWin && gameService)
        gameService->RecordWin();
    GameMode mode = board ? board->CurrentGameMode() : GameMode::Normal;
    if (mode == GameMode::BonusLevel)
        BonusLevelPipeComplete();
    else if (mode == GameMode::SpecialLevel)
        SpecialLevelPipeComplete(isWin);
    else
        NormalLevelPipeComplete(isWin);
}

void Pipe::OnBackToInitPos() {
    m_LiquidPivotX = 0.5f;
    // The board may have been laid out again while the tube poured: it ends on its rest place.
    GetTransform()->SetLocalPosition(initPos);
    if (gameService) {
        gameService->AutoPlayNext() = true;
        // The move is charged once the tube is home, ahead of the CheckOutOfMove call below.
        gameService->MoveLeft() -= 1;
    }
    status = PipeStatusEnum::Normal;
    PipeManager* board = Board();
    if (!board)
        return;
    if (board->CheckCompletePipeCount() == 5 && dogService)
        dogService->SpeakEncourage2();
    if (!board->CheckWin() && gameService)
        gameService->CheckOutOfMove();
    board->CheckAndSetPipeHintAnim();
    if (!board->CheckLose()) {
        if (gameService)
            gameService->blinkSq().Kill();
        return;
    }
    if (gameService)
        gameService->ToolBlink();
    if (dogService)
        dogService->SpeakEncourage3();
}
