#include "Uuid.h"

#include <Poco/Exception.h>
#include <Poco/UUIDGenerator.h>

CString NewUuidText() {
    try {
        return CString::FromUtf8(Poco::UUIDGenerator::defaultGenerator().createRandom().toString());
    } catch (const Poco::Exception&) {
        return CString();
    }
}
