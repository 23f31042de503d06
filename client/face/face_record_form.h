#pragma once

#include <QWidget>

namespace Ui {
class FaceRecordForm;
}

// The blacklist and whitelist alarm record pages as two tabs. The face page keeps it hidden.
class FaceRecordForm : public QWidget
{
    Q_OBJECT

public:
    explicit FaceRecordForm(QWidget* parent = nullptr);
    ~FaceRecordForm() override;

    void ClearPage();
    Ui::FaceRecordForm* form() const { return ui; }

private:
    Ui::FaceRecordForm* ui; // owned
};
