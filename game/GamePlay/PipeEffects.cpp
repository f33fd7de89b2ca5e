/*
 * Builds the tween sequences that play when a tube is completed, with one entry point each for
 * normal, special and bonus levels. The normal and special paths lock the board, combine a
 * particle sequence with a cap sequence, and pass the result to FinishCompletion, which unlocks
 * the board before running its completion actions. The bonus path does its bookkeeping at once and
 * leaves its tweens running. A helper whose setting is off returns an empty sequence, so callers
 * append it without checking. Callbacks hold a handle and look the tube up again, because it may
 * be gone when they run.
 */
#include "game/GamePlay/Pipe.h"

// What a completed tube shows: the cap drop, the star burst and streamers, the looping glow,
// the full-screen flash, the bonus coins; and the static caps of completed tubes.

#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "game/Handler/CoinHandler.h"
#include "game/InGame/PipeFinishEffect.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/VibraUtils.h"
#include "game/Utility/VibrationService.h"

namespace {

// The order goes to the particle system and also to its canvas, if it has one, so that the two
// agree.
void SetCanvasOrder(eng::ParticleSystem& system, int order) {
    system.SortingOrder = order;
    if (auto* canvas = system.GetComponent<eng::Canvas>())
        canvas->SortingOrder = order;
}

struct SpStreamers {
    int Size;
    const char* First;
    const char* Second;
    const char* Loop;
};

// Matches the capacity exactly, with no nearest fit: 6 finds a row, while 5 or 7 gives null, which
// callers have to handle. The table is static, so the returned pointer stays valid after the call.
const SpStreamers* SpecialEffectsFor(int size) {
    static const SpStreamers table[] = {
        {2, "SpPipeCompleteFireStreamer2_1", "SpPipeCompleteFireStreamer2_2", "SpPipeCompleteLoop2"},
        {3, "SpPipeCompleteFireStreamer3_1", "SpPipeCompleteFireStreamer3_2", "SpPipeCompleteLoop3"},
        {4, "SpPipeCompleteFireStreamer4_1", "SpPipeCompleteFireStreamer4_2", "SpPipeCompleteLoop4"},
        {6, "SpPipeCompleteFireStreamer6_1", "SpPipeCompleteFireStreamer6_2", "SpPipeCompleteLoop6"},
        {8, "SpPipeCompleteFireStreamer8_1", "SpPipeCompleteFireStreamer8_2", "SpPipeCompleteLoop8"},
        {12, "SpPipeCompleteFireStreamer12_1", "SpPipeCompleteFireStreamer12_2", "SpPipeCompleteLoop12"},
    };
    for (const SpStreamers& row : table)
        if (row.Size == size)
            return &row;
    return nullptr;
}

// An empty handle yields the zero vector. With flatZ the anchor's depth is dropped and the point
// lies at z 0.
eng::Vector3 PointOf(const eng::Handle<eng::RectTransform>& at, bool flatZ) {
    eng::RectTransform* r = at.Get();
    eng::Vector3 p = r ? r->Position() : eng::Vector3{};
    if (flatZ)
        p.z = 0;
    return p;
}

} // namespace

// Capacity 3 pays 8 and any other capacity pays 5, tripled when continued: a continued tube of 3
// gives 24, a continued tube of 4 gives 15.
int Pipe::GetPipeAddCoin(int maxVol, bool continued) { return (maxVol == 3 ? 8 : 5) * (continued ? 3 : 1); }

// Puts an effect one step above its own tube: a canvas at order 4 gives 5, and a tube without a
// canvas gives 1. Child systems carry their own SortingOrder, so setting the root alone would
// leave them behind.
void Pipe::SetSortingAbove(eng::ParticleSystem& system) const {
    eng::Canvas* canvas = pipeCanvas.Get();
    int order = (canvas ? canvas->SortingOrder : 0) + 1;
    SetCanvasOrder(system, order);
    for (eng::ParticleSystem* child : system.GetComponentsInChildren<eng::ParticleSystem>(true))
        child->SortingOrder = order;
}

// Without an anchor the effect plays at the tube's own position. Sorting is applied in the
// callback, where the system is first at hand; if the tube has gone by then, the effect keeps the
// order it came with.
void Pipe::PlayCompleteParticle(const std::string& name, eng::RectTransform* at) {
    eng::Handle<Pipe> me = this;
    eng::Vector3 pos = at ? at->Position() : GetTransform()->Position();
    ParticleManager::I().AllocateParticle(
        name, pos,
        [me](eng::ParticleSystem& system) {
            if (Pipe* p = me.Get())
                p->SetSortingAbove(system);
        },
        nullptr);
}

// Seven ticks, 0.11 s apart, from 0 to 0.66 s. The callbacks capture nothing, so they do not
// depend on the tube still existing.
eng::Sequence Pipe::StartNormalEffectVibration() {
    eng::Sequence seq = eng::Sequence::Create();
    for (int i = 0; i < 7; ++i)
        seq.InsertCallback(0.11f * static_cast<float>(i), [] { VibrationService::AndroidVibrateTick(); });
    return seq;
}

// Returns false and adds nothing when there is no board or completion effects are off; callers
// then hand back their sequence empty. Otherwise the cue and the burst go in at time 0. The burst
// is a plain function pointer, so a lambda passed here must capture nothing and reach the tube
// through its parameter.
bool Pipe::BeginCompletionBurst(eng::Sequence& seq, void (*burst)(Pipe&)) {
    PipeManager* board = Board();
    if (!board || !board->CompleteEffectSetting())
        return false;
    eng::Handle<Pipe> me = this;
    seq.InsertCallback(0.0f, [me, burst] {
        if (Pipe* p = me.Get()) {
            p->PlayCompleteStartCue();
            burst(*p);
        }
    });
    return true;
}

// The burst and star 0 come at 0 s, stars 1 to 6 follow in steps of 0.05 s (star 3 at 0.15 s, star
// 6 at 0.3 s), and the streamers come at 0.6 s.
eng::Sequence Pipe::PlayNormalEffectAnim() {
    eng::Sequence seq = eng::Sequence::Create();
    if (!BeginCompletionBurst(seq, [](Pipe& p) {
            p.PlayCompleteParticle("PipeComplete1_6", p.pipeBottomPos.Get());
            p.PlayCompleteParticle("PipeComplete1_7", p.pipeBottomPos.Get());
            p.PlayCompleteParticle("PipeComplete2", p.pipeMiddlePos.Get());
            if (!p.pipeCompleteStarPos.empty())
                p.PlayCompleteParticle("PipeComplete3", static_cast<eng::RectTransform*>(p.pipeCompleteStarPos[0].Get()));
        }))
        return seq;
    eng::Handle<Pipe> me = this;
    for (int i = 1; i < 7; ++i)
        seq.InsertCallback(0.05f * static_cast<float>(i), [me, i] {
            Pipe* p = me.Get();
            // The index is checked when the callback runs, so a tube with fewer than seven star
            // points just shows fewer stars.
            if (p && i < static_cast<int>(p->pipeCompleteStarPos.size()))
                p->PlayCompleteParticle("PipeComplete3",
                                        static_cast<eng::RectTransform*>(p->pipeCompleteStarPos[static_cast<size_t>(i)].Get()));
        });
    seq.InsertCallback(0.6f, [me] {
        if (Pipe* p = me.Get())
            p->PlayCompleteParticle("PipeCompleteStreamersWithTrail", p->pipeBottomPos.Get());
    });
    return seq;
}

// The cap rises 200 units by 0.25 s, is back at rest by 0.5 s and settles by 0.7 s. Both images
// must exist or the sequence stays empty, but either may lack a sprite, which changes how the
// landing looks.
eng::Sequence Pipe::PlayNormalCorkAnim() {
    eng::Sequence seq = eng::Sequence::Create();
    PipeManager* board = Board();
    if (!board || !board->CorkSetting())
        return seq;
    eng::Image* back = pipeCorkBackImage.Get();
    eng::Image* front = pipeCorkFrontImage.Get();
    if (!back || !front)
        return seq;
    // Restores the whole rest pose first, since a run that was cut short may have left a cap
    // raised, tilted or squashed. The caps start transparent for the fade below to bring in, and
    // an image without a sprite stays inactive.
    for (auto [image, rest] : {std::pair{back, corkBackTargetPos}, std::pair{front, corkFrontTargetPos}}) {
        image->SetColor({0, 0, 0, 0});
        image->GetRectTransform()->SetAnchoredPosition(rest);
        image->GetTransform()->SetLocalScale({1, 1, 1});
        image->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        image->GetSceneObject()->SetActive(image->GetSprite() != nullptr);
    }
    eng::Handle<Pipe> me = this;
    bool cork = corkType == pipeCorkType::Cork;
    seq.InsertCallback(0.0f, [me, cork] {
        Pipe* p = me.Get();
        if (p && cork && p->audioService)
            p->audioService->PlaySE(AudioClipEnum::sfx_pipeComplete_crokUpAndDown, 0.0f, 1.0f);
    });
    eng::RectTransform* br = back->GetRectTransform();
    eng::RectTransform* fr = front->GetRectTransform();
    seq.Insert(0.0f, eng::UITweens::Color(back, eng::Color::White(), 0.1f));
    seq.Insert(0.0f, eng::UITweens::Color(front, eng::Color::White(), 0.1f));
    seq.Insert(0.0f, eng::UITweens::AnchorPosY(br, corkBackTargetPos.y + 200.0f, 0.25f).SetEase(eng::Ease::OutSine));
    seq.Insert(0.0f, eng::UITweens::AnchorPosY(fr, corkFrontTargetPos.y + 200.0f, 0.25f).SetEase(eng::Ease::OutSine));
    seq.Insert(0.25f, eng::UITweens::AnchorPosY(br, corkBackTargetPos.y, 0.25f).SetEase(eng::Ease::InSine));
    seq.Insert(0.25f, eng::UITweens::AnchorPosY(fr, corkFrontTargetPos.y, 0.25f).SetEase(eng::Ease::InSine));
    // The landing still vibrates if the tube has gone; only the bubbles need it.
    seq.InsertCallback(0.5f, [me] {
        if (Pipe* p = me.Get())
            p->CorkLanded();
        else
            VibraUtils::Vibrate(60);
    });
    // A two-part cap is jolted: the front shifts by (9, -5) while the back tilts by 6 degrees, and
    // both return by 0.7 s. A cap with a sprite missing is squashed to 1.2 by 0.8, stretched to
    // 0.9 by 1.1, then returned to full scale, also by 0.7 s.
    if (back->GetSprite() && front->GetSprite()) {
        seq.Insert(0.5f, eng::UITweens::AnchorPos(fr, corkFrontTargetPos + eng::Vector2{9, -5}, 0.1f));
        seq.Insert(0.5f, eng::TransformTweens::LocalRotateZ(br->GetTransform(), -6.0f, 0.1f));
        seq.Insert(0.6f, eng::UITweens::AnchorPos(fr, corkFrontTargetPos, 0.1f));
        seq.Insert(0.6f, eng::TransformTweens::LocalRotateZ(br->GetTransform(), 0.0f, 0.1f));
    } else {
        for (eng::Transform* t : {br->GetTransform(), fr->GetTransform()}) {
            seq.Insert(0.5f, eng::TransformTweens::Scale(t, eng::Vector3{1.2f, 0.8f, 1}, 0.1f));
            seq.Insert(0.6f, eng::TransformTweens::Scale(t, eng::Vector3{0.9f, 1.1f, 1}, 0.05f));
            seq.Insert(0.65f, eng::TransformTweens::Scale(t, eng::Vector3{1, 1, 1}, 0.05f));
        }
    }
    // The tube's own jolt starts at 0.4 s, a tenth of a second before the cap lands, and so
    // overlaps the landing.
    seq.Insert(0.4f, eng::UITweens::PunchAnchorPos(Rect.Get(), {0, -10}, 0.2f, 10, 1.0f));
    return seq;
}

void Pipe::PlayFullScreenLightEffect() {
    PipeManager* board = Board();
    if (!board || !board->CompleteEffectSetting())
        return;
    if (GameUIForm* ui = board->GameUI())
        if (PipeFinishEffect* flash = ui->pipeFinishEffect.Get())
            flash->PlayNewEffect();
}

// The board keeps its loops by tube ID, and the presence of an entry is the test, not its value. A
// repeated call therefore does not stack a second glow on the first.
void Pipe::PlayLoopCompleteParticle() {
    PipeManager* board = Board();
    if (!board || !board->CompleteEffectSetting() || board->pipeParticles.count(ID))
        return;
    StartLoopParticle(*board, "PipeComplete4");
}

void Pipe::SpPipeCompleteLoopParticle() {
    PipeManager* board = Board();
    if (!board || !board->CompleteEffectSetting() || board->pipeParticles.count(ID))
        return;
    // For a capacity without a row, such as 5, the null entry makes count return 1, which turns
    // away this method and PlayLoopCompleteParticle alike for as long as the entry stays.
    const SpStreamers* row = SpecialEffectsFor(maxVolume);
    if (!row) {
        board->pipeParticles[ID] = nullptr; // a placeholder, so no loop is made later
        return;
    }
    StartLoopParticle(*board, row->Loop);
}

// Expects the caller to have checked that this ID has no entry: the assignment would otherwise
// replace the board's record of a loop that is still playing.
void Pipe::StartLoopParticle(PipeManager& board, const std::string& name) {
    eng::Handle<Pipe> me = this;
    board.pipeParticles[ID] = ParticleManager::I().CreateAndPlayParticle(
        name, PointOf(pipeMiddlePos, true), 1.0f, [me](eng::ParticleSystem& system) {
            if (Pipe* p = me.Get())
                p->SetSortingAbove(system);
        });
}

// The vibration sequence is not nested in the completion sequence, so cutting the latter short
// does not cut off the ticks.
void Pipe::PlayCompleteStartCue() {
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_pipeComplete_star, 0.0f, 1.0f);
    StartNormalEffectVibration();
}

void Pipe::CorkLanded() {
    VibraUtils::Vibrate(60);
    if (eng::ParticleSystem* bubble = bubbleParticle.Get())
        bubble->Play();
}

namespace {

// The end of a completion effect: the lock goes first, so the board's win check that follows
// sees the count without this effect. A cut-short effect still releases its count.
struct EffectEnd {
    // The flag is held by pointer because this struct is copied into both the completion and the
    // kill callback. With a plain bool each copy would have its own, and one lock could be
    // released twice.
    std::shared_ptr<bool> released = std::make_shared<bool>(false);
    eng::Handle<PipeManager> board;

    void Release() const {
        if (*released)
            return;
        *released = true;
        if (PipeManager* b = board.Get())
            b->AnimUnlock();
    }
};

// Takes the lock at once, before any sequence is built, so the result must reach FinishCompletion
// for the lock to be given back.
EffectEnd LockForEffect(PipeManager& board) {
    board.AnimLock();
    return EffectEnd{std::make_shared<bool>(false), &board};
}

// A finished effect runs the board's completion actions and, with `report`, tells the tube's
// listeners; a winning completion holds the screen's input lock while it runs.
void FinishCompletion(eng::Sequence& seq, const EffectEnd& end, eng::Handle<Pipe> me, const char* id, bool isWin,
                      bool report) {
    // The event goes last, after the unlock and the board's actions. The tube is looked up only
    // after those actions have run, so if they removed it, no event is sent.
    seq.OnComplete([end, me, report] {
        end.Release();
        if (PipeManager* b = end.board.Get())
            b->InvokePipeComplete();
        if (Pipe* p = me.Get(); p && report)
            p->SendEffectCompleteEvent(true);
    });
    seq.OnKill([end] { end.Release(); });
    seq.SetId(id);
    if (isWin)
        UIManagerExtension::LockWhileAnim(id);
}

} // namespace

// With particles and cap both enabled the two overlap: the flash comes at 0.6 s, the cap starts at
// 0.8 s and lands at 1.3 s. Otherwise they run one after the other, and the disabled one is empty
// and takes no time.
void Pipe::NormalLevelPipeComplete(bool isWin) {
    PipeManager* board = Board();
    if (!board)
        return;
    EffectEnd end = LockForEffect(*board);
    eng::Handle<Pipe> me = this;
    eng::Sequence seq = eng::Sequence::Create();
    if (board->CompleteEffectSetting() && board->CorkSetting()) {
        seq.Append(PlayNormalEffectAnim());
        // Appended before the cap sequence goes in, so the glow starts as the burst ends. Appended
        // after it, the glow would wait for the cap to settle.
        seq.AppendCallback([me] {
            if (Pipe* p = me.Get())
                p->PlayLoopCompleteParticle();
        });
        seq.InsertCallback(0.6f, [me] {
            if (Pipe* p = me.Get())
                p->PlayFullScreenLightEffect();
        });
        seq.Insert(0.8f, PlayNormalCorkAnim());
    } else {
        seq.Append(PlayNormalCorkAnim());
        seq.Append(PlayNormalEffectAnim());
        seq.AppendCallback([me] {
            if (Pipe* p = me.Get()) {
                p->PlayFullScreenLightEffect();
                p->PlayLoopCompleteParticle();
            }
        });
        // Leaves half a second before the completion actions, even when both settings are off and
        // nothing else is played.
        seq.AppendInterval(0.5f);
    }
    FinishCompletion(seq, end, me, "NormalLevelPipeComplete", isWin, true);
}

// A capacity without a table row skips the two sized streamers but still gets the common burst,
// and the trailing streamers at 1 s.
eng::Sequence Pipe::PlaySpPipeCompleteParticle() {
    eng::Sequence seq = eng::Sequence::Create();
    if (!BeginCompletionBurst(seq, [](Pipe& p) {
            if (const SpStreamers* row = SpecialEffectsFor(p.maxVolume)) {
                p.PlayCompleteParticle(row->First, p.pipeBottomPos.Get());
                p.PlayCompleteParticle(row->Second, p.pipeBottomPos.Get());
            }
            p.PlayCompleteParticle("PipeComplete2", p.pipeMiddlePos.Get());
        }))
        return seq;
    eng::Handle<Pipe> me = this;
    seq.InsertCallback(1.0f, [me] {
        if (Pipe* p = me.Get()) {
            p->PlayCompleteParticle("SpPipeCompleteStreamersWithTrail", p->pipeTopPos.Get());
            p->SpPipeCompleteLoopParticle();
        }
    });
    return seq;
}

// Uses only the back image, with a rest pose of its own: the origin and a vertical scale of 0.6,
// not corkBackTargetPos. The star is activated at scale zero and nothing here enlarges it, so it
// stays invisible.
eng::Sequence Pipe::PlaySpCorkAnim() {
    eng::Sequence seq = eng::Sequence::Create();
    PipeManager* board = Board();
    eng::Image* back = pipeCorkBackImage.Get();
    if (!board || !board->CorkSetting() || !back)
        return seq;
    eng::RectTransform* br = back->GetRectTransform();
    back->SetColor({0, 0, 0, 0});
    br->SetAnchoredPosition({0, 0});
    br->SetLocalScale({1, 0.6f, 1});
    back->GetSceneObject()->SetActive(true);
    if (eng::Image* star = pipeStarImage.Get()) {
        star->GetTransform()->SetLocalScale({0, 0, 0});
        star->GetRectTransform()->SetAnchoredPosition({0, 30});
        star->GetSceneObject()->SetActive(true);
    }
    eng::Handle<Pipe> me = this;
    seq.AppendCallback([me] {
        Pipe* p = me.Get();
        if (p && p->audioService)
            p->audioService->PlaySE(AudioClipEnum::sfx_pipeComplete_crokUpAndDown, 0.0f, 1.0f);
    });
    seq.Append(eng::UITweens::Color(back, eng::Color::White(), 0.1f));
    seq.Join(eng::UITweens::AnchorPosY(br, 200.0f, 0.25f).SetEase(eng::Ease::OutSine));
    seq.Append(eng::UITweens::AnchorPosY(br, 0.0f, 0.25f).SetEase(eng::Ease::InSine));
    seq.Append(eng::TransformTweens::Scale(br, eng::Vector3{1.1f, 0.5f, 1}, 0.1f));
    seq.Join(eng::UITweens::PunchAnchorPos(Rect.Get(), {0, -10}, 0.2f, 10, 1.0f));
    seq.AppendCallback([me] {
        if (Pipe* p = me.Get())
            p->CorkLanded();
        else
            VibraUtils::Vibrate(60);
    });
    // These two scale tweens run together on the same transform, so the callback after them sets
    // the rest scale outright instead of relying on which one wrote last.
    seq.Append(eng::TransformTweens::Scale(br, eng::Vector3{0.95f, 0.7f, 1}, 0.05f));
    seq.Join(eng::TransformTweens::Scale(br, eng::Vector3{1, 0.6f, 1}, 0.05f));
    eng::Handle<eng::RectTransform> backRect = br;
    seq.AppendCallback([backRect] {
        if (eng::RectTransform* r = backRect.Get())
            r->SetLocalScale({1, 0.6f, 1});
    });
    return seq;
}

// Runs strictly in order: burst, flash, cap. The final false means the tube's listeners get no
// effect-complete event from this path.
void Pipe::SpecialLevelPipeComplete(bool isWin) {
    PipeManager* board = Board();
    if (!board)
        return;
    EffectEnd end = LockForEffect(*board);
    eng::Handle<Pipe> me = this;
    eng::Sequence seq = eng::Sequence::Create();
    seq.Append(PlaySpPipeCompleteParticle());
    seq.AppendCallback([me] {
        if (Pipe* p = me.Get())
            p->PlayFullScreenLightEffect();
    });
    seq.Append(PlaySpCorkAnim());
    FinishCompletion(seq, end, me, "SpecialLevelPipeComplete", isWin, false);
}

void Pipe::PlayCompleteLight() {
    eng::Image* light = completeLight.Get();
    if (!light)
        return;
    eng::Color colour = Board() ? Board()->ColorOf(TopType()) : eng::Color::White();
    colour.a = 0.0f;
    light->SetColor(colour);
    light->GetSceneObject()->SetActive(true);
    eng::RectTransform* r = light->GetRectTransform();
    float width = (1.0f - 2.0f * PourPivot(currentMaxVolume).x) * 438.0f;
    r->SetSizeDelta({width, r->SizeDelta().y});
    // Each tube's bar has its own name, so a second tube completing leaves this one to fade.
    std::string id = "PipeCompleteLight" + std::to_string(ID);
    // Must come before the new sequence takes the same id, or it would kill that one too.
    eng::Tweens::Kill(id);
    eng::Sequence::Create()
        .Append(eng::UITweens::Fade(light, 1.0f, 0.3f))
        .Insert(0.7f, eng::UITweens::Fade(light, 0.0f, 0.3f))
        .SetId(id);
}

// The label rises and fades in for 0.5 s, holds for 0.5 s and fades out for 0.5 s, then is
// deactivated. An award of 15 reads "+15".
void Pipe::PlayAddCoinAnim(int coins) {
    eng::SceneObject* label = completeCoin.Get();
    eng::CanvasGroup* cg = completeCoinCg.Get();
    if (!label || !cg)
        return;
    auto* r = static_cast<eng::RectTransform*>(label->GetTransform());
    r->SetAnchoredPosition({0, 0});
    cg->Alpha = 0.0f;
    if (eng::Text* text = completeCoinText.Get())
        text->SetText(std::string(1, '+').append(std::to_string(coins)));
    label->SetActive(true);
    eng::Handle<eng::SceneObject> h = label;
    eng::Sequence::Create()
        .Append(eng::UITweens::AnchorPosY(r, 60.0f, 0.5f).SetEase(eng::Ease::OutBack))
        .Join(eng::UITweens::Fade(cg, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(eng::UITweens::Fade(cg, 0.0f, 0.5f))
        .AppendCallback([h] {
            if (eng::SceneObject* o = h.Get())
                o->SetActive(false);
        })
        .SetId("PipeCompleteCoin");
}

// Locks and unlocks within one call, so the light, the label and the flying coins do not hold up
// the board. The unlock still precedes InvokePipeComplete, as in the other two paths. Without a
// data service no coins are awarded, but the sound, the flash and the completion actions still
// run.
void Pipe::BonusLevelPipeComplete() {
    PipeManager* board = Board();
    if (!board)
        return;
    board->AnimLock();
    PlayCompleteLight();
    int coins = 0;
    if (dataService) {
        UserData& user = dataService->UserData();
        coins = GetPipeAddCoin(maxVolume, user.bonusLevelContinued);
        PlayAddCoinAnim(coins);
        // The coins fly from the tube to the counter, each paid as it lands; without the coin
        // effect (no UI root) they are paid at once.
        GameUIForm* ui = board->GameUI();
        eng::SceneObject* counter = ui ? ui->MoreCoin.Get() : nullptr;
        CoinHandler* flight = coins > 0 ? CoinHandler::I() : nullptr;
        if (flight)
            flight->GenerateCoins(coins, GetTransform()->Position(), counter ? counter->GetTransform() : nullptr, true);
        else
            user.Coins += coins;
        // The bonus total takes the whole award now, even while coins are in flight: a continued
        // tube of 3 adds 24 at once.
        user.bonusLevelTotalCoinNum += coins;
        user.bonusLevelPipeFinishCount += 1;
    }
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_bonus_pipeCoinPop, 0.0f, 1.0f);
    if (GameUIForm* ui = board->GameUI()) {
        ui->UpdateBonusCountText();
        if (PipeFinishEffect* flash = ui->pipeFinishEffect.Get())
            flash->PlayEffect();
    }
    board->AnimUnlock();
    board->InvokePipeComplete();
}

// Puts the caps straight into the pose the drop animations end in. Special levels show only the
// back cap, normal levels show each cap that has a sprite, and bonus levels leave the images as
// they are.
void Pipe::UpdateCorkImage() {
    PipeManager* board = Board();
    eng::Image* back = pipeCorkBackImage.Get();
    eng::Image* front = pipeCorkFrontImage.Get();
    eng::Image* star = pipeStarImage.Get();
    auto show = [](eng::Image* image, bool on) {
        if (image)
            image->GetSceneObject()->SetActive(on);
    };
    if (!board || !board->CorkSetting()) {
        show(star, false);
        show(back, false);
        show(front, false);
        return;
    }
    bool completed = status == PipeStatusEnum::Completed;
    GameMode mode = board->CurrentGameMode();
    if (mode == GameMode::SpecialLevel) {
        show(back, completed);
        if (back && completed) {
            back->SetColor(eng::Color::White());
            // The same rest scale that PlaySpCorkAnim ends on; if the two differed, the cap would
            // change shape on the next refresh.
            back->GetTransform()->SetLocalScale({1, 0.6f, 1});
        }
        show(star, false);
        show(front, false);
        return;
    }
    if (mode == GameMode::BonusLevel)
        return;
    for (eng::Image* cap : {back, front}) {
        if (!cap)
            continue;
        bool on = completed && cap->GetSprite() != nullptr;
        show(cap, on);
        if (on) {
            cap->SetColor(eng::Color::White());
            cap->GetTransform()->SetLocalScale({1, 1, 1});
        }
    }
    UpdatePipeCorkPos(corkFrontTargetPos, corkBackTargetPos);
    show(star, false);
}
