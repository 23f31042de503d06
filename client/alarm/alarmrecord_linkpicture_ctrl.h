#pragma once

#include <QWidget>

namespace Ui {
class AlarmRecordLinkPictureCtrl;
}

// The toolbar over a linked picture: zoom, pages (full screen only), save, full screen. Its
// owner connects the buttons.
class AlarmRecordLinkPictureCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLinkPictureCtrl(QWidget* parent);
    ~AlarmRecordLinkPictureCtrl() override;

    // 40 px buttons in full screen, 24 px otherwise.
    void SetLarge(bool large);

    Ui::AlarmRecordLinkPictureCtrl* ui; // owned
};
