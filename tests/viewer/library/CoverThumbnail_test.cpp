#include "CoverThumbnail.h"

#include <gtest/gtest.h>

TEST(CoverThumbnail, NamedByTheBookIdOnly) {
    EXPECT_EQ(CoverThumbnailPath(u"/home/u/Book", u"0f8c2a4e-1d2b-4c3a-9e8f-001122334455"),
              u"/home/u/Book/tempCover/0f8c2a4e-1d2b-4c3a-9e8f-001122334455cover.png");
    EXPECT_EQ(CoverThumbnailPath(u"/home/u/Book/", u"abc"), u"/home/u/Book/tempCover/abccover.png");
    // Ids that could steer the path, or name nothing, give no path at all.
    for (const char16_t* id : {u"", u"../../etc/passwd", u"a/b", u"title: with spaces", u".."})
        EXPECT_TRUE(CoverThumbnailPath(u"/home/u/Book", id).IsEmpty()) << CString(id).ToUtf8();
}
