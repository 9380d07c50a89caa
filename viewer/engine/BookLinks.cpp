/*
 * Sorts the links of a book's pages into kinds and turns their targets into paths inside the
 * unpacked book. Paths go through ResolveInsideFolder, which decodes percent escapes, so parts
 * that are already decoded are escaped again before they are joined to a link's text. Links are
 * resolved against the folder of the document that holds them, manifest hrefs against the
 * package's base folder. The functions keep no state; results come back through reference
 * parameters, which count only when the function returns true.
 */
#include "BookLinks.h"

#include "EpubPackage.h"
#include "Files.h"
#include "NotePopupPage.h"
#include "PageText.h"

namespace links {

namespace {

bool StartsWithNoCase(const CString& text, std::u16string_view prefix) {
    return text.GetLength() >= int(prefix.size()) && text.Left(int(prefix.size())).CompareNoCase(prefix) == 0;
}

// ResolveInsideFolder decodes percent escapes once, for the whole text: a literal "%" of a decoded path
// must reach it escaped.
CString EscapePercent(const CString& path) {
    // "50%.xhtml" becomes "50%25.xhtml", which decodes to the name on disk again.
    CString escaped = path;
    escaped.Replace(u"%", u"%25");
    return escaped;
}

// "C:", "file:", "javascript:" and the like before the first separator.
bool HasSchemeOrDrive(const CString& file) {
    // In "C:\a" the colon at 1 precedes the separator at 2, so it marks a drive; in
    // "notes/a:b.xhtml" it belongs to a file name.
    const int colon = file.Find(u':');
    if (colon < 0) return false;
    const int slash = file.FindOneOf(u"/\\");
    return slash < 0 || colon < slash;
}

// A path that may name a file of the book once resolved: relative, without a scheme or drive.
bool IsBookRelative(const CString& file) {
    return !file.IsEmpty() && file[0] != u'/' && file[0] != u'\\' && !HasSchemeOrDrive(file);
}

}  // namespace

// The order of the tests decides: a noteref is a note whatever its target looks like, and what no
// test claims is a link into the book.
LinkAction ClassifyLink(const CString& epubType, const CString& target) {
    if (epubType == u"noteref") return {LinkKind::Note, target};
    for (auto [scheme, kind] :
         {std::pair{u"highlight://", LinkKind::Highlight}, {u"memo://", LinkKind::Memo}}) {
        if (target.Find(scheme) >= 0) {
            CString id = target;
            id.Replace(scheme, u"");
            return {kind, id};
        }
    }
    if (StartsWithNoCase(target, u"http://") || StartsWithNoCase(target, u"https://"))
        return {LinkKind::Web, target};
    if (StartsWithNoCase(target, u"mailto:")) return {LinkKind::Mail, target};
    // Only a bare "#" leads nowhere; "#ch2" has an empty file part and goes on to become a Book
    // link.
    if (target.IsEmpty() || target == u"#") return {LinkKind::Nothing, target};
    // The fragment is cut off first, so that "fig.PNG#a" still counts as an image.
    const CString file = SplitTarget(target).file;
    const CString extension = file.Right(3);
    for (const char16_t* image : {u"jpg", u"bmp", u"png"}) {
        if (extension.CompareNoCase(image) == 0) return {LinkKind::Image, target};
    }
    return {LinkKind::Book, target};
}

// The fragment ends at a second "#": in "a.xhtml#p1#p2" the marks stand at 7 and 10, which leaves
// the two characters "p1".
TargetParts SplitTarget(const CString& target) {
    const int hash = target.Find(u'#');
    if (hash < 0) return {target, CString()};
    const int next = target.Find(u'#', hash + 1);
    const int end = next < 0 ? target.GetLength() : next;
    return {target.Left(hash), target.Mid(hash + 1, end - hash - 1)};
}

bool ResolveBookFile(const CString& bookRoot, const CString& documentPath, const CString& file,
                     CString& path) {
    // A target without a file part means the document itself.
    if (file.IsEmpty()) return pagetext::ResolveInsideFolder(bookRoot, EscapePercent(documentPath), path);
    if (!IsBookRelative(file)) return false;
    const CString folder = documentPath.Left(documentPath.ReverseFind(u'/') + 1);
    // Only the folder is escaped, as the link's own text still carries its escapes. A document at
    // the root has no slash, so -1 + 1 leaves an empty folder.
    return pagetext::ResolveInsideFolder(bookRoot, EscapePercent(folder) + file, path);
}

// The base folder is joined without a separator, so it must be empty or end in a slash.
bool ItemPath(const CEpubPackage& package, const CString& bookRoot, const CString& idref, CString& path) {
    const CString href = package.GetItemHref(idref);
    if (!IsBookRelative(href)) return false;
    return pagetext::ResolveInsideFolder(bookRoot, EscapePercent(package.GetBaseFolder()) + href, path);
}

ItemsByPath LinearItemsByPath(const CEpubPackage& package, const CString& bookRoot) {
    std::unordered_map<CString, CString> hrefs;
    // When two manifest items share an id, emplace keeps the first.
    for (const auto& item : package.GetManifestItems())
        hrefs.emplace(item->GetItemAttribute(u"id"), item->GetItemAttribute(u"href"));
    ItemsByPath items;
    const CString base = EscapePercent(package.GetBaseFolder());
    for (const auto& itemref : package.GetSpineItems()) {
        if (!IsLinearItemref(*itemref)) continue;
        const CString idref = itemref->GetItemAttribute(u"idref");
        // The manifest id is what precedes the last underscore: "chap_1_3" is looked up as
        // "chap_1", while the result keeps the whole idref.
        const int cut = idref.ReverseFind(u'_');
        const auto href = hrefs.find(cut < 0 ? CString() : idref.Left(cut));
        CString path;
        if (href == hrefs.end() || !IsBookRelative(href->second) ||
            !pagetext::ResolveInsideFolder(bookRoot, base + href->second, path))
            continue;
        items.emplace(path, idref);
    }
    return items;
}

// The closing slash keeps "/lib/b1" from matching "/lib/b10/a.xhtml". The root itself is not
// inside the book.
bool RelativeToBook(const CString& bookRoot, const CString& fullPath, CString& relative) {
    CString root = bookRoot;
    if (root.IsEmpty() || root[root.GetLength() - 1] != u'/') root += u'/';
    if (fullPath.GetLength() <= root.GetLength() || fullPath.Left(root.GetLength()) != root) return false;
    relative = fullPath.Mid(root.GetLength());
    return true;
}

// The fragment becomes part of a file name, hence the check before any path is built. Without a
// fragment the whole source is copied as the note page.
bool WriteNotePage(const CString& bookRoot, const CString& documentPath, const CString& target,
                   CString& notePath, CString& fragment) {
    const TargetParts parts = SplitTarget(target);
    CString source;
    if (!IsSafeFragment(parts.fragment) || !ResolveBookFile(bookRoot, documentPath, parts.file, source) ||
        !files::Exists(source) || files::IsFolder(source))
        return false;
    notePath = NotePagePath(source, parts.fragment);
    fragment = parts.fragment;
    if (!parts.fragment.IsEmpty()) return BuildNotePopupPage(source, parts.fragment, notePath);
    std::string bytes;
    return files::ReadWholeFile(source, bytes) && files::WriteWholeFile(notePath, bytes);
}

// Unlike SplitTarget this keeps the "#" and all that follows it in the fragment, and a target
// without a file part is refused.
bool FindFileToShow(const CString& bookRoot, const CString& documentPath, const CString& target,
                    CString& path, CString& fragment) {
    const int hash = target.Find(u'#');
    const CString file = hash < 0 ? target : target.Left(hash);
    if (file.IsEmpty() || !ResolveBookFile(bookRoot, documentPath, file, path)) return false;
    fragment = hash < 0 ? CString() : target.Mid(hash);
    return files::Exists(path) && !files::IsFolder(path);
}

// A dot counts only after the last slash: "/b.1/note" with "n1" gives "/b.1/note_n1.xhtml", not a
// cut inside the folder's name.
CString NotePagePath(const CString& source, const CString& fragment) {
    const int dot = source.ReverseFind(u'.');
    const int cut = dot > source.ReverseFind(u'/') ? dot : source.GetLength();
    return source.Left(cut) + u"_" + fragment + u".xhtml";
}

// The explicit length of 4 keeps the closing NUL in the set; a view made from the bare literal
// would stop before it. An empty fragment passes.
bool IsSafeFragment(const CString& fragment) {
    return fragment.FindOneOf(std::u16string_view(u"\\/:\0", 4)) < 0;
}

}  // namespace links
