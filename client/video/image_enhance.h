#pragma once

#include "base/dialog_ex.h"

#include "service_manager.h"

#include <array>

class ImageSlider;
class QLineEdit;

namespace Ui {
class ImageEnhance;
}

// "Video Settings" of one channel: brightness, saturation, contrast and sharpness, each
// applied at once while the dialog is open; there is no undo, closing keeps what was set.
class ImageEnhance : public DialogEx
{
    Q_OBJECT
public:
    ImageEnhance(CHN_ID channel, QWidget* parent);
    ~ImageEnhance() override;

public slots:
    void SetImageEnhanceInfo();
    void SetToolTip();
    void SetImageValue();
    void on_btndefaultvalue_clicked();
    void on_btnClose_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectChanges(bool on);
    void ShowInfo();

    Ui::ImageEnhance* ui; // owned
    CHN_ID m_channel;
    CImageEnhanceInfo m_info;
    // In the order of the record: brightness, contrast, saturation, sharpness.
    std::array<ImageSlider*, 4> m_sliders{};
    std::array<QLineEdit*, 4> m_fields{};
};
