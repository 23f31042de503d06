/*
 * Helpers the record pages share for their grids. Tiles are built from records, laid out row by
 * row by Place, and found again by id through IndexOf; Follow ties filter widgets to a check box.
 */
#include "face/face_record_tiles.h"

#include "common/face_show_pictrue_wdt.h"
#include "common/pic_table_widget.h"
#include "face/face_picture.h"

#include <QCheckBox>

namespace FaceRecordTiles {

void Follow(QCheckBox* box, std::initializer_list<QWidget*> widgets)
{
    const QList<QWidget*> list(widgets);
    // The lambda holds copies of the box pointer and the list. It runs on every state change and
    // once now, so the widgets start in step with the box.
    const auto follow = [box, list] {
        for (QWidget* w : list)
            w->setEnabled(box->isChecked());
    };
    // With the box as context, the connection goes when the box does.
    QObject::connect(box, &QCheckBox::stateChanged, box, follow);
    follow();
}

FaceShowPictrueWdt* AlarmTile(const CFaceAlarmLogInfo& record, PicTableWidget* grid)
{
    // The tile's id is the record id's low 32 bits.
    auto* tile = new FaceShowPictrueWdt(static_cast<int>(record.nId & 0xffffffffLL), false, grid);
    tile->setPicSize(kAlarmPicWidth, kAlarmPicHeight);
    return tile;
}

QPixmap AlarmFace(const CFaceAlarmLogInfo& record)
{
    QPixmap face = FacePicture::Decode(record.byFacePic);
    // Cutting from the snapshot is tried only when the record has snapshot bytes.
    if (face.isNull() && !record.bySnapPic.isNull())
        face = FacePicture::CutFace(FacePicture::Decode(record.bySnapPic), record.nFaceLeft,
                                    record.nFaceTop, record.nFaceRight, record.nFaceBottom);
    return FacePicture::Fit(face, kAlarmPicWidth, kAlarmPicHeight);
}

void Place(PicTableWidget* grid,
           const QList<CFaceAlarmLogInfo>& records,
           int perRow,
           const std::function<FaceShowPictrueWdt*(const CFaceAlarmLogInfo&)>& make,
           const QSize& cell)
{
    grid->clear();
    grid->setRowCount(0);
    // A perRow below 1 still gives one column.
    grid->setColumnCount(qMax(1, perRow));
    const int columns = grid->columnCount();
    for (int i = 0; i < records.size(); ++i) {
        // Records fill rows left to right. With 8 columns, record 9 lands in row 1, column 1; a
        // row is inserted whenever a record starts one.
        const int row = i / columns;
        const int column = i % columns;
        if (column == 0)
            grid->insertRow(row);
        grid->setCellWidget(row, column, make(records.at(i)));
        if (cell.isValid()) {
            grid->setColumnWidth(column, cell.width());
            grid->setRowHeight(row, cell.height());
        }
    }
    if (!cell.isValid()) {
        grid->resizeRowsToContents();
        grid->resizeColumnsToContents();
    }
}

int IndexOf(const QList<CFaceAlarmLogInfo>& records, int id)
{
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i).nId == static_cast<qint64>(id))
            return i;
    }
    return -1;
}

} // namespace FaceRecordTiles
