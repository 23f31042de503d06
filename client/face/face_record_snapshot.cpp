/*
 * Builds the detail panels' scene pictures from a record's snapshot bytes. The face box is worked
 * out against each picture's own size, so it lines up after scaling, and is drawn in 2-pixel red
 * lines. ForPassing also keeps the full-size picture and frames only the shown one.
 */
#include "face/face_record_snapshot.h"

#include "face/face_picture.h"

#include <QPainter>

namespace FaceRecordSnapshot {

namespace {

QRect snapshotBox(const QSize& size, const CFaceAlarmLogInfo& r)
{
    return FacePicture::FaceRect(size.width(), size.height(), r.nFaceLeft, r.nFaceTop,
                                 r.nFaceRight, r.nFaceBottom);
}

void drawBox(QPixmap& picture, const QRect& box)
{
    // A null box draws nothing.
    if (box.isNull())
        return;
    QPainter p(&picture);
    p.setPen(QPen(QColor(0xff, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
}

void drawFrame(QPixmap& picture)
{
    QPainter p(&picture);
    p.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    // The rectangle's corners are the first and last pixels, so the frame lies on the picture's
    // edge.
    p.drawRect(QRect(QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)));
}

} // namespace

Alarm ForAlarm(const CFaceAlarmLogInfo& record)
{
    Alarm out;
    const QPixmap scene = FacePicture::Decode(record.bySnapPic);
    if (scene.isNull()) {
        out.shown = FacePicture::Replacement();
        return out;
    }
    // Fast, aspect-ignoring scaling; the box is then taken against the 380 x 250 size, not the
    // source's.
    out.shown = scene.scaled(kPanelWidth, kPanelHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    out.box = snapshotBox(out.shown.size(), record);
    drawBox(out.shown, out.box);
    return out;
}

Passing ForPassing(const CFaceAlarmLogInfo& record)
{
    Passing out;
    out.kept = FacePicture::Decode(record.bySnapPic);
    const QPixmap source = out.kept.isNull() ? FacePicture::Replacement() : out.kept;
    const int height = FacePicture::ScaledHeight(source.width(), source.height(), kPanelWidth);
    // qMax keeps the height at least 1 pixel, so a very wide picture still scales to something
    // drawable.
    out.shown = source.scaled(kPanelWidth, qMax(1, height), Qt::IgnoreAspectRatio,
                              Qt::FastTransformation);
    if (!out.kept.isNull()) {
        out.shownBox = snapshotBox(out.shown.size(), record);
        out.keptBox = snapshotBox(out.kept.size(), record);
        drawBox(out.shown, out.shownBox);
        drawBox(out.kept, out.keptBox);
    }
    // The frame is painted after the box, over it where they meet, and only on the shown picture.
    drawFrame(out.shown);
    return out;
}

} // namespace FaceRecordSnapshot
