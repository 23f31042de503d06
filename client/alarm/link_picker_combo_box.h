#pragma once

#include "ptz_records.h"

#include <QComboBox>

#include <list>

// A picker of a linkage row that lists its device's resources afresh each time it opens:
// " " (data -1) first, then "number[name]" per resource.
class LinkPickerComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LinkPickerComboBox(QWidget* parent = nullptr);

    void showPopup() override;

    qint64 m_llDevId = -1; // the row's device or camera

protected:
    virtual void ReadList(std::list<CResourceBean>& list) = 0;
};
