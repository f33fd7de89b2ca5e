/*
 * Turns sorted colour keys into the colour at one moment of a particle's life.
 */
#include "engine/fx/ParticleModules.h"

namespace eng {

Color ParticleGradient::Evaluate(float t) const {
    if (Keys.empty()) return Color::White();
    if (t <= Keys.front().first) return Keys.front().second;
    for (size_t i = 1; i < Keys.size(); ++i) {
        if (t <= Keys[i].first) {
            const auto& [t0, c0] = Keys[i - 1];
            const auto& [t1, c1] = Keys[i];
            // Keys at 0.2 and 0.6 with t 0.3 blend a quarter of the way.
            return Color::Lerp(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f);
        }
    }
    return Keys.back().second;
}

} // namespace eng
