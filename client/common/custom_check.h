#pragma once

#include <QWidget>

namespace Ui {
class CustomCheck;
}

// A check box with a separate label; only the box itself toggles.
class CustomCheck : public QWidget
{
    Q_OBJECT

public:
    explicit CustomCheck(QWidget* parent = nullptr);
    ~CustomCheck() override;

    void setChecked(bool on);
    bool isChecked() const;
    void setText(const QString& text);

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    Ui::CustomCheck* ui; // owned
};
