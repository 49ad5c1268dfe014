#pragma once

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

}  // namespace bench
