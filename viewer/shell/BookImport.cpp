#include "BookImport.h"

#include "FileSize.h"
#include "Uuid.h"

bool ImportBookFile(CEpubViewerController& engine, const CString& path, CImportedBook& book,
                    CString* pReason) {
    book = CImportedBook();
    book.m_strPath = path;
    // Without a UUID there is no book id; the engine refuses an empty one.
    book.m_strBookId = NewUuidText();
    if (!engine.ImportBook(path, book.m_strBookId, pReason)) return false;
    book.m_strTitle = engine.GetBookTitle(book.m_strBookId);
    book.m_strCreator = engine.GetBookCreator(book.m_strBookId);
    book.m_strDescription = engine.GetBookDescription(book.m_strBookId);
    book.m_strVolume = FormatFileSize(path);
    return true;
}

CBookItem* AddImportedBook(CBookItemManager& library, const CImportedBook& book, int folderIndex,
                           const CString& addDay) {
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

CString FormatAddDay(const std::tm& local, bool twoDigitHour) {
    return CString().Format(
        twoDigitHour ? "%04d.%02d.%02d / %02d:%02d:%02d" : "%04d.%02d.%02d / %d:%02d:%02d",
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

bool DeleteLibraryBook(CEpubViewerController& engine, CBookItemManager& library, const CString& bookId) {
    if (!engine.DeleteBook(bookId)) return false;
    for (const auto& book : library.m_arrBooks) {
        if (book->m_strBookUUID.CompareNoCase(bookId) == 0) {
            library.DeleteBookByIndex(book->m_nIndex);
            break;
        }
    }
    return true;
}
