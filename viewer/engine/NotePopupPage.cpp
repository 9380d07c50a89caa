/*
 * Cuts one element out of an XHTML document and writes it as a page of its own. BuildNotePopupPage
 * reads and parses the source, looks the element up by id, removes any inline "display" from it in
 * the parsed copy, then wraps the serialised element in a minimal page and hands that to
 * files::ReplaceFile. The source file itself is only read. The trimming and splitting helpers
 * serve the inline style parsing.
 */
#include "NotePopupPage.h"

#include <Poco/DOM/AutoPtr.h>
#include <Poco/DOM/DOMWriter.h>
#include <Poco/DOM/Document.h>
#include <Poco/DOM/Element.h>

#include <filesystem>
#include <sstream>

#include "FileReplace.h"
#include "Files.h"
#include "PageText.h"
#include "XmlDom.h"

namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

// Drops every "display" declaration from an inline style; false when there was none.
bool RemoveDisplayDeclarations(const std::string& style, std::string& kept) {
    std::vector<std::string> declarations;
    SplitAtDelimiter(declarations, style, ';');
    bool dropped = false;
    for (const std::string& declaration : declarations) {
        std::vector<std::string> parts;
        SplitAtDelimiter(parts, declaration, ':');
        // The text after the last ";" or a stray ";" holds no name and value, so it ends here.
        if (parts.size() != 2) continue;
        std::string name = parts[0];
        TrimRightInPlace(name);
        TrimLeftInPlace(name);
        if (name == "display") {
            dropped = true;
            continue;
        }
        // "display:none; color:red" leaves "color:red;" in kept and returns true; "display:none"
        // alone leaves kept empty.
        kept += name + ":" + parts[1] + ";";
    }
    return dropped;
}

void MakeVisible(Poco::XML::Element& element) {
    const std::string style = element.getAttribute("style");
    std::string kept;
    // An element without a "display" declaration keeps its style attribute exactly as written,
    // because kept is a rebuilt text and is used only when something was dropped.
    if (style.empty() || !RemoveDisplayDeclarations(style, kept)) return;
    element.removeAttribute("style");
    if (!kept.empty()) element.setAttribute("style", kept);
}

bool IsBesideSource(const std::filesystem::path& source, const std::filesystem::path& output) {
    // The page must share the source's folder for relative links inside the copied element to
    // resolve as before. The comparison is on the path text alone and does not follow symbolic
    // links.
    return output.has_filename() &&
           output.parent_path().lexically_normal() == source.parent_path().lexically_normal();
}

std::string BuildPage(const Poco::XML::Element& element, const std::string& id) {
    // The id comes from the book: escaped, it cannot add markup to the page.
    std::ostringstream page;
    page << "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\" "
            "lang=\"ko\"><head><title>"
         << pagetext::EscapeXml(CString::FromUtf8(id)).ToUtf8() << "</title></head><body>";
    Poco::XML::DOMWriter writer;
    writer.writeNode(page, &element);
    page << "</body></html>";
    return page.str();
}

}  // namespace

void TrimLeftInPlace(std::string& text) {
    // For text of white space only the search gives npos, and erasing npos characters empties the
    // string.
    text.erase(0, text.find_first_not_of(kWhiteSpace));
}

void TrimRightInPlace(std::string& text) {
    const size_t last = text.find_last_not_of(kWhiteSpace);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void ReadDelimitedTokens(std::vector<std::string>& tokens, std::istream& input, char delimiter) {
    std::string token;
    while (std::getline(input, token, delimiter)) tokens.push_back(token);
}

void SplitAtDelimiter(std::vector<std::string>& tokens, const std::string& text, char delimiter) {
    std::istringstream input(text);
    ReadDelimitedTokens(tokens, input, delimiter);
}

bool BuildNotePopupPage(const CString& sourcePath, const CString& elementId, const CString& outputPath) {
    // Path conversion, parsing and writing may all throw; the catch below turns each such failure
    // into false.
    try {
        const std::filesystem::path source(sourcePath.ToUtf8()), output(outputPath.ToUtf8());
        if (elementId.IsEmpty() || !IsBesideSource(source, output)) return false;
        std::string bytes;
        if (!files::ReadWholeFile(sourcePath, bytes)) return false;
        const Poco::AutoPtr<Poco::XML::Document> doc(ParseXmlHardened(bytes, false));
        if (!doc) return false;
        const std::string id = elementId.ToUtf8();
        // The element belongs to doc and is used only while doc is alive.
        Poco::XML::Element* element = doc->getElementById(id, "id");
        if (!element) return false;
        MakeVisible(*element);
        return files::ReplaceFile(outputPath, BuildPage(*element, id), CString(), nullptr,
                                  files::Keep::MadeAgain);
    } catch (...) {
        return false;
    }
}
