// Where the links of a book lead: what a clicked link asks for, and which file of the book a relative
// target names. Book files are untrusted: a target resolves only to a file inside the unpacked book's folder,
// and it names a manifest item only when their resolved paths are equal.
#pragma once

#include <unordered_map>

#include "CString.h"

class CEpubPackage;

namespace links {

enum class LinkKind {
    Note,       // a note reference: the note opens alone in the pop-up
    Highlight,  // the engine's own link of a highlight; value is its id
    Memo,       // the engine's own link of a memo mark; value is its id
    Web,        // http and https: the user's browser
    Mail,       // mailto: the user's mail program
    Nothing,    // "#" or no target
    Image,      // a link to an image is not followed
    Book,       // a file of the book, relative to the document
};

struct LinkAction {
    LinkKind kind = LinkKind::Nothing;
    CString value;
};

// The road a click on a link with this epub:type and href takes.
LinkAction ClassifyLink(const CString& epubType, const CString& target);

// A target split at its first "#"; the fragment ends at a further "#".
struct TargetParts {
    CString file;
    CString fragment;
};
TargetParts SplitTarget(const CString& target);

// The full path of the file that `file` (a URL path, relative to the document) names from the document at
// documentPath (a path relative to bookRoot, "/" separated). An empty file names the document itself.
// False for an absolute path, a URL with a scheme, or a path that leaves bookRoot.
bool ResolveBookFile(const CString& bookRoot, const CString& documentPath, const CString& file,
                     CString& path);
// The full path of a spine item's file (idref in the handed-out form); false when it has none.
bool ItemPath(const CEpubPackage& package, const CString& bookRoot, const CString& idref, CString& path);
// The linear spine items by the full path of their file; a file named twice maps to its first item.
using ItemsByPath = std::unordered_map<CString, CString>;
ItemsByPath LinearItemsByPath(const CEpubPackage& package, const CString& bookRoot);
// The path of a full path relative to bookRoot; false when it does not lie below it.
bool RelativeToBook(const CString& bookRoot, const CString& fullPath, CString& relative);

// Writes the stand-alone page of the note that target (a note reference) names from the document at
// documentPath: the note's element alone, or a copy of the whole document when target has no fragment.
// The source and the page stay inside bookRoot. False when nothing was written.
bool WriteNotePage(const CString& bookRoot, const CString& documentPath, const CString& target,
                   CString& notePath, CString& fragment);
// A file of the book that target names from the document at documentPath, for the pop-up: an existing
// file inside bookRoot, with the fragment keeping its "#". False when there is none.
bool FindFileToShow(const CString& bookRoot, const CString& documentPath, const CString& target,
                    CString& path, CString& fragment);

// The stand-alone page of a note: the source without its extension, "_", the fragment and ".xhtml".
CString NotePagePath(const CString& source, const CString& fragment);
// A fragment that can be part of a file name: no separators, no drive or scheme colon.
bool IsSafeFragment(const CString& fragment);

}  // namespace links
