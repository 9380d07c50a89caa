// The navigation document and NCX readers over the same text.
#include <string>

#include "EpubPackageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    CEpubPackage package;
    CEpubPackageReader reader;
    reader.ParseNavDocument(&package, text);
    reader.ParseNcx(&package, text);
    return 0;
}
