#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace quorvel {

/// Adds figures to quorvel-bench. Each measurement is one such object, in a file of its own:
///
///     const Measurement SAVING({"save_p99_ms"}, [] { return std::vector{percentile(timeSaves(), 0.99)}; });
struct Measurement {
    /// Gives a value for each name, or throws.
    using Measure = std::function<std::vector<double>()>;

    Measurement(std::vector<std::string_view> figureNames, Measure measureFigures);

    static std::vector<const Measurement*>& all();

    std::vector<std::string_view> names;
    Measure measure;
};

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that this share of them does not exceed.
double percentile(std::vector<double> samples, double share);

}  // namespace quorvel
