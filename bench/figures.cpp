/*
 * Keeps the list that measurements join as they are constructed, and picks percentiles out of
 * their samples.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

Measurement::Measurement(std::vector<std::string_view> figureNames, Measure measureFigures)
    : names(std::move(figureNames)), measure(std::move(measureFigures)) {
    all().push_back(this);
}

std::vector<const Measurement*>& Measurement::all() {
    // Being local, it is made on first use, whichever file's measurement is constructed first.
    static std::vector<const Measurement*> measurements;
    return measurements;
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The nearest sample, without interpolation: five samples and a share of 0.5 give index 2.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace quorvel
