// The steps every road of import shares: a new book id, the engine's import and metadata reads (on any
// thread), then a new library entry in a bookcase (on the user-interface thread, like every change of the
// library model). Also the deletion of a library book from the engine and the model.
#pragma once

#include <ctime>

#include "BookItemManager.h"
#include "CString.h"
#include "EpubViewerController.h"
#include "ImportSources.h"

// What the engine part of an import found for the new entry.
struct CImportedBook {
    CString m_strPath;
    CString m_strBookId;
    CString m_strTitle;
    CString m_strCreator;
    CString m_strDescription;
    CString m_strVolume;
};

// False, with the reason when asked, when the engine could not import the file; nothing is left of it.
bool ImportBookFile(CEpubViewerController& engine, const CString& path, CImportedBook& book,
                    CString* pReason = nullptr);
// The text fit for one line of a report: backslash, tab, line breaks and other control characters are
// written as escapes (\\, \t, \n, \r, \xHH), so that a member name cannot break or fake a line.
CString EscapeControlCharacters(const CString& text);
// Appends the entry, a new book of the bookcase at folderIndex, and returns it.
CBookItem* AddImportedBook(CBookItemManager& library, const CImportedBook& book, int folderIndex,
                           const CString& addDay);
// The position of the first book whose recorded path names the file at path, both normalised (a book
// named "./a.epub" on the command line is the one recorded under its absolute path); -1 when none.
int FindBookByPath(const CBookItemManager& library, const CString& path);
// "yyyy.mm.dd / hh:mm:ss"; the hour without a leading zero unless twoDigitHour.
CString FormatAddDay(const std::tm& local, bool twoDigitHour);
// The added date of a book imported at local time by the road: two digits of hour from the file dialog,
// as few as the hour needs from the other roads.
CString AddDayOf(ImportRoad road, const std::tm& local);

// Deletes a book of the library: its folder and rows in the engine, then its entry. False, touching
// nothing, for an id that is no book id or names no book of the library.
bool DeleteLibraryBook(CEpubViewerController& engine, CBookItemManager& library, const CString& bookId);
