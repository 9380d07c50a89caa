/*
 * Holds the bookcases and books in two arrays and links them by numbers: an entry's m_nIndex is
 * its position, and a book's m_nParentIndex is the m_nIndex of its bookcase. Removing an entry
 * therefore renumbers those behind it, and removing a bookcase also re-points the books.
 * MoveBookToFolder is where a book's parent index and parent name are set together, and adding a
 * book or deleting a bookcase goes through it.
 */
#include "BookItemManager.h"

#include <algorithm>

CBookItemManager::~CBookItemManager() {
    // These two only point into m_arrBooks, so they are cleared before the books are destroyed.
    m_pCurrentBook = nullptr;
    m_pOpenBook = nullptr;
    m_arrBooks.clear();
    m_arrFolders.clear();
    m_arrSearchItems.clear();
}

// The entry stays owned here. It lives on the heap, so the pointer survives growth of the array
// and ends with the deletion of the book.
CBookItem* CBookItemManager::GetBookAt(int position) const {
    if (position < 0 || size_t(position) >= m_arrBooks.size()) return nullptr;
    return m_arrBooks[size_t(position)].get();
}

CBookItem* CBookItemManager::FindFolderByIndex(int index) const {
    for (const auto& folder : m_arrFolders)
        if (folder->m_nIndex == index) return folder.get();
    return nullptr;
}

CBookItem* CBookItemManager::FindFolderByName(const CString& name) const {
    // The search covers the first m_nFolderCount bookcases. A negative count is raised to 0 first,
    // as it would turn into a huge size_t.
    const size_t count = std::min(m_arrFolders.size(), size_t(std::max(m_nFolderCount, 0)));
    for (size_t i = 0; i < count; ++i)
        if (m_arrFolders[i]->m_strName == name) return m_arrFolders[i].get();
    return nullptr;
}

// Ignores case, unlike FindFolderByName: with "Novels" present, "novels" counts as taken.
bool CBookItemManager::FolderNameExists(const CString& name) const {
    return std::any_of(m_arrFolders.begin(), m_arrFolders.end(),
                       [&](const auto& folder) { return folder->m_strName.CompareNoCase(name) == 0; });
}

CBookItem* CBookItemManager::AddBook(const CString& path, int index, int parentIndex, const CString&,
                                     const CString&) {
    auto book = std::make_unique<CBookItem>();
    book->m_strBookPath = path;
    book->m_bIsFolder = 0;
    book->m_nIndex = index;
    // The bookcase has to exist already, or the parent name stays empty.
    MoveBookToFolder(book.get(), parentIndex);
    m_arrBooks.push_back(std::move(book));
    ++m_nBookCount;
    return m_arrBooks.back().get();
}

void CBookItemManager::AddFolder(const CString& name) {
    auto folder = std::make_unique<CBookItem>();
    folder->m_strName = name;
    folder->m_bIsFolder = 1;
    // Taken before the append: the third bookcase gets index 2.
    folder->m_nIndex = int(m_arrFolders.size());
    m_arrFolders.push_back(std::move(folder));
    ++m_nFolderCount;
}

// The books of the bookcase follow its new name.
void CBookItemManager::RenameFolder(int position, const CString& name) {
    if (position < 0 || size_t(position) >= m_arrFolders.size()) return;
    CBookItem& folder = *m_arrFolders[size_t(position)];
    folder.m_strName = name;
    for (auto& book : m_arrBooks)
        if (book->m_nParentIndex == folder.m_nIndex) book->m_strParentName = name;
}

// Books are re-pointed by their parent index, so two bookcases of one name, or a stale parent name, never
// move a book into another bookcase. Books still in the deleted bookcase are left in none.
void CBookItemManager::DeleteFolderAt(int position) {
    if (position < 0 || size_t(position) >= m_arrFolders.size()) return;
    // Read before the erase destroys the bookcase; the books are still numbered by the old
    // indices.
    const int deleted = m_arrFolders[size_t(position)]->m_nIndex;
    m_arrFolders.erase(m_arrFolders.begin() + position);
    --m_nFolderCount;
    // Must come before the books are moved, since MoveBookToFolder looks up the name by the new
    // index.
    for (size_t p = 0; p < m_arrFolders.size(); ++p) m_arrFolders[p]->m_nIndex = int(p);
    RenumberBooks();
    for (auto& book : m_arrBooks) {
        if (book->m_nParentIndex == deleted)
            MoveBookToFolder(book.get(), -1);
        else if (book->m_nParentIndex > deleted)
            MoveBookToFolder(book.get(), book->m_nParentIndex - 1);
    }
}

void CBookItemManager::DeleteBookByIndex(int index) {
    const auto found = std::find_if(m_arrBooks.begin(), m_arrBooks.end(),
                                    [index](const auto& book) { return book->m_nIndex == index; });
    if (found == m_arrBooks.end()) return;
    (*found)->m_pData.reset();
    // The erase below destroys the book, so no pointer to it may remain.
    if (m_pCurrentBook == found->get()) m_pCurrentBook = nullptr;
    if (m_pOpenBook == found->get()) m_pOpenBook = nullptr;
    m_arrBooks.erase(found);
    RenumberBooks();
}

// The book lives on with the caller, so m_pCurrentBook and m_pOpenBook are left alone even if they
// point to it.
std::unique_ptr<CBookItem> CBookItemManager::RemoveBookAt(int position) {
    if (position < 0 || size_t(position) >= m_arrBooks.size()) return nullptr;
    std::unique_ptr<CBookItem> book = std::move(m_arrBooks[size_t(position)]);
    m_arrBooks.erase(m_arrBooks.begin() + position);
    --m_nBookCount;
    // Books before the gap keep their numbers: taking out 2 of 0 to 4 turns 3 and 4 into 2 and 3.
    RenumberBooks(size_t(position));
    return book;
}

bool CBookItemManager::FolderHasBooks(int index) const {
    // An unknown index counts as -1 and so reads as having no books.
    return CountBooksInFolder(index) > 0;
}

int CBookItemManager::CountBooksInFolder(int index) const {
    // -1 keeps an unknown bookcase apart from an empty one, which gives 0.
    if (index < 0 || index >= m_nFolderCount) return -1;
    return int(std::count_if(m_arrBooks.begin(), m_arrBooks.end(),
                             [index](const auto& book) { return book->m_nParentIndex == index; }));
}

void CBookItemManager::MoveBookToFolder(CBookItem* book, int folderIndex) {
    if (!book) return;
    book->m_nParentIndex = folderIndex;
    const CBookItem* folder = folderIndex >= 0 ? FindFolderByIndex(folderIndex) : nullptr;
    book->m_strParentName = folder ? folder->m_strName : CString();
}

void CBookItemManager::RenumberBooks(size_t from) {
    for (size_t q = from; q < m_arrBooks.size(); ++q) m_arrBooks[q]->m_nIndex = int(q);
}
