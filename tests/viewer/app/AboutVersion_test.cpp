// The about box's version line comes from the project's one version.
#include <gtest/gtest.h>

#include "AboutDlg.h"
#include "StringFormat.h"
#include "Version.h"

namespace {

TEST(AboutVersion, TheLineCarriesTheProjectVersionWithItsBlanks) {
    EXPECT_EQ(VELMARK_VERSION_MAJOR, 1);
    EXPECT_EQ(VELMARK_VERSION_MINOR, 0);
    EXPECT_EQ(VELMARK_VERSION_PATCH, 4);
    EXPECT_EQ(VELMARK_VERSION_TWEAK, 4);
    const CString version = FormatAboutVersion(VELMARK_VERSION_MAJOR, VELMARK_VERSION_MINOR,
                                               VELMARK_VERSION_PATCH, VELMARK_VERSION_TWEAK);
    EXPECT_EQ(version, u" 1. 0. 4. 4 ");
    // String 392 with the version put in: three blanks after the word, one at the end.
    EXPECT_EQ(strfmt::Format(u"Quor VelmarkViewer, Version  %s", version),
              u"Quor VelmarkViewer, Version   1. 0. 4. 4 ");
    EXPECT_EQ(FormatAboutVersion(10, 2, 0, 31), u" 10. 2. 0. 31 ");
}

}  // namespace
