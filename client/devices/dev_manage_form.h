#pragma once

#include "base/page_form.h"

class DevCloud;
class DevDecoder;
class DevEncode;
class KeyboardWidget;
class QTabWidget;

namespace Ui {
class DevManageForm;
}

// The device management page: the device kinds beside their pages on "Device", the device
// groups beside the cameras of the chosen group on "Group".
class DevManageForm : public PageForm
{
    Q_OBJECT

public:
    explicit DevManageForm(QWidget* parent);
    ~DevManageForm() override;

    void initPage() override;

private:
    void addDeviceKind(const QString& text, const QString& icon, QWidget* page);

    Ui::DevManageForm* ui; // owned
    QTabWidget* m_tabs;    // child
    DevEncode* m_encode;   // in the stack
    DevDecoder* m_decoder; // in the stack
    DevCloud* m_cloud;     // in the stack
    KeyboardWidget* m_keyboard; // in the stack
};
