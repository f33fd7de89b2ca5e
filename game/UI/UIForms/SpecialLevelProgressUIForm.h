#pragma once
// The map of the side levels, two tabs: the 1400 special levels, four to a row in a recycling
// list, and the 16 challenge levels, which open once the first 36 special levels are finished
// (until then a bar shows how far the player is). A cell starts an open level, or replays a
// finished one after a rewarded ad. The panel slides up over the game screen and back down. A
// fade screen from "UI/SpecialLevelProgressUIForm"; the back key and the close button go back.
// Each opening rebuilds both progress lists, puts the gift back where it rests and takes one
// cell press into a level.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScrollView/SpecialLevelItem.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IDataService;
class IAudioService;
class ILocalizationService;
class IADService;
class IGameService;

class SpecialLevelProgressUIForm : public Vortan::UI::Panels::FadeUIPanel, public eng::IRecyclingListViewDelegate {
public:
    static constexpr const char* RowTemplate = "Prefab/SpecialLevelItemRow";
    static constexpr const char* ChallengeCellTemplate = "Prefab/ChallengeLevelItem";
    static constexpr float RowHeight = 330.0f;
    static constexpr float SlideSeconds = 0.3f;
    // Special levels 1 to 36 open the challenge tab.
    static constexpr int ChallengeGate = 36;

    // The gift.
    eng::Handle<eng::RectTransform> gift;
    eng::Handle<eng::Text> giftProgressText;
    eng::Handle<eng::Button> giftButton;
    eng::Handle<eng::Image> giftHalo1, giftHalo2;
    // The tabs.
    eng::Handle<eng::Button> specialLevelPageBtn, challengeLevelPageBtn;
    eng::Handle<eng::Image> specialPageBtnImage, challengePageBtnImage;
    eng::Handle<eng::Text> specialPageBtnText, challengePageBtnText;
    eng::Handle<eng::Sprite> checkedBtnSprite, uncheckedBtnSprite;
    // The frame.
    eng::Handle<eng::Image> topImage;
    eng::Handle<eng::RectTransform> mainPanelRect;
    eng::Handle<eng::RectTransform> panelBody; // the screen-high body that rides on the panel's top edge
    eng::Handle<eng::Button> closeBtn;
    eng::Handle<eng::Image> closeBtnImage;
    // The special page.
    eng::Handle<eng::SceneObject> specialLevelPage;
    eng::Handle<eng::RecyclingListView> specialScroller;
    int numberOfCellsPerRow = 4;
    // The challenge page.
    eng::Handle<eng::SceneObject> challengeLevelPage;
    eng::Handle<eng::RectTransform> challengeLevelContent;
    eng::Handle<eng::SceneObject> challengeLevelContentText;
    std::vector<eng::Handle<ChallengeLevelItem>> challengeLevelItems;
    eng::Handle<eng::CanvasGroup> challengeLevelHintPage;
    eng::Handle<eng::RectTransform> hintSliderBottom, hintSliderFill;
    eng::Handle<eng::Text> hintText;

    IDataService* dataService = nullptr;
    IAudioService* audioService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IGameService* gameService = nullptr;

    // " 57%" for 0.57: a space, the whole percent cut (never rounded), the sign.
    static std::string GiftPercentText(float fill);
    // The number of finished special levels among 1 to 36.
    static int FinishedBeforeChallenges(const SpecialLevelProgressData& data);

    // The list view's delegate.
    int GetNumberOfCells(eng::RecyclingListView& view) override;
    float GetCellViewSize(eng::RecyclingListView& view, int dataIndex) override;
    eng::SceneObject* GetCellView(eng::RecyclingListView& view, int dataIndex, int cellIndex) override;

    void OnESCClick() override { OnCloseBtnClicked(); }
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override;
    void OnCloseBtnClicked();
    void OnGiftBtnClicked();
    void OpenSpecialLevelPage();
    void OpenChallengePage();
    void PlayChosenSpLevel(SpecialLevelItem& item);
    void EnterChosenSpLevel(int level);
    void PlayChosenChallengeLevel(int level);
    void EnterChosenChallengeLevel(int level);
    bool Entered() const { return m_Entered; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float OwnHeight() const;
    void PrepareChallengePage();
    void SelectTab(bool special);
    // A finished level is replayed after a rewarded ad; an open one is entered at once.
    void Replay(bool finished, int level, bool challenge);
    eng::Vector3 m_GiftRestPosition{0, 0, 0};
    bool m_GiftRestNoted = false;
    bool m_Entered = false;
    double m_AdAskedAt = -1;
};
