/*
 * Checks BuildNotePopupPage, which takes the element with a given id out of an XHTML file and
 * writes it as a small page of its own in the same folder. The fixture writes the source into a
 * temporary folder, calls the builder and reads the result back, so the tests compare files and
 * not inner state. They cover the text that is written, the input that must be refused, and the
 * two string helpers used on style declarations and the like.
 */
#include "NotePopupPage.h"

#include <gtest/gtest.h>

#include "TestFiles.h"

namespace {

// Declares the epub prefix, without which an epub:type attribute in the body would use an unbound
// namespace prefix.
std::string Page(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><title>t</title></head><body>" +
           body + "</body></html>";
}

class NotePopupPageTest : public ::testing::Test {
protected:
    // Replaces ch1.xhtml on each call, so a test can run many sources in one folder. The output
    // name is joined to OEBPS/ as it stands, which lets a case try "../" or a sub-folder.
    bool Build(const std::string& source, const std::string& id, const std::string& output = "ch1_n1.xhtml") {
        WriteTestFile(m_folder, "OEBPS/ch1.xhtml", source);
        return BuildNotePopupPage(CString::FromUtf8(PathIn(m_folder, "OEBPS/ch1.xhtml")),
                                  CString::FromUtf8(id),
                                  CString::FromUtf8(PathIn(m_folder, "OEBPS/" + output)));
    }
    std::string Output(const std::string& name = "ch1_n1.xhtml") {
        return ReadTestFile(PathIn(m_folder, "OEBPS/" + name));
    }

    // GoogleTest makes a new fixture for each test, so no output of one test is there to be found
    // by the next.
    TempFolder m_folder;
};

// A style without a display declaration is kept as written, with no semicolon added, while one
// that lost a declaration is written anew with a semicolon after each that stays. When nothing
// stays, the attribute goes too. The name is compared with its case, so "Display" is kept.
TEST_F(NotePopupPageTest, DropsOnlyDisplayDeclarations) {
    struct Case {
        const char* style;
        const char* written;  // the element's start tag in the page
    };
    const Case cases[] = {
        {"display:none; color: red", "<aside id=\"n1\" style=\"color: red;\">"},
        {"display:none", "<aside id=\"n1\">"},
        {"color:red", "<aside id=\"n1\" style=\"color:red\">"},
        {"background:url(a:b); display:none", "<aside id=\"n1\">"},
        {" display :block;font-weight:bold;", "<aside id=\"n1\" style=\"font-weight:bold;\">"},
        {"Display:none", "<aside id=\"n1\" style=\"Display:none\">"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Build(Page(std::string("<aside id=\"n1\" style=\"") + c.style + "\">Note</aside>"), "n1"))
            << c.style;
        // The start tag is searched together with the text that follows it, so a style attribute
        // left behind would make the search fail.
        EXPECT_NE(Output().find(std::string(c.written) + "Note</aside>"), std::string::npos)
            << c.style << "\n"
            << Output();
    }
}

TEST_F(NotePopupPageTest, WritesTheElementAloneInAMinimalPage) {
    // Two elements share the id n1; the aside, first in the document, is the one taken.
    ASSERT_TRUE(
        Build(Page("<p>before</p><aside epub:type=\"footnote\" id=\"n1\"><p>first <b>note</b></p></aside>"
                   "<div id=\"n1\">second</div>"),
              "n1"));
    EXPECT_EQ(Output(),
              "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
              "lang=\"ko\">"
              "<head><title>n1</title></head><body><aside epub:type=\"footnote\" id=\"n1\"><p>first "
              "<b>note</b></p></aside></body></html>");
}

// The parser turns the escaped attribute back into the same text as id, so the element is found;
// that text must then be escaped again both in the title and in the attribute.
TEST_F(NotePopupPageTest, TheIdCannotAddMarkup) {
    const std::string id = "x</title><script>alert(1)</script>";
    ASSERT_TRUE(
        Build(Page("<aside id=\"x&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;\">n</aside>"), id));
    EXPECT_EQ(Output().find("<script>"), std::string::npos) << Output();
    EXPECT_NE(Output().find("<title>x&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title>"),
              std::string::npos);
}

TEST_F(NotePopupPageTest, FailsWithoutWritingAPage) {
    struct Case {
        const char* what;
        std::string source;
        std::string id;
        std::string output;
    };
    const Case cases[] = {
        {"unknown id", Page("<aside id=\"n1\">n</aside>"), "n2", "ch1_n2.xhtml"},
        {"empty id", Page("<aside>n</aside>"), "", "ch1_.xhtml"},
        {"not well-formed", "<html><body><aside id=\"n1\">n</body>", "n1", "ch1_n1.xhtml"},
        {"output outside the folder", Page("<aside id=\"n1\">n</aside>"), "n1", "../ch1_n1.xhtml"},
        {"output in a sub-folder", Page("<aside id=\"n1\">n</aside>"), "n1", "x/ch1_n1.xhtml"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Build(c.source, c.id, c.output)) << c.what;
        // The return value alone is not enough: a refused build must leave no file behind, not
        // even an empty or partial one.
        EXPECT_FALSE(files::Exists(CString::FromUtf8(PathIn(m_folder, "OEBPS/" + c.output)))) << c.what;
    }
    // Here the source file itself does not exist.
    EXPECT_FALSE(BuildNotePopupPage(CString::FromUtf8(PathIn(m_folder, "missing.xhtml")), u"n1",
                                    CString::FromUtf8(PathIn(m_folder, "missing_n1.xhtml"))));
}

TEST_F(NotePopupPageTest, NeverLoadsExternalEntitiesOrDtds) {
    WriteTestFile(m_folder, "secret.txt", "TOP-SECRET");
    // The second source reaches the text file in two steps: the DTD has to be loaded first, and
    // the entity it declares after that.
    WriteTestFile(m_folder, "book.dtd",
                  "<!ENTITY leak SYSTEM \"file://" + PathIn(m_folder, "secret.txt") + "\">");
    const std::string sources[] = {
        "<?xml version=\"1.0\"?>\n<!DOCTYPE html [<!ENTITY leak SYSTEM \"file://" +
            PathIn(m_folder, "secret.txt") +
            "\">]>\n<html><body><aside id=\"n1\">&leak;</aside></body></html>",
        "<?xml version=\"1.0\"?>\n<!DOCTYPE html SYSTEM \"file://" + PathIn(m_folder, "book.dtd") +
            "\">\n<html><body><aside id=\"n1\">&leak;</aside></body></html>",
    };
    for (const std::string& source : sources) {
        // The result is not checked, since refusing the source and leaving the entity out are both
        // fine; only the file's text must not appear.
        Build(source, "n1");
        EXPECT_EQ(Output().find("TOP-SECRET"), std::string::npos) << source;
    }
}

// The markup is well-formed and holds the id, so the depth of 300000 elements is the only reason
// left to refuse it.
TEST_F(NotePopupPageTest, RefusesDocumentsNestedTooDeep) {
    std::string body;
    for (int i = 0; i < 300000; ++i) body += "<div>";
    body += "<aside id=\"n1\">n</aside>";
    for (int i = 0; i < 300000; ++i) body += "</div>";
    EXPECT_FALSE(Build(Page(body), "n1"));
}

TEST(NotePopupPageHelpers, SplitAndTrimLikeTheStreamReader) {
    std::vector<std::string> tokens;
    SplitAtDelimiter(tokens, "a;;b;", ';');
    // As with std::getline, an empty field between delimiters is kept, but a delimiter at the end
    // starts no further field.
    EXPECT_EQ(tokens, (std::vector<std::string>{"a", "", "b"}));
    std::string text = " \t\r\nname \v\f";
    TrimRightInPlace(text);
    TrimLeftInPlace(text);
    EXPECT_EQ(text, "name");
    std::string blank = " \t ";
    TrimRightInPlace(blank);
    EXPECT_EQ(blank, "");
}

}  // namespace
