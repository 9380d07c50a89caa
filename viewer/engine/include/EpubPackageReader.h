// Reads one EPUB archive into a CEpubPackage: mimetype, container, package document, cover, rendition
// properties and table of contents. Holds no state, so one reader may serve any number of calls and
// threads. It never touches the unpacked book folder.
#pragma once

#include <memory>

#include "CString.h"
#include "EpubPackage.h"

class CEpubArchive;
class CXmlNodeWrapper;
class CXmlNodeListWrapper;

class CEpubPackageReader {
public:
    // Null when the archive is no EPUB the reader accepts.
    std::unique_ptr<CEpubPackage> OpenPackage(const CEpubArchive& archive) const;
    // Null when the text is no well-formed XML; an empty package when it has no package element.
    std::unique_ptr<CEpubPackage> ParseOpf(const CString& text) const;

    void FindCoverImage(CEpubPackage* package, const CEpubArchive& archive, const CString& baseFolder) const;
    void ReadRenditionProperties(CEpubPackage* package, const CEpubArchive& archive,
                                 const CString& baseFolder) const;

    // Table of contents: the navigation document, else the NCX.
    void LoadToc(CEpubPackage* package, const CEpubArchive& archive, const CString& baseFolder) const;
    void ParseNavDocument(CEpubPackage* package, const CString& text) const;
    void ParseNcx(CEpubPackage* package, const CString& text) const;
    void ParseNavListItem(CEpubPackage* package, int depth, const CString& parentLabel,
                          const CXmlNodeListWrapper& items, int index) const;
    void ParseNcxNavPoint(CEpubPackage* package, int depth, const CString& parentLabel,
                          const CXmlNodeListWrapper& navPoints, int index) const;

private:
    void ParseTocNav(CEpubPackage* package, const CXmlNodeWrapper& nav) const;
    void ParseTopLevelNavItem(CEpubPackage* package, const CXmlNodeWrapper& li) const;
    void ParseLandmarks(CEpubPackage* package, const CXmlNodeWrapper& nav) const;
    void ParsePageList(CEpubPackage* package, const CXmlNodeWrapper& nav) const;
};
