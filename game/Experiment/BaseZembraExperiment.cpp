#include "game/Experiment/BaseZembraExperiment.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "game/Platform/DeviceProfile.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/MainServiceLocator.h"

namespace {

eng::Random*& RandomSource() {
    static eng::Random* random = nullptr;
    return random;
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

void BaseZembraExperiment::SetRandom(eng::Random* random) { RandomSource() = random; }

float BaseZembraExperiment::Draw() {
    eng::Random* random = RandomSource();
    return (random ? *random : eng::Random::Default()).Value();
}
