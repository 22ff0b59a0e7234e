/*
 * Turns the platform's version record into a TKitOSInfo of flags plus an index into a table of
 * Windows release names. Detection runs the first time KitOS or KitDetectOS is called and is kept
 * in a function-local static. KitDetectOS reruns it and overwrites that object, so references
 * returned by KitOS see the new values. GetOSVersionField reads the record fresh on each call.
 */
#include "kit/core/kit_os_info.h"

#include "platform/os_version.h"

#include <iterator>

namespace {

// Positions match the indexes IndexOf returns.
constexpr const char* kNames[] = {
    "Windows 95",
    "Windows 98",
    "Windows ME",
    "Windows NT",
    "Windows 2000",
    "Windows XP",
    "Windows 2003 Server",
    "Windows Vista",
    "Windows 2008 Server",
    "Windows 7",
    "Windows 2008R2 Server",
    "Windows 8",
    "Windows 2012 Server",
};

constexpr std::uint16_t kSuiteSmallBusiness = 0x0001;
constexpr std::uint16_t kSuiteEnterprise = 0x0002;
constexpr std::uint16_t kSuiteSmallBusinessRestricted = 0x0020;
constexpr std::uint16_t kSuiteDataCenter = 0x0080;
constexpr std::uint16_t kSuitePersonal = 0x0200;
constexpr std::uint16_t kSuiteBlade = 0x0400;

int IndexOf(const platform::OsVersionRecord& v)
{
    // Platform id 1 maps to 95 for minor below 10, to 98 for 10..89, and to ME for 90 and up with
    // major 4.
    if (v.platform_id == 1)
    {
        if (v.minor >= 90 && v.major >= 4)
            return 2;
        return v.minor < 10 ? 0 : 1;
    }
    // From 6.0 on, the product type splits workstation from server. Example: 6.1 with type 1 gives
    // 9, "Windows 7"; 6.3 or 10.0 fall into 11 or 12; anything older than 5.0 gives 3.
    const bool workstation = v.product_type == 1;
    if (v.major == 5 && v.minor == 0)
        return 4;
    if (v.major == 5 && v.minor == 1)
        return 5;
    if (v.major == 5 && v.minor == 2)
        return 6;
    if (v.major == 6 && v.minor == 0)
        return workstation ? 7 : 8;
    if (v.major == 6 && v.minor == 1)
        return workstation ? 9 : 10;
    if ((v.major == 6 && v.minor >= 2) || v.major >= 7)
        return workstation ? 11 : 12;
    return 3;
}

TKitOSInfo Detect()
{
    const platform::OsVersionRecord& v = platform::OsVersion();
    const auto at_least = [&v](std::uint32_t major, std::uint32_t minor) {
        return v.major > major || (v.major == major && v.minor >= minor);
    };
    TKitOSInfo info;
    info.OSIndex = IndexOf(v);
    // Only id 2 sets IsNT, while IndexOf sends every id other than 1 down the NT branch.
    info.IsNT = v.platform_id == 2;
    info.IsWin2000OrLater = v.major >= 5;
    info.IsWinXPOrLater = at_least(5, 1);
    info.IsWin2003OrLater = at_least(5, 2);
    info.IsVistaOrLater = v.major >= 6;
    info.IsWin7OrLater = at_least(6, 1);
    info.IsWin8OrLater = at_least(6, 2);
    // Only these exact texts set the pack flags. ThemesPossible also holds from 5.2 on, whatever
    // the pack.
    info.IsSP3 = v.service_pack == QLatin1String("Service Pack 3");
    info.IsSP2OrLater = info.IsSP3 || v.service_pack == QLatin1String("Service Pack 2");
    info.ThemesPossible = info.IsSP2OrLater || info.IsWin2003OrLater || info.IsVistaOrLater;
    // The XP edition flags are set only for 5.1 and exclude each other in order: Media Center,
    // then Tablet PC, then Home by the personal suite bit, else Professional.
    if (v.major == 5 && v.minor == 1)
    {
        info.IsXPMediaCenter = v.media_center_metric != 0;
        info.IsXPTabletPC = !info.IsXPMediaCenter && v.tablet_pc_metric != 0;
        const bool plain = !info.IsXPMediaCenter && !info.IsXPTabletPC;
        info.IsXPHome = plain && (v.suite_mask & kSuitePersonal) != 0;
        info.IsXPProfessional = plain && !info.IsXPHome;
    }
    // The server flags need IsNT and a type other than 1; type 2 also marks a domain controller.
    info.IsServer = info.IsNT && v.product_type != 1;
    info.IsDomainController = info.IsNT && v.product_type == 2;
    info.IsEnterpriseServer = info.IsServer && (v.suite_mask & kSuiteEnterprise) != 0;
    info.IsDataCenterServer = info.IsServer && (v.suite_mask & kSuiteDataCenter) != 0;
    info.IsWebServer = info.IsServer && (v.suite_mask & kSuiteBlade) != 0;
    info.IsSmallBusinessServer =
        info.IsServer &&
        (v.suite_mask & (kSuiteSmallBusiness | kSuiteSmallBusinessRestricted)) != 0;
    return info;
}

TKitOSInfo& Detected()
{
    static TKitOSInfo s_info = Detect();
    return s_info;
}

} // namespace

const TKitOSInfo& KitOS()
{
    return Detected();
}

void KitDetectOS()
{
    Detected() = Detect();
}

QString KitOSName(int index)
{
    // An index outside the table gives an empty string.
    if (index < 0 || index >= static_cast<int>(std::size(kNames)))
        return QString();
    return QString::fromLatin1(kNames[index]);
}

std::uint32_t GetOSVersionField(int index)
{
    const platform::OsVersionRecord& v = platform::OsVersion();
    switch (index)
    {
    case 0:
        return v.major;
    case 1:
        return v.minor;
    case 2:
        return v.platform_id;
    case 3:
        return v.build;
    case 4:
        return v.service_pack_major;
    case 5:
        return v.service_pack_minor;
    case 6:
        return v.suite_mask;
    case 7:
        return v.product_type;
    // An unknown index gives 0.
    default:
        return 0;
    }
}
