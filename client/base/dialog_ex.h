#pragma once

#include "base/dialog_resize.h"

#include <QDialog>
#include <QPoint>
#include <QRect>

class DialogTitle;

// The base of every frameless dialog: its own title bar over the top 30 pixels, moving by
// that bar, resizing by the edges and corners, maximise and restore, close as reject.
class DialogEx : public QDialog
{
    Q_OBJECT
public:
    explicit DialogEx(QWidget* parent);
    ~DialogEx() override;

    void SetTitle(const QString& title);
    void SetResizable(bool resizable);
    bool IsResizable() const { return m_resizable; }
    bool IsMaximised() const { return m_maximised; }
    DialogTitle* titleBar() const { return m_title; }

public slots:
    void OnMaxWindow();
    virtual void OnCloseWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceTitle();

    bool m_shownOnce = false;
    bool m_maximised = false;
    QRect m_normalGeometry;
    bool m_resizable = true;
    DialogResize::Region m_region = DialogResize::None;
    bool m_pressed = false;
    QPoint m_lastPos;
    DialogTitle* m_title; // owned
};
