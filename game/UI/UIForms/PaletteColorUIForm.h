#pragma once
// One palette's colours: a cell per colour, to put in use or give up one by one, or all at
// once when every colour of the palette is unlocked; locked colours unlock by rewarded ads or
// by challenge levels. A preview tube shows the twelve colours in use. A fade screen from the
// template "UI/PaletteColorUIForm" on the layer "UI", opened by a palette cell with `paletteId`
// set. The cover, Back, Close and the back key close it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Service/ServiceEventData/SelectPaletteColorData.h"
#include "game/Service/ServiceEventData/UnlockPaletteColorData.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

// The screen's preview tube: liquid unit i shows the colour in use in slot i.
class PaletteExampleItem : public eng::Component {
public:
    std::vector<eng::Handle<eng::Image>> waterList;
    void UpdateWaterList();
};

// One colour of a palette: its tube, a cap while locked, the frame while in use, the ad button
// with its progress and the challenge panel while locked.
class PaletteColorItem : public eng::Component {
public:
    static constexpr const char* Template = "Prefab/Shop/PaletteColorItem";
    eng::Handle<eng::Image> pipeWaterImage;
    eng::Handle<eng::Image> pipeCorkImage;
    eng::Handle<eng::Image> itemSelectFrame;
    eng::Handle<eng::Button> itemButton;
    eng::Handle<eng::Button> adUnlockButton;
    eng::Handle<eng::Text> adUnlockText;
    eng::Handle<eng::SceneObject> challengeUnlockPage;
    eng::Handle<eng::Image> lockImage;
    int paletteId = 0;
    int paletteColorId = 0;
    bool isUnlocked = false;

    void SetPaletteColor(int paletteId, int paletteColorId);
    void Refresh();
    void OnItemClick();
    void OnAdClick();
    // One watched ad for colour `colorId` of palette `paletteId`: booked by those ids, so it
    // counts even when the cell that asked is gone; a cell still showing that colour refreshes.
    static void GrantAdReward(int paletteId, int colorId);
    // Level n of `required` unfinished, or not listed in the progress at all.
    static bool AnyChallengeUnfinished(const std::vector<int>& required);

protected:
    void Awake() override;
};

class PaletteColorUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    eng::Handle<eng::Button> blockerBtn, backBtn, closeBtn;
    eng::Handle<eng::Image> backBtnImage, coinFrameImage;
    eng::Handle<eng::Text> coinNumText;
    eng::Handle<eng::RectTransform> content;
    eng::Handle<eng::Button> equipAllBtn;
    eng::Handle<eng::CanvasGroup> equipAllBtnCg;
    eng::Handle<PaletteExampleItem> paletteExampleItem;
    int paletteId = 1;
    std::vector<eng::Handle<PaletteColorItem>> paletteColorItemList;

    void OnESCClick() override;
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnEquipAllClick();
    void UpdateEquipAllBtn();
    bool AllUnlocked() const;

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectPaletteColor(const ServiceEventData::SelectPaletteColorData& e);
    void OnUnlockPaletteColor(const ServiceEventData::UnlockPaletteColorData& e);
    void Close();
    void RepaintBoard();
    bool m_Listening = false;
};
