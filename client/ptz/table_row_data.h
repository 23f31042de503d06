#pragma once

#include "ptz_records.h"
#include "svc_types.h"

#include <QObject>

#include <list>

class CustomEdit;
class PresetCmbInTabWgt;
class QCheckBox;
class QWidget;

// The widgets of one route row: check box, preset, dwell and the go-to cell. They have no
// parent until the row goes into the table, which then owns them.
class TableRowData : public QObject
{
    Q_OBJECT

public:
    TableRowData();

    void FillPresets(std::list<CResourceBean> presets);

    QCheckBox* checkBox;
    PresetCmbInTabWgt* presetCmb;
    CustomEdit* dwellEdit;
    QWidget* operationWidget;
    CHN_ID channel = -1;

public slots:
    void getPresetList();
};
