#pragma once

#include "video/overlay_geometry.h"

#include "record_records.h"

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QVector>
#include <QWidget>

class QTimer;

// A video surface that paints frames itself: every 40 ms it fetches its handle's newest
// frame, converts it to RGB and draws it with its own digital zoom and pan, a selection for
// zooming or 3D positioning, and the cells of a smart search.
class VideoPlayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayWidget(QWidget* parent = nullptr);
    ~VideoPlayWidget() override;

    void StartVideo();
    void StopVideo();
    void SetSmartGrid(bool on);
    void SetGridCells(const int cells[OverlayGeometry::kGridColumns * OverlayGeometry::kGridRows]);
    void SetDisplayMode(int mode) { m_displayMode = short(mode); }
    void GetDisplayMode(int& mode) const { mode = m_displayMode; }
    void SetSelectionColor(const QColor& color) { m_selectionPen = color; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    QString GetCaption() const { return m_caption; }
    void SetVideoData(const CVideoData& frame) { m_frame = frame; }

    // For tests and owners: what the widget shows now.
    double ZoomFactor() const { return m_zoom; }
    bool IsZoomed() const { return m_zoomed; }
    QPointF Pan() const { return m_pan; }
    const OverlayGeometry::Placement& Placement() const { return m_place; }
    QRectF Selection() const { return m_selection; }
    const QVector<QRect>& GridCells() const { return m_cells; }
    bool FrameReady() const { return m_frameReady; }

signals:
    // Declared for the owners; the widget emits none of these three.
    void showVideo();
    void setMotionDetectMacro();
    void mouse_move_in_pane();
    void do3DZoomSignal(QPoint press, QPoint release);

public slots:
    void updateVideo();
    void OnSetDigitalZoom(bool on);
    void OnSet3DZoom(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGrid();
    void FillBlack();
    bool Selecting() const { return m_digitalZoom && !m_zoomed; }
    bool Panning() const { return m_digitalZoom && m_zoomed; }

    CVideoData m_frame;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    QTimer* m_timer;  // owned, child
    QByteArray m_rgb; // RGB888 of the last frame, sized from it
    bool m_stopped = true;
    bool m_frameReady = false;
    QPixmap m_picture;
    short m_displayMode = 0;
    bool m_digitalZoom = false;
    bool m_3dZoom = false;
    bool m_smartGrid = false;
    double m_zoom = 1.0;
    bool m_zoomed = false;
    OverlayGeometry::Placement m_place;
    QPointF m_pan;
    QPointF m_press;
    QPointF m_last;
    QPointF m_current;
    QPointF m_move;
    QRectF m_selection;
    QColor m_selectionPen{248, 248, 248, 255};
    QColor m_gridPen{255, 0, 0, 100};
    QVector<int> m_gridFlags;
    QVector<QRect> m_cells;
    QString m_caption;
};
