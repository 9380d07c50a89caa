// The maker's update list and the choice of the installer to offer: which item is newer than the running
// version, for this product and language, as a beta. No network and no display here.
#pragma once

#include <string>
#include <vector>

#include "CString.h"
#include "QuorXml.h"

// One "item" of a product in the update list.
struct UpdateItem {
    CString version, language, url;
    CString sha256;  // the installer's SHA-256 in hex; empty when the list gives none
    bool beta = false;
};

// What the check found: the item to offer, its address still percent-escaped.
struct UpdateOffer {
    std::string url;
    std::string version;
    std::string sha256;  // lower-case hex, empty when the item carries none
};

// The parts of a version text, split at ".", "," and " ", each trimmed; empty parts dropped.
std::vector<CString> SplitVersion(const CString& version);
// True when candidate has the same first part as base and is greater in the second, third or fourth (as
// numbers); versions of other than four parts are never newer.
bool IsNewerVersion(const CString& base, const CString& candidate);
// "%XX" becomes that byte, "+" a blank; at most 1023 bytes come out.
std::string UrlDecode(const std::string& source);

CXMLDOMNode FindProductsNode(CXMLDOMDocument2 document);
CXMLDOMNode FindProductNode(CXMLDOMNode products, const CString& productCode);
UpdateItem ReadUpdateItem(CXMLDOMNode item);
// The newest beta item of the language above the current version; false when there is none.
bool FindLatestItem(CXMLDOMNode product, const CString& language, const CString& currentVersion,
                    UpdateOffer& offer);
// The whole walk over the list's text.
bool FindOfferInList(const std::string& listUtf8, const CString& productCode, const CString& language,
                     const CString& currentVersion, UpdateOffer& offer);
