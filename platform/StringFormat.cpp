/*
 * Expands two styles of format text over a list of typed arguments. Printf copies plain text and,
 * at a '%', has ParseConversion read the code and Convert render the next argument; Convert leaves
 * numbers to snprintf and handles texts and characters itself. Message picks its arguments by
 * number and renders each through Printf as a list of one, so both styles share the same
 * conversions. ParseConversion and Printf advance the same argument index, the first for a '*',
 * the second for the value.
 */
#include "StringFormat.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Utf.h"

// A real loses its fraction, so 2.7 gives 2, and a text counts as 0.
long long CFormatArg::AsInteger() const {
    switch (m_kind) {
        case Kind::kInteger:
            return m_integer;
        case Kind::kUnsigned:
            return (long long)m_unsigned;
        case Kind::kReal:
            return (long long)m_real;
        default:
            return 0;
    }
}

double CFormatArg::AsReal() const {
    switch (m_kind) {
        case Kind::kInteger:
            return double(m_integer);
        case Kind::kUnsigned:
            return double(m_unsigned);
        case Kind::kReal:
            return m_real;
        default:
            return 0;
    }
}

namespace strfmt {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// One conversion, as parsed from the format.
struct Conversion {
    std::string flags;
    // Here and in precision, -1 means not given, which differs from 0: precision 0 cuts a text to
    // nothing, no precision leaves it whole.
    int width = -1;
    int precision = -1;
    // Stays 0 when the format ends before the conversion letter; Printf stops on that.
    char16_t conversion = 0;
};

// Reads flags, width, precision and length after the '%'; `*` takes its value from the arguments.
size_t ParseConversion(std::u16string_view f, size_t i, Conversion& code, const CFormatArg* args,
                       size_t count, size_t& next) {
    while (i < f.size() && std::u16string_view(u"-+ #0").find(f[i]) != std::u16string_view::npos)
        code.flags += char(f[i++]);
    // Reads a '*' or a run of digits into out, and leaves out alone when neither is there. Digits
    // stop counting once the value reaches 100000 and the rest are skipped, so a long run cannot
    // overflow: 1234567 gives 123456.
    auto number = [&](int& out) {
        if (i < f.size() && f[i] == u'*') {
            out = next < count ? int(args[next++].AsInteger()) : 0;
            ++i;
            return;
        }
        // Starts from 0 rather than from the -1 that stands for not given.
        if (i < f.size() && IsDigit(f[i])) out = 0;
        while (i < f.size() && IsDigit(f[i]) && out < 100000) out = out * 10 + (f[i++] - u'0');
        while (i < f.size() && IsDigit(f[i])) ++i;
    };
    number(code.width);
    if (i < f.size() && f[i] == u'.') {
        ++i;
        // A point with no digits after it means precision 0, as in C.
        code.precision = 0;
        number(code.precision);
    }
    if (code.width < 0 && code.width != -1) {  // a negative * width means left alignment
        code.flags += '-';
        code.width = -code.width;
    }
    // Without this case the 'I' would be taken as the conversion letter and the "64d" of "%I64d"
    // would come out as text.
    if (f.substr(i, 3) == u"I64")
        i += 3;
    else
        while (i < f.size() && std::u16string_view(u"hlLqjzt").find(f[i]) != std::u16string_view::npos) ++i;
    if (i < f.size()) code.conversion = f[i++];
    return i;
}

// The width counts UTF-16 units and is filled with spaces only: "ab" at width 5 gets three in
// front, or behind with the '-' flag. A longer text is left whole.
std::u16string Pad(std::u16string text, const Conversion& code) {
    if (code.width > 0 && int(text.size()) < code.width) {
        const std::u16string fill(size_t(code.width) - text.size(), u' ');
        text = code.flags.find('-') != std::string::npos ? text + fill : fill + text;
    }
    return text;
}

// Numbers go through the C library with a format built here from checked parts only.
std::u16string Number(const Conversion& code, const CFormatArg& arg) {
    std::string format = "%" + code.flags;
    if (code.width >= 0) format += std::to_string(code.width);
    if (code.precision >= 0) format += "." + std::to_string(code.precision);
    // snprintf stops at the buffer's size, so a result is cut after 511 characters.
    char buffer[512];
    const char c = char(code.conversion);
    if (c == 'd' || c == 'i') {
        // The argument is a long long here whatever its original type, so the format has to say ll
        // regardless of the length letters in the text.
        std::snprintf(buffer, sizeof buffer, (format + "lld").c_str(), arg.AsInteger());
    } else if (c == 'u' || c == 'x' || c == 'X' || c == 'o') {
        // The cast undoes the one in AsInteger, so an unsigned value above the signed range prints
        // as itself.
        std::snprintf(buffer, sizeof buffer, (format + "ll" + c).c_str(),
                      (unsigned long long)arg.AsInteger());
    } else {
        std::snprintf(buffer, sizeof buffer, (format + c).c_str(), arg.AsReal());
    }
    return utf::ToUtf16(buffer);
}

// The letter chooses the conversion, but the argument's kind can overrule it: a number under %s
// prints in decimal, and a text under %d prints as text.
std::u16string Convert(const Conversion& code, const CFormatArg& arg) {
    switch (code.conversion) {
        case u's':
        case u'S': {
            std::u16string text(arg.AsText());
            // The number is made without width or precision, because both are applied to the
            // finished text below: "%5s" with 42 gives three spaces and 42.
            if (arg.GetKind() != CFormatArg::Kind::kText) text = Number({"", -1, -1, u'd'}, arg);
            if (code.precision >= 0 && size_t(code.precision) < text.size())
                text.resize(size_t(code.precision));
            return Pad(text, code);
        }
        case u'c':
        case u'C':
            return Pad(std::u16string(1, char16_t(arg.AsInteger())), code);
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X':
        case u'o':
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
            if (arg.GetKind() == CFormatArg::Kind::kText) return Pad(std::u16string(arg.AsText()), code);
            return Number(code, arg);
        default:
            // An unknown letter prints nothing, yet Printf has already used up its argument.
            return {};
    }
}

}  // namespace

CString Printf(std::u16string_view f, std::initializer_list<CFormatArg> list) {
    const CFormatArg* args = list.begin();
    size_t next = 0;
    std::u16string out;
    for (size_t i = 0; i < f.size();) {
        if (f[i] != u'%') {
            out += f[i++];
            continue;
        }
        // Tested before parsing, so that %% takes no argument.
        if (i + 1 < f.size() && f[i + 1] == u'%') {
            out += u'%';
            i += 2;
            continue;
        }
        Conversion code;
        // A '*' moves next on before the value is taken: "%*d" with 6 and 42 reads the width from
        // args[0] and the value from args[1], giving four spaces and 42.
        i = ParseConversion(f, i + 1, code, args, list.size(), next);
        if (code.conversion == 0) break;  // the format ends inside a conversion
        if (next < list.size()) out += Convert(code, args[next++]);
    }
    return CString(std::move(out));
}

CString Message(std::u16string_view f, std::initializer_list<CFormatArg> list) {
    const CFormatArg* args = list.begin();
    std::u16string out;
    for (size_t i = 0; i < f.size();) {
        const char16_t c = f[i++];
        // A '%' as the last character has no code after it and is kept as text.
        if (c != u'%' || i >= f.size()) {
            out += c;
            continue;
        }
        const char16_t code = f[i++];
        // Tested before the number is read, so the text ends here even when more digits follow the
        // 0.
        if (code == u'0') return CString(std::move(out));
        if (!IsDigit(code)) {
            switch (code) {
                case u'n':
                    out += u"\r\n";
                    break;
                case u'r':
                    out += u'\r';
                    break;
                case u't':
                    out += u'\t';
                    break;
                default:
                    out += code;
                    break;  // %% %. %! and %space stand for the character itself
            }
            continue;
        }
        size_t number = size_t(code - u'0');
        // A number has at most two digits: %123 inserts argument 12 and then a 3.
        if (i < f.size() && IsDigit(f[i])) number = number * 10 + size_t(f[i++] - u'0');
        std::u16string printfCode = u"%s";
        if (i < f.size() && f[i] == u'!') {
            // %1!d! turns into the printf code %d. Without a closing '!' the opening one stays in
            // the text and the insert is made with %s.
            const size_t end = f.find(u'!', i + 1);
            if (end != std::u16string_view::npos) {
                printfCode = u"%" + std::u16string(f.substr(i + 1, end - i - 1));
                i = end + 1;
            }
        }
        // Inserts count from 1, so %2 takes args[1]; a number past the list inserts nothing.
        if (number >= 1 && number <= list.size()) out += Printf(printfCode, {args[number - 1]}).Str();
    }
    return CString(std::move(out));
}

}  // namespace strfmt
