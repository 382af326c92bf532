// Reading the configuration at start: every key of the committee's file from
// one snapshot, whatever the file holds besides (1 MB of blank lines here).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"

namespace {

std::string IniFilePath(std::size_t blankBytes) {
  const std::string path =
      ked::Utf8FromPath(std::filesystem::temp_directory_path() / "ked-bench-Util_Ked.ini");
  std::string content(blankBytes, '\n');
  content += "[Compta]\r\nCt_Nm1=du Nord\r\n";
  ked::WriteFileBytes(path, content);
  return path;
}

// 45 lookups, as the start-up and the configuration window make.
void BM_IniSnapshotOf45Keys(benchmark::State& state) {
  const std::string path = IniFilePath(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const ked::IniSnapshot ini(path);
    for (int i = 0; i < 45; ++i)
      benchmark::DoNotOptimize(ini.Get("Compta", "Ct_Eg" + std::to_string(i), ""));
  }
  ked::RemoveFile(path);
}
BENCHMARK(BM_IniSnapshotOf45Keys)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

// The configuration window's save: 45 keys merged into the file in one write.
void BM_IniWithValuesOf45Keys(benchmark::State& state) {
  const std::string content(static_cast<std::size_t>(state.range(0)), '\n');
  std::vector<ked::IniEntry> entries;
  for (int i = 0; i < 45; ++i) entries.push_back({"Compta", "Ct_Eg" + std::to_string(i), "6"});
  for (auto _ : state) benchmark::DoNotOptimize(ked::IniWithValues(content, entries));
}
BENCHMARK(BM_IniWithValuesOf45Keys)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
