#include <benchmark/benchmark.h>

#include <QApplication>

#include "QtBackend.h"

int main(int argc, char** argv) {
  // The clock's widgets need a platform; the figures are taken on the offscreen one.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const velmora::platform::QtBackend backend;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
