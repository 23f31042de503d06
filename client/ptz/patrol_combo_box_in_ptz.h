#pragma once

#include <QComboBox>

// The PTZ panel's patrol list; each opening asks the panel to reload it first.
class PatrolComboBoxInPtz : public QComboBox
{
    Q_OBJECT

public:
    explicit PatrolComboBoxInPtz(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPatrolList();
};
