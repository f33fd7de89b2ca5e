#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace eng {

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

SlotKey TweenManager::Add(std::unique_ptr<TweenCore> core) {
    TweenCore* raw = core.get();
    SlotKey key = m_Table.Insert(std::move(core));
    raw->Key = key;
    raw->CreatedFrame = Time::FrameCount();
    m_Roots.push_back(raw);
    return key;
}

TweenCore* TweenManager::Find(SlotKey key) const {
    const std::unique_ptr<TweenCore>* slot = m_Table.Get(key);
    if (!slot || (*slot)->Killed)
        return nullptr;
    return slot->get();
}

std::vector<TweenCore*> TweenManager::Roots() const {
    std::vector<TweenCore*> out;
    out.reserve(m_Roots.size());
    for (TweenCore* core : m_Roots)
        if (!core->Killed && !core->Parent)
            out.push_back(core);
    return out;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (TweenCore* core : m_Roots)
        if (!core->Killed && !core->Parent)
            ++n;
    return n;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ENG_ASSERT(!m_Updating, "TweenManager::Update called inside Update()");
    m_Updating = true;
    struct Guard {
        bool& Flag;
        ~Guard() { Flag = false; }
    } guard{m_Updating};

    // Index walk over the count at the start: tweens made by actions during the walk wait a frame.
    // So do tweens made earlier in this frame: this frame's time passed before they existed, and a
    // tween that lasts 2 s then ends 2 s after the call that made it.
    const int frame = Time::FrameCount();
    const size_t count = m_Roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = m_Roots[i];
        if (core->Killed || core->Parent)
            continue;
        if (core->Fresh) {
            core->Fresh = false;
            if (core->CreatedFrame == frame)
                continue;
        }
        if (core->TargetDead()) {
            core->Kill(false);
            continue;
        }
        if (!core->Playing || core->Completed)
            continue;
        core->Advance(core->Unscaled ? unscaledDeltaTime : deltaTime);
    }
    m_Updating = false;
    Collect();
}

void TweenManager::Free(TweenCore* core) {
    std::vector<TweenCore*> children;
    core->CollectChildren(children);
    for (TweenCore* child : children)
        Free(child);
    m_Table.Remove(core->Key);
}

void TweenManager::Collect() {
    if (!m_RootsChanged)
        return;
    m_RootsChanged = false;
    std::vector<TweenCore*> dead;
    auto keep = std::remove_if(m_Roots.begin(), m_Roots.end(), [&](TweenCore* core) {
        if (core->Parent)
            return true; // now a step of a sequence, which runs it
        if (core->Killed) {
            dead.push_back(core);
            return true;
        }
        return false;
    });
    m_Roots.erase(keep, m_Roots.end());
    for (TweenCore* core : dead)
        Free(core);
}

void TweenManager::Clear() {
    ENG_ASSERT(!m_Updating, "TweenManager::Clear called inside Update()");
    m_Roots.clear();
    m_Table.Clear();
    m_RootsChanged = false;
}

} // namespace eng
