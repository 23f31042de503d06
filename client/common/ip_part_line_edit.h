#pragma once

#include <QLineEdit>

// One octet of an IPv4 address edit: 0 to 255; "." moves to the next octet, Backspace in an
// empty octet to the previous one.
class IpPartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit IpPartLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
