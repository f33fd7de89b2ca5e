#pragma once
// The shop screen, as far as the reward claim reaches it: its tube-skin and background lists.
// A fade screen from the template "UI/ShopUIForm"; the screen manager owns it. The back key
// goes back.
#include "engine/core/Handle.h"
#include "game/ScrollView/ShopSVCtrl.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class ShopUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    eng::Handle<ShopSVCtrl> PipeSkinsCtrl;
    eng::Handle<ShopSVCtrl> BackgroundsCtrl;

    void OnESCClick() override;
};
