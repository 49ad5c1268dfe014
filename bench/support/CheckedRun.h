#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// Google Benchmark, left as it is, reports a case that ended in error (or was
// skipped for want of its figures) on one line of its table and still exits
// 0: a figure could be missing from a run that reports success.
namespace bench {

// Runs the cases the command line chose, after benchmark::Initialize. Of a
// case repeated, the display shows the aggregates and every repetition that
// failed. Each case that failed is named again at the end, with its reason,
// on the standard error. The program's exit status: 0 when every chosen case
// gave its figures, 1 when one did not or no case was chosen.
int runChosenCases();

// A step of a case that failed, its preparation's or its measure's: the
// case gives no figures, and the run names the case and the step.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ends the case that runs it: `step` failed, for `reason` when one is given.
[[noreturn]] void fail(const std::string& step, const std::string& reason = {});

// Registers a case whose body may fail a step: the case then ends in error,
// its reason the step that failed and why.
benchmark::internal::Benchmark* registerCase(const std::string& name, std::function<void(benchmark::State&)> body);

// Steps that several cases share, such as the library they run on: run when
// the first case needs them. When one failed, every later case that needs
// them fails alike at once, without trying again.
class SharedSteps {
public:
    explicit SharedSteps(std::function<void()> steps) : steps(std::move(steps)) {}

    void ensure();

private:
    std::function<void()> steps;
    bool done = false;
    std::optional<StepFailed> failure;
};

// The one object of a type that several cases share, such as a library built
// for them, made when the first case needs it. It is made in place, so that
// it goes before the statics its making set up. When making it failed, every
// later case that needs it fails alike at once.
template <typename Shared>
Shared& sharedObject() {
    static Shared* made = nullptr;
    static SharedSteps making([] {
        static Shared object;
        made = &object;
    });
    making.ensure();
    return *made;
}

}  // namespace bench
