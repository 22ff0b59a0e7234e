/*
 * Supplies the version record the program reads. It is a fixed emulated record built on first use,
 * unless a test has stored its own; OsVersion returns the test's record until the test clears it
 * with std::nullopt.
 */
#include "platform/os_version.h"

namespace platform {

namespace {

std::optional<OsVersionRecord>& TestRecord()
{
    static std::optional<OsVersionRecord> s_record;
    return s_record;
}

} // namespace

OsVersionRecord EmulatedOsVersion()
{
    OsVersionRecord record;
    record.major = 6;
    record.minor = 1;
    record.build = 7601;
    record.platform_id = 2;
    record.service_pack = QStringLiteral("Service Pack 1");
    record.service_pack_major = 1;
    record.suite_mask = 0x0100; // single-user terminal services, as every desktop reports
    record.product_type = 1;
    return record;
}

const OsVersionRecord& OsVersion()
{
    static const OsVersionRecord s_emulated = EmulatedOsVersion();
    // The test slot is checked on every call, so a switch takes effect at the next call.
    return TestRecord() ? *TestRecord() : s_emulated;
}

void SetOsVersionForTests(const std::optional<OsVersionRecord>& record)
{
    TestRecord() = record;
}

} // namespace platform
