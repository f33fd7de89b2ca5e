/*
 * Gives experiments their services, a country test and a random draw whose source is shared by the
 * whole process.
 */
#include "game/Experiment/BaseZembraExperiment.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "game/Platform/DeviceProfile.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/MainServiceLocator.h"

namespace {

// A static inside the function is made on first use, so the source exists however early SetDraw or
// Draw is called.
std::function<float()>& DrawSource() {
    static std::function<float()> draw;
    return draw;
}

} // namespace

BaseZembraExperiment::BaseZembraExperiment()
    : firebaseService(MainServiceLocator::I().GetService<IFirebaseService>()),
      dataService(MainServiceLocator::I().GetService<IDataService>()) {}

Vortan::VFramework::IServiceLocator& BaseZembraExperiment::GetLocator() { return MainServiceLocator::I(); }

std::string BaseZembraExperiment::GetCountry() {
    if (!DeviceProfile::IsMobilePlatform())
        return "";
    std::string country = eng::DeviceServices::ConfigurationCountry();
    eng::Log::Info("Country: " + country);
    return country;
}

void BaseZembraExperiment::SetDraw(std::function<float()> draw) { DrawSource() = std::move(draw); }

float BaseZembraExperiment::Draw() { return DrawSource() ? DrawSource()() : eng::Random::Default().Value(); }

bool BaseZembraExperiment::EnterTarget(std::string_view country) {
    // The comparison is exact, so "us" does not match "US". On a match only isTarget is set here,
    // and the group is left for the caller to decide.
    if (GetCountry() != country) {
        group = ExperimentGroup::None;
        return false;
    }
    isTarget = true;
    return true;
}
