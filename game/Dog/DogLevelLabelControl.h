#pragma once
// The level label of pet levels, dressed in the current background's pet-label plate every
// frame, with the hard-level marks of normal levels kept hidden. Part of the game screen's
// template, which owns it and shows it in pet levels only.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class IDataService;
namespace eng {
class Image;
}

class DogLevelLabelControl : public eng::Component {
public:
    static constexpr float LabelWidth = 380.0f, LabelHeight = 80.0f;

    eng::Handle<eng::Image> label1, label2;
    eng::Handle<eng::Image> hardHint1, hardHint2, hardHintLabel;

protected:
    void Awake() override;
    void Update() override;

private:
    void Dress();
    IDataService* dataService = nullptr;
};
