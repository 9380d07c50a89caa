#include "PageText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace pagetext {

namespace {

const char16_t kStyleMarker[] = u"<style type=\"text/css\">body {";
const char kHtmlStart[] =
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">";

CString Tabs(int count) {
    return CString(u'\t', count);
}

bool IsHexDigit(char16_t ch) {
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

int HexValue(char16_t ch) {
    return ch <= u'9' ? ch - u'0' : (ch | 0x20) - u'a' + 10;
}

// An href's percent escapes name UTF-8 bytes.
CString DecodePercent(const CString& text) {
    if (text.Find(u'%') < 0) return text;
    const std::string utf8 = text.ToUtf8();
    std::string decoded;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '%' && i + 2 < utf8.size() && IsHexDigit(utf8[i + 1]) && IsHexDigit(utf8[i + 2])) {
            decoded += char(HexValue(utf8[i + 1]) * 16 + HexValue(utf8[i + 2]));
            i += 2;
        } else {
            decoded += utf8[i];
        }
    }
    return CString::FromUtf8(decoded);
}

}  // namespace

CString EscapeXml(const CString& text) {
    CString escaped;
    for (char16_t ch : text.Str()) {
        switch (ch) {
            case u'&':
                escaped += u"&amp;";
                break;
            case u'<':
                escaped += u"&lt;";
                break;
            case u'>':
                escaped += u"&gt;";
                break;
            case u'"':
                escaped += u"&quot;";
                break;
            case u'\'':
                escaped += u"&apos;";
                break;
            default:
                escaped += ch;
        }
    }
    return escaped;
}

PageKind PageKindOf(const CString& mediaType) {
    if (mediaType.CompareNoCase(u"application/xhtml+xml") == 0 || mediaType.CompareNoCase(u"text/html") == 0)
        return PageKind::Markup;
    if (mediaType.CompareNoCase(u"image/jpeg") == 0 || mediaType.CompareNoCase(u"image/png") == 0)
        return PageKind::Image;
    if (mediaType.CompareNoCase(u"image/svg+xml") == 0) return PageKind::Svg;
    return PageKind::None;
}

CString FindTagText(const CString& html, const CString& tagStart) {
    const int start = html.Find(tagStart);
    if (start < 0) return CString();
    const int end = html.Find(u'>', start + tagStart.GetLength());
    if (end < 0) return CString();
    return html.Mid(start, end - start + 1);
}

CString InjectHeadStyle(const CString& html) {
    const CString tag = FindTagText(html, u"</head");
    if (tag.IsEmpty()) return html;
    CString result = html;
    result.Replace(tag, CString(kStyleMarker) + u"</style>" + tag);
    return result;
}

CString CssString(const CString& text, char16_t quote) {
    CString escaped;
    for (char16_t ch : text.Str()) {
        // Hex escapes keep quotes, backslashes, line breaks and markup characters from ending the string,
        // the rule or the style element.
        if (ch == quote || ch == u'\\' || ch < 0x20 || ch == 0x7F || ch == u'<' || ch == u'>' || ch == u'&') {
            CString hex;
            hex.Format("\\%X ", unsigned(ch));
            escaped += hex;
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

CString FormatFixed(double value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return CString::FromUtf8(std::string_view(buffer, size_t(result.ptr - buffer)));
}

static bool IsSetLineHeight(double lineHeight) {
    return std::isfinite(lineHeight) && lineHeight > 0.0;
}

CString BuildPaginationCss(const PageStyle& style) {
    CString family, size, line;
    if (!style.fontFamily.IsEmpty()) family = u"font-family:'" + CssString(style.fontFamily, u'\'') + u"';";
    if (style.fontSize > 0) size.Format("font-size:%dpx;", style.fontSize);
    if (IsSetLineHeight(style.lineHeight)) line = u"line-height:" + FormatFixed(style.lineHeight) + u";";
    const CString fonts = family + u" " + size + u" " + line;
    const CString axis = style.leftToRight ? CString() : CString(u"-webkit-column-axis:horizontal;");

    CString head, columns, tail;
    head.Format(" text-align:justify; width:%dpx; height:%dpx; padding:0px; ", style.columnWidth,
                style.pageHeight);
    // Columns fill one after another: balanced columns of a body with a height lay the item out again and
    // end the same.
    columns.Format(
        " -webkit-touch-callout: none; -webkit-column-width:%dpx; -webkit-column-gap:%dpx; column-fill:auto;",
        style.pageWidth - style.gap, style.gap);
    if (!style.leftToRight) columns += u" direction:rtl;";
    // Pictures are never larger than a column, so they are never cut across two: a column's height in
    // pixels, since a percentage of a body of auto height bounds nothing. The lines they sit on need room for
    // a descent below them.
    const int pictureHeight = std::max(1, style.pageHeight * 95 / 100);
    tail.Format(
        " a {text-decoration: none;} img, video {width:auto; height:auto;} img, svg, video {max-height:%dpx "
        "!important; max-width:100%% !important; object-fit:contain; break-inside:avoid; "
        "-webkit-column-break-inside:avoid;} ",
        pictureHeight);
    // Columns of a right-to-left book run from the right edge, so the document scrolls to negative offsets.
    // The text itself keeps the direction its document gives it: the body's children that the document
    // leaves left-to-right are set back to it, at no specificity, so that the book's own rules still win.
    // The writing mode is the document's own; a vertical page drops these directions once it has loaded
    // (its columns run from the right by its writing mode).
    if (!style.leftToRight) tail += u"html {direction:rtl;} :where(body > :dir(ltr)) {direction:ltr;} ";
    return head + fonts + u" margin:0;" + Tabs(7) + columns + u" " + axis + u" } " + Tabs(7) + tail;
}

CString BuildFontOverrideStyle(const CString& family, int size, double lineHeight) {
    CString declarations;
    if (!family.IsEmpty()) declarations += u" font-family: \"" + CssString(family, u'"') + u"\" !important;";
    if (size > 0) {
        CString text;
        text.Format(" font-size:%dpx !important;", size);
        declarations += text;
    }
    if (IsSetLineHeight(lineHeight))
        declarations += u" line-height:" + FormatFixed(lineHeight) + u" !important;";
    CString style(u"<style type=\"text/css\">\n");
    for (const char16_t* selector : {u"body", u"div", u"p", u"span"})
        style += CString(selector) + u" {" + declarations + u"}\n";
    return style + u"</style>\n";
}

CString PreparePageHtml(const CString& html, const PageStyle& style) {
    CString result = html;
    // The empty rule InjectHeadStyle left, not a style element of the book's that starts the same way.
    const int marker = result.Find(CString(kStyleMarker) + u"</style>");
    if (marker >= 0) {
        const int markerEnd = marker + CString(kStyleMarker).GetLength();
        result = result.Left(markerEnd) + BuildPaginationCss(style) + result.Mid(markerEnd);
    }

    CString family = style.fontFamily;
    if (!style.leftToRight && style.language == u"ja")
        family = family.IsEmpty() ? CString(u"@MS UI Gothic") : u"@" + family;
    if (family.IsEmpty() && style.fontSize <= 0 && !IsSetLineHeight(style.lineHeight)) return result;
    const int head = result.Find(u"<head");
    if (head < 0) return result;
    const int headEnd = result.Find(u'>', head);
    if (headEnd < 0) return result;
    return result.Left(headEnd + 1) + BuildFontOverrideStyle(family, style.fontSize, style.lineHeight) +
           result.Mid(headEnd + 1);
}

// Width and height from the document's viewBox: its third and fourth numbers, whichever blanks or commas
// separate them.
static bool ReadViewBox(const CString& html, int& width, int& height) {
    CString lower = html;
    lower.MakeLower();
    const int start = lower.Find(u"viewbox=\"");
    if (start < 0) return false;
    const int valueStart = start + 9;
    const int end = lower.Find(u'"', valueStart);
    std::string value = lower.Mid(valueStart, (end < 0 ? lower.GetLength() : end) - valueStart).ToUtf8();
    std::replace(value.begin(), value.end(), ',', ' ');
    std::istringstream numbers(value);
    double box[4];
    for (double& number : box) {
        if (!(numbers >> number)) return false;
    }
    if (!(box[2] > 0 && box[3] > 0 && box[2] < 1e6 && box[3] < 1e6)) return false;
    width = int(box[2]);
    height = int(box[3]);
    return true;
}

CString WrapFixedLayoutPage(const CString& html, int pageWidth, int pageHeight, bool fillView) {
    const CString svg = FindTagText(html, u"<svg");
    const CString end = FindTagText(html, u"</svg");
    int width = pageWidth, height = pageHeight;
    ReadViewBox(html, width, height);
    CString result = html;
    if (!svg.IsEmpty()) {
        const CString blankTabs = u" " + Tabs(9) + u" ";
        CString viewport, size;
        viewport.Format("<meta name=\"viewport\" content=\"width=%d, height=%d\"/>", width, height);
        // The drawing is scaled into its box, whatever size its own attributes give it; nothing shows
        // outside the box. In a reflowable book the box is the whole view.
        const CString scaled(u"<style type=\"text/css\">body > div > svg {width:100%; height:100%;}</style>");
        if (fillView)
            size = u"left:0; top:0; width:100%; height:100%;";
        else
            size.Format("width: %dpx; height: %dpx;", width, height);
        const CString wrapper =
            CString::FromUtf8(kHtmlStart) + u"<head>" + blankTabs + u"<title></title>" +
            u"<meta http-equiv=\"default-style\" content=\"application/xhtml+xml; "
            u"charset=utf-8\" />" +
            blankTabs + viewport + scaled + u"</head><body style=\"margin:0px; padding:0px\">" +
            u"<div style=\"position:absolute; margin:0; padding:0; overflow:hidden; " + size + u"\">" + svg;
        result.Replace(svg, wrapper);
    }
    if (!end.IsEmpty()) result.Replace(end, end + u"</div></body></html>");
    return result;
}

CString BuildImagePage(const CString& href, int width, int height) {
    CString viewport;
    viewport.Format("<meta name=\"viewport\" content=\"width=%d, height=%d\"/>", width, height);
    return CString(u"<?xml version=\"1.0\" encoding=\"utf-8\" ?>") + u"<!DOCTYPE html>" +
           CString::FromUtf8(kHtmlStart) + u"<head>\t<title></title>" +
           u"<meta http-equiv=\"default-style\" content=\"application/xhtml+xml; charset=utf-8\" />" +
           viewport +
           // The image fills its page, whatever size the page is shown at, and keeps its shape.
           u"<style type=\"text/css\">html, body {height:100%; margin:0; padding:0;} img {display:block; "
           u"object-fit:contain;}</style>" +
           u"</head><body><img width=\"100%\" height=\"100%\" src=\"" + EscapeXml(href) + u"\"  ></img>" +
           u"</body></html>";
}

CString PageFileName(PageKind kind, const CString& href, int spinePosition, bool thumbnail) {
    const char16_t* suffix = thumbnail ? u"Thumb.xhtml" : u".xhtml";
    if (kind == PageKind::Image) {
        CString name;
        name.Format("temp_%d", spinePosition);
        return name + suffix;
    }
    if (kind == PageKind::Svg) {
        // Never the SVG file itself, even when its name does not end in ".svg".
        const int dot = href.GetLength() - 4;
        const bool svgName = dot >= 0 && href.Mid(dot).CompareNoCase(u".svg") == 0;
        return (svgName ? href.Left(dot) : href) + suffix;
    }
    return href;
}

bool NormalizeBookPath(const CString& relative, CString& normalized) {
    CString decoded = DecodePercent(relative);
    decoded.Replace(u'\\', u'/');
    if (decoded.IsEmpty() || decoded[0] == u'/' || decoded.Find(u'\0') >= 0) return false;
    std::vector<CString> parts;
    int from = 0;
    while (from <= decoded.GetLength()) {
        int slash = decoded.Find(u'/', from);
        if (slash < 0) slash = decoded.GetLength();
        const CString part = decoded.Mid(from, slash - from);
        if (part == u"..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.IsEmpty() && part != u".") {
            parts.push_back(part);
        }
        from = slash + 1;
    }
    if (parts.empty()) return false;
    normalized.Empty();
    for (const CString& part : parts) normalized += (normalized.IsEmpty() ? CString() : CString(u"/")) + part;
    return true;
}

bool ResolveInsideFolder(const CString& folder, const CString& relative, CString& path) {
    CString normalized;
    if (!NormalizeBookPath(relative, normalized)) return false;
    path = folder.IsEmpty() || folder[folder.GetLength() - 1] == u'/' ? folder + normalized
                                                                      : folder + u"/" + normalized;
    return true;
}

namespace {

const char kHex[] = "0123456789ABCDEF";

// The path's UTF-8 bytes, every one but unreserved characters and slashes percent-encoded.
std::string EncodedPath(const CString& path) {
    std::string url;
    for (unsigned char ch : path.ToUtf8()) {
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (plain) {
            url += char(ch);
        } else {
            url += '%';
            url += kHex[ch >> 4];
            url += kHex[ch & 15];
        }
    }
    return url;
}

}  // namespace

CString FileUrl(const CString& path) {
    return CString::FromUtf8("file://" + EncodedPath(path));
}

CString BookUrl(const CString& folder, const CString& path) {
    CString root = folder;
    while (root.GetLength() > 1 && root[root.GetLength() - 1] == u'/') root = root.Left(root.GetLength() - 1);
    if (root.IsEmpty() || root[0] != u'/' || path.GetLength() <= root.GetLength() + 1 ||
        path.Left(root.GetLength() + 1) != root + u"/")
        return CString();
    // The folder becomes the host in lower-case hexadecimal: a host holds no slashes and may lose its case.
    static const char kLowerHex[] = "0123456789abcdef";
    std::string url = "lwbook://";
    for (unsigned char ch : root.ToUtf8()) {
        url += kLowerHex[ch >> 4];
        url += kLowerHex[ch & 15];
    }
    return CString::FromUtf8(url + EncodedPath(path.Mid(root.GetLength())));
}

}  // namespace pagetext
