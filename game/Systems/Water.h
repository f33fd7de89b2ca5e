#pragma once
// One unit of liquid in a tube: a coloured bar of one unit's height inside the tube's liquid
// group, which the tube stacks, grows, shrinks and greys. Made from the tube's unit template
// under its liquid group; the tube destroys it when it leaves.
#include <memory>
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

class Pipe;
class IDataService;

class Water : public eng::Component {
public:
    static constexpr eng::Color HiddenColor{0.2f, 0.2f, 0.2f, 1.0f};

    eng::Handle<eng::RectTransform> rect;
    eng::Handle<Pipe> pipe;
    eng::Color color;
    int count = 1;
    int type = 0;
    std::shared_ptr<eng::Material> material;
    eng::Tween recievingSq;
    eng::Handle<eng::Image> image;
    IDataService* dataService = nullptr;
    eng::Tween revealColorTween;

    // The tube's glass height x waterField / maxVolume: the same in a shortened tube.
    float UnitHeight() const;

    void SetType(int newType);
    // Palette entry colorId; a negative id makes the unit invisible, an id outside the palette
    // draws no colour either and is logged.
    void SetColor(int colorId);
    void UpdateColorAndMat();
    void UpdateWaterHeight();
    void UpdateWaterHeight(float forceUnitHeight);
    float GetHeight() const;
    void SetHeight(float height);
    eng::Tween ChangeHeight(float height, float duration);
    // Adds `delta` to the count and tweens the height there (linear); replaces a running one.
    eng::Tween ChangeCount(int delta, float duration);
    void SetCount(int newCount) { count = newCount; }
    void HideColor(bool animate);
    void ShowColor(bool animate);
    // Whether the unit is showing greyed (hidden) rather than its colour.
    bool IsHidden() const { return m_Hidden; }

protected:
    void Awake() override;

private:
    void ShowAs(bool hidden, bool animate);
    bool m_Hidden = false;
};
