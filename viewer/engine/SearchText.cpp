/*
 * Lowers both strings, then repeatedly finds the keyword in the rest of the text and cuts the rest
 * just past it; the contexts are therefore in lower case too.
 */
#include "SearchText.h"

namespace searchtext {

std::vector<Hit> FindHits(const CString& text, const CString& keyword) {
    std::vector<Hit> hits;
    CString word = keyword;
    word.MakeLower();
    if (word.IsEmpty()) return hits;
    CString rest = text;
    rest.MakeLower();
    for (int pos = rest.Find(word); pos >= 0; pos = rest.Find(word)) {
        const int before = pos > kContextLength ? kContextLength : pos;
        CString context = rest.Mid(pos - before, before) + word;
        // Cutting past the whole word keeps hits from overlapping: "aa" is found twice in "aaaa",
        // not three times.
        rest = rest.Mid(pos + word.GetLength());
        context += rest.Left(kContextLength);
        context.Replace(u'\r', u' ');
        context.Replace(u'\n', u' ');
        context.Trim();
        hits.push_back({context, int(hits.size())});
    }
    return hits;
}

}  // namespace searchtext
