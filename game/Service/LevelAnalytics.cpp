/*
 * Sends the general events of a normal level's start and win, then hands over to
 * ExperimentAnalytics, so the experiments' events come after them and are skipped alone when no
 * experiment service is found.
 */
#include "game/Service/LevelAnalytics.h"

#include "game/Experiment/ExperimentAnalytics.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"

void LevelAnalytics::NormalLevelStarted(int level, bool restart, bool resumedSnapshot, bool firstStartAfterLaunch) {
    IFirebaseService* analytics = FindMainService<IFirebaseService>();
    if (!analytics || resumedSnapshot)
        return;
    // Tested before the launch check: a first start after launch that is no restart still sends
    // OnLevelStart, but neither OnNormalLevelStart nor the experiments' events.
    if (!restart)
        analytics->OnLevelStart(level);
    if (firstStartAfterLaunch)
        return;
    // A restart does reach this point, so replaying a level counts here again although
    // OnLevelStart was held back.
    analytics->OnNormalLevelStart(level);
    if (IExperimentService* experiments = FindMainService<IExperimentService>())
        ExperimentAnalytics::LevelStart(*analytics, *experiments, level);
}

void LevelAnalytics::NormalLevelWon(int level, int bottleId, int backgroundId, int duration) {
    IFirebaseService* analytics = FindMainService<IFirebaseService>();
    if (!analytics)
        return;
    analytics->OnAnyLevelWin();
    analytics->OnNormalLevelWin(level);
    analytics->OnLevelEnd(level, bottleId, backgroundId, duration);
    if (IExperimentService* experiments = FindMainService<IExperimentService>())
        ExperimentAnalytics::LevelWin(*analytics, *experiments, level);
}
