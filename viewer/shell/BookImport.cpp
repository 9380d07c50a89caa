/*
 * Carries a file into the library in two steps: ImportBookFile lets the engine import it under a
 * new id and collects the metadata in a CImportedBook, then AddImportedBook turns that into a
 * library entry. The split keeps the library model out of the first step, so that step can run off
 * the user-interface thread. The id made here is the link between the engine's data and the entry,
 * and DeleteLibraryBook uses it to remove both.
 */
#include "BookImport.h"

#include <filesystem>
#include <system_error>

#include "FileSize.h"
#include "Files.h"
#include "ImportSources.h"
#include "Uuid.h"

bool ImportBookFile(CEpubViewerController& engine, const CString& path, CImportedBook& book,
                    CString* pReason) {
    // Clears what an earlier import left, so a failure cannot show old metadata.
    book = CImportedBook();
    book.m_strPath = path;
    // A device or a pipe would be read forever.
    std::error_code error;
    // With the error_code overload a missing or unreadable path gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(files::NativePath(path), error)) {
        if (pReason) *pReason = u"not a regular file";
        return false;
    }
    // Without a UUID there is no book id; the engine refuses an empty one.
    book.m_strBookId = NewUuidText();
    if (!engine.ImportBook(path, book.m_strBookId, pReason)) return false;
    book.m_strTitle = engine.GetBookTitle(book.m_strBookId);
    book.m_strCreator = engine.GetBookCreator(book.m_strBookId);
    book.m_strDescription = engine.GetBookDescription(book.m_strBookId);
    book.m_strVolume = FormatFileSize(path);
    return true;
}

CString EscapeControlCharacters(const CString& text) {
    CString escaped;
    for (const char16_t c : std::u16string_view(text)) {
        // Escaping the backslash itself keeps the result unambiguous: a real line feed becomes \n,
        // while a typed backslash and n become \\n.
        if (c == u'\\')
            escaped += u"\\\\";
        else if (c == u'\t')
            escaped += u"\\t";
        else if (c == u'\n')
            escaped += u"\\n";
        else if (c == u'\r')
            escaped += u"\\r";
        else if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
            escaped += CString().Format("\\x%02X", unsigned(c));
        else
            escaped += c;
    }
    return escaped;
}

CBookItem* AddImportedBook(CBookItemManager& library, const CImportedBook& book, int folderIndex,
                           const CString& addDay) {
    // The size before the append is the position the new book takes, which keeps index and
    // position equal.
    CBookItem* entry = library.AddBook(book.m_strPath, int(library.m_arrBooks.size()), folderIndex);
    entry->SetBookUUID(book.m_strBookId);
    entry->m_strTitle = book.m_strTitle;
    entry->m_strCreator = book.m_strCreator;
    entry->m_strDescription = book.m_strDescription;
    entry->SetVolume(book.m_strVolume);
    entry->m_bIsNewBook = 1;
    entry->SetAddDay(addDay);
    return entry;
}

int FindBookByPath(const CBookItemManager& library, const CString& path) {
    // Normalised once, outside the loop; the recorded paths are normalised as they are compared.
    const CString wanted = NormalisedPath(path);
    for (size_t i = 0; i < library.m_arrBooks.size(); ++i)
        if (NormalisedPath(library.m_arrBooks[i]->GetBookPath()) == wanted) return int(i);
    return -1;
}

// std::tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2 print as 2024 and
// 03. Hour 9 prints as 09 or 9 depending on twoDigitHour.
CString FormatAddDay(const std::tm& local, bool twoDigitHour) {
    return CString().Format(
        twoDigitHour ? "%04d.%02d.%02d / %02d:%02d:%02d" : "%04d.%02d.%02d / %d:%02d:%02d",
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

CString AddDayOf(ImportRoad road, const std::tm& local) {
    return FormatAddDay(local, road == ImportRoad::kFileDialog);
}

// The engine deletes whatever folder of the Book folder the id names, Config among them: only an id that is
// a book's, listed in the library, reaches it.
bool DeleteLibraryBook(CEpubViewerController& engine, CBookItemManager& library, const CString& bookId) {
    if (!IsUuidText(bookId)) return false;
    for (const auto& book : library.m_arrBooks) {
        if (book->m_strBookUUID.CompareNoCase(bookId) != 0) continue;
        // The engine goes first: if it refuses, the entry stays and the deletion can be tried
        // again.
        if (!engine.DeleteBook(book->m_strBookUUID)) return false;
        library.DeleteBookByIndex(book->m_nIndex);
        // The deletion has changed the array being walked, so the loop must not go on.
        return true;
    }
    return false;
}
