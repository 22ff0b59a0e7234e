#pragma once

// The rows of the VEZE dialog's team-database, graphics and sound lists, in their order: row n
// (from 0) chooses the set folder numbered n + 1. Plain strings, so the demo pack's build-time tool
// lays out one set per row without Qt.
namespace launcher {

inline constexpr const char* kVezeTeamRows[] = {
    "Original - 1997",
    "European Championship Edition - 1996",
    "Synchronated Update - 2006-07 (Type I)",
    "Synchronated Update - 2006-07 (Type II)",
    "Mega Data Patch - 2007-08 (Type I)",
    "Mega Data Patch - 2007-08 (Type II)",
    "24/7 VEZE Updates Version 8.01 - 2007.8.12",
    "Original - 1994-1995",
    "PC VEZE 1.0 (1995-1996)",
    "Unofficial - 1997-1998",
    "Synchronated VEZE 10-11 Update v2.2",
    "Synchronated VEZE Legends v1.0",
    "World Cup 2010",
    "Synchronated VEZE 11-12 Update v1.0",
    "Synchronated VEZE 12-13 Update v1.2",
    "Synchronated VEZE 12-13 Update v1.2 - Expanded Version",
    "Synchronated VEZE 13-14 Update v1.0",
};

inline constexpr const char* kVezeGfxRows[] = {
    "Original",
    "VEzE Grafiki 2006 v2.0",
    "New Gfx (New Pitches)",
    "The VEZE Component System",
    "Community Pitches I",
    "Community Pitches II",
    "Community Pitches III",
};

inline constexpr const char* kVezeSoundRows[] = {
    "Original",
    "Community Sounds I",
    "Community Sounds II",
    "Community Commentary I",
    "Improved Crowd Chants!",
    "Community Commentary II",
    "Community Sounds III",
    "Community Commentary III",
    "Community Sounds IV",
    "Community Commentary IV",
};

} // namespace launcher
