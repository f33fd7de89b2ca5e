#pragma once
// The base of the game screen's four prop buttons (undo, extra tube, tap, answer): the button,
// its label box with the stock ("AD" with none), the services a press needs, and the steps the
// presses share. A component of the game screen's template; the object owns it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/PropsBuyUIType.h"

class IDataService;
class IFirebaseService;
class ILocalizationService;
class IADService;
class IExperimentService;
class IGameService;
class IAchievementService;
class IDogService;
class IUIService;
class PipeManager;
enum class AchieveRequestType : int;

class PropBtn : public eng::Component, public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    eng::Handle<eng::Button> btn;
    eng::Handle<eng::CanvasGroup> cgBox;
    eng::Handle<eng::Text> txt;

    IDataService* dataService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IExperimentService* experimentService = nullptr;
    IGameService* gameService = nullptr;
    IAchievementService* achievementService = nullptr;
    IDogService* dogService = nullptr;
    IUIService* uiService = nullptr;

    virtual void OnBtnClicked() = 0;
    virtual void UpdateBtn() = 0;
    virtual void SetActive(bool on);

protected:
    void Awake() override;

    // The label: the box shown or hidden, a text and its size.
    void SetLabel(bool boxOn, const std::string& text, int fontSize);
    // "AD" with no stock, else the count.
    static std::string StockText(int stock) { return stock > 0 ? std::to_string(stock) : "AD"; }

    // No tube is lifting, pouring or returning.
    bool ToolsFree() const;
    void OpenBuyPopup(PropsBuyUIType type);
    void StopBlink(bool complete);
    void ResetIdle();
    void Achieve(AchieveRequestType type, int amount);
    void Toast(const std::string& key);
    bool InBonusLevel() const;
    static PipeManager* Board();
};
