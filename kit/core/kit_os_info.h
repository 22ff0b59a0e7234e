#pragma once

#include <QString>

#include <cstdint>

// What the kit knows about the operating system, worked out once from the platform's version
// record (platform::OsVersion, a fixed emulated Windows 7 workstation on Linux).
struct TKitOSInfo
{
    int OSIndex = 0; // into KitOSName: 0 "Windows 95" ... 12 "Windows 2012 Server"
    bool IsNT = false;
    bool IsWin2000OrLater = false;
    bool IsWinXPOrLater = false;
    bool IsWin2003OrLater = false;
    bool IsVistaOrLater = false;
    bool IsWin7OrLater = false;
    bool IsWin8OrLater = false;
    bool IsSP2OrLater = false;
    bool IsSP3 = false;
    bool ThemesPossible = false;
    // Editions of XP (5.1).
    bool IsXPMediaCenter = false;
    bool IsXPTabletPC = false;
    bool IsXPHome = false;
    bool IsXPProfessional = false;
    // Servers, from the product type and the suite mask.
    bool IsServer = false;
    bool IsDomainController = false;
    bool IsEnterpriseServer = false;
    bool IsDataCenterServer = false;
    bool IsWebServer = false;
    bool IsSmallBusinessServer = false;
};

// The information detected at kit start (detected on first use).
const TKitOSInfo& KitOS();
// Detects again, after a test switched the platform's record.
void KitDetectOS();
// The name table: "Windows 95", "Windows 98", "Windows ME", "Windows NT", "Windows 2000",
// "Windows XP", "Windows 2003 Server", "Windows Vista", "Windows 2008 Server", "Windows 7",
// "Windows 2008R2 Server", "Windows 8", "Windows 2012 Server"; empty outside 0..12.
QString KitOSName(int index);
// Fields of the version record: 0 major, 1 minor, 2 platform id, 3 build, 4 service-pack major,
// 5 service-pack minor, 6 suite mask, 7 product type; 0 for any other index.
std::uint32_t GetOSVersionField(int index);
