#pragma once

#include "wall_records.h"

#include <QWidget>

#include <list>

namespace Ui {
class WallCtrlLed;
}

// "Virtual LED": one row per LED text window of the scene with edit, delete and
// enable/disable buttons, and an add button. Changes nothing itself: every press is a signal.
class WallCtrlLed : public QWidget
{
    Q_OBJECT

public:
    explicit WallCtrlLed(QWidget* parent = nullptr);
    ~WallCtrlLed() override;

    void setLedList(const std::list<CVideoWallLEDBean>& leds);

signals:
    void sig_AddLed();
    void sig_EditLed(COMMON_ID ledId);
    void sig_DelLed(COMMON_ID ledId);
    void sig_EnableLed(COMMON_ID ledId, bool enable);

public slots:
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();

private:
    // The LED of the row whose button sent the click; -1 when none.
    COMMON_ID senderLed() const;

    Ui::WallCtrlLed* ui; // owned
    std::list<CVideoWallLEDBean> m_leds;
};
