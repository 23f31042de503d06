#include "common/ip_part_line_edit.h"

#include <QIntValidator>
#include <QKeyEvent>

namespace {

const int kOctetDigits = 3;

// 0 to 255, and nothing on the way to a larger value: a digit that would pass 255 is refused.
class OctetValidator : public QIntValidator
{
public:
    explicit OctetValidator(QObject* parent)
        : QIntValidator(0, 255, parent)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        return state == Intermediate && !input.isEmpty() ? Invalid : state;
    }
};

// The octet edit that Tab would reach from an octet, skipping the dot labels between them;
// the walk does not wrap round the window.
template<class Step>
IpPartLineEdit* neighbourOctet(QWidget* from, Step step)
{
    for (QWidget* w = step(from); w && w != from && !w->isWindow(); w = step(w)) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible())
            return qobject_cast<IpPartLineEdit*>(w);
    }
    return nullptr;
}

} // namespace

IpPartLineEdit::IpPartLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(kOctetDigits);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new OctetValidator(this));
}

void IpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && text().isEmpty()) {
        if (auto* previous = neighbourOctet(this, [](QWidget* w) { return w->previousInFocusChain(); })) {
            previous->setFocus(Qt::TabFocusReason);
            previous->deselect();
            previous->end(false);
        }
    } else if (event->key() == Qt::Key_Period) {
        if (auto* next = neighbourOctet(this, [](QWidget* w) { return w->nextInFocusChain(); })) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        }
    }
    QLineEdit::keyPressEvent(event);
}

void IpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}
