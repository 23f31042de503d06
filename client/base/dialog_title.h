#pragma once

#include "base/title_drag.h"

#include <QPoint>
#include <QWidget>

class QPushButton;

namespace Ui {
class DialogTitle;
}

// The title bar of a frameless dialog: its text, maximise/restore and close buttons,
// and dragging of the dialog while it is not maximised.
class DialogTitle : public QWidget
{
    Q_OBJECT
public:
    explicit DialogTitle(QWidget* parent);
    ~DialogTitle() override;

    void SetTitle(const QString& title);
    QPushButton* GetMaxButton() const;
    void SetMaxButtonVisible(bool visible);
    void SetMaxState(bool maximised);
    bool MaxState() const { return m_maximised; }

signals:
    void maxWdtSig();
    void closeWdtSig();

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool InDragArea(const QPoint& pos) const;

    bool m_maximised = false;
    Ui::DialogTitle* m_ui; // owned
    TitleDrag m_drag;
};
