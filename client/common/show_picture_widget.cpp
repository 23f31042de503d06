/*
 * Holds a copy of the channel-to-pictures map, an iterator to the current channel, that channel's
 * pictures as a list and the index shown. Previous and next walk through the list and wrap to the
 * neighbouring channel, which wraps around the map's ends. A loaded picture is rescaled by the
 * zoom on each resize or wheel step. A drag only moves the offset. Changes from the buttons emit
 * picture_changed; a preview asked for from outside does not.
 */
#include "common/show_picture_widget.h"

#include "ui_show_picture_widget.h"

#include "common/shared_tables.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

const int kBackground = 105; // colour table index

} // namespace

CShowPictureWidget::CShowPictureWidget(QWidget* parent)
    : QWidget(parent), m_ui(new Ui::CShowPictureWidget), m_channel(m_pictures.cend())
{
    m_ui->setupUi(this);
    m_ui->btnPrev->setObjectName(QStringLiteral("btnPrevPicture"));
    m_ui->btnNext->setObjectName(QStringLiteral("btnNextPicture"));
    setAutoFillBackground(true);
    setMouseTracking(true);
}

CShowPictureWidget::~CShowPictureWidget()
{
    delete m_ui;
}

CHN_ID CShowPictureWidget::currentChannel() const
{
    return m_channel == m_pictures.cend() ? 0 : m_channel->first;
}

void CShowPictureWidget::SetPictureMap(const PictureMap& pictures)
{
    m_pictures = pictures;
    // Taken after the copy so the iterator points into the widget's own map. For an empty map it
    // equals cend(), so currentChannel() gives 0.
    m_channel = m_pictures.cbegin();
    if (!m_pictures.empty()) {
        UseChannel(m_channel);
        ShowPictureAt(0);
        return;
    }
    m_source = QPixmap();
    m_list.clear();
    m_index = -1;
    FitToWidget();
    update();
}

void CShowPictureWidget::ClearPictures()
{
    m_pictures.clear();
    SetPictureMap(PictureMap());
}

void CShowPictureWidget::UseChannel(PictureMap::const_iterator channel)
{
    m_channel = channel;
    m_list = QList<CSnapBean>(channel->second.begin(), channel->second.end());
}

void CShowPictureWidget::on_btnPrev_clicked()
{
    if (m_list.isEmpty())
        return;
    const int before = m_index;
    m_index = before - 1;
    // At index 0, or -1 before anything was shown, the step goes to the last picture of the
    // previous channel; from the first channel previous starts at cend() and so lands on the last
    // channel.
    if (before <= 0) {
        auto previous = m_channel == m_pictures.cbegin() ? m_pictures.cend() : m_channel;
        UseChannel(--previous);
        m_index = m_list.size() - 1;
    }
    ShowPictureAt(m_index);
}

void CShowPictureWidget::on_btnNext_clicked()
{
    if (m_list.isEmpty())
        return;
    ++m_index;
    // Past the last picture, e.g. index 3 of 3, moves to picture 0 of the next channel, or of the
    // first channel after the last one.
    if (m_index == m_list.size()) {
        auto next = std::next(m_channel);
        UseChannel(next == m_pictures.cend() ? m_pictures.cbegin() : next);
        m_index = 0;
    }
    ShowPictureAt(m_index);
}

void CShowPictureWidget::PicturePreview(CHN_ID channel, int index)
{
    const auto found = m_pictures.find(channel);
    // An unknown channel leaves the current channel in place, and the index is then taken in it.
    if (found != m_pictures.cend())
        UseChannel(found);
    DisplayPicture(index); // the list asked for it, so it is not told back
}

void CShowPictureWidget::ShowPictureAt(int index)
{
    if (DisplayPicture(index))
        emit picture_changed(m_channel->first, index);
}

bool CShowPictureWidget::DisplayPicture(int index)
{
    // Out-of-range indices change nothing and report false, so no picture_changed is emitted.
    if (index < 0 || index >= m_list.size())
        return false;
    m_index = index;
    LoadPicture(index);
    FitToWidget();
    update();
    return true;
}

// A file that cannot be loaded leaves a null picture: only the background shows.
void CShowPictureWidget::LoadPicture(int index)
{
    const std::string& path = m_list.at(index).picPath;
    // picPath is read as UTF-8.
    m_source = QPixmap(QString::fromUtf8(path.data(), static_cast<int>(path.size())));
}

void CShowPictureWidget::FitToWidget()
{
    m_zoom.Reset();
    ScalePicture();
}

// Stretched over the widget times the zoom, aspect ratio ignored; fast, since every wheel
// step scales the whole picture anew.
void CShowPictureWidget::ScalePicture()
{
    m_displayed = m_source.isNull() ? QPixmap()
                                    : m_source.scaled(m_zoom.ScaledSize(size()), Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation);
}

void CShowPictureWidget::resizeEvent(QResizeEvent* event)
{
    FitToWidget();
    QWidget::resizeEvent(event);
}

void CShowPictureWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), ThemeColors[kBackground]);
    painter.drawPixmap(m_zoom.offset(), m_displayed);
    QWidget::paintEvent(event);
}

void CShowPictureWidget::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    // Up-turns of the wheel pass true; the picture is rescaled before KeepOnWidget, which needs
    // the new displayed size.
    m_zoom.Wheel(event->position().toPoint(), event->angleDelta().y() > 0);
    ScalePicture();
    m_zoom.KeepOnWidget(size(), m_displayed.size());
    event->accept(); // the zoom used it; the page behind must not scroll as well
    update();
}

void CShowPictureWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Start point of a drag; each move then shifts the offset by the distance since the last
    // position.
    m_lastPos = event->localPos().toPoint();
}

void CShowPictureWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouse_move();
    if (event->buttons() & Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        const QPoint pos = event->localPos().toPoint();
        m_zoom.Drag(pos - m_lastPos);
        m_lastPos = pos;
        m_zoom.KeepOnWidget(size(), m_displayed.size());
        update();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void CShowPictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    setCursor(Qt::ArrowCursor);
}
