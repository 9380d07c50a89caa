// Reads one EPUB archive into a CEpubPackage: mimetype, container, package document, cover, rendition
// properties and table of contents. Holds no state, so one reader may serve any number of calls and
// threads. It never touches the unpacked book folder.
#pragma once

#include <cstdint>
#include <memory>

#include "CString.h"
#include "EpubPackage.h"

class CEpubArchive;
class CXmlNodeWrapper;
class CXmlNodeListWrapper;

// The container, package, navigation and NCX documents of real books stay far below this; larger ones are
// refused before they are parsed.
constexpr int64_t kMaxPackageDocumentSize = int64_t(8) << 20;
// The XML parser rescans a tag, comment or processing instruction from its start for every further 4 KB
// of it, so that one long attribute takes time by the square of its length: longer ones are refused.
constexpr size_t kMaxMarkupLength = 64 * 1024;

class CEpubPackageReader {
public:
    // Null when the archive is no EPUB the reader accepts; the reason then says why.
    std::unique_ptr<CEpubPackage> OpenPackage(const CEpubArchive& archive, CString* reason = nullptr) const;
    // Null when the text is no well-formed XML; an empty package when it has no package element.
    std::unique_ptr<CEpubPackage> ParseOpf(const CString& text) const;

    void FindCoverImage(CEpubPackage* package, const CEpubArchive& archive, const CString& baseFolder) const;
    void ReadRenditionProperties(CEpubPackage* package, const CEpubArchive& archive,
                                 const CString& baseFolder) const;

    // Table of contents: the navigation document, else the NCX. False when that document is refused.
    bool LoadToc(CEpubPackage* package, const CEpubArchive& archive, const CString& baseFolder,
                 CString* reason = nullptr) const;
    void ParseNavDocument(CEpubPackage* package, const CString& text) const;
    void ParseNcx(CEpubPackage* package, const CString& text) const;
    void ParseNavListItem(CEpubPackage* package, int depth, const CString& parentLabel,
                          const CXmlNodeListWrapper& items, int index) const;
    void ParseNcxNavPoint(CEpubPackage* package, int depth, const CString& parentLabel,
                          const CXmlNodeListWrapper& navPoints, int index) const;

private:
    // The member's text when it is there and within kMaxPackageDocumentSize; false with a reason otherwise.
    bool ReadDocument(const CEpubArchive& archive, const CString& name, const char16_t* what, CString& text,
                      CString* reason) const;
    void ParseTocNav(CEpubPackage* package, const CXmlNodeWrapper& nav) const;
    void ParseTopLevelNavItem(CEpubPackage* package, const CXmlNodeWrapper& li) const;
    void ParseLandmarks(CEpubPackage* package, const CXmlNodeWrapper& nav) const;
    void ParsePageList(CEpubPackage* package, const CXmlNodeWrapper& nav) const;
};
