#pragma once

#include "face_records.h"

#include <QList>
#include <QPixmap>

#include <functional>
#include <initializer_list>

class FaceShowPictrueWdt;
class PicTableWidget;
class QCheckBox;
class QWidget;

// What the face record pages' grids and filter rows share.
namespace FaceRecordTiles {

// The alarm tiles' pictures, each way.
constexpr int kAlarmPicWidth = 154;
constexpr int kAlarmPicHeight = 186;

// The widgets are enabled exactly while the box is checked, from now on.
void Follow(QCheckBox* box, std::initializer_list<QWidget*> widgets);

// An alarm tile of the record, without check box, its pictures 154 x 186; it grows to what it
// is given.
FaceShowPictrueWdt* AlarmTile(const CFaceAlarmLogInfo& record, PicTableWidget* grid);
// The record's face: its own picture, else cut from its snapshot, else the replacement; 154 x
// 186.
QPixmap AlarmFace(const CFaceAlarmLogInfo& record);

// Rebuilds the grid with a tile a record, perRow to a row; a valid cell size fixes the
// columns' widths and rows' heights, else they fit their tiles.
void Place(PicTableWidget* grid,
           const QList<CFaceAlarmLogInfo>& records,
           int perRow,
           const std::function<FaceShowPictrueWdt*(const CFaceAlarmLogInfo&)>& make,
           const QSize& cell = QSize());

// The index of the first record whose id is the tile's id widened with its sign; -1 for none.
int IndexOf(const QList<CFaceAlarmLogInfo>& records, int id);

} // namespace FaceRecordTiles
