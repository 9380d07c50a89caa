// The package document reader over any text, then every spine query the engine makes while reading.
#include <string>

#include "EpubPackageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const auto package = CEpubPackageReader().ParseOpf(text);
    if (!package) return 0;
    for (const CString& idref : package->GetLinearIdrefs()) {
        package->GetNextLinearIdref(idref, -1);
        package->GetItemHref(idref);
        package->GetItemMediaType(idref);
        package->GetItemrefProperties(idref);
        package->GetPrevLinearIdref(idref);
        package->GetSpinePosition(idref);
    }
    for (int i = 0; i < package->GetLinearItemCount(); ++i) package->GetLinearIdrefAt(i);
    return 0;
}
