#pragma once

#include <QTextEdit>

// A multi-line edit that drops what is typed or pasted beyond its maximum length.
class MulitLineEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit MulitLineEdit(QWidget* parent = nullptr);

    // Every form sets it: until then the maximum is 0 and nothing can be typed.
    void SetLengthRange(int max, int min);
    QString text() const;

public slots:
    void OnTextChanged();

private:
    int m_maxLength = 0;
    int m_minLength = 0;
};
