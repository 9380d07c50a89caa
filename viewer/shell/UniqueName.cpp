#include "UniqueName.h"

#include <ctime>
#include <random>

namespace {

// Drawn from the system's random source: the names land in a shared temporary folder, where a name
// that others can predict invites a planted file.
void AppendRandomChars(CString& name, int count) {
    static constexpr char16_t kAlphabet[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device source;
    std::uniform_int_distribution<int> pick(0, 35);
    for (int i = 0; i < count; ++i) name += kAlphabet[pick(source)];
}

}  // namespace

CString MakeUniqueName(const UniqueNameTime& when) {
    CString name;
    name.Format("%04d%02d%02d%02d%02d%03d_", when.year, when.month, when.day, when.hour, when.minute,
                when.millisecond);
    AppendRandomChars(name, 8);
    return name;
}

CString MakeUniqueName() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return MakeUniqueName({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           int(now.tv_nsec / 1000000)});
}
