// Importing a book: unpacking it into its folder and recording it in epub.db, alone and together with the
// metadata reads of a new library entry. The baseline is `unzip -q` unpacking the same file.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

#include "BookImport.h"
#include "EpubViewerController.h"
#include "Files.h"
#include "Folders.h"
#include "KnownFolders.h"

// Times the product's import of a sample book against the unzip command unpacking the same file.
// Both benchmarks check that the book exists, work in a fresh temporary folder and clear the
// result after each round with the clock paused, so a round starts without the last one's files
// and the deletion isn't measured. environ hands unzip this process's environment.
extern char** environ;

namespace {

CString CorpusBook(const char* book) {
    return CString::FromUtf8(std::string(VELMARK_CORPUS_DIR) + "/" + book);
}

// mkdtemp writes the unique suffix into the string's own buffer and creates the folder; on failure
// the result is empty, which both callers test for.
CString NewTempFolder() {
    std::string pattern = folders::Temporary().ToUtf8() + "/velmark-bench-XXXXXX";
    return mkdtemp(pattern.data()) ? CString::FromUtf8(pattern) : CString();
}

// Imports the book again and again into a private product folder, deleting it between rounds.
void Import(benchmark::State& state, const char* book, bool withMetadata) {
    const CString path = CorpusBook(book);
    const CString folder = NewTempFolder();
    if (!files::Exists(path) || folder.IsEmpty()) {
        state.SkipWithError("sample book not found");
        return;
    }
    {
        // The inner block destroys the engine before RemoveTree deletes the folder it works in.
        CEpubViewerController engine(folder + u"/product");
        for (auto _ : state) {
            CImportedBook imported;
            CString reason;
            // Without metadata, the fixed id is stored in imported within the call itself, so
            // DeleteBook below has the id to delete on this path too.
            const bool ok = withMetadata ? ImportBookFile(engine, path, imported, &reason)
                                         : engine.ImportBook(path, imported.m_strBookId = u"book", &reason);
            if (!ok) {
                state.SkipWithError(reason.ToUtf8().c_str());
                break;
            }
            state.PauseTiming();
            engine.DeleteBook(imported.m_strBookId);
            state.ResumeTiming();
        }
    }
    files::RemoveTree(folder);
}

void Unzip(benchmark::State& state, const char* book) {
    const std::string path = CorpusBook(book).ToUtf8();
    const CString folder = NewTempFolder();
    if (!files::Exists(CorpusBook(book)) || folder.IsEmpty()) {
        state.SkipWithError("sample book not found");
        return;
    }
    const std::string target = folder.ToUtf8() + "/book";
    for (auto _ : state) {
        // With -o unzip overwrites without asking, so it can't stop at a prompt while waitpid
        // waits.
        const char* argv[] = {"unzip", "-q", "-o", path.c_str(), "-d", target.c_str(), nullptr};
        pid_t child = 0;
        int status = 0;
        // A non-zero status covers a failing exit code as well as death by a signal.
        if (posix_spawnp(&child, "unzip", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0) {
            state.SkipWithError("unzip failed");
            break;
        }
        state.PauseTiming();
        files::RemoveTree(CString::FromUtf8(target));
        state.ResumeTiming();
    }
    files::RemoveTree(folder);
}

BENCHMARK_CAPTURE(Unzip, moby_dick, "moby-dick.epub")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, moby_dick, "moby-dick.epub", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, moby_dick_with_metadata, "moby-dick.epub", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Unzip, mahabharata, "mahabharata.epub")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, mahabharata, "mahabharata.epub", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Import, mahabharata_with_metadata, "mahabharata.epub", true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
