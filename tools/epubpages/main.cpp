// epubpages BOOK.epub [--width W] [--height H] [--page N] [--screenshot FILE.png]
// Imports the book into the documents folder (once; a later run finds it again), opens it in the engine in a
// book view of W by H pixels (1000 by 700), waits until its pages are counted and prints one JSON object:
// layout, direction, total, items [{idref, pages}] and ms (from opening to the end of the count). Then it
// goes to page N (from 1) and saves the page(s) on screen as a PNG file when asked. --thumbnails DIR,
// --search WORD and --toc each print one more JSON line: the thumbnail files, the hits, the contents entries.
// Fixed-layout books list one page per spine item and count blank spread positions in their total.
// Exits 1 with one "error: <reason>" line when the book cannot be imported, opened or counted.
#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "BitmapFile.h"
#include "BookImport.h"
#include "EpubViewerController.h"
#include "Loomwork.h"
#include "MarksOptions.h"
#include "MessageLoop.h"
#include "PageLayoutHost.h"

namespace {

struct Options {
    std::string book;
    int width = 1000;
    int height = 700;
    int page = 0;  // from 1; 0 for none
    std::string screenshot;
    std::string search;
    bool toc = false;
    std::string thumbnails;
};

const unsigned kCountTimeout = 30 * 60 * 1000;

int Fail(const std::string& reason) {
    std::cout.flush();
    std::fprintf(stderr, "error: %s\n", reason.c_str());
    return 1;
}

bool ParseInt(const char* text, int minimum, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (!*text || *end || parsed < minimum || parsed > 100000) return false;
    value = int(parsed);
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options, std::string& reason) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--width" && hasValue) {
            if (!ParseInt(argv[++i], 200, options.width))
                return reason = "--width takes a number from 200", false;
        } else if (argument == "--height" && hasValue) {
            if (!ParseInt(argv[++i], 200, options.height))
                return reason = "--height takes a number from 200", false;
        } else if (argument == "--page" && hasValue) {
            if (!ParseInt(argv[++i], 1, options.page)) return reason = "--page takes a number from 1", false;
        } else if (argument == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (argument == "--search" && hasValue) {
            options.search = argv[++i];
        } else if (argument == "--toc") {
            options.toc = true;
        } else if (argument == "--thumbnails" && hasValue) {
            options.thumbnails = argv[++i];
        } else if (argument.rfind("--", 0) != 0 && options.book.empty()) {
            options.book = argument;
        } else {
            return reason =
                       "usage: epubpages BOOK.epub [--width W] [--height H] [--page N] [--screenshot "
                       "FILE.png]",
                   false;
        }
    }
    if (options.book.empty())
        reason =
            "usage: epubpages BOOK.epub [--width W] [--height H] [--page N] [--screenshot FILE.png] "
            "[--search WORD] [--toc] [--thumbnails DIR]";
    return !options.book.empty();
}

CString Absolute(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    const CString result = CString::FromUtf8(resolved ? resolved : path);
    std::free(resolved);
    return result;
}

// The id of an earlier import of the same file, else a new import's.
CString FindOrImport(CEpubViewerController& engine, const CString& path, std::string& reason) {
    {
        std::lock_guard<std::mutex> lock(engine.GetStoreLock());
        CEpubDatabase& database = engine.GetStore().GetDatabase();
        for (const structBookTitle& book : database.GetBookTitles()) {
            int type = 0;
            if (database.GetContentPath(book.m_strEpubId, &type) == path &&
                !engine.GetBookFolderPath(book.m_strEpubId).IsEmpty())
                return book.m_strEpubId;
        }
    }
    CImportedBook book;
    CString why;
    if (ImportBookFile(engine, path, book, &why)) return book.m_strBookId;
    reason = why.ToUtf8();
    return CString();
}

std::string WrittenIdref(const CString& idref) {
    const int cut = idref.ReverseFind(u'_');
    return (cut < 0 ? idref : idref.Left(cut)).ToUtf8();
}

void PrintPages(const CEpubViewerController& engine, long long milliseconds) {
    using Poco::JSON::Array;
    using Poco::JSON::Object;
    Object::Ptr result = new Object(Poco::JSON_PRESERVE_KEY_ORDER);
    result->set("layout", engine.IsFixedLayout() ? "pre-paginated" : "reflowable");
    result->set("direction", engine.IsLeftToRight() ? "ltr" : "rtl");
    result->set("total", engine.GetTotalPageCount());
    Array::Ptr items = new Array;
    const auto add = [&](const CString& idref, int pages) {
        Object::Ptr item = new Object(Poco::JSON_PRESERVE_KEY_ORDER);
        item->set("idref", WrittenIdref(idref));
        item->set("pages", pages);
        items->add(item);
    };
    if (engine.IsFixedLayout()) {
        // A document laid out in columns fills one position per page, one after another.
        const std::vector<CString>& slots = engine.GetSlotList();
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            const int pages = pagemath::SlotColumn(slots, int(slot)) + 1;
            const bool last = slot + 1 == slots.size() || slots[slot + 1] != slots[slot];
            if (!slots[slot].IsEmpty() && last) add(slots[slot], pages);
        }
    } else {
        for (int i = 0; i < engine.GetShownItemCount(); ++i)
            add(engine.GetShownItem(i)->m_strIdref,
                pagemath::RoundedCount(engine.GetShownItem(i)->m_nColumnCount));
    }
    result->set("items", items);
    result->set("ms", milliseconds);
    result->stringify(std::cout);
    std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string reason;
    if (!ParseOptions(argc, argv, options, reason)) return Fail(reason);
    if (!InitDisplay()) return Fail("no display");
    lwfInitialize(u"EditorConfig/Resource.xml", u"EditorConfig/Option.xml");
    int status = 0;
    {
        CEpubViewerController engine;
        const CString bookId = FindOrImport(engine, Absolute(options.book), reason);
        if (bookId.IsEmpty()) return Fail(reason);
        CMarksLayoutHost host(engine, options.width, options.height);
        const auto start = std::chrono::steady_clock::now();
        if (!host.Open(bookId)) return Fail("the book cannot be opened");
        if (!RunMessageLoopUntilHandled([&] { return host.IsLaidOut(); }, kCountTimeout))
            return Fail("the page count did not complete");
        const auto counted = std::chrono::steady_clock::now();
        PrintPages(engine, std::chrono::duration_cast<std::chrono::milliseconds>(counted - start).count());
        if (options.page > 0 && !host.GoToPage(options.page - 1))
            status = Fail("page " + std::to_string(options.page) + " cannot be shown");
        if (status == 0 && !options.screenshot.empty() &&
            !host.SaveScreenshot(CString::FromUtf8(options.screenshot)))
            status = Fail("the screenshot cannot be saved");
        if (status == 0 && !options.thumbnails.empty() &&
            !WriteThumbnails(engine, host, options.thumbnails, reason))
            status = Fail(reason);
        if (status == 0 && !options.search.empty() && !PrintSearch(engine, host, options.search, reason))
            status = Fail(reason);
        if (status == 0 && options.toc && !PrintToc(engine, host, bookId, reason)) status = Fail(reason);
        engine.CloseBook();
    }
    lwfUninitialize();
    return status;
}
