/*
 * Builds a sequence's timeline through a handle. Each edit resolves the handle with Editable,
 * which expects a sequence that has not started and is not nested; tweens then go through Place,
 * while intervals and callbacks go directly to the SequenceCore. Edits return the same handle, so
 * calls can be chained.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <string>

#include "engine/core/Assert.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace eng {

Sequence Sequence::Create() {
    return Sequence(TweenManager::Instance().Add(std::make_unique<SequenceCore>()));
}

// Returns null for a stale handle, which callers must check. The cast relies on the IsSequence
// check; the operation name serves only the assert messages.
SequenceCore* Sequence::Editable(const char* operation) const {
    TweenCore* core = Core();
    if (!core)
        return nullptr; // a stale handle does nothing
    ENG_ASSERT(core->IsSequence(), std::string("Sequence::") + operation + " on a handle that is not a sequence");
    ENG_ASSERT(!core->Started, std::string("Sequence::") + operation + " on a sequence that has already started");
    ENG_ASSERT(!core->Parent, std::string("Sequence::") + operation + " on a sequence nested in another one");
    return static_cast<SequenceCore*>(core);
}

void Sequence::Place(double at, Tween step, const char* operation) const {
    SequenceCore* sequence = Editable(operation);
    if (!sequence)
        return;
    TweenManager& manager = TweenManager::Instance();
    // The step is looked up by key, since its tween may be gone by now.
    TweenCore* core = manager.Find(step.Key());
    if (!core)
        return; // a stale step adds nothing
    ENG_ASSERT(core != sequence, std::string("Sequence::") + operation + ": a sequence cannot hold itself");
    ENG_ASSERT(!core->Parent, std::string("Sequence::") + operation + ": the tween is already in a sequence");
    ENG_ASSERT(!core->Started, std::string("Sequence::") + operation + ": the tween has already started");
    sequence->AddStep(at, core);
    // Told only after a step was really added; the early returns above leave the manager's roots
    // as they were.
    manager.NoteRootsChanged();
}

Sequence Sequence::Append(Tween step) const {
    if (SequenceCore* sequence = Editable("Append"))
        Place(sequence->Length(), step, "Append");
    return *this;
}

Sequence Sequence::Join(Tween step) const {
    // Starts the step at LastStart instead of the end, so it runs alongside what was placed there.
    if (SequenceCore* sequence = Editable("Join"))
        Place(sequence->LastStart(), step, "Join");
    return *this;
}

Sequence Sequence::Insert(float at, Tween step) const {
    // Negative times become 0, so -0.5 places the step at the very start.
    Place(at > 0.0f ? at : 0.0f, step, "Insert");
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // An interval involves no tween, so Place and its notice to the manager are not needed.
    if (SequenceCore* sequence = Editable("AppendInterval"))
        sequence->AddInterval(seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (SequenceCore* sequence = Editable("PrependInterval"))
        sequence->Prepend(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (SequenceCore* sequence = Editable("AppendCallback"))
        sequence->AddCallback(sequence->Length(), std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    // Negative times are raised to 0 here too, as in Insert.
    if (SequenceCore* sequence = Editable("InsertCallback"))
        sequence->AddCallback(at > 0.0f ? at : 0.0f, std::move(callback));
    return *this;
}

} // namespace eng
