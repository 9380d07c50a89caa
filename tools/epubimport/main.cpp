// epubimport BOOK.epub...   imports each book the way the program's import does: the engine's import and
//                           metadata reads, a new entry in the default bookcase, then a rewrite of
//                           Option.xml. Prints "<book id>\t<title>" or "error\t<file>\t<reason>" per book,
//                           control characters in the fields escaped.
// epubimport --delete BOOK_ID   deletes a book of the library from the engine and the library, then
//                               rewrites Option.xml; any other id is an error.
// First of all the library is reconciled with the Book folder and epub.db, as at the program's start.
// Exits 1 when anything failed. The documents folder is VELMARK_DOCUMENTS_DIR when that is set.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "AppPaths.h"
#include "BookImport.h"
#include "Files.h"
#include "ImportSources.h"
#include "LibraryRepair.h"
#include "OptionStore.h"

namespace {

struct CLibrary {
    CBookItemManager books;
    CScreenSettings screen;
    CReadingOption reading;
    COptionStore store{books, screen, reading};
};

// Loads the library; false when Option.xml can neither be read nor kept safe from being replaced.
bool LoadLibrary(CLibrary& library, const CString& optionPath) {
    const OptionLoad load = library.store.LoadOption(optionPath, CWindowState());
    if (load == OptionLoad::kUnreadable) {
        std::fprintf(stderr, "error\t%s\tcannot be read\n", optionPath.ToUtf8().c_str());
        return false;
    }
    if (load == OptionLoad::kMovedAside || load == OptionLoad::kRestoredFromBackup) {
        std::fprintf(
            stderr, "warning\t%s\tcould not be read and was kept as %s%s\n", optionPath.ToUtf8().c_str(),
            library.store.GetMovedAsidePath().ToUtf8().c_str(),
            load == OptionLoad::kRestoredFromBackup ? "; the library was restored from its backup" : "");
    }
    library.store.ValidateOptions();
    return true;
}

bool SaveLibrary(CLibrary& library, const CString& optionPath) {
    if (library.store.SaveOption(optionPath, library.store.GetWindowStateAsRead())) return true;
    std::printf("error\t%s\tOption.xml cannot be written\n", optionPath.ToUtf8().c_str());
    return false;
}

std::string OneLine(const CString& text) {
    return EscapeControlCharacters(text).ToUtf8();
}

CString Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatAddDay(local, true);
}

// Option.xml is written after every book, so that a kill loses no book already imported.
bool ImportBooks(CEpubViewerController& engine, CLibrary& library, const CString& optionPath, int count,
                 char** files) {
    bool allImported = true;
    for (int i = 0; i < count; ++i) {
        CImportedBook book;
        CString reason;
        if (!ImportBookFile(engine, NormalisedPath(files::PathFromNative(files[i])), book, &reason)) {
            std::printf("error\t%s\t%s\n", OneLine(files::PathFromNative(files[i])).c_str(),
                        OneLine(reason).c_str());
            allImported = false;
            continue;
        }
        AddImportedBook(library.books, book, 0, Today());
        if (!SaveLibrary(library, optionPath)) return false;
        std::printf("%s\t%s\n", book.m_strBookId.ToUtf8().c_str(), OneLine(book.m_strTitle).c_str());
        std::fflush(stdout);
    }
    return allImported;
}

}  // namespace

int main(int argc, char** argv) {
    const bool deleting = argc == 3 && std::string(argv[1]) == "--delete";
    if (argc < 2 || (!deleting && std::string(argv[1]).rfind("--", 0) == 0)) {
        std::fprintf(stderr, "usage: epubimport BOOK.epub...\n       epubimport --delete BOOK_ID\n");
        return 2;
    }
    const CString optionPath = CAppPaths::GetInstance()->GetOptionFilePath();
    CLibrary library;
    if (!LoadLibrary(library, optionPath)) return 1;
    CEpubViewerController engine;
    if (ReconcileLibrary(engine, library.books, Today()).m_nRestored > 0 && !SaveLibrary(library, optionPath))
        return 1;
    bool ok = true;
    if (deleting) {
        const CString bookId = CString::FromUtf8(argv[2]);
        ok = DeleteLibraryBook(engine, library.books, bookId);
        std::printf(ok ? "deleted\t%s\n" : "error\t%s\tnot a book of the library\n", OneLine(bookId).c_str());
        ok = SaveLibrary(library, optionPath) && ok;
    } else {
        ok = ImportBooks(engine, library, optionPath, argc - 1, argv + 1);
    }
    CAppPaths::DeleteInstance();
    return ok ? 0 : 1;
}
