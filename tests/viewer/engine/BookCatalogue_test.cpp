// The book catalogue on its own: an import hands back what one parse of the package says.
#include "BookCatalogue.h"

#include <gtest/gtest.h>

#include "EpubFixture.h"
#include "PrintCString.h"
#include "TestFiles.h"

namespace {

// Small EPUB files are built in code and imported into a catalogue whose store lies in a temporary
// folder. The tests compare what Import returns with the package text, and then with what
// ReadMetadata and GetTitles give for the same book afterwards. Failed imports must give a reason
// and leave nothing behind for those later reads.
const char kDisplayOptions[] = "META-INF/com.apple.ibooks.display-options.xml";

// The metadata goes in as raw XML. The spine attributes are joined straight onto the tag name, so
// they must begin with a blank, as in " page-progression-direction".
std::string Opf(const std::string& metadata, const std::string& spineAttributes = "") {
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">" +
           metadata +
           "</metadata><manifest><item id=\"c\" href=\"c.xhtml\" media-type=\"application/xhtml+xml\"/>"
           "<item id=\"img\" href=\"cover.jpg\" media-type=\"image/jpeg\"/></manifest><spine" +
           spineAttributes + "><itemref idref=\"c\"/></spine></package>";
}

class BookCatalogueTest : public ::testing::Test {
protected:
    // Adds the two files that the manifest in Opf names, placed under OEBPS/ because its hrefs are
    // relative to the package. The cover is just the four bytes "jpeg", enough to compare but not
    // a picture.
    CString Epub(const std::string& opf, const EpubMembers& more = {}) {
        EpubMembers members = EpubWithPackage("OEBPS/content.opf", opf, more);
        members.push_back({"OEBPS/c.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>"});
        members.push_back({"OEBPS/cover.jpg", "jpeg"});
        return CString::FromUtf8(WriteZipFixture(members));
    }

    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse, so the folder outlasts the store and the catalogue.
    TempFolder m_folder;
    CEpubStore m_store{m_folder / u"product"};
    std::mutex m_lock;
    CBookCatalogue m_catalogue{m_store, m_lock};
};

}  // namespace

TEST_F(BookCatalogueTest, ImportHandsBackTheMetadataThatLaterReadsGive) {
    const CString path =
        Epub(Opf("<dc:title>Moby-Dick</dc:title><dc:creator>Herman Melville</dc:creator>"
                 "<dc:description>A whale.</dc:description><meta name=\"cover\" content=\"img\"/>"
                 "<meta property=\"rendition:layout\">pre-paginated</meta>",
                 " page-progression-direction=\"rtl\""));
    CString reason;
    const std::optional<structBookMetadata> imported = m_catalogue.Import(path, u"book", reason);
    ASSERT_TRUE(imported) << reason.ToUtf8();
    EXPECT_EQ(imported->m_strTitle, u"Moby-Dick");
    EXPECT_EQ(imported->m_strCreator, u"Herman Melville");
    EXPECT_EQ(imported->m_strDescription, u"A whale.");
    // The cover meta names the id img, whose href cover.jpg is taken relative to
    // OEBPS/content.opf, which gives OEBPS/cover.jpg.
    EXPECT_EQ(imported->m_strCoverPath, u"OEBPS/cover.jpg");
    EXPECT_EQ(std::string(imported->m_cover.begin(), imported->m_cover.end()), "jpeg");
    EXPECT_TRUE(imported->m_bFixedLayout);
    // Here the fixed layout comes from the package's own rendition:layout, so the display options
    // get no credit for it.
    EXPECT_FALSE(imported->m_bFixedByDisplayOptions);
    EXPECT_FALSE(imported->m_bLeftToRight);

    const std::optional<structBookMetadata> read = m_catalogue.ReadMetadata(u"book");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_strTitle, imported->m_strTitle);
    EXPECT_EQ(read->m_strCoverPath, imported->m_strCoverPath);
    EXPECT_EQ(read->m_cover, imported->m_cover);
    EXPECT_EQ(read->m_bFixedLayout, imported->m_bFixedLayout);
    EXPECT_EQ(read->m_bLeftToRight, imported->m_bLeftToRight);
    ASSERT_EQ(m_catalogue.GetTitles().size(), 1u);
    EXPECT_EQ(m_catalogue.GetTitles()[0].m_strTitle, u"Moby-Dick");
}

TEST_F(BookCatalogueTest, TheDisplayOptionFixesTheLayoutOfAReflowableBook) {
    const CString path =
        Epub(Opf("<dc:title>T</dc:title>"),
             {{kDisplayOptions, "<platform><option name=\"fixed-layout\">true</option></platform>"}});
    CString reason;
    const std::optional<structBookMetadata> imported = m_catalogue.Import(path, u"book", reason);
    ASSERT_TRUE(imported) << reason.ToUtf8();
    EXPECT_TRUE(imported->m_bFixedLayout);
    // The package has no rendition:layout, so the fixed layout can come only from the option file,
    // and this flag records that source.
    EXPECT_TRUE(imported->m_bFixedByDisplayOptions);
    EXPECT_TRUE(imported->m_bLeftToRight);
}

TEST_F(BookCatalogueTest, AFailedImportHandsBackNothingAndSaysWhy) {
    CString reason;
    EXPECT_FALSE(m_catalogue.Import(Epub("not xml"), u"book", reason));
    EXPECT_FALSE(reason.IsEmpty());
    EXPECT_FALSE(m_catalogue.ReadMetadata(u"book"));
    EXPECT_TRUE(m_catalogue.GetTitles().empty());
    // Emptied so that the next check sees only what the second import writes.
    reason.Empty();
    // This package is well formed, so the refusal is down to the id with its parent-folder step.
    EXPECT_FALSE(m_catalogue.Import(Epub(Opf("<dc:title>T</dc:title>")), u"../escape", reason));
    EXPECT_EQ(reason, u"invalid book id");
}
