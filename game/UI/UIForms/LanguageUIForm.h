#pragma once
// The language screen: the top bar (back, title, coins and the way to the shop) over the list
// of the 39 languages, which scrolls. A fade screen from the template "UI/LanguageUIForm",
// opened from the settings; the screen manager owns it.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IDataService;
class LanguageSVCtrl;

class LanguageUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    eng::Handle<eng::Button> Back, moreCoinBtn, moreCoinBtn_Back;
    eng::Handle<eng::Text> CoinNumText;
    eng::Handle<eng::Image> backButtonImage, coinFrameImage;
    eng::Handle<LanguageSVCtrl> list;
    IDataService* dataService = nullptr;

    void OnBackClicked();
    void OpenShopUIForm();

    void OnESCClick() override { OnBackClicked(); }
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();

protected:
    void Awake() override;
};
