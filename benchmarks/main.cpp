/*
 * Runs the chosen benchmarks under a Qt application, which sees only the arguments that the
 * benchmark library left.
 */
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "support/harness.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Corvane::Harness::PrepareProcess();
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
