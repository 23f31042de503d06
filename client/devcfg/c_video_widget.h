#pragma once

#include "channel_cfg_records.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QAction;
class QMenu;

// The OSD page's live preview: plays the channel's main stream into its own native window,
// hands the library the eight overlay areas drawn over it, and lets the operator drag an
// area (positions in device units, 0 to 9999 across).
class CVideoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoWidget(QWidget* parent = nullptr);

    int StartPreview(qint64 channel, void* handle);
    void StopPreview(void* handle);
    void SetAreaInfo(unsigned long index, QPoint position, const QString& text, int shown);
    void SetAreaPos(unsigned long index, QPoint position);

    const COSDArea& area(int index) const { return m_osdArea[index]; }

signals:
    void sigAreaPosChanged(ulong area, QPoint position);

public slots:
    void m_FullScreen_slot();
    void m_RestoreScreen_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void moveArea(unsigned long index, QPoint position);

    bool m_bNormal = true;
    QAction* m_pFullScreenAct = nullptr; // owned while the menu is open
    QAction* m_pRestoreAct = nullptr;    // owned while the menu is open
    QMenu* m_pMenu = nullptr;            // owned while open
    QRect m_rcFrame;
    QPoint m_ptLast;
    qint64 m_nSelArea = -1;
    QPoint m_ptAreaPos[8];
    // Registered with the library by address: it never moves while the widget lives.
    COSDArea m_osdArea[8];
};
