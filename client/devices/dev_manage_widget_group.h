#pragma once

#include <QWidget>

namespace Ui {
class devManage_widgetGroup;
}

// A group list beside a group camera table, without splitters and not connected: the page
// builds and connects the same pair itself.
class devManage_widgetGroup : public QWidget
{
    Q_OBJECT

public:
    explicit devManage_widgetGroup(QWidget* parent);
    ~devManage_widgetGroup() override;

private:
    Ui::devManage_widgetGroup* ui; // owned
};
