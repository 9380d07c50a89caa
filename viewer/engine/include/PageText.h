// The text of the page files the engine writes for its web views: the pagination style of reflowable pages,
// the font override, the wrappers around image and SVG items, and where each page file goes.
#pragma once

#include "CString.h"

namespace pagetext {

// What a reflowable page is laid out with.
struct PageStyle {
    int pageWidth = 0;
    int pageHeight = 0;
    int gap = 0;
    int columnWidth = 0;
    // Right-to-left books run their columns from right to left; the writing mode is the document's own.
    bool leftToRight = true;
    CString fontFamily;  // empty: the book's own
    int fontSize = 0;    // pixels; 0: the book's own
    double lineHeight = 0.0;
    CString language;  // the package's language
};

// How a spine item of a media type becomes a page.
enum class PageKind { None, Markup, Image, Svg };
PageKind PageKindOf(const CString& mediaType);

// The text from the first tagStart (exact case) to the next ">" inclusive; empty when either is missing.
CString FindTagText(const CString& html, const CString& tagStart);
// Puts an open "body {" style rule before every end tag of the head, for PreparePageHtml to fill.
CString InjectHeadStyle(const CString& html);
// The declarations that close the open body rule: columns, page size, fonts and writing direction.
CString BuildPaginationCss(const PageStyle& style);
// A style element forcing the chosen fonts on body, div, p and span; only the values that are set.
CString BuildFontOverrideStyle(const CString& family, int size, double lineHeight);
// Fills the open body rule and adds the font override after the head's start tag.
CString PreparePageHtml(const CString& html, const PageStyle& style);
// An XHTML page around an SVG document, declared at the size of its viewBox or else of the page, the
// drawing scaled into a box of that size, or into the whole view when fillView is set (reflowable books).
CString WrapFixedLayoutPage(const CString& html, int pageWidth, int pageHeight, bool fillView);
// An XHTML page that shows one image item of width by height pixels; href is the item's manifest href.
CString BuildImagePage(const CString& href, int width, int height);

// Text made safe inside XML content or a quoted attribute: & < > " and ' as entities.
CString EscapeXml(const CString& text);
// The declarations' values, made safe for CSS inside an XHTML style element.
CString CssString(const CString& text, char16_t quote);
// Like printf's "%f", whatever the process's locale.
CString FormatFixed(double value);

// The path of an item's page file relative to the package folder. Image items get a wrapper of their own per
// spine position, so that two images on screen never share a file; thumbnail views write their own copy.
CString PageFileName(PageKind kind, const CString& href, int spinePosition, bool thumbnail);

// A relative path of the book with its percent escapes decoded and "." and ".." resolved, '/' between its
// parts; false when it is absolute, empty or would leave the book.
bool NormalizeBookPath(const CString& relative, CString& normalized);
// folder joined with a normalised relative path of the book; false where NormalizeBookPath fails.
bool ResolveInsideFolder(const CString& folder, const CString& relative, CString& path);
// The file URL of an absolute path.
CString FileUrl(const CString& path);
// The address of a file of a book for the book's page views: the bridge serves such a view the files of
// that book's folder and nothing else. Empty when the path does not lie inside the folder.
CString BookUrl(const CString& folder, const CString& path);

}  // namespace pagetext
