#pragma once

#include <QWidget>

class QCheckBox;

// A check box centred in its own widget, for table cells.
class CustomCenterCheck : public QWidget
{
    Q_OBJECT

public:
    explicit CustomCenterCheck(QWidget* parent = nullptr);

    void setChecked(bool on);
    bool isChecked() const;
    void setTristate(bool on);
    bool isTristate() const;
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);
    void setCheckMinimumSize(int width, int height);
    void setCheckMaximumSize(int width, int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    QCheckBox* m_box; // owned through the widget tree
};
