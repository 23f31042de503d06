#pragma once

#include "base/dialog_ex.h"
#include "emap_records.h"
#include "svc_types.h"

#include <QList>

namespace Ui {
class MapSelList;
}

// The elements framed on the map, all ticked, with "Live View" and "Playback": after an
// accepted run, actionType says which (0, 1) and idList the elements still ticked.
class MapSelList : public DialogEx
{
    Q_OBJECT
public:
    MapSelList(const QList<CEmapPointBean>& elements, QWidget* parent);
    ~MapSelList() override;

    // 64-bit: the low half of two element ids may be the same.
    QList<COMMON_ID> idList;
    int actionType = 2;

public slots:
    void on_btnLive_clicked();
    void on_btnPlayback_clicked();

private:
    void collectTicks();

    Ui::MapSelList* ui; // owned
};
