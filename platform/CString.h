// CString: the program's text, UTF-16 like the rest of the system. UTF-8 only at the borders.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char16_t* text);  // null gives the empty text
    CString(const char16_t* text, int length);
    CString(std::u16string text) : m_text(std::move(text)) {}
    CString(std::u16string_view text) : m_text(text) {}
    CString(char16_t ch, int repeat = 1);

    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    // printf-style formatting; the format and any %s arguments are UTF-8 (char*). Returns *this.
    CString& Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    int GetLength() const { return int(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char16_t* GetString() const { return m_text.c_str(); }
    const std::u16string& Str() const { return m_text; }
    std::u16string& Str() { return m_text; }
    operator std::u16string_view() const { return m_text; }

    char16_t GetAt(int index) const { return m_text.at(size_t(index)); }
    char16_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char16_t ch) { m_text.at(size_t(index)) = ch; }

    CString& operator+=(const CString& other);
    CString& operator+=(const char16_t* other);
    CString& operator+=(char16_t ch);

    // Exact comparison by code units; CompareNoCase folds letters of the Basic Multilingual Plane.
    int Compare(std::u16string_view other) const;
    int CompareNoCase(std::u16string_view other) const;

    // Searches return the index of the first unit, -1 when not found.
    int Find(std::u16string_view sub, int start = 0) const;
    int Find(char16_t ch, int start = 0) const;
    int ReverseFind(char16_t ch) const;
    int FindOneOf(std::u16string_view chars) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    CString& MakeLower();
    CString& MakeUpper();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(std::u16string_view chars);
    CString& TrimLeft(std::u16string_view chars);
    CString& TrimRight(std::u16string_view chars);

    // Replace every occurrence; returns how many were replaced.
    int Replace(std::u16string_view oldText, std::u16string_view newText);
    int Replace(char16_t oldCh, char16_t newCh);
    int Remove(char16_t ch);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char16_t* b) { return a.Compare(b ? b : u"") == 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    std::u16string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char16_t* b);
CString operator+(const char16_t* a, const CString& b);
CString operator+(const CString& a, char16_t b);

// Lower-cases one UTF-16 unit (letters of the Basic Multilingual Plane).
char16_t ToLowerUnit(char16_t ch);
char16_t ToUpperUnit(char16_t ch);

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::u16string>()(s.Str()); }
};
