#pragma once

#include <QComboBox>

// The PTZ panel's preset list; each opening asks the panel to reload it first.
class PresetComboBoxInPtz : public QComboBox
{
    Q_OBJECT

public:
    explicit PresetComboBoxInPtz(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPresetList();
};
