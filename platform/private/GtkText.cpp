/*
 * Rewrites resource label text into GTK's mnemonic syntax, one character at a time.
 */
#include "GtkText.h"

#include "Utf.h"

namespace gtktext {

std::string Mnemonic(std::u16string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The pair is tested before the single "&", so "A&&B" gives "A&B", not "A__B".
        if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] == u'&') {
            out += u'&';
            ++i;
        } else if (text[i] == u'&') {
            out += u'_';
        } else if (text[i] == u'_') {
            out += u"__";
        } else {
            out += text[i];
        }
    }
    return utf::ToUtf8(out);
}

}  // namespace gtktext
