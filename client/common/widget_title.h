#pragma once

#include "base/title_drag.h"

#include <QWidget>

class QMovie;
class QPushButton;

namespace Ui {
class WidgetTitle;
}

// The title bar of a frameless window: a title, an optional alarm animation, maximise and
// close buttons; dragging it moves the window it stands in.
class WidgetTitle : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    void SetTitle(const QString& text);
    QString GetTitle() const;
    QPushButton* GetMaxButton() const;
    void HideMaxButton();
    void SetMovable(bool movable) { m_movable = movable; }
    void SetAlarmVisible(bool visible);

signals:
    void maxWdtSig();
    void closeWdtSig();

public:
    // The maximise and the close button's clicks.
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The buttons sit in the right-most pixels; presses there neither drag nor maximise.
    bool InDragArea(const QMouseEvent* event) const;

    Ui::WidgetTitle* ui; // owned
    TitleDrag m_drag;
    bool m_movable = true;
    QMovie* m_movie; // owned
};
