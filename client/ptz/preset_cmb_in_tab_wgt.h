#pragma once

#include <QComboBox>

// A route row's preset list; each opening asks the row to reload it first.
class PresetCmbInTabWgt : public QComboBox
{
    Q_OBJECT

public:
    explicit PresetCmbInTabWgt(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPresetList();
};
