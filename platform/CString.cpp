/*
 * Implements text held as a single UTF-16 string. Lengths and positions count code units, so a
 * character outside the Basic Multilingual Plane takes two. Searches report -1 when nothing is
 * found, and slices clamp their ranges instead of failing. UTF-8 appears only in the conversions
 * and in Format, which builds its result in UTF-8 first and then converts it.
 */
#include "CString.h"

#include <glib.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "Utf.h"

namespace {

constexpr std::u16string_view kWhiteSpace = u" \t\r\n\v\f";

}  // namespace

char16_t ToLowerUnit(char16_t ch) {
    if (ch < 0x80) return (ch >= u'A' && ch <= u'Z') ? char16_t(ch + 32) : ch;
    // Half of a surrogate pair has no case of its own and must pass unchanged to keep the pair
    // intact.
    if (ch >= 0xD800 && ch <= 0xDFFF) return ch;
    const gunichar lower = g_unichar_tolower(ch);
    // A mapping that would not fit in one unit is dropped and the original kept, so the length of
    // a text stays the same.
    return lower <= 0xFFFF ? char16_t(lower) : ch;
}

char16_t ToUpperUnit(char16_t ch) {
    if (ch < 0x80) return (ch >= u'a' && ch <= u'z') ? char16_t(ch - 32) : ch;
    if (ch >= 0xD800 && ch <= 0xDFFF) return ch;
    const gunichar upper = g_unichar_toupper(ch);
    return upper <= 0xFFFF ? char16_t(upper) : ch;
}

CString::CString(const char16_t* text) {
    if (text) m_text = text;
}

CString::CString(const char16_t* text, int length) {
    // Copies exactly length units, including any zeros among them; null or a length of 0 or less
    // leaves the text empty.
    if (text && length > 0) m_text.assign(text, size_t(length));
}

CString::CString(char16_t ch, int repeat) {
    if (repeat > 0) m_text.assign(size_t(repeat), ch);
}

CString CString::FromUtf8(std::string_view utf8) {
    return CString(utf::ToUtf16(utf8));
}

std::string CString::ToUtf8() const {
    return utf::ToUtf8(m_text);
}

CString& CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses up the copied argument list, leaving args fresh for
    // the second pass.
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // One more byte for the terminating zero: "Command %u" with 40010 needs 13 characters and a
    // buffer of 14. A negative result, meaning a formatting error, ends as empty text.
    std::vector<char> buffer(size_t(needed > 0 ? needed : 0) + 1);
    if (needed > 0) std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    m_text = utf::ToUtf16(std::string_view(buffer.data(), size_t(needed > 0 ? needed : 0)));
    return *this;
}

CString& CString::operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char16_t* other) {
    if (other) m_text += other;
    return *this;
}

CString& CString::operator+=(char16_t ch) {
    m_text += ch;
    return *this;
}

int CString::Compare(std::u16string_view other) const {
    const int result = std::u16string_view(m_text).compare(other);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

int CString::CompareNoCase(std::u16string_view other) const {
    const size_t n = std::min(m_text.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        const char16_t a = ToLowerUnit(m_text[i]);
        const char16_t b = ToLowerUnit(other[i]);
        if (a != b) return a < b ? -1 : 1;
    }
    // When the common part is equal the shorter text sorts first: "ab" against "ABC" gives -1.
    return m_text.size() == other.size() ? 0 : (m_text.size() < other.size() ? -1 : 1);
}

int CString::Find(std::u16string_view sub, int start) const {
    // A start equal to the length is allowed; from there only an empty sub can be found.
    if (start < 0 || size_t(start) > m_text.size()) return -1;
    const size_t pos = m_text.find(sub, size_t(start));
    return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::Find(char16_t ch, int start) const {
    return Find(std::u16string_view(&ch, 1), start);
}

int CString::ReverseFind(char16_t ch) const {
    const size_t pos = m_text.rfind(ch);
    return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::FindOneOf(std::u16string_view chars) const {
    const size_t pos = m_text.find_first_of(chars);
    return pos == std::u16string::npos ? -1 : int(pos);
}

CString CString::Left(int count) const {
    if (count <= 0) return {};
    return CString(m_text.substr(0, size_t(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return {};
    // Also keeps the subtraction below from wrapping around.
    if (size_t(count) >= m_text.size()) return *this;
    return CString(m_text.substr(m_text.size() - size_t(count)));
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    // A negative start moves to 0 without shortening count: Mid(-2, 3) of "abcde" is "abc".
    if (first < 0) first = 0;
    if (count <= 0 || size_t(first) >= m_text.size()) return {};
    return CString(m_text.substr(size_t(first), size_t(count)));
}

CString& CString::MakeLower() {
    for (auto& ch : m_text) ch = ToLowerUnit(ch);
    return *this;
}

CString& CString::MakeUpper() {
    for (auto& ch : m_text) ch = ToUpperUnit(ch);
    return *this;
}

CString& CString::Trim() {
    return Trim(kWhiteSpace);
}
CString& CString::TrimLeft() {
    return TrimLeft(kWhiteSpace);
}
CString& CString::TrimRight() {
    return TrimRight(kWhiteSpace);
}

CString& CString::Trim(std::u16string_view chars) {
    // The right end goes first, so that the erase at the front has fewer units to move.
    return TrimRight(chars).TrimLeft(chars);
}

CString& CString::TrimLeft(std::u16string_view chars) {
    const size_t pos = m_text.find_first_not_of(chars);
    // A text made up entirely of trimmed characters has no position to keep and is emptied.
    m_text.erase(0, pos == std::u16string::npos ? m_text.size() : pos);
    return *this;
}

CString& CString::TrimRight(std::u16string_view chars) {
    const size_t pos = m_text.find_last_not_of(chars);
    m_text.erase(pos == std::u16string::npos ? 0 : pos + 1);
    return *this;
}

int CString::Replace(std::u16string_view oldText, std::u16string_view newText) {
    // An empty search text would match without moving from forward, and the loop below would not
    // end.
    if (oldText.empty()) return 0;
    int count = 0;
    std::u16string result;
    size_t from = 0;
    // The search resumes after the match in the old text, so inserted text is not searched again:
    // replacing "aa" by "a" in "aaa" gives "aa" and a count of 1.
    for (size_t pos; (pos = m_text.find(oldText, from)) != std::u16string::npos;
         from = pos + oldText.size()) {
        result.append(m_text, from, pos - from);
        result += newText;
        ++count;
    }
    if (count == 0) return 0;
    // The rest after the last match.
    result.append(m_text, from);
    m_text = std::move(result);
    return count;
}

int CString::Replace(char16_t oldCh, char16_t newCh) {
    int count = 0;
    for (auto& ch : m_text) {
        if (ch == oldCh) ch = newCh, ++count;
    }
    return count;
}

int CString::Remove(char16_t ch) {
    const size_t before = m_text.size();
    std::erase(m_text, ch);
    return int(before - m_text.size());
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.Str() + b.Str());
}
CString operator+(const CString& a, const char16_t* b) {
    return a + CString(b);
}
CString operator+(const char16_t* a, const CString& b) {
    return CString(a) + b;
}
CString operator+(const CString& a, char16_t b) {
    return CString(a.Str() + b);
}
