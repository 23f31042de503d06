#pragma once

#include <QFrame>
#include <QList>

class PanelCtrlBtn;

// A row of panel buttons plus a fold button (the point) that collapses and expands the
// group's stack. Open: stack shown, one button checked; closed: stack hidden, none checked.
class PanelCtrlBtnGroup : public QFrame
{
    Q_OBJECT

public:
    explicit PanelCtrlBtnGroup(QWidget* parent = nullptr);

    void AddButton(PanelCtrlBtn* button);
    void RemoveButton(PanelCtrlBtn* button);
    void SetPointButton(PanelCtrlBtn* point);
    // After the buttons and the point are set: the first button becomes current.
    void Init();
    // On behalf of the group panel, when another group closed or opened.
    void OpenClosePanel(bool open);

    PanelCtrlBtn* PointButton() const { return m_point; }
    const QList<PanelCtrlBtn*>& Buttons() const { return m_buttons; }
    PanelCtrlBtn* CurrentButton() const { return m_current; }

signals:
    void OpenCloseMutexPanel(bool closed, PanelCtrlBtnGroup* group);
    void ShowHideMutexPanelPoint(PanelCtrlBtnGroup* group, bool shown);

public slots:
    void OnClickCtrlButton();
    void OnClickPoint();

private:
    void SetPointOpen(bool open);
    // Unchecks every button but the first, which gets firstChecked.
    void CheckFirstOnly(bool firstChecked);

    PanelCtrlBtn* m_point = nullptr;   // not owned
    QList<PanelCtrlBtn*> m_buttons;     // not owned
    PanelCtrlBtn* m_current = nullptr; // not owned
};
