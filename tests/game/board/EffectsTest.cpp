// What a completing tube plays, when, and what it pays in bonus levels.
#include "tests/game/board/BoardWorld.h"

namespace boardtest {
namespace {

// Colour ids; a 0 in a lay-out is an empty unit.
constexpr int R = 1, B = 2, G = 3;

// Tube 1's last red completes tube 0; tube 2 keeps the level going.
void LayCompletion(BoardWorld& world) { world.Lay({0, R, R, R, 0, 0, R, B, 0, 0, G, B, B, G, G, G}); }

// Touches the source, then the target. It stops on the first frame in which tube 0 is completed,
// so callers can measure from that moment, and returns false if that takes more than 120 frames,
// or 2 seconds.
bool CompleteTube0(BoardWorld& world) {
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    return world.Engine.RunUntil([&] { return world.P(0)->status == PipeStatusEnum::Completed; }, 120, kDt);
}

// Runs all four combinations of the two settings, each in a new world, and times the effect from
// the completed status to the release of the lock.
TEST(CompletionEffect, TimingsByTheTwoSettings) {
    struct Case {
        bool Effects, Cork;
        float CapDropAt; // seconds after completion; < 0 for no cap drop
        float Length;
        bool Stars;
    };
    // With both settings on, the cap waits 0.8 seconds for the stars; with the cap alone, it drops
    // at once. With both off, the lock is still held for half a second.
    const Case cases[] = {
        {true, true, 0.8f, 1.5f, true},
        {false, false, -1, 0.5f, false},
        {true, false, -1, 1.1f, true},
        {false, true, 0.0f, 1.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "effects " << c.Effects << " cork " << c.Cork);
        BoardWorld world;
        // The settings are changed before the tube completes, so that the effect starts with them.
        world.Data->SettingsData().pipeCompleteEffect = c.Effects;
        world.Data->SettingsData().cork = c.Cork;
        LayCompletion(world);
        ASSERT_TRUE(CompleteTube0(world));
        double at = eng::Time::GameTime();
        Pipe* tube = world.P(0);
        double capSeen = -1;
        ASSERT_TRUE(world.Engine.RunUntil(
            [&] {
                // Keeps the first sighting only. An active cap that is still transparent does not
                // count, so the time is that of the cap becoming visible.
                if (capSeen < 0 && tube->pipeCorkBackImage->GetSceneObject()->ActiveSelf() &&
                    tube->pipeCorkBackImage->GetColor().a > 0.01f)
                    capSeen = eng::Time::GameTime() - at;
                return world.Board->pipeAnimLock == 0;
            },
            200, kDt));
        // The tolerance is three frames of 1/60 second, as both moments are only seen at frame
        // steps.
        EXPECT_NEAR(eng::Time::GameTime() - at, c.Length, 0.05) << "the effect's length";
        if (c.CapDropAt < 0) {
            EXPECT_LT(capSeen, 0) << "no cap drop";
        } else {
            EXPECT_NEAR(capSeen, c.CapDropAt, 0.05) << "the cap starts to drop";
        }
        EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_pipeComplete_star), c.Stars ? 1 : 0);
        // The glows are keyed by tube id, so this looks for the one belonging to tube 0.
        EXPECT_EQ(world.Board->pipeParticles.count(0), c.Effects ? 1u : 0u) << "the loop glow";
        EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_pipeComplete_crokUpAndDown), c.Cork ? 1 : 0);
        EXPECT_EQ(world.Game->LevelWins, 0) << "not a winning completion";
    }
}

// With both settings off the effect lasts 0.5 seconds, which the steps below straddle: the cover
// is still there at 0.45 and gone from ClothType at 0.55. The cloth itself goes on blocking
// touches until it has dissolved.
TEST(CompletionEffect, FreesTheCoverOfItsColourWhenItEnds) {
    BoardWorld world;
    world.Data->SettingsData().pipeCompleteEffect = false;
    world.Data->SettingsData().cork = false;
    // Five tubes without marks. Tube 4 has a cloth that waits for red, the colour tube 0 is about
    // to complete.
    world.LayNew({0, R, R, R, 0, 0, R, B, 0, 0, G, B, B, G, G, G, 0, 0, B, G}, std::vector<int>(20, 0),
                 {0, 0, 0, 0, R});
    Pipe* covered = world.P(4);
    world.TapAt(world.ScreenPointOf(covered));
    EXPECT_NE(covered->status, PipeStatusEnum::Selected) << "a covered tube ignores touches";
    EXPECT_EQ(world.Game->PauseResets, 0) << "not even the pause counter";
    ASSERT_TRUE(CompleteTube0(world));
    world.Run(0.45f);
    EXPECT_EQ(covered->ClothType, R) << "still covered while the effect plays";
    world.Run(0.1f);
    EXPECT_EQ(covered->ClothType, 0);
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_pipe_clothPop), 1);
    EXPECT_TRUE(covered->clothCg->BlocksRaycasts) << "the cloth blocks until it has dissolved";
    // The taps that completed tube 0 may have reset the counter, so the later check compares with
    // this value and not with 0.
    int resets = world.Game->PauseResets;
    world.Run(0.8f);
    world.TapAt(world.ScreenPointOf(covered));
    EXPECT_NE(covered->status, PipeStatusEnum::Selected) << "a dissolving cloth still keeps the touch off";
    EXPECT_EQ(world.Game->PauseResets, resets);
    world.Run(1.0f);
    EXPECT_FALSE(covered->clothCg->BlocksRaycasts);
    world.TapAt(world.ScreenPointOf(covered));
    EXPECT_EQ(covered->status, PipeStatusEnum::Selected) << "free once the cloth is gone";
    // A second touch on the selected tube must not bring the cloth back: it stays transparent and
    // lets touches through.
    world.TapAt(world.ScreenPointOf(covered));
    EXPECT_FALSE(covered->clothCg->BlocksRaycasts);
    EXPECT_EQ(covered->clothCg->Alpha, 0.0f);
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_pipe_clothDissolve), 1);
}

// The same lay-out as above, but the cloth waits for blue. Two seconds is well past the end of the
// effect, so a cover freed by mistake would show.
TEST(CompletionEffect, ACoverOfAnotherColourStays) {
    BoardWorld world;
    world.LayNew({0, R, R, R, 0, 0, R, B, 0, 0, G, B, B, G, G, G, 0, 0, B, G}, std::vector<int>(20, 0),
                 {0, 0, 0, 0, B});
    ASSERT_TRUE(CompleteTube0(world));
    world.Run(2.0f);
    EXPECT_EQ(world.P(4)->ClothType, B);
}

// First checks the price table, then follows one payment through a bonus level.
TEST(CompletionEffect, BonusCoinsBySizeAndContinue) {
    struct Case {
        int Size;
        bool Continued;
        int Coins;
    };
    // A tube of three pays 8 and a tube of four pays 5. Continuing triples both: 8 becomes 24 and
    // 5 becomes 15.
    for (const Case& c : {Case{3, false, 8}, Case{4, false, 5}, Case{3, true, 24}, Case{4, true, 15}})
        EXPECT_EQ(Pipe::GetPipeAddCoin(c.Size, c.Continued), c.Coins) << c.Size << " " << c.Continued;

    BoardWorld world;
    world.Game->Mode = GameMode::BonusLevel;
    LayCompletion(world);
    int before = world.Data->UserData().Coins;
    ASSERT_TRUE(CompleteTube0(world));
    // Read on the very frame of completion, when a normal level would still hold the lock.
    EXPECT_EQ(world.Board->pipeAnimLock, 0) << "the bonus effect does not wait";
    EXPECT_EQ(world.Data->UserData().Coins, before) << "the coins fly to the counter before they are paid";
    world.Run(0.35f);
    // A look at the balance part of the way through. Fewer than 5 here and exactly 5 later shows
    // that the coins are added over time and that none is paid twice.
    const int mid = world.Data->UserData().Coins - before;
    world.Run(2.5f);
    EXPECT_EQ(world.Data->UserData().Coins - before, 5) << "each coin paid once, as it lands";
    EXPECT_LT(mid, 5) << "not all at once";
    EXPECT_EQ(world.Data->UserData().bonusLevelTotalCoinNum, 5);
    EXPECT_EQ(world.Data->UserData().bonusLevelPipeFinishCount, 1);
    EXPECT_EQ(world.UI->BonusCounts, 1);
    EXPECT_EQ(world.P(0)->completeCoinText->GetText(), "+5");
    EXPECT_EQ(world.Audio->Count(AudioClipEnum::sfx_bonus_pipeCoinPop), 1);
}

// The second pair of taps comes while the first pour is still running, so two light bars overlap.
// Each has to fade by itself, without the later one stopping the earlier.
TEST(CompletionEffect, BonusLightBarsOfTwoQuickCompletionsBothFade) {
    BoardWorld world;
    world.Game->Mode = GameMode::BonusLevel;
    world.Lay({0, R, R, R, 0, 0, 0, R, 0, B, B, B, 0, 0, 0, B});
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    world.Tap(world.P(3)); // while the first pour still runs
    world.Tap(world.P(2));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(2)->status == PipeStatusEnum::Completed; }, 120, kDt));
    EXPECT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
    world.Run(1.5f);
    // The two tubes that were filled; tubes 1 and 3 were only poured from.
    for (int id : {0, 2}) {
        Pipe* tube = world.P(id);
        EXPECT_EQ(tube->completeLight->GetColor().a, 0.0f) << "tube " << id << "'s light bar went out";
        // The bar keeps its tube's colour when it has gone out, as only the alpha fades.
        EXPECT_EQ(tube->completeLight->GetColor().r, world.Board->ColorOf(tube->TopType()).r);
    }
}

// Three tubes of five units. The completion still enters tube 0 in the particle map, but with
// nothing behind the entry, and clearing the loops has to cope with that.
TEST(CompletionEffect, SpecialTubeOfAnOddSizeGetsNoStreamersAndNoLoop) {
    BoardWorld world;
    world.LaySpecial({0, R, R, R, R, 0, 0, 0, 0, R, G, G, G, G, G}, {5, 5, 5}, {-300, 0, 300}, {0, 0, 0});
    world.Tap(world.P(1));
    world.Tap(world.P(0));
    ASSERT_TRUE(world.Engine.RunUntil([&] { return world.P(0)->status == PipeStatusEnum::Completed; }, 120, kDt));
    world.Run(2.0f);
    // Checked before the index operator is used, because that would insert a missing entry itself
    // and make the next check pass for the wrong reason.
    ASSERT_EQ(world.Board->pipeParticles.count(0), 1u);
    EXPECT_FALSE(world.Board->pipeParticles[0].Get()) << "an empty placeholder";
    world.Board->KillAllPipeLoopParticle(); // the placeholder is skipped
    EXPECT_TRUE(world.Board->pipeParticles.empty());
}

// Counts the completion events the tubes send.
struct CompletionEvents {
    // Raised once for each event received, whichever tube sent it.
    int Sent = 0;
    void On(const ServiceEventData::CompletePipeData&) { ++Sent; }
};

// Both lay-outs hold four reds and nothing else, so the one pour completes tube 0, empties tube 1
// and wins the level.
TEST(CompletionEffect, SpecialAndNormalLevelsEndTheirOwnWay) {
    // The winning completion of each mode: only the normal effect tells the covers, and a
    // special tube's cap is the squashed back cap alone, under a star.
    struct Case {
        GameMode Mode;
        int Events;
        float BackCapHeight;
        bool FrontCap, Star;
    };
    for (const Case& c : {Case{GameMode::Normal, 1, 1.0f, true, false}, Case{GameMode::SpecialLevel, 0, 0.6f, false, true}}) {
        SCOPED_TRACE(c.Mode == GameMode::Normal ? "normal" : "special");
        BoardWorld world;
        CompletionEvents events;
        // The handler is bound to a local object, so it is unregistered at the end of each round,
        // before that object goes out of scope.
        MainServiceLocator::I().GetEvents().Register<ServiceEventData::CompletePipeData>(&events, &CompletionEvents::On);
        // LaySpecial switches the game mode itself; the plain lay-out leaves the mode as it was.
        if (c.Mode == GameMode::SpecialLevel)
            world.LaySpecial({0, R, R, R, 0, 0, 0, R}, {4, 4}, {-150, 150}, {0, 0});
        else
            world.Lay({0, R, R, R, 0, 0, 0, R});
        CompleteTube0(world);
        ASSERT_EQ(world.P(0)->status, PipeStatusEnum::Completed);
        ASSERT_TRUE(world.Engine.RunUntil([&] { return world.Board->pipeAnimLock == 0; }, 300, kDt)) << "the lock is released";
        EXPECT_EQ(events.Sent, c.Events);
        // The lock is free before the win check has run, so this also waits for its tween, and the
        // extra second lets the cap come to rest before it is measured.
        world.Settle();
        world.Run(1.0f);
        EXPECT_EQ(world.Game->LevelWins, 1) << "the completion action ran the win check";
        Pipe* tube = world.P(0);
        EXPECT_TRUE(tube->pipeCorkBackImage->GetSceneObject()->ActiveSelf());
        // The height is read as the vertical scale: 1 is the full cap, 0.6 the squashed one.
        EXPECT_NEAR(tube->pipeCorkBackImage->GetTransform()->LocalScale().y, c.BackCapHeight, 1e-4f);
        EXPECT_EQ(tube->pipeCorkFrontImage->GetSceneObject()->ActiveSelf(), c.FrontCap);
        EXPECT_EQ(tube->pipeStarImage->GetSceneObject()->ActiveSelf(), c.Star);
        MainServiceLocator::I().GetEvents().UnRegister<ServiceEventData::CompletePipeData>(&events, &CompletionEvents::On);
    }
}

// Puts six sparkles out by hand, starts a flash that owns their system, and counts how many are
// left.
TEST(CompletionEffect, OnlyTheBonusFlashClearsItsParticles) {
    // The newer flash lets sparkles already out finish; the bonus one starts from none.
    struct Case {
        bool Bonus;
        bool KeepsOld;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.Bonus ? "bonus flash" : "new flash");
        BoardWorld world;
        auto* system = world.Scene()
                           .CreateObject<eng::RectTransform>("Sparkles", world.Flash->GetSceneObject())
                           ->AddComponent<eng::ParticleSystem>();
        system->PlayOnAwake = false;
        system->Looping = false;
        // Nothing is emitted by itself and each sparkle lives 5 seconds, so within this short run
        // the count can only fall if the flash clears them.
        system->RateOverTime = 0;
        system->StartLifetime = 5.0f;
        (c.Bonus ? world.Flash->fullScreenParticle1 : world.Flash->newFullScreenParticle1) = system;
        system->Play();
        system->Emit(6);
        world.Run(0.1f);
        ASSERT_EQ(system->ParticleCount(), 6);
        c.Bonus ? world.Flash->PlayEffect() : world.Flash->PlayNewEffect();
        world.Run(0.05f);
        EXPECT_EQ(system->ParticleCount(), c.KeepsOld ? 6 : 0);
        EXPECT_TRUE(system->IsEmitting()) << "played again";
        // The system had already run for 0.1 seconds. Had it merely gone on, it would now be at
        // about 0.15; restarted, it is at about 0.05.
        EXPECT_LT(system->Time(), 0.1f) << "from its start";
    }
}

// Starts the flash again while its light is fading. A fade left over from the first run would pull
// the light below full strength.
TEST(CompletionEffect, ASecondCompletionRestartsTheFlash) {
    BoardWorld world;
    world.Flash->newFullScreenLight = world.Scene()
                                          .CreateObject<eng::RectTransform>("Light", world.Flash->GetSceneObject())
                                          ->AddComponent<eng::Image>();
    world.Flash->PlayNewEffect();
    world.Run(0.5f);
    float dimming = world.Flash->newFullScreenLight->GetColor().a;
    EXPECT_GT(dimming, 0.0f);
    // Half a second in, the light is partly faded: below its full alpha of 0.2 but not yet out.
    EXPECT_LT(dimming, 0.2f);
    world.Flash->PlayNewEffect();
    // Short enough that the new run is still at full strength.
    world.Run(0.1f);
    EXPECT_NEAR(world.Flash->newFullScreenLight->GetColor().a, 0.2f, 0.001f) << "back at full strength";
}

} // namespace
} // namespace boardtest
