#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The operating-system version record the design reads from Windows. Linux has no counterpart,
// so the program sees one fixed emulated system: a Windows 7 SP1 workstation (NT 6.1), on which
// the design takes the NT family, "XP or later" and visual styles for granted.
namespace platform {

struct OsVersionRecord
{
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t build = 0;
    std::uint32_t platform_id = 0; // 1 the 9x family, 2 the NT family
    QString service_pack;          // "Service Pack 1"
    std::uint16_t service_pack_major = 0;
    std::uint16_t service_pack_minor = 0;
    std::uint16_t suite_mask = 0;
    std::uint8_t product_type = 0; // 1 workstation, 2 domain controller, 3 server
    int media_center_metric = 0;   // the system metric 87
    int tablet_pc_metric = 0;      // the system metric 86
};

// The record the program runs with: the emulated one, or what a test set.
const OsVersionRecord& OsVersion();
// The fixed emulated record, whatever a test set.
OsVersionRecord EmulatedOsVersion();
// Tests switch the record (std::nullopt restores the emulated one).
void SetOsVersionForTests(const std::optional<OsVersionRecord>& record);

} // namespace platform
