// The seed corpus of a fuzzer replayed as a plain test, without libFuzzer: each
// file of the folders given is fed once to the fuzzer's LLVMFuzzerTestOneInput,
// whose checks abort on a fault. An empty or missing folder fails: a corpus
// that is not there tests nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage : %s DOSSIER_DU_CORPUS...\n", argv[0]);
    return 64;
  }
  for (int a = 1; a < argc; ++a) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(argv[a], ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
    if (files.empty()) {
      std::fprintf(stderr, "%s : aucun fichier de corpus\n", argv[a]);
      return 1;
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string bytes = ked::fuzz::FileBytes(file);
      std::printf("%s (%zu octets)\n", file.filename().c_str(), bytes.size());
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu fichiers de %s relus sans faute\n", files.size(), argv[a]);
  }
  return 0;
}
