#pragma once
// The events each experiment group adds at the moments the experiments are measured by: a
// normal level's start and win, an interstitial shown or refused, a rewarded ad that paid.
// Each reads the groups at the moment it runs and sends, in the fixed order new levels, fewer
// ads, new players (start and win only, every player), no pet; group None adds nothing.
// Static; the level flow and the ad service call it.
#include <stdexcept>

#include "game/Experiment/ExperimentGroup.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/InterShowFailReason.h"

class IFirebaseService;

class ExperimentAnalytics {
public:
    // The player's group in an experiment; None without the service or when it does not hold
    // that experiment.
    template <class TExperiment>
    static ExperimentGroup GroupOf(IExperimentService* experiments) {
        ExperimentGroup group = ExperimentGroup::None;
        if (!experiments)
            return group;
        try {
            experiments->DoExperiment<TExperiment>([&group](TExperiment& experiment) { group = experiment.group; });
        } catch (const std::out_of_range&) {
        }
        return group;
    }
    static void LevelStart(IFirebaseService& analytics, IExperimentService& experiments, int level);
    static void LevelWin(IFirebaseService& analytics, IExperimentService& experiments, int level);
    static void InterstitialShown(IFirebaseService& analytics, IExperimentService& experiments);
    static void InterstitialRefused(IFirebaseService& analytics, IExperimentService& experiments,
                                    InterShowFailReason reason);
    static void RewardGranted(IFirebaseService& analytics, IExperimentService& experiments);
};
