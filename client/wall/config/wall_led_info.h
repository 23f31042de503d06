#pragma once

#include "base/dialog_ex.h"

#include "wall_records.h"

class QComboBox;
class QPushButton;

namespace Ui {
class WallLedInfo;
}

// "LED Configuration": the settings of one LED text window, its area in wall pixels. Asks
// the canvas for conversions and checks through directly connected signals and saves the
// LED itself; accepted only after a successful save.
class WallLedInfo : public DialogEx
{
    Q_OBJECT

public:
    explicit WallLedInfo(QWidget* parent);
    ~WallLedInfo() override;

    void setLedInfo(WALL_ID wallId, const CVideoWallLEDBean& led, const CADUCapability& cap,
                    int& wallWidth, int& wallHeight);
    const CVideoWallLEDBean& ledInfo() const { return m_led; }

signals:
    void sig_AreaChanged(QRect& pixels);
    void convert_pos_2_pixel(QRect wallRect, QRect& pixels);
    void convert_pixel_2_pos(QRect pixels, QRect& wallRect);
    void sign_CalcAutoSize(CVideoWallLEDBean& led);
    void sign_CheckLedArea(COMMON_ID ledId, QRect& wallRect, bool& ok);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void setMovingSpeedValue(int value);
    void setBackParencyValue(int value);
    void on_btnFontColor_clicked();
    void on_btnBackColor_clicked();
    void OnCoordTextChanged();
    void OnStartXEditFinished();
    void OnStartYEditFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickColor(QPushButton* button, int& color);
    QRect enteredArea() const;

    Ui::WallLedInfo* ui; // owned
    CVideoWallLEDBean m_led;
    WALL_ID m_wallId = -1;
    CADUCapability m_cap;
    int m_wallWidth = 0;
    int m_wallHeight = 0;
};
