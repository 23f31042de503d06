#pragma once

#include "common/picture_zoom.h"

#include "record_records.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <map>

namespace Ui {
class CShowPictureWidget;
}

// Shows the pictures of a picture search one at a time over the whole widget: previous and
// next step through them across the channels, the wheel zooms around the pointer and a
// left-button drag moves a zoomed picture.
class CShowPictureWidget : public QWidget
{
    Q_OBJECT

public:
    using PictureMap = std::map<CHN_ID, SNAP_LIST>;

    explicit CShowPictureWidget(QWidget* parent = nullptr);
    ~CShowPictureWidget() override;

    void SetPictureMap(const PictureMap& pictures);
    void ClearPictures();

    CHN_ID currentChannel() const;
    int currentIndex() const { return m_index; }
    double zoom() const { return m_zoom.zoom(); }
    QPoint offset() const { return m_zoom.offset(); }
    QSize displayedSize() const { return m_displayed.size(); }

signals:
    void picture_changed(CHN_ID channel, int index);
    void mouse_move();

public slots:
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void PicturePreview(CHN_ID channel, int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UseChannel(PictureMap::const_iterator channel);
    void ShowPictureAt(int index);
    bool DisplayPicture(int index);
    void LoadPicture(int index);
    void FitToWidget();
    void ScalePicture();

    Ui::CShowPictureWidget* m_ui; // owned
    PictureMap m_pictures;
    PictureMap::const_iterator m_channel; // into m_pictures
    QList<CSnapBean> m_list;              // the current channel's pictures
    int m_index = -1;
    QPixmap m_source;
    QPixmap m_displayed; // scaled once per resize or zoom step, never while dragging
    PictureZoom m_zoom;
    QPoint m_lastPos;
};
