// Formatting of the program's texts, which come from the string table with their own format codes:
// printf style ("%d case", "%s / %s page", "%0.2fMB") and the message style of numbered inserts
// ("New version %1(%2) ..."). Arguments are typed values, so a format that names more or other arguments
// than the caller passes never reads memory it was not given: a missing argument prints nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "CString.h"

class CFormatArg {
public:
    enum class Kind { kInteger, kUnsigned, kReal, kText };

    CFormatArg(int value) : m_kind(Kind::kInteger), m_integer(value) {}
    CFormatArg(long value) : m_kind(Kind::kInteger), m_integer(value) {}
    CFormatArg(long long value) : m_kind(Kind::kInteger), m_integer(value) {}
    CFormatArg(unsigned value) : m_kind(Kind::kUnsigned), m_unsigned(value) {}
    CFormatArg(unsigned long value) : m_kind(Kind::kUnsigned), m_unsigned(value) {}
    CFormatArg(unsigned long long value) : m_kind(Kind::kUnsigned), m_unsigned(value) {}
    CFormatArg(double value) : m_kind(Kind::kReal), m_real(value) {}
    CFormatArg(const CString& text) : m_kind(Kind::kText), m_text(text) {}
    CFormatArg(const char16_t* text) : m_kind(Kind::kText), m_text(text ? text : u"") {}

    Kind GetKind() const { return m_kind; }
    long long AsInteger() const;
    double AsReal() const;
    std::u16string_view AsText() const { return m_text; }

private:
    Kind m_kind;
    long long m_integer = 0;
    unsigned long long m_unsigned = 0;
    double m_real = 0;
    std::u16string_view m_text;  // borrows the caller's text for the length of the call
};

namespace strfmt {

// printf style: %d %i %u %x %X %o %c %s %f %e %g and %%, with flags, width and precision; length
// modifiers (h, l, ll, I64) are accepted and ignored, since the argument carries its own type.
CString Printf(std::u16string_view format, std::initializer_list<CFormatArg> args);

template <typename... Args>
CString Format(std::u16string_view format, const Args&... args) {
    return Printf(format, {CFormatArg(args)...});
}

// Message style: %1 to %99 insert the arguments (optionally with a printf code, as in %1!d!), %% a
// percent sign, %n a line break, %0 ends the text; an inserted text is never read for codes itself.
CString Message(std::u16string_view format, std::initializer_list<CFormatArg> args);

template <typename... Args>
CString FormatMessage(std::u16string_view format, const Args&... args) {
    return Message(format, {CFormatArg(args)...});
}

}  // namespace strfmt
