#pragma once

#include "base/dialog_ex.h"
#include "emap_records.h"

#include <QColor>
#include <QString>

namespace Ui {
class MapPointEdit;
}

// "Hot Spot Info": renames a hot spot and picks its colour, storing the record itself and
// closing only when the store succeeded. Also the hot-spot colour scheme: names and paint
// colours of the colour ids 0 to 6; any other id counts as 0 (Green).
class MapPointEdit : public DialogEx
{
    Q_OBJECT
public:
    MapPointEdit(const CEmapPointBean& element, QWidget* parent);
    ~MapPointEdit() override;

    static QString GetColorName(int colour);
    static void GetColors(int colour, QColor& pen, QColor& brush, QColor& penSelected,
                          QColor& brushSelected);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::MapPointEdit* ui; // owned
    CEmapPointBean m_element;
};
