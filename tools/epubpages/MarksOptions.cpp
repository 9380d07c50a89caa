/*
 * Drives the engine through a search, the table of contents or the thumbnails and prints what
 * comes back. The engine answers through the message loop, so each function waits until the host
 * has recorded the answer, and only then reads the engine's results. A wait that runs out sets
 * reason and returns false before the JSON line is printed.
 */
#include "MarksOptions.h"

#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>

#include <cstdio>
#include <iostream>

#include "Bitmap.h"
#include "Files.h"
#include "Folders.h"
#include "MessageLoop.h"

namespace {

using Poco::JSON::Array;
using Poco::JSON::Object;

// In milliseconds: 30 minutes for each single wait, not for a whole run.
const unsigned kTimeout = 30 * 60 * 1000;

std::string WrittenIdref(const CString& idref) {
    const int cut = idref.ReverseFind(u'_');
    return (cut < 0 ? idref : idref.Left(cut)).ToUtf8();
}

// std::endl flushes, so a finished line is out before the next long wait begins.
void PrintLine(const std::string& key, const Array::Ptr& values) {
    Object::Ptr line = new Object(Poco::JSON_PRESERVE_KEY_ORDER);
    line->set(key, values);
    line->stringify(std::cout);
    std::cout << std::endl;
}

// The pop-up callback is a plain function that cannot capture anything, so it reports through this
// variable.
bool g_shownInPopup = false;
void NotePopup(CString, CString, CString) {
    g_shownInPopup = true;
}

}  // namespace

bool PrintSearch(CEpubViewerController& engine, CMarksLayoutHost& host, const std::string& word,
                 std::string& reason) {
    // The wait below ends as soon as the list has an entry, so one left from an earlier search
    // would end it at once. It tests for an entry, not for its value, so a reported count of 0
    // ends it too.
    host.m_searchResults.clear();
    engine.Search(CString::FromUtf8(word));
    if (!RunMessageLoopUntilHandled([&] { return !host.m_searchResults.empty(); }, kTimeout))
        return reason = "the search did not complete", false;
    std::vector<structSearchResult*> results;
    engine.GetSearchResults(results);
    Array::Ptr hits = new Array;
    for (const structSearchResult* result : results) {
        Object::Ptr hit = new Object(Poco::JSON_PRESERVE_KEY_ORDER);
        hit->set("idref", WrittenIdref(result->m_strIdref));
        // The engine counts pages from 0 here: page 0 is printed as 1.
        hit->set("page", result->m_nPage + 1);
        hit->set("context", result->m_strContext.ToUtf8());
        hits->add(hit);
    }
    PrintLine("search", hits);
    return true;
}

bool PrintToc(CEpubViewerController& engine, CMarksLayoutHost& host, const CString& bookId,
              std::string& reason) {
    TocNavList toc;
    engine.GetTocItems(bookId, toc);
    // An entry that leads to no page of the book would open in the pop-up: this one only notes it.
    engine.m_pfnShowPopupBrowser = NotePopup;
    Array::Ptr entries = new Array;
    for (const CTocNavItem* item : TocInReadingOrder(toc)) {
        // Reset for each entry, or one that opened the pop-up would turn the pages of all later
        // ones into null.
        g_shownInPopup = false;
        engine.OpenLink(item->m_strTarget);
        // The page number is read only after the layout has settled, since following the link may
        // move to another document.
        if (!RunMessageLoopUntilHandled([&] { return host.IsLaidOut(); }, kTimeout))
            return reason = "the page of " + item->m_strTarget.ToUtf8() + " was not shown", false;
        // A fixed-layout position counts from 0 and gets 1 added, so 4 prints as 5; other books'
        // numbers are printed as they come.
        Object::Ptr entry = new Object(Poco::JSON_PRESERVE_KEY_ORDER);
        entry->set("label", item->m_strLabel.ToUtf8());
        entry->set("target", item->m_strTarget.ToUtf8());
        if (g_shownInPopup)
            entry->set("page", Poco::Dynamic::Var());
        else
            entry->set("page", engine.GetCurrentPageNumber() + (engine.IsFixedLayout() ? 1 : 0));
        entries->add(entry);
    }
    engine.m_pfnShowPopupBrowser = nullptr;
    PrintLine("toc", entries);
    return true;
}

bool WriteThumbnails(CEpubViewerController& engine, CMarksLayoutHost& host, const std::string& folder,
                     std::string& reason) {
    if (!engine.IsFixedLayout()) return reason = "only fixed-layout books have thumbnails", false;
    if (!files::CreateFolderPath(CString::FromUtf8(folder))) return reason = "cannot create " + folder, false;
    // The list is not cleared first, because the report may have arrived during an earlier wait.
    if (!RunMessageLoopUntil([&] { return !host.m_thumbnailsReady.empty(); }, kTimeout))
        return reason = "the thumbnails were not made", false;
    Array::Ptr paths = new Array;
    // This is a copy taken before the loop. AddThumbnailPath adds to the engine's record as the
    // loop runs, and the choice between making and copying files must stay the same for every
    // page.
    const std::vector<structThumbnailItem> recorded = engine.GetThumbnailList();
    const int count = host.m_thumbnailsReady.front();
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/page-%03d.png", i + 1);
        const CString path = CString::FromUtf8(folder + name);
        std::string bytes;
        bool written = false;
        if (recorded.empty()) {
            // A first opening: the pages come from the thumbnail views and are recorded in position order.
            HBITMAP bitmap = engine.GetThumbnailBitmap(i);
            // A missing bitmap or a failed save leaves written false. An empty path is then
            // recorded, which keeps later paths at their own positions.
            written = bitmap && SaveBitmapPng(bitmap, path);
            DeleteObject(bitmap);
            engine.AddThumbnailPath(written ? path : CString());
        } else if (size_t(i) < recorded.size() &&
                   files::ReadWholeFile(recorded[size_t(i)].m_strPath, bytes)) {
            written = files::WriteWholeFile(path, bytes);  // a later opening copies the recorded files
        }
        // Each position adds one entry, so the index in the printed list is the page position even
        // where no file was written.
        paths->add(written ? path.ToUtf8() : std::string());
    }
    PrintLine("thumbnails", paths);
    return true;
}
