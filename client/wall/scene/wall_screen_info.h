#pragma once

#include "base/dialog_ex.h"

#include <QRect>

namespace Ui {
class WallScreenInfo;
}

// "Window Info": the position and size of a wall window typed in output pixels. Every
// change is reported at once, so the canvas can outline the area while the user types.
class WallScreenInfo : public DialogEx
{
    Q_OBJECT

public:
    // The smallest window the decoder allows and the wall's size, in output pixels.
    WallScreenInfo(int* minWidth, int* minHeight, int* maxWidth, int* maxHeight, QWidget* parent);
    ~WallScreenInfo() override;

    void setArea(const QRect& area);
    void getArea(QRect& area) const;

signals:
    void sig_AreaChanged(QRect& area);

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnStartXEditFinished();
    void OnStartYEditFinished();
    void OnTextChanged();

private:
    bool allFilled() const;

    Ui::WallScreenInfo* ui; // owned
    int m_nMinWidth;
    int m_nMinHeight;
    int m_nMaxWidth;
    int m_nMaxHeight;
};
