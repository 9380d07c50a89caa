/*
 * Makes random UUID text with Poco and checks such text, turning a Poco failure into an empty
 * string.
 */
#include "Uuid.h"

#include <Poco/Exception.h>
#include <Poco/UUID.h>
#include <Poco/UUIDGenerator.h>

CString NewUuidText() {
    try {
        return CString::FromUtf8(Poco::UUIDGenerator::defaultGenerator().createRandom().toString());
    } catch (const Poco::Exception&) {
        return CString();
    }
}

bool IsUuidText(const CString& text) {
    Poco::UUID uuid;
    // Poco also parses 32 digits without hyphens; the length test rules that form out.
    return text.GetLength() == 36 && uuid.tryParse(text.ToUtf8());
}
