#pragma once

#include <QList>
#include <QWidget>

class PanelCtrlBtnGroup;

// Couples the button groups of one page: opening one closes the others, closing one opens
// them. Never shown.
class PanelCtrlBtnGroupPanel : public QWidget
{
    Q_OBJECT

public:
    explicit PanelCtrlBtnGroupPanel(QWidget* parent = nullptr);

    void AddGroup(PanelCtrlBtnGroup* group);

public slots:
    void OnOpenCloseMutexPanel(bool closed, PanelCtrlBtnGroup* group);
    void OnShowHideMutexPanelPoint(PanelCtrlBtnGroup* group, bool shown);

private:
    QList<PanelCtrlBtnGroup*> m_groups; // not owned
};
