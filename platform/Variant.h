// CComVariant: a value of one of a few kinds, as named options exchange them.
#pragma once

#include <cstdint>

#include "CString.h"

enum VARENUM { VT_EMPTY = 0, VT_I4 = 3, VT_R8 = 5, VT_BSTR = 8, VT_BOOL = 11, VT_UI4 = 19 };

class CComVariant {
public:
    CComVariant() = default;
    CComVariant(int value) : vt(VT_I4), lVal(value) {}
    CComVariant(std::uint32_t value) : vt(VT_UI4), ulVal(value) {}
    CComVariant(double value) : vt(VT_R8), dblVal(value) {}
    CComVariant(bool value) : vt(VT_BOOL), boolVal(value) {}
    CComVariant(const CString& value) : vt(VT_BSTR), bstrVal(value) {}
    CComVariant(const char16_t* value) : vt(VT_BSTR), bstrVal(value) {}

    // The value read as a number (text parsed as a decimal integer); 0 for an empty value.
    long AsLong() const;
    bool AsBool() const { return AsLong() != 0; }
    // The value as text (numbers in decimal, booleans as "true" or "false").
    CString AsText() const;

    friend bool operator==(const CComVariant& a, const CComVariant& b);

    VARENUM vt = VT_EMPTY;
    std::int32_t lVal = 0;
    std::uint32_t ulVal = 0;
    double dblVal = 0.0;
    bool boolVal = false;
    CString bstrVal;
};
