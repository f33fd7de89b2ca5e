/*
 * Writes each analytics call as one line of text and appends it to a single list, in the order of
 * the calls. A line is the method's name followed by its arguments, each with one space before it;
 * the Arg overloads turn the values into text and Join puts them together. Nothing is filtered or
 * merged, so the same event sent twice gives two lines.
 */
#pragma once
// The analytics service until the analytics SDK is wired in: ready at once, and every event is
// kept in order ("OnPropBuy 3") for tests and logs instead of being sent. Registered on the
// analytics row; the locator owns it.
#include <string>
#include <vector>

#include "game/Service/AbstractService.h"
#include "game/Service/IFirebaseService.h"

class RecordingFirebaseService : public Vortan::VFramework::AbstractService, public IFirebaseService {
public:
    // Oldest first. No method here removes lines, so a test that wants only the events of one
    // action has to clear the list or remember its size beforehand.
    std::vector<std::string> Events;

    // The co_return makes this a coroutine, which is what produces the Task to await; it finishes
    // without waiting for a frame.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    // True even before InitAsync has run, so a caller that waits for readiness never has to wait
    // here.
    bool InitDone() const override { return true; }

    // Level 12 is recorded as "OnLevelStart 12". The name is typed out by hand here and in the
    // methods below, so renaming a method does not change its line, and tests that compare the
    // text depend on this spelling.
    void OnLevelStart(int level) override { Events.push_back("OnLevelStart" + Join({Arg(level)})); }
    void OnNormalLevelStart(int level) override { Events.push_back("OnNormalLevelStart" + Join({Arg(level)})); }
    // The letter belongs to the recorded name, not to the arguments, so the S, A and B events of
    // the same level remain distinct lines.
    void OnNewLevelTypeSStart(int level) override { Events.push_back("OnNewLevelTypeSStart" + Join({Arg(level)})); }
    void OnNewLevelTypeAStart(int level) override { Events.push_back("OnNewLevelTypeAStart" + Join({Arg(level)})); }
    void OnNewLevelTypeBStart(int level) override { Events.push_back("OnNewLevelTypeBStart" + Join({Arg(level)})); }
    void OnLessAdGroupSNormalStart(int level) override { Events.push_back("OnLessAdGroupSNormalStart" + Join({Arg(level)})); }
    void OnLessAdGroupANormalStart(int level) override { Events.push_back("OnLessAdGroupANormalStart" + Join({Arg(level)})); }
    void OnNewUserNormalLevelStart(int level) override { Events.push_back("OnNewUserNormalLevelStart" + Join({Arg(level)})); }
    void OnNoDogGroupSNormalStart(int level) override { Events.push_back("OnNoDogGroupSNormalStart" + Join({Arg(level)})); }
    void OnNoDogGroupANormalStart(int level) override { Events.push_back("OnNoDogGroupANormalStart" + Join({Arg(level)})); }
    // Without arguments Join is not needed, and the line is the bare name with no space at its
    // end.
    void OnAnyLevelWin() override { Events.push_back("OnAnyLevelWin"); }
    void OnNormalLevelWin(int level) override { Events.push_back("OnNormalLevelWin" + Join({Arg(level)})); }
    // The values carry no labels, so their order is their only meaning: level 12, bottle 3,
    // background 5 and 40 seconds give "OnLevelEnd 12 3 5 40".
    void OnLevelEnd(int level, int bottleId, int backgroundId, int duration) override { Events.push_back("OnLevelEnd" + Join({Arg(level), Arg(bottleId), Arg(backgroundId), Arg(duration)})); }
    void OnNewLevelTypeSWin(int level) override { Events.push_back("OnNewLevelTypeSWin" + Join({Arg(level)})); }
    void OnNewLevelTypeAWin(int level) override { Events.push_back("OnNewLevelTypeAWin" + Join({Arg(level)})); }
    void OnNewLevelTypeBWin(int level) override { Events.push_back("OnNewLevelTypeBWin" + Join({Arg(level)})); }
    void OnLessAdGroupSNormalWin(int level) override { Events.push_back("OnLessAdGroupSNormalWin" + Join({Arg(level)})); }
    void OnLessAdGroupANormalWin(int level) override { Events.push_back("OnLessAdGroupANormalWin" + Join({Arg(level)})); }
    void OnNewUserNormalLevelWin(int level) override { Events.push_back("OnNewUserNormalLevelWin" + Join({Arg(level)})); }
    void OnNoDogGroupSNormalWin(int level) override { Events.push_back("OnNoDogGroupSNormalWin" + Join({Arg(level)})); }
    void OnNoDogGroupANormalWin(int level) override { Events.push_back("OnNoDogGroupANormalWin" + Join({Arg(level)})); }
    void OnDailyStart(const std::string& date) override { Events.push_back("OnDailyStart" + Join({Arg(date)})); }
    // Texts go in unquoted, and an empty one still brings its space: an empty failure reason
    // leaves two spaces in a row between the result and the number of wins.
    void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason, int wins) override { Events.push_back("OnDailyEnd" + Join({Arg(date), Arg(result), Arg(failureReason), Arg(wins)})); }
    void OnDailyRestart(const std::string& date) override { Events.push_back("OnDailyRestart" + Join({Arg(date)})); }
    // The digit is part of the name and the argument is the day of the year: day 45 gives
    // "OnDogLevelWin1 45".
    void OnDogLevelWin1(int dayOfYear) override { Events.push_back("OnDogLevelWin1" + Join({Arg(dayOfYear)})); }
    void OnDogLevelWin2(int dayOfYear) override { Events.push_back("OnDogLevelWin2" + Join({Arg(dayOfYear)})); }
    void OnDogLevelWin3(int dayOfYear) override { Events.push_back("OnDogLevelWin3" + Join({Arg(dayOfYear)})); }
    void OnNormalLevelReset(int level) override { Events.push_back("OnNormalLevelReset" + Join({Arg(level)})); }
    void OnLevelRestart(int levelId, int duration) override { Events.push_back("OnLevelRestart" + Join({Arg(levelId), Arg(duration)})); }
    void OnClickDailyChallenge(int level) override { Events.push_back("OnClickDailyChallenge" + Join({Arg(level)})); }
    void OnNormalLevelUseTap(int level) override { Events.push_back("OnNormalLevelUseTap" + Join({Arg(level)})); }
    void OnNormalLevelAddPipe(int level) override { Events.push_back("OnNormalLevelAddPipe" + Join({Arg(level)})); }
    // The prop appears by its number, so Undo is recorded as "OnPropUse 3".
    void OnPropUse(PropItemType type) override { Events.push_back("OnPropUse" + Join({Arg(type)})); }
    void OnPropBuy(PropItemType type) override { Events.push_back("OnPropBuy" + Join({Arg(type)})); }
    // Differs from OnPropUse by one letter: this one takes the prop as text and adds the level, so
    // a search for the shorter name with its space does not find these lines.
    void OnPropsUse(const std::string& which, int level) override { Events.push_back("OnPropsUse" + Join({Arg(which), Arg(level)})); }
    void OnDailyPropsUse(const std::string& which, const std::string& date) override { Events.push_back("OnDailyPropsUse" + Join({Arg(which), Arg(date)})); }
    void OnFreeGift(const std::string& result, int levelId) override { Events.push_back("OnFreeGift" + Join({Arg(result), Arg(levelId)})); }
    // The value is kept exactly as passed; if it contains spaces, the line cannot be split back
    // into its arguments.
    void OnFirstGetOfferWallAttribution(const std::string& value) override { Events.push_back("OnFirstGetOfferWallAttribution" + Join({Arg(value)})); }
    void OnOfferWallAttributionChanged(const std::string& value) override { Events.push_back("OnOfferWallAttributionChanged" + Join({Arg(value)})); }
    void OnGetAttributionPlatform(const std::string& platform) override { Events.push_back("OnGetAttributionPlatform" + Join({Arg(platform)})); }

private:
    static std::string Arg(int value) { return std::to_string(value); }
    // An enum class does not convert to int by itself, so without this overload the prop events
    // would not compile.
    static std::string Arg(PropItemType value) { return std::to_string(static_cast<int>(value)); }
    // Passes text through unchanged, so that the event methods can wrap every argument in Arg
    // whatever its type.
    static std::string Arg(const std::string& value) { return value; }
    // Puts the space before each argument, not between them, so the result can be appended
    // straight to a name: "12" and "3" become " 12 3", and an empty list gives an empty string.
    static std::string Join(std::initializer_list<std::string> args) {
        std::string line;
        for (const std::string& a : args)
            line += " " + a;
        return line;
    }
};
