#pragma once

#include <QLineEdit>

class QLabel;
class QValidator;

// A one-line edit whose type fixes which characters and how many may be typed; the tooltip
// states the rule. Numbers are clamped to their range when editing ends.
class CustomEdit : public QLineEdit
{
    Q_OBJECT

public:
    enum EditType {
        Number = 0,
        Text = 1,
        Name = 2,
        Identifier = 3,
        Password = 4,
        Free = 5,
        IdentifierWithSpaces = 6,
        // An identifier that may hold at signs: mail addresses and accounts.
        MailAddress = 7,
    };

    explicit CustomEdit(QWidget* parent = nullptr);

    void SetEditType(int type, int maxLen, int minLen);
    // A number edit for min to max; hint, when given, shows "[min-max]".
    void SetNumberRange(quint64 max, quint64 min, QLabel* hint);

public slots:
    void OnEditEnd();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ReplaceValidator(const QString& pattern);

    int m_editType = Text;
    quint64 m_maxValue = 0;
    quint64 m_minValue = 0;
    bool m_inputMethodsSuspended = false;
    QValidator* m_validator = nullptr; // owned
};
