// CEpubStore: the engine's access to stored books. It owns the epub.db connection, knows where books live
// (product folder/Book/<book id>), turns a book id into an open archive of the book's EPUB file, and keeps
// the members of the current book in memory for the page files.
// No lock of its own: its owner serialises every use (the import thread and the user-interface thread).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "CString.h"
#include "EpubArchive.h"
#include "EpubDatabase.h"

class CEpubPackage;

// One member of the current book as stored in the archive, uncompressed.
struct structContentItem {
    std::vector<unsigned char> m_bytes;
    int GetSize() const { return int(m_bytes.size()); }
};

class CEpubStore {
public:
    // The product folder under the user's documents folder.
    CEpubStore();
    // Any product folder: the store keeps epub.db and the Book folder there.
    explicit CEpubStore(const CString& productFolder);
    ~CEpubStore();
    CEpubStore(const CEpubStore&) = delete;
    CEpubStore& operator=(const CEpubStore&) = delete;

    // A book id names one folder inside the Book folder: not empty, no separator, not "." or "..".
    static bool IsValidBookId(const CString& bookId);
    static CString DefaultProductFolder();

    // Makes the book current, its members in the content map, and opens its EPUB file; null when the id
    // is invalid or the file does not open.
    std::unique_ptr<CEpubArchive> LoadBookContents(const CString& bookId);
    // Opens the book's EPUB file without touching the current book: for metadata reads of other books.
    std::unique_ptr<CEpubArchive> OpenBookArchive(const CString& bookId);
    // Records the book's content record and opens the file; null when either fails.
    std::unique_ptr<CEpubArchive> RegisterBook(const CString& epubPath, const CString& bookId);
    bool InsertBookRecord(const CEpubPackage& package, const CString& epubPath, const CString& bookId,
                          const CString& uuid);
    std::vector<structBookTitle> GetBookTitleList();
    CString GetHtmlCache(const CString& bookId, const CString& href);
    CEpubDatabase& GetDatabase() { return m_database; }

    void ClearContentMap() { m_contentMap.clear(); }
    // Appends the full path of every file below the folder to the file list.
    void ScanBookFolder(const CString& folder);
    // The current book's member under its archive path; null when it was not loaded.
    const structContentItem* FindContentItem(const CString& memberName) const;
    CString GetCurrentBookId() const { return m_strCurrentBookId; }
    // Drops the book from memory when it is the current one: its rows and folder are gone.
    void ForgetBook(const CString& bookId);
    const std::vector<CString>& GetFileList() const { return m_arrFileList; }

    CString GetBookRootFolder() const { return m_strBookRootFolder; }
    // The book's folder, creating the Book folder on the way; "" for an invalid id.
    CString GetBookFolderPath(const CString& bookId) const;
    void SetProgramFolder(const CString& folder) { m_strProgramFolder = folder; }

    // Temporary style sheets named so far by the page files.
    int m_nStyleSheetCount = 0;

private:
    CString m_strCurrentBookId;
    CString m_strCurrentContentPath;
    CEpubDatabase m_database;
    std::map<CString, structContentItem> m_contentMap;
    CString m_strProgramFolder;
    std::vector<CString> m_arrFileList;
    CString m_strBookRootFolder;
};
