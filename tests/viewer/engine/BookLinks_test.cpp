/*
 * These tests follow a link in a book from the clicked target to a file. ClassifyLink picks the
 * kind of action, SplitTarget cuts the target at its '#', and ResolveBookFile turns the file part
 * into a path under the book's root or refuses it. LinearItemsByPath then maps such paths to spine
 * idrefs, so two spellings of one file meet in the same key. The first tests use made-up roots
 * such as /b, while the BookFolderTest ones work on a real temporary folder that also holds a file
 * outside the book.
 */
#include "BookLinks.h"

#include <gtest/gtest.h>

#include "EpubArchive.h"
#include "EpubPackage.h"
#include "EpubPackageReader.h"
#include "Folders.h"
#include "PrintCString.h"
#include "TestFiles.h"

using namespace links;

TEST(BookLinks, RoadOfAClickedLink) {
    struct Case {
        const char16_t* type;
        const char16_t* target;
        LinkKind kind;
        const char16_t* value;
    };
    const Case cases[] = {
        {u"noteref", u"notes.xhtml#n3", LinkKind::Note, u"notes.xhtml#n3"},
        {u"noteref footnote", u"notes.xhtml#n3", LinkKind::Book, u"notes.xhtml#n3"},  // exact type only
        {u"", u"highlight://3F2C-1", LinkKind::Highlight, u"3F2C-1"},
        {u"", u"x highlight://id highlight://", LinkKind::Highlight, u"x id "},  // the rest stays in the id
        {u"", u"memo://abc", LinkKind::Memo, u"abc"},
        {u"", u"https://example.org/a?b=1", LinkKind::Web, u"https://example.org/a?b=1"},
        {u"", u"HTTP://example.org", LinkKind::Web, u"HTTP://example.org"},
        {u"", u"mailto:someone@example.org", LinkKind::Mail, u"mailto:someone@example.org"},
        {u"", u"#", LinkKind::Nothing, u"#"},
        {u"", u"", LinkKind::Nothing, u""},
        {u"", u"../Images/plate.PNG", LinkKind::Image, u"../Images/plate.PNG"},
        {u"", u"chapter2.xhtml#sec3", LinkKind::Book, u"chapter2.xhtml#sec3"},
        {u"", u"#sec3", LinkKind::Book, u"#sec3"},
    };
    for (const Case& c : cases) {
        const LinkAction action = ClassifyLink(c.type, c.target);
        EXPECT_EQ(action.kind, c.kind) << CString(c.target).ToUtf8();
        EXPECT_EQ(action.value, c.value);
    }
    // The fragment runs from the first '#' to the second, so "c" is dropped here.
    EXPECT_EQ(SplitTarget(u"a.xhtml#b#c").file, u"a.xhtml");
    EXPECT_EQ(SplitTarget(u"a.xhtml#b#c").fragment, u"b");
    EXPECT_EQ(SplitTarget(u"dir/a.xhtml").file, u"dir/a.xhtml");
    EXPECT_EQ(SplitTarget(u"#x").file, u"");
}

TEST(BookLinks, TargetsResolveInsideTheBookOnly) {
    struct Case {
        const char16_t* document;
        const char16_t* file;
        const char16_t* path;  // null: refused
    };
    // A document in OEBPS/Text stands two folders deep: "../../top.xhtml" still lands in /b, and a
    // third ".." leaves the book and is refused. Escapes in the link count after decoding, so
    // "%2e%2e" climbs like ".." and "%2F" separates like "/". The document's own path is a plain
    // path, and its "100%" folder comes through unchanged. An empty file part means the document
    // itself.
    const Case cases[] = {
        {u"OEBPS/Text/c1.xhtml", u"c2.xhtml", u"/b/OEBPS/Text/c2.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"../Text/c2.xhtml", u"/b/OEBPS/Text/c2.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"./../Notes/n.xhtml", u"/b/OEBPS/Notes/n.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"", u"/b/OEBPS/Text/c1.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"a%20b.xhtml", u"/b/OEBPS/Text/a b.xhtml"},
        {u"OEBPS/100%/c1.xhtml", u"c2.xhtml", u"/b/OEBPS/100%/c2.xhtml"},
        {u"c1.xhtml", u"sub\\c2.xhtml", u"/b/sub/c2.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"../../top.xhtml", u"/b/top.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"../../../etc/passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"../../../../../../../../etc/passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"%2e%2e/%2e%2e/%2e%2e/etc/passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"..%2F..%2F..%2Fetc%2Fpasswd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"/etc/passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"\\etc\\passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"file:///etc/passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"C:/Windows/win.ini", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"javascript:alert(1)", nullptr},
    };
    for (const Case& c : cases) {
        CString path;
        const bool resolved = ResolveBookFile(u"/b", c.document, c.file, path);
        EXPECT_EQ(resolved, c.path != nullptr) << CString(c.file).ToUtf8();
        // A failed EXPECT_EQ does not end the loop, so the null check keeps a wrongly resolved row
        // from being compared with a null pointer.
        if (resolved && c.path) EXPECT_EQ(path, c.path);
    }
    CString relative;
    // The root must be followed by a separator: /bc merely begins with the same letters as /b, and
    // the root itself has no path inside the book.
    EXPECT_TRUE(RelativeToBook(u"/b", u"/b/OEBPS/c.xhtml", relative));
    EXPECT_EQ(relative, u"OEBPS/c.xhtml");
    EXPECT_FALSE(RelativeToBook(u"/b", u"/bc/OEBPS/c.xhtml", relative));
    EXPECT_FALSE(RelativeToBook(u"/b", u"/b", relative));
}

TEST(BookLinks, ItemsAreMatchedByTheirWholePath) {
    CEpubPackage package;
    package.SetBaseFolder(u"OEBPS/");
    // The element type of the list is deduced from the first entry, which is why the others can be
    // bare braces.
    for (auto [id, href] : {std::pair{u"c1", u"Text/1.xhtml"},
                            {u"c11", u"Text/ch11.xhtml"},
                            {u"up", u"../outside.xhtml"},
                            {u"out", u"../../etc/passwd"}}) {
        auto item = std::make_unique<CEpubItem>();
        item->AddAttribute(u"id", id);
        item->AddAttribute(u"href", href);
        package.AddManifestItem(std::move(item));
    }
    int position = 0;
    // Each idref is a manifest id, an underscore and a suffix, so c1_0 and c1_4 are two places of
    // the one item c1.
    for (const char16_t* idref : {u"c1_0", u"c11_1", u"up_2", u"out_3", u"c1_4"}) {
        auto itemref = std::make_unique<CEpubItem>(position++);
        itemref->AddAttribute(u"idref", idref);
        // The position was already advanced when the itemref was made, so 2 means the second one,
        // c11_1.
        if (position == 2) itemref->AddAttribute(u"linear", u"no");
        package.AddSpineItem(std::move(itemref));
    }
    CString target, chapter1, chapter11, path;
    ASSERT_TRUE(ResolveBookFile(u"/b", u"OEBPS/Text/ch11.xhtml", u"1.xhtml", target));
    ASSERT_TRUE(ItemPath(package, u"/b", u"c1_0", chapter1));
    ASSERT_TRUE(ItemPath(package, u"/b", u"c11_1", chapter11));
    EXPECT_EQ(target, chapter1);
    EXPECT_NE(target, chapter11);  // "1.xhtml" is not "ch11.xhtml"
    // Leaving the package's OEBPS folder is allowed as long as the path stays under the root.
    EXPECT_TRUE(ItemPath(package, u"/b", u"up_2", path));
    EXPECT_EQ(path, u"/b/outside.xhtml");
    EXPECT_FALSE(ItemPath(package, u"/b", u"out_3", path));  // a manifest cannot point out of the book
    EXPECT_FALSE(ItemPath(package, u"/b", u"none_4", path));
    // Five itemrefs come down to two paths: c1_0 and c1_4 share one, up_2 has the other, and c11_1
    // and out_3 drop out. ItemPath still gives a path for the non-linear c11_1; leaving it out is
    // the map's rule.
    const ItemsByPath items = LinearItemsByPath(package, u"/b");
    EXPECT_EQ(items.size(), 2u);             // not the non-linear item, not the one outside the book
    EXPECT_EQ(items.at(chapter1), u"c1_0");  // named twice: its first place
    EXPECT_EQ(items.count(chapter11), 0u);
}

TEST(BookLinks, NotePagesStayBesideTheirSource) {
    EXPECT_EQ(NotePagePath(u"/b/OEBPS/Text/notes.xhtml", u"note3"), u"/b/OEBPS/Text/notes_note3.xhtml");
    EXPECT_EQ(NotePagePath(u"/b/OEBPS/Text/notes.xhtml", u""), u"/b/OEBPS/Text/notes_.xhtml");
    // The dot belongs to the folder, so no extension is cut from "notes".
    EXPECT_EQ(NotePagePath(u"/b/my.book/notes", u"n"), u"/b/my.book/notes_n.xhtml");
    // The fragment becomes part of a file name, so separators and colons are refused.
    for (const char16_t* fragment : {u"../x", u"a/b", u"a\\b", u"c:x"})
        EXPECT_FALSE(IsSafeFragment(fragment));
    // The explicit length carries the zero character into the string; a plain literal would end at
    // "a" and test something else.
    EXPECT_FALSE(IsSafeFragment(CString(std::u16string(u"a\0b", 3))));
    EXPECT_TRUE(IsSafeFragment(u"note-3_a.b"));
}

TEST(BookLinks, EveryContentsEntryOfTheSampleBooksNamesASpineItem) {
    std::vector<files::FolderEntry> entries;
    if (!files::ListFolder(CString::FromUtf8(VELMARK_CORPUS_DIR), entries))
        GTEST_SKIP() << "sample books folder " << VELMARK_CORPUS_DIR << " is absent";
    int books = 0;
    for (const auto& entry : entries) {
        if (entry.name.Right(5) != u".epub") continue;
        const auto archive = OpenZipArchive(CString::FromUtf8(VELMARK_CORPUS_DIR) + u"/" + entry.name);
        ASSERT_TRUE(archive) << entry.name.ToUtf8();
        const auto package = CEpubPackageReader().OpenPackage(*archive);
        ASSERT_TRUE(package) << entry.name.ToUtf8();
        ++books;
        const ItemsByPath items = LinearItemsByPath(*package, u"/r");
        for (const CTocNavItem* item : TocInReadingOrder(package->GetTocItems())) {
            // Contents targets are relative to the navigation document, so that document is the
            // starting point here, and the root /r must match the one used for the map.
            CString path;
            ASSERT_TRUE(
                ResolveBookFile(u"/r", package->GetNavPath(), SplitTarget(item->m_strTarget).file, path));
            EXPECT_TRUE(items.count(path)) << entry.name.ToUtf8() << ": " << item->m_strTarget.ToUtf8();
        }
    }
    // A folder that exists but holds no books fails the test instead of passing with nothing
    // checked.
    EXPECT_GT(books, 0);
}

namespace {

// An unpacked book: a chapter, a notes document and a picture.
class BookFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteTestFile(m_folder, "book/OEBPS/Text/c1.xhtml", "<html><body><p>text</p></body></html>");
        WriteTestFile(m_folder, "book/OEBPS/Text/notes.xhtml",
                      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><aside id=\"note3\" "
                      "style=\"display:none\">The note.</aside></body></html>");
        WriteTestFile(m_folder, "book/OEBPS/Images/plate.svg", "<svg/>");
        // This file lies beside the book folder, where "../../../secret.txt" from OEBPS/Text
        // points. It exists, so a refusal cannot be put down to a missing file.
        WriteTestFile(m_folder, "secret.txt", "outside");
    }
    CString Root() const { return m_folder / u"book"; }

    TempFolder m_folder;
};

}  // namespace

TEST_F(BookFolderTest, NotePagesAreWrittenBesideTheirSourceInsideTheBook) {
    struct Case {
        const char16_t* document;
        const char16_t* target;
        const char* page;  // relative to the book; null: nothing written
    };
    const Case cases[] = {
        {u"OEBPS/Text/c1.xhtml", u"notes.xhtml#note3", "OEBPS/Text/notes_note3.xhtml"},
        {u"OEBPS/Text/notes.xhtml", u"#note3", "OEBPS/Text/notes_note3.xhtml"},
        {u"OEBPS/Text/c1.xhtml", u"../Text/notes.xhtml", "OEBPS/Text/notes_.xhtml"},  // a copy of it all
        {u"OEBPS/Text/c1.xhtml", u"notes.xhtml#missing", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"notes.xhtml#../../../x", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"../../../secret.txt", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"../../../secret.txt#note3", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"/etc/passwd", nullptr},
        {u"OEBPS/Text/c1.xhtml", u"../Text#note3", nullptr},  // a folder
    };
    for (const Case& c : cases) {
        CString page, fragment;
        const bool written = WriteNotePage(Root(), c.document, c.target, page, fragment);
        // The assertion ends the test on a mismatch, since the lines below read c.page and the
        // written file.
        ASSERT_EQ(written, c.page != nullptr) << CString(c.target).ToUtf8();
        if (!c.page) continue;
        EXPECT_EQ(page, Root() + u"/" + CString::FromUtf8(c.page));
        const std::string text = ReadTestFile(page.ToUtf8());
        EXPECT_NE(text.find("The note."), std::string::npos);
        // A note cut out by its fragment must lose the style that hid it in the source, or its
        // page would look blank. The copy of the whole document has no fragment and is not held to
        // this.
        if (!fragment.IsEmpty()) EXPECT_EQ(text.find("display:none"), std::string::npos);
    }
    std::vector<files::FolderEntry> top;
    ASSERT_TRUE(files::ListFolder(m_folder.Path(), top));
    EXPECT_EQ(top.size(), 2u);  // the book and secret.txt: nothing written beside the book
}

TEST_F(BookFolderTest, OnlyExistingFilesOfTheBookAreShown) {
    CString path, fragment;
    ASSERT_TRUE(FindFileToShow(Root(), u"OEBPS/Text/c1.xhtml", u"../Images/plate.svg#top", path, fragment));
    EXPECT_EQ(path, Root() + u"/OEBPS/Images/plate.svg");
    // Here the fragment keeps its '#', unlike the one from SplitTarget.
    EXPECT_EQ(fragment, u"#top");
    // A bare "#top" names no file and is refused, although ResolveBookFile takes an empty file
    // part as the document itself. "../Images" exists but is a folder.
    for (const char16_t* target : {u"../../../secret.txt", u"../../../../../../etc/passwd", u"/etc/passwd",
                                   u"missing.xhtml", u"../Images", u"#top", u"file:///etc/passwd"})
        EXPECT_FALSE(FindFileToShow(Root(), u"OEBPS/Text/c1.xhtml", target, path, fragment))
            << CString(target).ToUtf8();
}
