/*
 * Reports level starts, level wins, interstitials and rewards to the analytics operations that
 * belong to the player's experiment groups. Each event method passes one member-function pointer
 * per group; OfGroup picks the one that fits, and a null pick sends nothing. Experiments are
 * looked up separately, so a player who is in several of them produces several reports for one
 * event. No state is kept here: the group is asked for again on each call.
 */
#include "game/Experiment/ExperimentAnalytics.h"

#include "game/Experiment/LessAdExperiment.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/Experiment/RemoveDogExperiment.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"

namespace {

using Op = void (IFirebaseService::*)();
using LevelOp = void (IFirebaseService::*)(int);

// The operation of the player's group among S, A and B (B only where the experiment has one).
// An experiment the service does not hold is no group, as it is for the game service.
template <class TExperiment, class TOp>
TOp OfGroup(IExperimentService& experiments, TOp s, TOp a, TOp b = nullptr) {
    // A value outside the four cases leaves the switch as None does and also gives null. Where the
    // caller passes no operation for B, a player in B gets null too.
    switch (ExperimentAnalytics::GroupOf<TExperiment>(&experiments)) {
    case ExperimentGroup::S: return s;
    case ExperimentGroup::A: return a;
    case ExperimentGroup::B: return b;
    case ExperimentGroup::None: break;
    }
    return nullptr;
}

// The pointer is tested because calling through a null member pointer is undefined. For level 12,
// group A calls `a` with 12 and group None calls nothing.
template <class TExperiment>
void SendLevel(IFirebaseService& analytics, IExperimentService& experiments, int level, LevelOp s, LevelOp a,
               LevelOp b = nullptr) {
    if (LevelOp op = OfGroup<TExperiment>(experiments, s, a, b))
        (analytics.*op)(level);
}

template <class TExperiment>
void Send(IFirebaseService& analytics, IExperimentService& experiments, Op s, Op a, Op b = nullptr) {
    if (Op op = OfGroup<TExperiment>(experiments, s, a, b))
        (analytics.*op)();
}

} // namespace

void ExperimentAnalytics::LevelStart(IFirebaseService& analytics, IExperimentService& experiments, int level) {
    using F = IFirebaseService;
    // A player in group A here and in no group of the other two experiments, starting level 5,
    // sends OnNewLevelTypeAStart(5) and then OnNewUserNormalLevelStart(5).
    SendLevel<NewLevelExperiment>(analytics, experiments, level, &F::OnNewLevelTypeSStart, &F::OnNewLevelTypeAStart,
                                  &F::OnNewLevelTypeBStart);
    SendLevel<LessAdExperiment>(analytics, experiments, level, &F::OnLessAdGroupSNormalStart,
                                &F::OnLessAdGroupANormalStart);
    // Sent whatever the player's groups are, since it does not pass through OfGroup.
    analytics.OnNewUserNormalLevelStart(level);
    SendLevel<RemoveDogExperiment>(analytics, experiments, level, &F::OnNoDogGroupSNormalStart,
                                   &F::OnNoDogGroupANormalStart);
}

void ExperimentAnalytics::LevelWin(IFirebaseService& analytics, IExperimentService& experiments, int level) {
    using F = IFirebaseService;
    SendLevel<NewLevelExperiment>(analytics, experiments, level, &F::OnNewLevelTypeSWin, &F::OnNewLevelTypeAWin,
                                  &F::OnNewLevelTypeBWin);
    SendLevel<LessAdExperiment>(analytics, experiments, level, &F::OnLessAdGroupSNormalWin, &F::OnLessAdGroupANormalWin);
    // As at a level start, this report depends on no group and goes out between the experiments'
    // own.
    analytics.OnNewUserNormalLevelWin(level);
    SendLevel<RemoveDogExperiment>(analytics, experiments, level, &F::OnNoDogGroupSNormalWin, &F::OnNoDogGroupANormalWin);
}

void ExperimentAnalytics::InterstitialShown(IFirebaseService& analytics, IExperimentService& experiments) {
    using F = IFirebaseService;
    Send<NewLevelExperiment>(analytics, experiments, &F::OnNewLevelTypeSInterShow, &F::OnNewLevelTypeAInterShow,
                             &F::OnNewLevelTypeBInterShow);
    Send<LessAdExperiment>(analytics, experiments, &F::OnLessAdGroupSInterShow, &F::OnLessAdGroupAInterShow);
    // Like LessAdExperiment above, this one passes no operation for B, so only its groups S and A
    // report.
    Send<RemoveDogExperiment>(analytics, experiments, &F::OnNoDogGroupSInterShow, &F::OnNoDogGroupAInterShow);
}

void ExperimentAnalytics::InterstitialRefused(IFirebaseService& analytics, IExperimentService& experiments,
                                              InterShowFailReason reason) {
    using Fail = void (IFirebaseService::*)(InterShowFailReason);
    // LessAdExperiment alone reports refusals. Send and SendLevel cannot carry a reason, so the
    // operation is picked and called here directly, with the same null test.
    Fail op = OfGroup<LessAdExperiment, Fail>(experiments, &IFirebaseService::OnLessAdGroupSInterFail,
                                              &IFirebaseService::OnLessAdGroupAInterFail);
    if (op)
        (analytics.*op)(reason);
}

void ExperimentAnalytics::RewardGranted(IFirebaseService& analytics, IExperimentService& experiments) {
    using F = IFirebaseService;
    // A granted reward is reported through the RewardShow operations, at most one for each of the
    // three experiments.
    Send<NewLevelExperiment>(analytics, experiments, &F::OnNewLevelTypeSRewardShow, &F::OnNewLevelTypeARewardShow,
                             &F::OnNewLevelTypeBRewardShow);
    Send<LessAdExperiment>(analytics, experiments, &F::OnLessAdGroupSRewardShow, &F::OnLessAdGroupARewardShow);
    Send<RemoveDogExperiment>(analytics, experiments, &F::OnNoDogGroupSRewardShow, &F::OnNoDogGroupARewardShow);
}
