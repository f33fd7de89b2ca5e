#pragma once
// The falling stream drawn in a tube while liquid pours into it. The tube sizes, colours, shows
// and hides it; the tube's template owns its object.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class WaterLine : public eng::Component {
public:
    eng::Handle<eng::Image> img;

    void SetColor(eng::Color color);
    void Show();
    void Hide();
    eng::RectTransform* RectTransform() const;

protected:
    void Awake() override;
};
