#include "common/mulit_line_edit.h"

#include <QTextCursor>

MulitLineEdit::MulitLineEdit(QWidget* parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &MulitLineEdit::OnTextChanged);
}

void MulitLineEdit::SetLengthRange(int max, int min)
{
    m_maxLength = max;
    m_minLength = min;
    setToolTip(tr("%1 to %2 characters").arg(min).arg(max));
}

QString MulitLineEdit::text() const
{
    return toPlainText();
}

// Drops the characters that end at the cursor: those just typed or pasted.
void MulitLineEdit::OnTextChanged()
{
    QString content = toPlainText();
    const int excess = content.size() - qMax(m_maxLength, 0);
    if (excess <= 0)
        return;
    const int cursor = textCursor().position();
    const int start = qMax(cursor - excess, 0);
    content.remove(start, excess);
    setPlainText(content); // raises textChanged once more, now within the limit
    QTextCursor moved = textCursor();
    moved.setPosition(qMin(start, content.size()));
    setTextCursor(moved);
}
