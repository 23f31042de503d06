#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class GroupInfo;
}

// Asks for one name: of a new or renamed device group, or of a camera within its group.
// It checks only that the name is neither empty nor too long; the caller does the rest.
class GroupInfo : public DialogEx
{
    Q_OBJECT

public:
    explicit GroupInfo(QWidget* parent);
    ~GroupInfo() override;

    // Modify mode: the edit starts with the name and the button reads "OK".
    void setGroupName(const QString& name);
    // The text as typed, not trimmed.
    QString getGroupName() const;

    // The failure text for a name, empty when the name is accepted.
    static QString CheckName(const QString& name);

public slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::GroupInfo* ui; // owned
};
