/*
 * Decodes bytes of a numbered code page to UTF-16. UTF-8 goes straight to the shared converter;
 * any other number is looked up as an iconv name and converted piece by piece. An unlisted number,
 * or one iconv cannot open, gives false.
 */
#include "CodePage.h"

#include <iconv.h>

#include <bit>
#include <cerrno>

#include "Utf.h"

namespace codepage {
namespace {

struct Known {
    int codePage;
    const char* name;
};

constexpr Known kKnown[] = {
    {kAnsi, "WINDOWS-1252"}, {kWestern, "WINDOWS-1252"}, {51949, "EUC-KR"}, {949, "CP949"}, {932, "CP932"},
    {51932, "EUC-JP"},       {50220, "ISO-2022-JP"},     {936, "CP936"},    {950, "CP950"},
};

const char* IconvName(int codePage) {
    for (const Known& known : kKnown) {
        if (known.codePage == codePage) return known.name;
    }
    return nullptr;
}

// The byte order is spelled out so that iconv writes native units with no byte order mark in
// front.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Converts through an open descriptor; an invalid byte becomes U+FFFD and is skipped, a sequence cut
// short at the end becomes one U+FFFD.
void Convert(iconv_t cd, std::string_view bytes, std::u16string& text) {
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char16_t chunk[4096];
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(chunk);
        size_t outLeft = sizeof chunk;
        const bool stopped = ::iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1);
        // Saved at once, as the append may allocate and change errno.
        const int error = errno;
        text.append(chunk, (sizeof chunk - outLeft) / sizeof(char16_t));
        // E2BIG only means the chunk is full; in and inLeft have moved on, so the next round
        // continues from there.
        if (!stopped || error == E2BIG) continue;
        text += u'\uFFFD';
        if (error == EILSEQ) {
            ++in, --inLeft;
        } else {
            break;
        }
    }
}

}  // namespace

bool ToUtf16(int codePage, std::string_view bytes, std::u16string& text) {
    if (codePage == kUtf8) {
        text = utf::ToUtf16(bytes);
        return true;
    }
    const char* name = IconvName(codePage);
    if (!name) return false;
    const iconv_t cd = ::iconv_open(kUtf16, name);
    if (cd == iconv_t(-1)) return false;
    // Cleared only once the descriptor is open, so the failures above leave the caller's text as
    // it was.
    text.clear();
    Convert(cd, bytes, text);
    ::iconv_close(cd);
    return true;
}

}  // namespace codepage
