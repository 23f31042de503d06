/*
 * A grid of picture tiles held as cell widgets. Tile casts a cell's widget and yields null for an
 * empty cell or a widget of another kind, and ForEachTile walks every cell through it, so the
 * check-box helpers skip cells without a tile. Clicks become picClicked with the tile's id, and a
 * change of current cell moves the current mark from the previous tile to the new one.
 */
#include "common/pic_table_widget.h"

#include "common/face_show_pictrue_wdt.h"

#include <QCheckBox>
#include <QHeaderView>

PicTableWidget::PicTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    connect(this, &QTableWidget::cellClicked, this, &PicTableWidget::OnCellClicked);
    connect(this, &QTableWidget::currentCellChanged, this, &PicTableWidget::OnCurrentCellChanged);
}

FaceShowPictrueWdt* PicTableWidget::Tile(int row, int column) const
{
    return qobject_cast<FaceShowPictrueWdt*>(cellWidget(row, column));
}

template<class Visit>
void PicTableWidget::ForEachTile(Visit visit) const
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (FaceShowPictrueWdt* tile = Tile(row, column))
                visit(tile);
        }
    }
}

void PicTableWidget::SetAllChecked(bool on)
{
    ForEachTile([on](FaceShowPictrueWdt* tile) {
        if (QCheckBox* box = tile->checkBox())
            box->setChecked(on);
    });
}

bool PicTableWidget::IsAllChecked() const
{
    bool all = true;
    ForEachTile([&all](FaceShowPictrueWdt* tile) {
        const QCheckBox* box = tile->checkBox();
        // A tile without a check box makes the answer false, while a table with no tiles at all
        // gives true.
        all = all && box && box->isChecked();
    });
    return all;
}

void PicTableWidget::GetCheckedIds(QList<int>& ids) const
{
    ForEachTile([&ids](FaceShowPictrueWdt* tile) {
        const QCheckBox* box = tile->checkBox();
        if (box && box->isChecked())
            ids.append(tile->id());
    });
}

void PicTableWidget::CheckIds(const QList<int>& ids)
{
    if (ids.isEmpty())
        return;
    ForEachTile([&ids](FaceShowPictrueWdt* tile) {
        QCheckBox* box = tile->checkBox();
        // Tiles are only ever checked here, never unchecked, so checks that are already set stay.
        if (box && ids.contains(tile->id()))
            box->setChecked(true);
    });
}

// The first match of each row becomes current, so the last row holding the id wins.
void PicTableWidget::SelectById(int id)
{
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const FaceShowPictrueWdt* tile = Tile(row, column);
            if (tile && tile->id() == id) {
                setCurrentCell(row, column);
                break;
            }
        }
    }
}

void PicTableWidget::OnCellClicked(int row, int column)
{
    if (const FaceShowPictrueWdt* tile = Tile(row, column))
        emit picClicked(tile->id());
}

void PicTableWidget::OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    // On the first change the previous row and column are -1, where cellWidget yields null, so no
    // tile is cleared.
    if (FaceShowPictrueWdt* previous = Tile(previousRow, previousColumn))
        previous->setCurrent(false);
    if (FaceShowPictrueWdt* current = Tile(row, column))
        current->setCurrent(true);
}
