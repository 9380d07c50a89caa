/*
 * Checks the size texts of books: FormatFileSize measures a file and writes megabytes with two
 * decimals, FormatMegabytes writes the bare number, and ParseMegabytes reads such a text back. The
 * last test changes the numeric locale of the process and restores it.
 */
#include "FileSize.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "TempFolder.h"

namespace {

// Sparse files, so that sizes beyond 4 GB cost no disk.
bool MakeFileOfSize(const CString& path, std::uint64_t size) {
    // O_TRUNC lets the cases share one path, whatever size the file had before.
    const int fd = ::open(path.ToUtf8().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool ok = ::ftruncate(fd, off_t(size)) == 0;
    return ::close(fd) == 0 && ok;
}

TEST(FileSize, MegabytesWithTwoDecimals) {
    TempFolder temp;
    // A megabyte is 1048576 bytes here, so 1572864 gives 1.50. One byte short of a megabyte rounds
    // up to 1.00, and 5242 bytes, just under 0.005, round down to 0.00.
    const struct {
        std::uint64_t size;
        const char16_t* text;
    } cases[] = {
        {0, u"0.00 MB"},
        {1572864, u"1.50 MB"},
        {1048575, u"1.00 MB"},
        {5242, u"0.00 MB"},
        {(std::uint64_t(1) << 32) + 1572864, u"4097.50 MB"},  // not wrapped at 4 GB
    };
    const CString path = temp / u"book.epub";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ASSERT_TRUE(MakeFileOfSize(path, c.size));
        EXPECT_EQ(FormatFileSize(path), c.text);
    }
}

TEST(FileSize, NoSizeForWhatIsNoFile) {
    TempFolder temp;
    // An empty text, unlike the "0.00 MB" of an empty file.
    EXPECT_EQ(FormatFileSize(temp / u"missing.epub"), u"");
    EXPECT_EQ(FormatFileSize(temp.Path()), u"");
}

}  // namespace

// A desktop whose locale writes a decimal comma must not change the texts or their reading.
TEST(FileSize, MegabytesAreWrittenAndReadWithoutTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because later setlocale calls may overwrite the returned string.
    const std::string saved = previous ? previous : "C";
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FormatMegabytes(1.5), u"1.50");
    EXPECT_EQ(FormatMegabytes(4097.504), u"4097.50");
    // Reading stops at the first character that does not fit, so "1,50 MB" gives 1; a text without
    // a leading number gives 0.
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {{u"12.50 MB", 12.5}, {u" 0.75 MB", 0.75}, {u"3 MB", 3}, {u"MB 12", 0}, {u"", 0},
                 {u"1,50 MB", 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseMegabytes(c.text), c.value) << CString(c.text).ToUtf8();
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma installed; checked in the C locale only";
}
