#pragma once

#include <QSet>
#include <QString>
#include <QWidget>

class QCheckBox;

namespace Ui {
class ManualSnapItem;
}

// One tile of the manual snapshot dialog: the picture, its folder and name, a check box,
// and Save and Copy of the file of the chosen format. It writes a JPEG copy of the picture
// at once, so that either format can be saved.
class ManualSnapItem : public QWidget
{
    Q_OBJECT
public:
    explicit ManualSnapItem(const QString& path, QWidget* parent = nullptr);
    ~ManualSnapItem() override;

    QCheckBox* check = nullptr; // owned by the tile
    QString originalPath;
    QString jpegPath;
    QString currentPath;
    int format = 1; // 1 JPEG, 0 BMP
    QString marks;

signals:
    void Checked_Changed(int state);

public slots:
    bool SavePic(QString folder);
    void SetPicFormat(int value);
    // Removes the JPEG copy and the original, except a file that a save targeted.
    void DeleteOriginalImage();
    void SetPicMarks(QString text);
    void on_btnsave_clicked();
    void on_btncopy_clicked();
    void CheckedChanged(int state);

private:
    void WriteMarks();

    Ui::ManualSnapItem* ui; // owned
    QSet<QString> m_saveTargets; // absolute paths a save wrote or aimed at
};
