// HTML on the clipboard in the "HTML Format" of the original platform (a header of byte offsets in front of
// the markup), beside the plain text/html of this one.
#pragma once

#include <string>

#include "CString.h"

typedef struct _GtkSelectionData GtkSelectionData;
typedef struct _GtkTargetEntry GtkTargetEntry;

namespace clipboard {

// The "HTML Format" block for a fragment: offsets count UTF-8 bytes.
std::string HtmlFormatBlock(const CString& fragment);

// A fragment offered in both forms, to the clipboard or to a drag.
struct Offer {
    std::string block;     // "HTML Format"
    std::string fragment;  // text/html
};
Offer MakeOffer(const CString& fragment);
// The targets an offer is given under, with their info numbers for Serve.
extern const GtkTargetEntry kTargets[2];
// Hands the form the target names over.
void Serve(GtkSelectionData* data, unsigned info, const Offer& offer);

}  // namespace clipboard
