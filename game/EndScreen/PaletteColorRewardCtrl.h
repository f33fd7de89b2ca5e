#pragma once
// The palette-colour reward of the challenge-level end screen: a small tube in the colour that
// the current challenge level unlocks, sealed and framed grey behind one lock per required
// challenge level while the colour is locked, framed bright once it is the player's. After a
// win the lock of the level just won dissolves; the other lock then slides to the middle, or,
// with no lock left, the tube pops and takes its bright frame. A component of the stored
// template "Prefab/EndScreen/PaletteColorRewardCtrl"; the object owns it.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

class IDataService;

namespace EndScreen {

class PaletteColorRewardCtrl : public eng::Component {
public:
    static constexpr const char* Template = "Prefab/EndScreen/PaletteColorRewardCtrl";
    // With both locks on they sit this far left and right of the middle.
    static constexpr float LockOffsetX = 55.0f;
    static constexpr const char* DissolveAmount = "_DissloveAmount";

    eng::Handle<eng::Image> cork, water, pipe, lightFrame, greyFrame;
    eng::Handle<eng::CanvasGroup> lockPart;
    eng::Handle<eng::Image> lock1;
    eng::Handle<eng::Text> lockText1;
    eng::Handle<eng::Image> lock2;
    eng::Handle<eng::Text> lockText2;
    std::shared_ptr<eng::Material> dissolveMat;
    bool isLockOn1 = false, isLockOn2 = false;
    int targetLockId = 1;
    IDataService* dataService = nullptr;

    // Shows the colour tied to the player's current challenge level. A level that no colour
    // lists shows nothing new (logged) and leaves the widget as it was; false then.
    bool Init();
    // The lock animation, for the caller to append to its own sequence; empty when the current
    // challenge level was finished before this win, or when Init found no colour.
    eng::Sequence PlayUnlockAnim();

    static void RegisterTemplate();

protected:
    void Awake() override;
    // A dissolving lock fades and empties from the top as its material's amount rises.
    void LateUpdate() override;

private:
    bool m_HasColour = false;
};

} // namespace EndScreen
