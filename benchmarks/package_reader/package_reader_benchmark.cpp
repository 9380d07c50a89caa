// Reading a whole package and its table of contents, as every engine operation on a book does.
// Compare with python_baseline.py, which does the same reads with zipfile and ElementTree.
#include <benchmark/benchmark.h>

#include "EpubArchive.h"
#include "EpubPackageReader.h"

namespace {

void ReadPackage(benchmark::State& state, const char* book) {
    const CString path = CString::FromUtf8(std::string(VELMARK_CORPUS_DIR) + "/" + book);
    if (!OpenZipArchive(path)) {
        state.SkipWithError("sample book not found");
        return;
    }
    for (auto _ : state) {
        const auto archive = OpenZipArchive(path);
        const auto package = CEpubPackageReader().OpenPackage(*archive);
        benchmark::DoNotOptimize(package->GetTocItems().size());
    }
}

BENCHMARK_CAPTURE(ReadPackage, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadPackage, mahabharata, "mahabharata.epub")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
