/*
 * Turns a file's bytes into text by trying encodings in a fixed order: a UTF-16 mark, then UTF-8
 * by its byte pattern or mark, then the ANSI code page. For a web page, the ANSI result is
 * searched for a meta tag's charset, and the same bytes are decoded again when it names another
 * code page. The scanning helpers take an index into the text and return the position where they
 * stopped, at most its length. Writing goes the other way, to UTF-8 alone.
 */
#include "TextFile.h"

#include <algorithm>
#include <string>

#include "CodePage.h"
#include "FileError.h"
#include "Files.h"
#include "Utf.h"

const CharsetCodePage g_charsetCodePages[9] = {
    {65001, u"utf-8"},   {51949, u"euc-kr"}, {949, u"ksc5601"},
    {932, u"shift_jis"}, {51932, u"euc-jp"}, {50220, u"iso-2022-jp"},
    {936, u"gb2312"},    {950, u"big5"},     {0, u""},
};

namespace {

bool IsSpace(char16_t ch) {
    return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n';
}

bool IsTagEnd(char16_t ch) {
    return ch == u'>' || ch == u'<';
}

int SkipSpace(std::u16string_view text, int i) {
    while (i < int(text.size()) && IsSpace(text[size_t(i)])) ++i;
    return i;
}

int SkipAlnum(std::u16string_view text, int i) {
    while (i < int(text.size())) {
        const char16_t ch = text[size_t(i)];
        if (!((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9'))) break;
        ++i;
    }
    return i;
}

int SkipAttributeName(std::u16string_view text, int i) {
    while (i < int(text.size())) {
        const char16_t ch = text[size_t(i)];
        if (IsSpace(ch) || ch == u'=' || IsTagEnd(ch)) break;
        ++i;
    }
    return i;
}

// Up to the next quotation mark, apostrophe, white space or tag bracket.
int SkipAttributeValue(std::u16string_view text, int i) {
    while (i < int(text.size())) {
        const char16_t ch = text[size_t(i)];
        if (IsSpace(ch) || ch == u'"' || ch == u'\'' || IsTagEnd(ch)) break;
        ++i;
    }
    return i;
}

// from may equal the text's length, which gives an empty view; substr would throw for a larger
// one.
bool StartsWith(std::u16string_view text, int from, int to, std::u16string_view prefix) {
    return text.substr(size_t(from), size_t(to - from)).starts_with(prefix);
}

enum class CharsetSearch { kFound, kNotHere, kNoneLeft };

// The name after the next "charset" and "=" from i, wherever they stand; when there is none from here,
// there is none further on either.
CharsetSearch CharsetAfter(std::u16string_view text, int i, CString& name) {
    const size_t keyword = text.find(u"charset", size_t(i));
    if (keyword == std::u16string_view::npos) return CharsetSearch::kNoneLeft;
    const size_t equals = text.find(u'=', keyword);
    if (equals == std::u16string_view::npos) return CharsetSearch::kNoneLeft;
    // In content="text/html; charset=euc-kr" the name runs from the "e" to the closing quotation
    // mark. An empty name gives kNotHere, so the caller's walk goes on.
    const int start = SkipSpace(text, int(equals) + 1);
    // Caps the name at 1023 characters, however far away the next stop is.
    const int end = std::min(SkipAttributeValue(text, start), start + 1023);
    name = CString(text.substr(size_t(start), size_t(end - start)));
    return name.IsEmpty() ? CharsetSearch::kNotHere : CharsetSearch::kFound;
}

// Walks the attributes of one meta tag from i; stops at the tag's end.
CharsetSearch CharsetOfMetaTag(std::u16string_view text, int& i, CString& name) {
    const int length = int(text.size());
    for (;;) {
        i = SkipSpace(text, i);
        if (i >= length || IsTagEnd(text[size_t(i)])) return CharsetSearch::kNotHere;
        const int nameStart = i;
        i = SkipAttributeName(text, i);
        // From the "=" this stops at an opening quotation mark, so the words inside the value are
        // walked next as if they were names.
        const int stop = SkipAttributeValue(text, i);
        if (StartsWith(text, nameStart, i, u"content")) {
            const CharsetSearch found = CharsetAfter(text, i, name);
            if (found != CharsetSearch::kNotHere) return found;
        }
        if (stop >= length || IsTagEnd(text[size_t(stop)])) {
            // i rests on the bracket itself, so a "<" that ends this tag is found as the start of
            // the next.
            i = stop;
            return CharsetSearch::kNotHere;
        }
        i = stop + 1;
    }
}

bool HasUtf16Mark(const std::string& bytes) {
    return bytes.size() >= 2 &&
           ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

// The units after the mark up to the first zero unit; an odd last byte is dropped.
CString DecodeUtf16(const std::string& bytes) {
    const bool bigEndian = bytes[0] == '\xFE';
    std::u16string units;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // Unsigned, because a negative char would spread its sign bits over the other byte. After
        // FF FE, the bytes 41 00 give 0x0041, "A".
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        const char16_t unit = bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
        if (unit == 0) break;
        units += unit;
    }
    return CString(std::move(units));
}

bool IsHtmlExtension(const CString& extension) {
    return extension.CompareNoCase(u".htm") == 0 || extension.CompareNoCase(u".html") == 0;
}

// The ANSI code page, or the one a web page's meta tag names.
CString DecodeAnsi(std::string_view bytes, const CString& extension) {
    std::u16string text;
    // This first reading only has to make the tag's ASCII characters legible; a named code page
    // replaces the whole text.
    codepage::ToUtf16(codepage::kAnsi, bytes, text);
    int codePage = codepage::kWestern;
    if (IsHtmlExtension(extension) && FindMetaCharset(CString(text), codePage) &&
        codePage != codepage::kWestern && codePage != codepage::kAnsi) {
        codepage::ToUtf16(codePage, bytes, text);
    }
    return CString(std::move(text));
}

// Bell, backspace, tab, line feed, form feed, carriage return and escape; other control bytes
// except zero make IsUtf8Text refuse the text.
bool IsTextControlByte(unsigned char b) {
    return b == 0x07 || b == 0x08 || b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D || b == 0x1B;
}

// Continuation bytes a lead byte announces; 0 for a byte that cannot lead.
int ContinuationCount(unsigned char lead) {
    // Each mask keeps the length bits and the zero after them: 0xE3 & 0xF0 is 0xE0, so two bytes
    // follow. The last two forms, of five and six bytes in all, are from the older UTF-8
    // definition.
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    if ((lead & 0xF8) == 0xF0) return 3;
    if ((lead & 0xFC) == 0xF8) return 4;
    if ((lead & 0xFE) == 0xFC) return 5;
    return 0;
}

}  // namespace

// Accepts text with at least one complete multi-byte sequence and no stray bytes; plain ASCII is left
// to the ANSI reading, which gives the same text.
bool IsUtf8Text(std::string_view bytes) {
    bool sawSequence = false;
    size_t i = 0;
    while (i < bytes.size() && bytes[i] != '\0') {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            if (!(IsTextControlByte(b) || (b >= 0x20 && b <= 0x7E))) return false;
            ++i;
            continue;
        }
        const int extra = ContinuationCount(b);
        if (extra == 0) return false;
        for (int k = 1; k <= extra; ++k) {
            // A sequence cut off by the end is no error, but does not count either: E3 81 82 E3 81
            // is accepted for its first character, E3 81 alone is not.
            if (i + size_t(k) >= bytes.size() || bytes[i + size_t(k)] == '\0') return sawSequence;
            if ((static_cast<unsigned char>(bytes[i + size_t(k)]) & 0xC0) != 0x80) return false;
        }
        sawSequence = true;
        i += size_t(extra) + 1;
    }
    return sawSequence;
}

// Finds the charset that a meta tag's content attribute names; codePage is left alone when none does.
bool FindMetaCharset(const CString& html, int& codePage) {
    const std::u16string_view text = html.Str();
    int i = 0;
    while ((i = html.Find(u'<', i)) >= 0) {
        i = SkipSpace(text, i + 1);
        const int nameStart = i;
        i = SkipAlnum(text, i);
        const bool isMeta = StartsWith(text, nameStart, i, u"meta");
        i = SkipSpace(text, i);
        if (!isMeta) continue;
        CString name;
        const CharsetSearch found = CharsetOfMetaTag(text, i, name);
        if (found == CharsetSearch::kNoneLeft) return false;
        if (found == CharsetSearch::kFound) {
            // A name the table lacks counts as found too and gives 0, the ANSI code page, so
            // DecodeAnsi keeps its first reading.
            codePage = CharsetToCodePage(name);
            return true;
        }
    }
    return false;
}

int CharsetToCodePage(const CString& name) {
    CString lower = name;
    lower.MakeLower();
    const std::u16string_view text = lower.Str();
    // A longer name matches by its start, so "big5-hkscs" gives 950.
    for (const CharsetCodePage& entry : g_charsetCodePages) {
        if (text.starts_with(entry.name)) return entry.codePage;
    }
    return 0;
}

bool ReadTextFile(const CString& path, CString& text) {
    text.Empty();
    const int dot = path.ReverseFind(u'.');
    const CString extension = dot >= 0 ? path.Mid(dot) : CString();
    std::string bytes;
    int error = 0;
    if (!files::ReadWholeFile(path, bytes, &error)) {
        files::ReportError(path, error);
        return false;
    }
    if (bytes.empty()) return false;
    // Tested before the cut at the first zero byte below, since UTF-16 text has a zero byte in
    // each ASCII character.
    if (HasUtf16Mark(bytes)) {
        text = DecodeUtf16(bytes);
        return true;
    }
    std::string_view data(bytes.c_str());  // up to the first zero byte
    // The mark settles it even when IsUtf8Text refuses a later byte. It is cut off so that it does
    // not become the first character of the text.
    if (IsUtf8Text(data) || data.starts_with("\xEF\xBB\xBF")) {
        if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
        text = CString(utf::ToUtf16(data));
    } else {
        text = DecodeAnsi(data, extension);
    }
    return true;
}

bool WriteUtf8File(const CString& path, const CString& text) {
    // Without a zero character find gives npos, and substr then keeps the whole text.
    const std::u16string_view units = std::u16string_view(text.Str()).substr(0, text.Str().find(u'\0'));
    int error = 0;
    if (!files::WriteWholeFile(path, utf::ToUtf8(units), &error)) {
        files::ReportError(path, error);
        return false;
    }
    return true;
}
