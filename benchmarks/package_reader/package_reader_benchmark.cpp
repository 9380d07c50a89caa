// Reading a whole package and its table of contents, as every engine operation on a book does.
// Compare with python_baseline.py, which does the same reads with zipfile and ElementTree.
#include <benchmark/benchmark.h>

#include <string>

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

// Hostile sizes: a package of n manifest items and n itemrefs walked as the engine walks a spine, navigation
// documents and NCX files of n entries. Each should take about n times as long as one entry.
std::string RepeatedText(int n, const std::string& before, const std::string& each,
                         const std::string& after) {
    std::string text = before;
    for (int i = 0; i < n; ++i) {
        std::string piece = each;
        for (size_t at; (at = piece.find('#')) != std::string::npos;) piece.replace(at, 1, std::to_string(i));
        text += piece;
    }
    return text + after;
}

void WalkLargeSpine(benchmark::State& state) {
    const int n = int(state.range(0));
    const CString opf = CString::FromUtf8(
        RepeatedText(n, "<package><manifest>", "<item id=\"i#\" href=\"c#.xhtml\"/>", "</manifest><spine>") +
        RepeatedText(n, "", "<itemref idref=\"i#\"/>", "</spine></package>"));
    for (auto _ : state) {
        const auto package = CEpubPackageReader().ParseOpf(opf);
        int found = 0;
        for (const CString& idref : package->GetLinearIdrefs())
            found += !package->GetItemHref(idref).IsEmpty() && package->GetSpinePosition(idref) >= 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetComplexityN(n);
}

void ReadLargeToc(benchmark::State& state) {
    const int n = int(state.range(0));
    const CString nav =
        CString::FromUtf8(RepeatedText(n, "<html><body><nav epub:type=\"toc\"><ol>",
                                       "<li><a href=\"c#.xhtml\">#</a></li>", "</ol></nav></body></html>"));
    const CString ncx = CString::FromUtf8(
        RepeatedText(n, "<ncx><navMap>",
                     "<navPoint id=\"p#\" playOrder=\"#\"><navLabel><text>#</text></navLabel><content "
                     "src=\"c#\"/></navPoint>",
                     "</navMap></ncx>"));
    for (auto _ : state) {
        CEpubPackage package;
        CEpubPackageReader().ParseNavDocument(&package, nav);
        CEpubPackageReader().ParseNcx(&package, ncx);
        benchmark::DoNotOptimize(package.GetTocItems().size());
    }
    state.SetComplexityN(n);
}

BENCHMARK(WalkLargeSpine)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(ReadLargeToc)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_CAPTURE(ReadPackage, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadPackage, mahabharata, "mahabharata.epub")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
