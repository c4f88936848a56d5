// Runs the benchmarks, and then sets each against its budget. On a busy machine, add
//     --benchmark_repetitions=9 --benchmark_enable_random_interleaving
// since it is the fastest repetitions that are compared. It fails when any benchmark is over its budget.

#include "Bench.h"
#include "Driver.h"
#include "core/Log.h"
#include "core/Random.h"
#include "graphics/OffscreenSurface.h"

#include <cstdlib>
#include <filesystem>

using namespace bench;

namespace {

/// Passes everything on to the reporter that the command line asks for.
class BudgetReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        display_->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            double& fastest = fastest_.try_emplace(run.run_name.function_name, HUGE_VAL).first->second;
            fastest = std::min(fastest, run.GetAdjustedRealTime());
        }
    }

    void Finalize() override {
        display_->Finalize();
        for (const auto& [name, budget] : budgets()) {
            if (!fastest_.contains(name) || !fastest_.contains(budget.floor))
                continue;
            const double times = fastest_[name] / fastest_[budget.floor];
            overBudget_ = overBudget_ || times > budget.times;
            fmt::print(stderr, "{:<24}{:8.2f} ms ={:7.2f} x {:<24} {} its budget of {}\n", name,
                       fastest_[name], times, budget.floor, times <= budget.times ? "within" : "OVER",
                       budget.times);
        }
    }

    bool overBudget() const { return overBudget_; }

private:
    BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, double> fastest_;
    bool overBudget_ = false;
};

} // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    std::string data = std::filesystem::temp_directory_path() / "velmira-bench-XXXXXX";
    if (!::mkdtemp(data.data()))
        log::fatal("cannot make a temporary folder");
    // There is no Java host here, and every call to it would say so.
    log::setSink([](log::Level level, std::string_view tag, std::string_view text) {
        if (tag != "from jni")
            log::print(level, tag, text);
    });
    const OffscreenSurface surface(kWidth, kHeight);
    seedRandom(1);
    driver::load(VELMIRA_CONTENT_DIR, data);
    if (!driver::surfaceCreated({kWidth, kHeight}))
        log::fatal("the game does not start");
    runSeconds(1);

    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    driver::shutDown();
    std::filesystem::remove_all(data);
    return reporter.overBudget() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    log::fatal(error.what());
}
