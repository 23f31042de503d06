#pragma once

#include <QList>
#include <QTableWidget>

class FaceShowPictrueWdt;

// A grid of face picture tiles: checks all of them, collects the checked ones and marks the
// current tile. Cells without a tile are skipped.
class PicTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit PicTableWidget(QWidget* parent = nullptr);

    void SetAllChecked(bool on);
    bool IsAllChecked() const;
    // Appends, row by row; the list is not cleared.
    void GetCheckedIds(QList<int>& ids) const;
    void CheckIds(const QList<int>& ids);
    void SelectById(int id);

signals:
    void picClicked(int id);

public slots:
    void OnCellClicked(int row, int column);
    void OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn);

private:
    FaceShowPictrueWdt* Tile(int row, int column) const;
    // Calls visit for every tile, row by row, column by column.
    template<class Visit>
    void ForEachTile(Visit visit) const;
};
