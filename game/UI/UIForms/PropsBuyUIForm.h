#pragma once
// The prop purchase pop-up a prop button opens when its stock is out: 800 coins or a rewarded
// advertisement for a pack (5 undos, 1 extra-tube unit, 2 taps). A pop-up from the template
// "UI/PropsBuyUIForm"; the screen manager owns it.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/UIForms/PropsBuyUIType.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class GameUIForm;
class IDataService;
class IADService;
class ILocalizationService;
class IUIService;
class IFirebaseService;

namespace UI::UIForms {

class PropsBuyUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    static constexpr int Price = 800;

    eng::Handle<eng::CanvasGroup> caseUndo, caseAddPipe, caseTap, caseShowAnswer;
    eng::Handle<eng::Button> buyButton, adButton, closeButton;
    eng::Handle<eng::Image> coinFrame;
    eng::Handle<eng::Text> coinNum;
    PropsBuyUIType uiType = PropsBuyUIType::Undo;
    eng::Handle<GameUIForm> gameUIForm;
    IDataService* dataService = nullptr;
    IADService* adService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IUIService* uiService = nullptr;
    IFirebaseService* firebaseService = nullptr;

    void SetUIType(PropsBuyUIType type);
    void OnBuyClick();
    void OnAdClick();
    // The stock a purchase of `type` adds; throws std::out_of_range outside the four types.
    static int StockAdded(PropsBuyUIType type);

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    // Adds the pack of the current type and refreshes its button.
    void Grant();
    void Toast(const std::string& key);
};

} // namespace UI::UIForms
