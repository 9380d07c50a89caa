/*
 * Picks an installer to offer out of an XML list. FindOfferInList parses the text and walks down
 * from the products element to the product's own element, and FindLatestItem reads the items there
 * and keeps the best one so far. A lookup that finds nothing gives a null node, which ends the
 * walk with false. The offer is written only when an item has been chosen, so on false it keeps
 * what the caller had in it.
 */
#include "UpdateList.h"

#include "Utf.h"
#include "XmlHelpers.h"

namespace {

constexpr int kElementNode = 1;
constexpr int kTextNode = 3;
constexpr int kCDataNode = 4;
constexpr std::size_t kMaxDecodedBytes = 1023;

// Ignores case, for the product code as well as the fixed names.
bool IsElementNamed(CXMLDOMNode node, const char16_t* name) {
    return !node.IsNull() && GetNodeType(node) == kElementNode && GetNodeName(node).CompareNoCase(name) == 0;
}

CString ElementText(CXMLDOMNode element) {
    CString text;
    // Joins the pieces when a value is split between plain text and CDATA; text inside nested
    // elements is left out.
    for (CXMLDOMNode child = GetFirstChildNode(element); !child.IsNull(); child = GetNextSiblingNode(child)) {
        const int type = GetNodeType(child);
        if (type == kTextNode || type == kCDataNode) text += GetNodeValue(child);
    }
    return text;
}

// Stops at the first non-digit: "12b" gives 12, "beta" gives 0. The clamp is tested after each
// digit, so the 64-bit value cannot overflow.
int LeadingNumber(const CString& part) {
    long long value = 0;
    for (int i = 0; i < part.GetLength() && part[i] >= u'0' && part[i] <= u'9'; ++i) {
        value = value * 10 + (part[i] - u'0');
        if (value > 0x7fffffff) return 0x7fffffff;
    }
    return int(value);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

bool IsSha256Hex(const CString& text) {
    if (text.GetLength() != 64) return false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
    }
    return true;
}

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace

std::vector<CString> SplitVersion(const CString& version) {
    std::vector<CString> parts;
    CString current;
    // Dropping empty parts lets "1, 2, 0, 5" give four parts, although both a comma and a blank
    // stand between the numbers.
    auto flush = [&] {
        current.Trim();
        if (!current.IsEmpty()) parts.push_back(current);
        current = CString();
    };
    for (int i = 0; i < version.GetLength(); ++i) {
        const char16_t c = version[i];
        if (c == u'.' || c == u',' || c == u' ')
            flush();
        else
            current += CString(&c, 1);
    }
    // The last part has no separator after it to flush it.
    flush();
    return parts;
}

bool IsNewerVersion(const CString& base, const CString& candidate) {
    const std::vector<CString> from = SplitVersion(base);
    const std::vector<CString> to = SplitVersion(candidate);
    if (from.size() != 4 || to.size() != 4) return false;
    // A new first number is never offered.
    if (from[0].CompareNoCase(to[0]) != 0) return false;
    for (int i = 1; i < 4; ++i) {
        const int a = LeadingNumber(from[i]);
        const int b = LeadingNumber(to[i]);
        if (b != a) return b > a;
    }
    return false;
}

std::string UrlDecode(const std::string& source) {
    std::string out;
    for (std::size_t i = 0; i < source.size() && out.size() < kMaxDecodedBytes; ++i) {
        const char c = source[i];
        // Both digits must lie inside the text: "a%20b" gives "a b", and a "%" too close to the
        // end falls through to the last branch.
        if (c == '%' && i + 2 < source.size()) {
            out += char(HexValue(source[i + 1]) * 16 + HexValue(source[i + 2]));
            i += 2;
        } else if (c == '+') {
            out += ' ';
        } else {
            out += c;  // a "%" without two characters after it stays as it is
        }
    }
    return out;
}

CXMLDOMNode FindProductsNode(CXMLDOMDocument2 document) {
    // The first node may be the XML declaration, so its siblings are searched too.
    for (CXMLDOMNode node = GetRootNode(document); !node.IsNull(); node = GetNextSiblingNode(node))
        if (IsElementNamed(node, u"products")) return node;
    return {};
}

CXMLDOMNode FindProductNode(CXMLDOMNode products, const CString& productCode) {
    for (CXMLDOMNode node = GetFirstChildNode(products); !node.IsNull(); node = GetNextSiblingNode(node))
        if (IsElementNamed(node, productCode.GetString())) return node;
    return {};
}

UpdateItem ReadUpdateItem(CXMLDOMNode item) {
    UpdateItem record;
    // The children may come in any order; of a repeated one the last counts.
    for (CXMLDOMNode child = GetFirstChildNode(item); !child.IsNull(); child = GetNextSiblingNode(child)) {
        if (IsElementNamed(child, u"ver")) {
            record.version = ElementText(child);
        } else if (IsElementNamed(child, u"lang")) {
            record.language = ElementText(child);
        } else if (IsElementNamed(child, u"url")) {
            record.url = ElementText(child);
        } else if (IsElementNamed(child, u"sha256")) {
            // Trimmed, because IsSha256Hex wants exactly 64 characters.
            record.sha256 = ElementText(child).Trim();
        } else if (IsElementNamed(child, u"beta")) {
            CString flag = ElementText(child);
            flag.Trim();
            record.beta = flag.CompareNoCase(u"y") == 0 || flag.CompareNoCase(u"yes") == 0;
        }
    }
    return record;
}

bool FindLatestItem(CXMLDOMNode product, const CString& language, const CString& currentVersion,
                    UpdateOffer& offer) {
    UpdateItem best;
    for (CXMLDOMNode node = GetFirstChildNode(product); !node.IsNull(); node = GetNextSiblingNode(node)) {
        if (!IsElementNamed(node, u"item")) continue;
        UpdateItem item = ReadUpdateItem(node);
        const CString& base = best.url.IsEmpty() ? currentVersion : best.version;
        if (!item.url.IsEmpty() && item.language.CompareNoCase(language) == 0 &&
            IsNewerVersion(base, item.version) && item.beta)
            best = item;
    }
    if (best.url.IsEmpty()) return false;
    offer.url = utf::ToUtf8(best.url);
    offer.version = utf::ToUtf8(best.version);
    // A hash that is not one is no hash: the item is then only a page to visit.
    offer.sha256 = IsSha256Hex(best.sha256) ? LowerAscii(utf::ToUtf8(best.sha256)) : std::string();
    return true;
}

bool FindOfferInList(const std::string& listUtf8, const CString& productCode, const CString& language,
                     const CString& currentVersion, UpdateOffer& offer) {
    if (listUtf8.empty()) return false;
    CXMLDOMDocument2 document = CreateXmlDocument();
    const std::u16string text = utf::ToUtf16(listUtf8);
    if (!LoadXmlText(document, text.c_str())) return false;
    CXMLDOMNode products = FindProductsNode(document);
    if (products.IsNull()) return false;
    CXMLDOMNode product = FindProductNode(products, productCode);
    if (product.IsNull()) return false;
    return FindLatestItem(product, language, currentVersion, offer);
}
