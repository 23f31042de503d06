#pragma once

#include "base/title_drag.h"

#include <QWidget>

class CCustomTabWidget;
class QPushButton;

namespace Ui {
class AuxiliaryTitleForm;
}

// The title bar of an auxiliary monitor window: its page tab bar, maximise/restore and
// close. It drags the window; the rest becomes signals.
class AuxiliaryTitleForm : public QWidget
{
    Q_OBJECT
public:
    explicit AuxiliaryTitleForm(QWidget* parent);
    ~AuxiliaryTitleForm() override;

    CCustomTabWidget* TabWidget() const { return m_tabWidget; }
    void SetMaximized(bool maximised) { m_maximised = maximised; }
    bool IsMaximized() const { return m_maximised; }
    QPushButton* GetMaxButton() const;

signals:
    void showMax(bool maximise);
    void closeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CCustomTabWidget* m_tabWidget; // owned
    Ui::AuxiliaryTitleForm* ui;    // owned
    TitleDrag m_drag;
    bool m_maximised = false;
};
