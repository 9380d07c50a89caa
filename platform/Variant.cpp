/*
 * Reads a tagged value as a number or as text and compares two of them. Each function switches on
 * vt and uses just the field that vt selects, so the other fields have no influence.
 */
#include "Variant.h"

#include <cstdlib>
#include <string>

long CComVariant::AsLong() const {
    switch (vt) {
        case VT_I4:
            return lVal;
        case VT_UI4:
            return long(ulVal);
        case VT_R8:
            // Drops the fraction: 2.9 gives 2, and 0.5 gives 0, which AsBool reads as false.
            return long(dblVal);
        case VT_BOOL:
            return boolVal ? 1 : 0;
        case VT_BSTR:
            // Parsing stops at the first character that is no digit: "12px" gives 12, "abc" gives
            // 0.
            return std::strtol(bstrVal.ToUtf8().c_str(), nullptr, 10);
        default:
            return 0;
    }
}

CString CComVariant::AsText() const {
    switch (vt) {
        case VT_I4:
            return CString::FromUtf8(std::to_string(lVal));
        case VT_UI4:
            return CString::FromUtf8(std::to_string(ulVal));
        case VT_R8:
            // Six significant digits: 1234567.0 becomes "1.23457e+06".
            return CString().Format("%g", dblVal);
        case VT_BOOL:
            return boolVal ? CString(u"true") : CString(u"false");
        case VT_BSTR:
            return bstrVal;
        default:
            return CString();
    }
}

bool operator==(const CComVariant& a, const CComVariant& b) {
    // Kinds are not converted: 5 as VT_I4 differs from 5 as VT_UI4.
    if (a.vt != b.vt) return false;
    switch (a.vt) {
        case VT_I4:
            return a.lVal == b.lVal;
        case VT_UI4:
            return a.ulVal == b.ulVal;
        case VT_R8:
            return a.dblVal == b.dblVal;
        case VT_BOOL:
            return a.boolVal == b.boolVal;
        case VT_BSTR:
            return a.bstrVal == b.bstrVal;
        default:
            return true;
    }
}
