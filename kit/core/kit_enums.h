#pragma once

#include <QObject>

// The kit's shared enumerations, declared once here so that QMetaEnum names their values (the
// style manager and the form properties write them as identifiers such as "itIniFile").
namespace Kit {
Q_NAMESPACE

// Folder a file name is taken relative to.
enum TKitPathPrefix
{
    ppWindows,
    ppSystem,
    ppProgram,
    ppFixed,
};
Q_ENUM_NS(TKitPathPrefix)

// Where the settings component keeps values; itAuto means the registry.
enum TKitIniTarget
{
    itIniFile,
    itRegistry,
    itAuto,
    itMemIniFile,
};
Q_ENUM_NS(TKitIniTarget)

// Registry root of the settings component (KitRegRootKeyValue gives the platform's root key).
enum TKitRegRootKey
{
    rpClassesRoot,
    rpCurrentUser,
    rpLocalMachine,
    rpUsers,
    rpCurrentConfig,
    rpDynData,
};
Q_ENUM_NS(TKitRegRootKey)

// How the settings component codes string values when Encoded is set.
enum TKitIniCryptMode
{
    icmKey,
    icmTextKey,
    icmCustom,
};
Q_ENUM_NS(TKitIniCryptMode)

// The graphics library's font styles, brush styles, font pitches and bitmap pixel formats, which
// the kit's support types (KitFont, KitBrush, KitBitmap) publish under these names.
enum TFontStyle
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8,
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TFontPitch
{
    fpDefault,
    fpVariable,
    fpFixed,
};
Q_ENUM_NS(TFontPitch)

enum TBrushStyle
{
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross,
};
Q_ENUM_NS(TBrushStyle)

enum TPixelFormat
{
    pfDevice,
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit,
    pfCustom,
};
Q_ENUM_NS(TPixelFormat)

// The depth at which a bitmap or image-list item saves its pictures: its own format, 1, 4, 8 or
// (written as 24) 16 bits. Stored in bits 4-7 of the item header.
enum TKitSavePixelFormat
{
    spfDefault,
    spfMono,
    spf4bit,
    spf8bit,
    spf16bit,
};
Q_ENUM_NS(TKitSavePixelFormat)

} // namespace Kit

Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TFontStyles)
