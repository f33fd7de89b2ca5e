/*
 * Fills the cells of the special-level and challenge-level lists. A row's SetData works out which
 * of its cells have a level behind them and gives each of those its progress record; the cell
 * turns the record into a level number, an unlock hint and a call to ShowState, which switches its
 * parts on or off. A press on a special cell travels back through the delegate that SetData
 * stored. ShowState prints levelId, so the id has to be set before it runs.
 */
#include "game/ScrollView/SpecialLevelItem.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/LocalizedText.h"

namespace {

void Show(eng::Component* c, bool on) {
    if (c)
        c->GetSceneObject()->SetActive(on);
}

} // namespace

void LevelItemBase::ShowState(bool unlocked, bool finished, const std::string& lockKey, std::vector<std::string> lockArgs) {
    if (eng::Text* t = levelText.Get())
        t->SetText(std::to_string(levelId));
    // Finished wins over unlocked: a record with finished true and unlocked false still gets the
    // playable look, with the play-again button.
    if (finished || unlocked) {
        if (eng::Image* b = buttonImage.Get())
            b->SetSprite(finished ? playAgainBtn.Get() : playBtn.Get());
        Show(adHintImage.Get(), finished);
        Show(lockImage.Get(), false);
        Show(unfinishedImage.Get(), !finished);
        Show(finishedImage.Get(), finished);
        Show(playButton.Get(), true);
        if (LocalizedText* word = playBtnText.Get())
            word->SetKey(finished ? "playAgain" : "play");
        Show(hintText.Get(), false);
        return;
    }
    Show(lockImage.Get(), true);
    Show(unfinishedImage.Get(), false);
    Show(finishedImage.Get(), false);
    Show(playButton.Get(), false);
    if (LocalizedText* hint = hintText.Get()) {
        Show(hint, true);
        hint->SetKey(lockKey, std::move(lockArgs));
    }
}

void SpecialLevelItem::Awake() {
    // The listener holds a handle, not a raw `this`, so a press that comes when the cell is gone
    // finds null and does nothing.
    eng::Handle<SpecialLevelItem> self = this;
    if (eng::Button* b = playButton.Get())
        b->onClick.AddListener([self] {
            if (SpecialLevelItem* me = self.Get())
                me->OnPlayClicked();
        });
}

void SpecialLevelItem::SetData(int levelIndex, const SpecialLevelProgressData::SpecialLevelProgress& progress,
                               SelectedDelegate select) {
    // Index 0 becomes level 1, whose hint names level 5; index 3 becomes level 4 and names level
    // 20.
    levelId = levelIndex + 1;
    selectedDelegate = std::move(select);
    // The normal level at which this special level opens.
    ShowState(progress.isUnlocked, progress.isFinished, "specialLevelUnlockHint", {std::to_string(levelId * 5)});
}

void SpecialLevelItem::OnPlayClicked() {
    if (selectedDelegate)
        selectedDelegate(*this);
}

// Takes no index, so levelId must already be right when this is called: cell 1 names special
// levels 35 and 36 in its hint, cell 2 names 37 and 38.
void ChallengeLevelItem::SetItemImage(const Data::ChallengeLevelProgressData::ChallengeLevelProgress& progress) {
    // The two special levels that open it.
    ShowState(progress.isUnlocked, progress.isFinished, "challengeLevelUnlockHint",
              {std::to_string(2 * levelId + 33), std::to_string(2 * levelId + 34)});
}

void SpecialLevelItemRow::SetData(const std::vector<SpecialLevelProgressData::SpecialLevelProgress>& data,
                                  int startingIndex, const SpecialLevelItem::SelectedDelegate& selected) {
    const int total = static_cast<int>(data.size());
    // Whichever limit is lower ends the list. With 6 records and a higher SpecialLevelNum, a row
    // starting at 4 shows indexes 4 and 5 and hides its other cells, while a row starting at 8
    // shows only the hint.
    const bool end = startingIndex >= SpecialLevelProgressData::SpecialLevelNum || startingIndex >= total;
    Show(hintText.Get(), end);
    for (size_t j = 0; j < itemRow.size(); ++j) {
        SpecialLevelItem* item = itemRow[j].Get();
        if (!item)
            continue;
        const int index = startingIndex + static_cast<int>(j);
        // Never past the list: a row that would run past the last level shows only what exists.
        const bool shown = !end && index < total && index < SpecialLevelProgressData::SpecialLevelNum;
        item->GetSceneObject()->SetActive(shown);
        if (shown)
            item->SetData(index, data[static_cast<size_t>(index)], selected);
    }
}
