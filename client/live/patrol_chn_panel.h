#pragma once

#include "tree/coll_chn_panel.h"

// The checkable channel tree of the sequence editor: video channels of encoding devices
// (device classes 0, 4 and 5) as the live channel panel lists them, no dragging.
class PatrolChnPanel : public CollChnPanel
{
    Q_OBJECT

public:
    explicit PatrolChnPanel(QWidget* parent = nullptr);
};
