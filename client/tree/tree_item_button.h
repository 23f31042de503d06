#pragma once

#include <QString>

// A button painted right of a node's text. What the id means is the owner's.
struct TreeItemButton
{
    int id = 0;
    QString icon; // resource path of the normal image
};
