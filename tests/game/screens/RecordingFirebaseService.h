/*
 * Turns analytics calls into plain text lines that a test can compare. An event method builds one
 * line from its own name and, where it keeps them, its arguments: Arg makes an argument a string,
 * Join puts a space before it, and the result goes to the back of Events. A test drives the
 * screens first and reads Events afterwards, so the order of the lines is the order of the calls.
 * Waiting for setup is not needed, since InitDone is true from construction. SetDebug,
 * SetUserProperty and LogEvent leave no line behind.
 */
#pragma once
// An analytics service for the screen tests: ready at once, and every event is kept in order
// ("OnPropBuy 3") instead of being sent. Registered on the analytics row; the locator owns it.
#include <string>
#include <vector>

#include "game/Service/AbstractService.h"
#include "game/Service/IFirebaseService.h"

// With `override` on the event methods, a changed signature in IFirebaseService is a compile error
// here instead of a method that quietly stops recording. The event text is typed by hand in each
// body, so renaming a method does not rename its line.
class RecordingFirebaseService : public Vortan::VFramework::AbstractService, public IFirebaseService {
public:
    // Public so that tests read it directly. Nothing in this class clears it, so lines pile up for
    // the life of the object. A test that cares about one step can note the size first or look at
    // back(), which needs at least one line to be there.
    std::vector<std::string> Events;

    // A coroutine that awaits nothing: co_return is what makes the body a coroutine and so
    // supplies the Task. The progress argument is never touched, so it may be null here.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    // Does not depend on InitAsync having run, so a caller that polls for readiness goes on at
    // once.
    bool InitDone() const override { return true; }

    // Join brings its own leading space, so the name is written without one: level 12 gives
    // "OnLevelStart 12". A space added to the name would break an exact comparison in a test.
    void OnLevelStart(int level) override { Events.push_back("OnLevelStart" + Join({Arg(level)})); }
    void OnNormalLevelStart(int level) override { Events.push_back("OnNormalLevelStart" + Join({Arg(level)})); }
    void OnNewLevelTypeSStart(int level) override { Events.push_back("OnNewLevelTypeSStart" + Join({Arg(level)})); }
    void OnNewLevelTypeAStart(int level) override { Events.push_back("OnNewLevelTypeAStart" + Join({Arg(level)})); }
    void OnNewLevelTypeBStart(int level) override { Events.push_back("OnNewLevelTypeBStart" + Join({Arg(level)})); }
    void OnLessAdGroupSNormalStart(int level) override { Events.push_back("OnLessAdGroupSNormalStart" + Join({Arg(level)})); }
    void OnLessAdGroupANormalStart(int level) override { Events.push_back("OnLessAdGroupANormalStart" + Join({Arg(level)})); }
    void OnNewUserNormalLevelStart(int level) override { Events.push_back("OnNewUserNormalLevelStart" + Join({Arg(level)})); }
    void OnNoDogGroupSNormalStart(int level) override { Events.push_back("OnNoDogGroupSNormalStart" + Join({Arg(level)})); }
    void OnNoDogGroupANormalStart(int level) override { Events.push_back("OnNoDogGroupANormalStart" + Join({Arg(level)})); }
    // No argument means no Join and no trailing space, so the line to match is the bare name.
    void OnAnyLevelWin() override { Events.push_back("OnAnyLevelWin"); }
    void OnNormalLevelWin(int level) override { Events.push_back("OnNormalLevelWin" + Join({Arg(level)})); }
    // The values carry no labels, so their order alone tells them apart: level 12, bottle 3,
    // background 1 and duration 45 give "OnLevelEnd 12 3 1 45".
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
    // An empty failureReason still takes its place: Join adds its space and no text, which leaves
    // two spaces in a row between the result and the wins.
    void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason, int wins) override { Events.push_back("OnDailyEnd" + Join({Arg(date), Arg(result), Arg(failureReason), Arg(wins)})); }
    void OnDailyRestart(const std::string& date) override { Events.push_back("OnDailyRestart" + Join({Arg(date)})); }
    void OnDogLevelWin1(int dayOfYear) override { Events.push_back("OnDogLevelWin1" + Join({Arg(dayOfYear)})); }
    void OnDogLevelWin2(int dayOfYear) override { Events.push_back("OnDogLevelWin2" + Join({Arg(dayOfYear)})); }
    void OnDogLevelWin3(int dayOfYear) override { Events.push_back("OnDogLevelWin3" + Join({Arg(dayOfYear)})); }
    void OnNormalLevelReset(int level) override { Events.push_back("OnNormalLevelReset" + Join({Arg(level)})); }
    void OnLevelRestart(int levelId, int duration) override { Events.push_back("OnLevelRestart" + Join({Arg(levelId), Arg(duration)})); }
    void OnClickDailyChallenge(int level) override { Events.push_back("OnClickDailyChallenge" + Join({Arg(level)})); }
    void OnNormalLevelUseTap(int level) override { Events.push_back("OnNormalLevelUseTap" + Join({Arg(level)})); }
    void OnNormalLevelAddPipe(int level) override { Events.push_back("OnNormalLevelAddPipe" + Join({Arg(level)})); }
    // The type is written as the number of its enum value, not as a name, so reordering
    // PropItemType changes the expected lines.
    void OnPropUse(PropItemType type) override { Events.push_back("OnPropUse" + Join({Arg(type)})); }
    void OnPropBuy(PropItemType type) override { Events.push_back("OnPropBuy" + Join({Arg(type)})); }
    // Here the prop comes as text and is copied unchanged: "tap" at level 12 gives "OnPropsUse tap
    // 12". The name differs from OnPropUse by one letter, so take care which of the two a test
    // expects.
    void OnPropsUse(const std::string& which, int level) override { Events.push_back("OnPropsUse" + Join({Arg(which), Arg(level)})); }
    void OnDailyPropsUse(const std::string& which, const std::string& date) override { Events.push_back("OnDailyPropsUse" + Join({Arg(which), Arg(date)})); }
    void OnFreeGift(const std::string& result, int levelId) override { Events.push_back("OnFreeGift" + Join({Arg(result), Arg(levelId)})); }
    void OnFirstGetOfferWallAttribution(const std::string& value) override { Events.push_back("OnFirstGetOfferWallAttribution" + Join({Arg(value)})); }
    void OnOfferWallAttributionChanged(const std::string& value) override { Events.push_back("OnOfferWallAttributionChanged" + Join({Arg(value)})); }
    void OnGetAttributionPlatform(const std::string& platform) override { Events.push_back("OnGetAttributionPlatform" + Join({Arg(platform)})); }

    // This setter and the two after it satisfy the interface and drop their arguments. An event
    // sent through LogEvent directly therefore never shows up in Events.
    void SetDebug(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(Vortan::Firebase::NameProvider, std::vector<Vortan::Firebase::FirebaseParameter>) override {}
    // Events the in-level screens never send: kept by name alone.
    void OnBuyBackground(int n) override { Events.push_back("OnBuyBackground" + Join({Arg(n)})); }
    // The number is kept, as in the other shop and daily events around it: item 4 gives
    // "OnBuyBottle 4".
    void OnBuyBottle(int n) override { Events.push_back("OnBuyBottle" + Join({Arg(n)})); }
    void OnChangeBackground(int n) override { Events.push_back("OnChangeBackground" + Join({Arg(n)})); }
    void OnChangeBottle(int n) override { Events.push_back("OnChangeBottle" + Join({Arg(n)})); }
    void OnClickSetting() override { Events.push_back("OnClickSetting"); }
    void OnClickShop() override { Events.push_back("OnClickShop"); }
    void OnClickTrophies() override { Events.push_back("OnClickTrophies"); }
    void OnDailyChallengeWin15(int month) override { Events.push_back("OnDailyChallengeWin15" + Join({Arg(month)})); }
    void OnDailyChallengeWin30(int month) override { Events.push_back("OnDailyChallengeWin30" + Join({Arg(month)})); }
    void OnDailyChallengeWin5(int month) override { Events.push_back("OnDailyChallengeWin5" + Join({Arg(month)})); }
    void OnDailyRevive(const std::string& which, const std::string& date) override { Events.push_back("OnDailyRevive" + Join({Arg(which), Arg(date)})); }
    void OnGetDailyTrophy(const std::string& which) override { Events.push_back("OnGetDailyTrophy" + Join({Arg(which)})); }
    // The unnamed int is dropped, here and in the other hard-level events, so calls for two
    // different levels leave identical lines. To test the level, name the parameter and pass it
    // through Arg and Join.
    void OnHardLevelAddPipeA(int) override { Events.push_back("OnHardLevelAddPipeA"); }
    void OnHardLevelAddPipeB(int) override { Events.push_back("OnHardLevelAddPipeB"); }
    void OnHardLevelResetA(int) override { Events.push_back("OnHardLevelResetA"); }
    void OnHardLevelResetB(int) override { Events.push_back("OnHardLevelResetB"); }
    void OnHardLevelSkipB(int) override { Events.push_back("OnHardLevelSkipB"); }
    void OnHardLevelUseTapA(int) override { Events.push_back("OnHardLevelUseTapA"); }
    void OnHardLevelUseTapB(int) override { Events.push_back("OnHardLevelUseTapB"); }
    void OnHardLevelUserHintB(int) override { Events.push_back("OnHardLevelUserHintB"); }
    void OnInterAdShowA() override { Events.push_back("OnInterAdShowA"); }
    void OnInterAdShowB() override { Events.push_back("OnInterAdShowB"); }
    // Both arguments are dropped. The bare name is also the start of "OnInterShowFail" and
    // "OnInterShowSuccess", so compare whole lines rather than prefixes.
    void OnInterShow(const std::string&, int) override { Events.push_back("OnInterShow"); }
    void OnInterShowFail(InterShowFailReason) override { Events.push_back("OnInterShowFail"); }
    void OnInterShowSuccess() override { Events.push_back("OnInterShowSuccess"); }
    void OnLessAdGroupAInterFail(InterShowFailReason) override { Events.push_back("OnLessAdGroupAInterFail"); }
    void OnLessAdGroupAInterShow() override { Events.push_back("OnLessAdGroupAInterShow"); }
    void OnLessAdGroupARewardShow() override { Events.push_back("OnLessAdGroupARewardShow"); }
    void OnLessAdGroupSInterFail(InterShowFailReason) override { Events.push_back("OnLessAdGroupSInterFail"); }
    void OnLessAdGroupSInterShow() override { Events.push_back("OnLessAdGroupSInterShow"); }
    void OnLessAdGroupSRewardShow() override { Events.push_back("OnLessAdGroupSRewardShow"); }
    void OnNewLevelTypeAInterShow() override { Events.push_back("OnNewLevelTypeAInterShow"); }
    void OnNewLevelTypeARewardShow() override { Events.push_back("OnNewLevelTypeARewardShow"); }
    void OnNewLevelTypeBInterShow() override { Events.push_back("OnNewLevelTypeBInterShow"); }
    void OnNewLevelTypeBRewardShow() override { Events.push_back("OnNewLevelTypeBRewardShow"); }
    void OnNewLevelTypeSInterShow() override { Events.push_back("OnNewLevelTypeSInterShow"); }
    void OnNewLevelTypeSRewardShow() override { Events.push_back("OnNewLevelTypeSRewardShow"); }
    void OnNewUserA() override { Events.push_back("OnNewUserA"); }
    void OnNewUserB() override { Events.push_back("OnNewUserB"); }
    void OnNoDogGroupAInterShow() override { Events.push_back("OnNoDogGroupAInterShow"); }
    void OnNoDogGroupARewardShow() override { Events.push_back("OnNoDogGroupARewardShow"); }
    void OnNoDogGroupSInterShow() override { Events.push_back("OnNoDogGroupSInterShow"); }
    void OnNoDogGroupSRewardShow() override { Events.push_back("OnNoDogGroupSRewardShow"); }
    void OnNormalWinA(int) override { Events.push_back("OnNormalWinA"); }
    void OnNormalWinB(int) override { Events.push_back("OnNormalWinB"); }
    void OnOpenAdShow() override { Events.push_back("OnOpenAdShow"); }
    // The ad type is dropped. Arg has no overload written for RewardADType, so recording it would
    // call for one like that of PropItemType.
    void OnRewardAdShow(RewardADType) override { Events.push_back("OnRewardAdShow"); }
    void OnRewardAdShowA(int) override { Events.push_back("OnRewardAdShowA"); }
    void OnRewardAdShowB(int) override { Events.push_back("OnRewardAdShowB"); }
    void OnRewardShow(const std::string&) override { Events.push_back("OnRewardShow"); }

private:
    static std::string Arg(int value) { return std::to_string(value); }
    // The cast gives the enum's underlying number. A separate overload keeps the call sites alike
    // whether they pass an int, a prop type or a string.
    static std::string Arg(PropItemType value) { return std::to_string(static_cast<int>(value)); }
    static std::string Arg(const std::string& value) { return value; }
    // Takes strings already made by Arg, in the order they should appear. An empty list gives an
    // empty string. Nothing is quoted or escaped, so an argument with a space in it looks like two
    // arguments.
    static std::string Join(std::initializer_list<std::string> args) {
        std::string line;
        // The space goes before each item, not between items: "a" and "b" give " a b", ready to be
        // put straight after the event name.
        for (const std::string& a : args)
            line += " " + a;
        return line;
    }
};
