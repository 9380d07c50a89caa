#include "FontFaces.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The faces fontconfig knows, one name each, in the order a sorted list shows them.
TEST(FontFaces, ListsEachInstalledFamilyOnceInCaseBlindOrder) {
    const std::vector<CString> faces = ListFontFaces();
    ASSERT_FALSE(faces.empty());
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end(),
                               [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; }));
    EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end());
    EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const CString& f) { return f.IsEmpty(); }), 0);
    // The project's installed fonts are among them.
    EXPECT_NE(std::find(faces.begin(), faces.end(), CString(u"DejaVu Sans")), faces.end());
}

}  // namespace
