// epubinfo BOOK.epub: prints, as one JSON object, what the package and contents readers find in a book.
#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>

#include <iostream>

#include "BookImport.h"
#include "EpubArchive.h"
#include "EpubPackageReader.h"

namespace {

using Poco::JSON::Array;
using Poco::JSON::Object;

// By default Poco sorts the keys; this option prints them in the order they are set.
Object::Ptr NewObject() {
    return new Object(Poco::JSON_PRESERVE_KEY_ORDER);
}

// The idref as the book writes it, without the reader's "_<position>" suffix.
std::string WrittenIdref(const CString& idref) {
    // The cut is at the last underscore, so those in the book's own id survive: "chap_1_3" gives
    // "chap_1".
    return idref.Left(idref.ReverseFind(u'_')).ToUtf8();
}

Array::Ptr SpineOf(const CEpubPackage& package) {
    Array::Ptr spine = new Array;
    for (const auto& itemref : package.GetSpineItems()) {
        const CString idref = itemref->GetItemAttribute(u"idref");
        Object::Ptr entry = NewObject();
        entry->set("idref", WrittenIdref(idref));
        // The lookup takes the idref with its suffix; only the printed one is shortened.
        entry->set("href", package.GetItemHref(idref).ToUtf8());
        entry->set("linear", IsLinearItemref(*itemref));
        spine->add(entry);
    }
    return spine;
}

Array::Ptr TocOf(const CEpubPackage& package) {
    Array::Ptr toc = new Array;
    // The contents tree is printed as a flat list, and depth is what lets a reader rebuild the
    // nesting.
    for (const CTocNavItem* item : TocInReadingOrder(package.GetTocItems())) {
        Object::Ptr entry = NewObject();
        entry->set("depth", item->m_nDepth);
        entry->set("label", item->m_strLabel.ToUtf8());
        entry->set("href", item->m_strTarget.ToUtf8());
        toc->add(entry);
    }
    return toc;
}

Object::Ptr Describe(const CEpubPackage& package) {
    Object::Ptr info = NewObject();
    info->set("title", package.GetTitle().ToUtf8());
    info->set("creator", package.GetCreator().ToUtf8());
    info->set("language", package.GetLanguage().ToUtf8());
    info->set("identifier", package.GetIdentifier().ToUtf8());
    // Letter case is ignored, and any other value, an empty one included, is reported as
    // reflowable.
    const bool fixed = package.GetRenditionLayout().CompareNoCase(u"pre-paginated") == 0;
    info->set("layout", fixed ? "pre-paginated" : "reflowable");
    info->set("spread", package.GetRenditionSpread().ToUtf8());
    info->set("direction", package.GetPageProgressionDirection().ToUtf8());
    info->set("cover", package.GetCoverPath().ToUtf8());
    info->set("spine", SpineOf(package));
    info->set("toc", TocOf(package));
    info->set("landmarks", int(package.GetLandmarks().size()));
    info->set("pagelist", int(package.GetPageList().size()));
    return info;
}

// Errors go to stderr, which keeps stdout for the JSON, and the returned 1 serves as the exit
// status.
int Fail(const std::string& reason) {
    std::cerr << "error: " << reason << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return Fail("usage: epubinfo BOOK.epub");
    const auto archive = OpenZipArchive(CString::FromUtf8(argv[1]));
    if (!archive) return Fail("cannot open " + std::string(argv[1]) + " as a ZIP archive");
    CString reason;
    // The reader is a temporary that is gone after this statement, whereas the archive stays open
    // until main returns. The reason is filled in for the failure message, where its control
    // characters are escaped.
    const auto package = CEpubPackageReader().OpenPackage(*archive, &reason);
    if (!package) {
        return Fail(std::string(argv[1]) +
                    " is not a readable EPUB package: " + EscapeControlCharacters(reason).ToUtf8());
    }
    // The whole object is built before any of it is printed, so a failure above leaves stdout
    // empty.
    Describe(*package)->stringify(std::cout);
    std::cout << "\n";
    return 0;
}
