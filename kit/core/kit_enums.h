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

// How a themed control draws: not themed, through the platform's style, or through a native
// engine (none is installed, so it resolves like ttmPlatform).
enum TKitThemeMode
{
    ttmNone,
    ttmPlatform,
    ttmNative,
};
Q_ENUM_NS(TKitThemeMode)

// Border styles drawn with the platform's edges.
enum TKitBorderStyle
{
    lsNone,
    lsSingle,
    lsLowered,
    lsRaised,
    lsRaisedspb,
    lsLoweredspb,
    lsRaisedExt,
    lsLoweredExt,
    lsFrameInset,
    lsFrameOffset,
    lsWindowBorder,
    lsSingleRaised,
    lsSingleLowered,
    lsDoubleRaised,
    lsDoubleLowered,
};
Q_ENUM_NS(TKitBorderStyle)

// Bevels of the kit's own drawing.
enum TKitBevelStyle
{
    bvNone,
    bvLowered,
    bvRaised,
    bvFrameLowered,
    bvFrameRaised,
    bvNormal,
    bvShadow,
    bvSpace,
    bvFlat,
};
Q_ENUM_NS(TKitBevelStyle)

// Geometry of a gradient fill.
enum TKitGradientStyle
{
    gstHorizontal,
    gstVertical,
    gstSquare,
    gstElliptic,
    gstTopLeft,
    gstTopRight,
    gstBottomLeft,
    gstBottomRight,
    gstTopLeftDiagonal,
    gstTopRightDiagonal,
};
Q_ENUM_NS(TKitGradientStyle)

// The look of a caption: layers of light, shadow and face colour.
enum TKitThreeDStyle
{
    tdNone,
    tdSunken,
    tdRaised,
    tdSunkenShadow,
    tdRaisedShadow,
    tdPColorSunken,
    tdPColorRaised,
    tdShadow,
    tdOutline,
    tdExtrude,
    tdExtrudeEnh,
};
Q_ENUM_NS(TKitThreeDStyle)

// The direction an extruded caption grows in.
enum TKitThreeDOrientation
{
    toBottomLeft,
    toBottomRight,
    toTopLeft,
    toTopRight,
};
Q_ENUM_NS(TKitThreeDOrientation)

// How a caption of a disabled control looks.
enum TKitDisabledStyle
{
    dsAuto,
    dsStandard,
    ds3d,
    dsNone,
};
Q_ENUM_NS(TKitDisabledStyle)

// How a fill lays out its bitmap.
enum TKitTileMode
{
    tmNone,
    tmCenter,
    tmStretch,
    tmTile,
    tmVerticalTile,
    tmHorizontalTile,
};
Q_ENUM_NS(TKitTileMode)

// Nine-way placement of one rectangle in another.
enum TKitAlignment
{
    agTopLeft,
    agTopCenter,
    agTopRight,
    agCenterLeft,
    agCenter,
    agCenterRight,
    agBottomLeft,
    agBottomCenter,
    agBottomRight,
};
Q_ENUM_NS(TKitAlignment)

// What a shape fill paints with.
enum TKitFillStyle
{
    sfNone,
    sfBrushBitmap,
    sfBrush,
    sfBitmap,
    sfBitmapList,
    sfGradient,
    sfPng,
};
Q_ENUM_NS(TKitFillStyle)

enum TKitFillOption
{
    foFillInner = 0x1,
    foQuickDraw = 0x2,
    foGrUseBitmap = 0x4,
};
Q_DECLARE_FLAGS(TKitFillOptions, TKitFillOption)
Q_FLAG_NS(TKitFillOptions)

// The kind of frame a bevel draws.
enum TKitBevelMode
{
    bmCustom,
    bmStandard,
    bmEdge,
    bmWindows,
};
Q_ENUM_NS(TKitBevelMode)

// The platform edge a bevel in edge mode draws.
enum TKitEdgeStyle
{
    etRaisedInner,
    etRaisedOuter,
    etSunkenInner,
    etSunkenOuter,
    etBump,
    etEtched,
    etRaised,
    etSunken,
};
Q_ENUM_NS(TKitEdgeStyle)

enum TKitFrameSide
{
    fsBottom = 0x1,
    fsLeft = 0x2,
    fsRight = 0x4,
    fsTop = 0x8,
};
Q_DECLARE_FLAGS(TKitFrameSides, TKitFrameSide)
Q_FLAG_NS(TKitFrameSides)

// The graphics library's text alignment of a column or header section.
enum TAlignment
{
    taLeftJustify,
    taRightJustify,
    taCenter,
};
Q_ENUM_NS(TAlignment)

// The graphics library's pen styles (grid lines of the list boxes).
enum TPenStyle
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
};
Q_ENUM_NS(TPenStyle)

// A windowed control's border: none or the platform's single border (sunken edge or themed
// frame).
enum TBorderStyle
{
    bsNone,
    bsSingle,
};
Q_ENUM_NS(TBorderStyle)

// The platform list box's styles: who draws the rows and where their texts come from.
enum TListBoxStyle
{
    lbStandard,
    lbOwnerDrawFixed,
    lbOwnerDrawVariable,
    lbVirtual,
    lbVirtualOwnerDraw,
};
Q_ENUM_NS(TListBoxStyle)

// What the owner-draw notification says about a row.
enum TOwnerDrawStateFlag
{
    odSelected = 0x1,
    odGrayed = 0x2,
    odDisabled = 0x4,
    odChecked = 0x8,
    odFocused = 0x10,
    odDefault = 0x20,
    odHotLight = 0x40,
    odInactive = 0x80,
    odNoAccel = 0x100,
    odNoFocusRect = 0x200,
    odReserved1 = 0x400,
    odReserved2 = 0x800,
    odComboBoxEdit = 0x1000,
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateFlag)
Q_FLAG_NS(TOwnerDrawState)

// The header control's look: raised buttons or flat sections.
enum THeaderStyle
{
    hsButtons,
    hsFlat,
};
Q_ENUM_NS(THeaderStyle)

// Who draws a header section: the header (its text) or the OnDrawSection handler.
enum THeaderSectionStyle
{
    hsText,
    hsOwnerDraw,
};
Q_ENUM_NS(THeaderSectionStyle)

// Which grid lines a multi-column list box draws.
enum TKitLBGridLines
{
    glNone,
    glHorizontal,
    glVertical,
    glBoth,
};
Q_ENUM_NS(TKitLBGridLines)

// Where a multi-column list box keeps its column widths.
enum TKitIniUse
{
    ioUseLink,
    ioUseGlobal,
    ioNone,
};
Q_ENUM_NS(TKitIniUse)

// How the cells of a multi-column list box draw their text.
enum TKitLabelOption
{
    loPathEllipsis = 0x1,
    loEndEllipsis = 0x2,
    loEditControl = 0x4,
    loShowLabelHint = 0x8,
};
Q_DECLARE_FLAGS(TKitLabelOptions, TKitLabelOption)
Q_FLAG_NS(TKitLabelOptions)

// Which keyboard edits an owner-drawn list box allows, and how its editor looks.
enum TKitListBoxEditOption
{
    lboAllowDelete = 0x1,
    lboAllowEdit = 0x2,
    lboAllowInsert = 0x4,
    lboNo3DFrame = 0x8,
    lboSelectText = 0x10,
};
Q_DECLARE_FLAGS(TKitListBoxEditOptions, TKitListBoxEditOption)
Q_FLAG_NS(TKitListBoxEditOptions)

// What an owner-drawn list box does with a row text wider than the row.
enum TKitListBoxLargeTextOptions
{
    lbltNone,
    lbltEndEllipsis,
    lbltPathEllipsis,
    lbltHorzScrollBar,
    lbltShowHint,
};
Q_ENUM_NS(TKitListBoxLargeTextOptions)

// Where a list box's bound label sits.
enum TKitLabelPosition
{
    lpAbove,
    lpBelow,
    lpLeft,
    lpRight,
};
Q_ENUM_NS(TKitLabelPosition)

} // namespace Kit

Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TKitFillOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TKitFrameSides)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TOwnerDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TKitLabelOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(Kit::TKitListBoxEditOptions)
