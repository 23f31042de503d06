#pragma once

// The capabilities of an ADU.
struct CADUCapability
{
    int maxWallNum = 0; // walls the ADU can carry

    bool operator==(const CADUCapability& o) const { return maxWallNum == o.maxWallNum; }
};

// Kinds of video wall.
enum VideoWallKind {
    WALL_KIND_DC = 0,     // screens bound to outputs of DC decoders
    WALL_KIND_DX = 1,     // driven by one ADU
    WALL_KIND_DECARD = 2, // screens bound to outputs of decoding cards
};
