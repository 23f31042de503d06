#pragma once

#include "base/dialog_ex.h"

#include "device_records.h"

namespace Ui {
class DevDecoderInfo;
}

// Adds one decoding device by hand, or edits a listed one; remembers the login of the last
// successful add or edit.
class DevDecoderInfo : public DialogEx
{
    Q_OBJECT

public:
    explicit DevDecoderInfo(QWidget* parent);
    ~DevDecoderInfo() override;

    // No record: add mode; a record: edit mode on a copy of it.
    void SetDevice(const CDeviceBean* device);
    void LoadUserInfo();
    void SaveUserInfo(const QString& password);

public slots:
    void on_addBtn_clicked();
    void on_CancleBtn_clicked();

private:
    Ui::DevDecoderInfo* ui; // owned
    CDeviceBean m_device;
    bool m_addMode = true;
    const QString m_group = QStringLiteral("DecoderUserInfo");
};
