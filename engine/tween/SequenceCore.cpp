#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kEpsilon = 1e-5;
} // namespace

void SequenceCore::AddStep(double at, TweenCore* step) {
    step->Parent = this;
    // An endless step would never let the timeline go on: inside a sequence it plays once.
    if (step->Loops < 0)
        step->Loops = step->InitialLoops = 1;
    double length = step->Delay + step->LoopsDuration();
    m_Items.push_back(Item{at, length, step, {}, false});
    m_LastStart = at;
    m_Length = std::max(m_Length, at + length);
    Duration = static_cast<float>(m_Length);
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    m_Items.push_back(Item{at, 0.0, nullptr, std::move(callback), false});
    m_LastStart = at;
    m_Length = std::max(m_Length, at);
    Duration = static_cast<float>(m_Length);
}

void SequenceCore::AddInterval(double length) {
    m_Length += std::max(0.0, length);
    Duration = static_cast<float>(m_Length);
}

void SequenceCore::Prepend(double length) {
    length = std::max(0.0, length);
    for (Item& item : m_Items)
        item.Start += length;
    m_LastStart += length;
    m_Length += length;
    Duration = static_cast<float>(m_Length);
}

void SequenceCore::Startup() {
    std::stable_sort(m_Items.begin(), m_Items.end(),
                     [](const Item& a, const Item& b) { return a.Start < b.Start; });
}

void SequenceCore::Evaluate(int, float t, TweenGotoMode mode) {
    ApplyTime(static_cast<double>(EaseValue(t)) * m_Length, mode);
}

void SequenceCore::ApplyTime(double local, TweenGotoMode mode) {
    if (local + kEpsilon >= m_LocalTime) {
        // Forward: steps in order of their place, so an earlier step ends before a later one starts.
        for (Item& item : m_Items) {
            if (Killed)
                return;
            if (item.Done)
                continue;
            if (local + kEpsilon < item.Start)
                break;
            if (!item.Step) {
                item.Done = true;
                if (mode == TweenGotoMode::Play)
                    Fire(item.Callback);
                continue;
            }
            TweenCore* step = item.Step;
            if (step->Killed) {
                item.Done = true;
                continue;
            }
            if (step->TargetDead()) {
                // The step's object is gone: the step ends quietly, the timeline goes on.
                item.Done = true;
                step->Kill(false);
                continue;
            }
            double stepLocal = std::min(local - item.Start, item.Length);
            if (mode == TweenGotoMode::Complete)
                stepLocal = item.Length;
            step->GotoLocal(stepLocal, mode);
            if (step->Completed || stepLocal + kEpsilon >= item.Length)
                item.Done = true;
        }
    } else {
        // Backward: latest steps first, so the earliest step's start value is what remains.
        for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
            if (!it->Step || it->Step->Killed || it->Step->TargetDead())
                continue;
            if (it->Start > m_LocalTime + kEpsilon)
                continue;
            it->Step->SeekBack(std::clamp(local - it->Start, 0.0, it->Length));
            it->Done = false;
        }
    }
    m_LocalTime = local;
}

void SequenceCore::BeginLoop(int loopIndex) {
    if (Loop == LoopType::Yoyo) {
        // An odd loop plays the timeline backwards from its end; an even one replays it forwards.
        if (loopIndex % 2 == 0)
            ResetItems();
        return;
    }
    ApplyTime(0.0, TweenGotoMode::Silent);
    ResetItems();
}

void SequenceCore::ResetItems() {
    for (Item& item : m_Items) {
        item.Done = false;
        if (item.Step)
            item.Step->ResetForReplay();
    }
    m_LocalTime = 0.0;
}

void SequenceCore::ResetForReplay() {
    TweenCore::ResetForReplay();
    ResetItems();
}

void SequenceCore::KillChildren() {
    for (Item& item : m_Items)
        if (item.Step && !item.Step->Killed)
            item.Step->Kill(false);
}

void SequenceCore::CollectChildren(std::vector<TweenCore*>& out) const {
    for (const Item& item : m_Items)
        if (item.Step)
            out.push_back(item.Step);
}

} // namespace eng
