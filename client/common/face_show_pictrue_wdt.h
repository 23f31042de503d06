#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace Ui {
class FaceShowPictrueWdt;
}

// One tile of the face pages' picture grids: pictures in a row, text lines below them, an
// optional check box in the top-left corner and an orange frame while it is current.
class FaceShowPictrueWdt : public QWidget
{
    Q_OBJECT

public:
    FaceShowPictrueWdt(int id, bool withCheckBox, QWidget* parent = nullptr);
    ~FaceShowPictrueWdt() override;

    // Call before setContent: picture labels take the size current when they are made.
    void setPicSize(int width, int height);
    // From now on the tile takes the size of its grid cell instead of growing to what it
    // shows: pictures keep their top-left corner and give up what does not fit, texts are
    // elided with the whole text as their tool tip. Call before setContent.
    void fitCell();
    // Appends the pictures, unscaled, at the top left and cut to the picture size, and the
    // non-empty texts; the tile grows to show them, as it does for the rows below.
    void setContent(const QList<QPixmap>& pictures, const QStringList& texts);
    // A tile kept for another record: shows the record's id, pictures and texts in the place
    // of what setContent showed, with its box unticked, as a new tile would.
    void refill(int id, const QList<QPixmap>& pictures, const QStringList& texts);
    // Shows the picture in the place of picture `index` of setContent (a picture that
    // arrives later, decoded off the UI thread).
    void setPicture(int index, const QPixmap& picture);
    void addSourceRow(const QString& text);
    void addTimeRow(const QString& text);
    void setCurrent(bool on);

    QCheckBox* checkBox() const { return m_checkBox; }
    int id() const { return m_id; }

signals:
    // The user clicked the check box; changes from code stay silent.
    void checkStateChanged();

private:
    void AddRow(int row, const QString& caption, const QString& text);
    void GrowToContent();
    QLabel* AddPicture(const QPixmap& picture);

    Ui::FaceShowPictrueWdt* ui; // owned
    QCheckBox* m_checkBox = nullptr; // owned through the widget tree
    int m_id;
    QGridLayout* m_rows; // owned until placed in the text column
    QList<QLabel*> m_pictures; // children
    QList<QLabel*> m_texts;    // children: the text lines of setContent
    bool m_rowsPlaced = false;
    int m_picWidth = 180;
    int m_picHeight = 186;
    bool m_fitCell = false;
};
