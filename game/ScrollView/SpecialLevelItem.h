#pragma once
// The cells of the special-level map: one numbered level each, locked (a lock and the line that
// says when it opens), open (Play) or finished (a star and Play again behind an ad). A special
// cell hands its press to the map through the delegate it was given; a challenge cell's button
// is wired by the map. Rows of four special cells are the recycling list's cell views; the last
// row holds only the list's end line. Components of the templates "Prefab/SpecialLevelItemRow"
// and "Prefab/ChallengeLevelItem"; the objects own them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/SpecialLevelProgressData.h"

class LocalizedText;

// The parts both kinds of cell share, and how a state shows on them.
class LevelItemBase : public eng::Component {
public:
    eng::Handle<eng::Image> lockImage, unfinishedImage, finishedImage, buttonImage, adHintImage;
    eng::Handle<LocalizedText> hintText;
    eng::Handle<eng::Button> playButton;
    eng::Handle<LocalizedText> playBtnText;
    eng::Handle<eng::Text> levelText;
    eng::Handle<eng::Sprite> playBtn, playAgainBtn;
    int levelId = 0; // 1-based

protected:
    // A locked cell keeps the button look it last had (it is hidden) and shows `lockKey` with
    // `lockArgs`.
    void ShowState(bool unlocked, bool finished, const std::string& lockKey, std::vector<std::string> lockArgs);
};

class SpecialLevelItem : public LevelItemBase {
public:
    using SelectedDelegate = std::function<void(SpecialLevelItem&)>;
    SelectedDelegate selectedDelegate;

    void SetData(int levelIndex, const SpecialLevelProgressData::SpecialLevelProgress& progress, SelectedDelegate select);
    void OnPlayClicked();

protected:
    void Awake() override;
};

class ChallengeLevelItem : public LevelItemBase {
public:
    void SetItemImage(const Data::ChallengeLevelProgressData::ChallengeLevelProgress& progress);
};

class SpecialLevelItemRow : public eng::Component {
public:
    std::vector<eng::Handle<SpecialLevelItem>> itemRow;
    eng::Handle<LocalizedText> hintText; // the end of the list

    void SetData(const std::vector<SpecialLevelProgressData::SpecialLevelProgress>& data, int startingIndex,
                 const SpecialLevelItem::SelectedDelegate& selected);
};
