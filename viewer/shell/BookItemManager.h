// CBookItemManager: the library model, the bookcases and the books, each entry owned here.
// A bookcase's index is its position; a book names its bookcase by index and by name, and the operations
// keep the two in agreement. Used on the user-interface thread only; no lock.
// A position or index that names no entry is a caller error: the operation does nothing and returns the
// empty result (null, FALSE or -1).
#pragma once

#include <memory>
#include <vector>

#include "BookItem.h"

struct CSearchItem {
    CString m_strText;
};

class CBookItemManager {
public:
    CBookItemManager() = default;
    virtual ~CBookItemManager();
    CBookItemManager(const CBookItemManager&) = delete;
    CBookItemManager& operator=(const CBookItemManager&) = delete;

    CBookItem* GetBookAt(int position) const;
    CBookItem* FindFolderByIndex(int index) const;
    CBookItem* FindFolderByName(const CString& name) const;
    bool FolderNameExists(const CString& name) const;

    // The two trailing texts are accepted and ignored.
    CBookItem* AddBook(const CString& path, int index, int parentIndex, const CString& = CString(),
                       const CString& = CString());
    void AddFolder(const CString& name);
    void RenameFolder(int position, const CString& name);
    void DeleteFolderAt(int position);
    void DeleteBookByIndex(int index);
    // Hands the book to the caller, who puts it back into m_arrBooks; it keeps its old index.
    std::unique_ptr<CBookItem> RemoveBookAt(int position);

    bool FolderHasBooks(int index) const;
    int CountBooksInFolder(int index) const;

    // Puts a book into a bookcase (-1: none), parent index and parent name together.
    void MoveBookToFolder(CBookItem* book, int folderIndex);

    std::vector<std::unique_ptr<CBookItem>> m_arrFolders;
    std::vector<std::unique_ptr<CBookItem>> m_arrBooks;
    std::vector<std::unique_ptr<CSearchItem>> m_arrSearchItems;
    CBookItem* m_pCurrentBook = nullptr;
    CBookItem* m_pOpenBook = nullptr;
    int m_nBookCount = 0;
    int m_nFolderCount = 0;
    int m_nInfoBookIndex = 0;

private:
    void RenumberBooks(size_t from = 0);
};
