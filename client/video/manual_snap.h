#pragma once

#include "base/dialog_ex.h"

#include <QList>
#include <QString>

class ManualSnapItem;

namespace Ui {
class ManualSnap;
}

// The manual snapshot dialog: the pictures a run of snapshots wrote arrive as tiles, in
// rows of three; the operator saves the ticked ones, or single ones, as JPEG or BMP into a
// folder of his choice. Closing deletes what it collected, except what was saved.
class ManualSnap : public DialogEx
{
    Q_OBJECT
public:
    // format 1 JPEG, 0 BMP; any other value checks neither and the tiles take JPEG.
    explicit ManualSnap(int format, QWidget* parent = nullptr);
    ~ManualSnap() override;

    const QList<ManualSnapItem*>& Items() const { return items; }
    int Row() const { return row; }
    int Column() const { return column; }

signals:
    // Each time the dialog is shown: the opener takes its snapshots now.
    void start_Snap();

public slots:
    void OnGetSnapItem(QString& path);
    void OnSetSelectAll(int state);
    void CheckSelectAll(int state);
    void OnSetItemFormat(bool checked);
    void on_btnsaveselected_clicked();
    void DeletePicture();
    void SetItemMarks();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::ManualSnap* ui; // owned
    QList<ManualSnapItem*> items; // the tiles belong to the table
    int row = 0;
    int column = 0;
    QString folder;
};
