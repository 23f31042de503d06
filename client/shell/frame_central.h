#pragma once

#include <QWidget>

class QStackedLayout;

// The central page area of a window: the stack of pages that its tab bar fills.
class FrameCentral : public QWidget
{
    Q_OBJECT
public:
    explicit FrameCentral(QWidget* parent);

    QStackedLayout* PageStack() const { return m_stack; }

signals:
    void exit_signal();

private:
    QStackedLayout* m_stack; // owned through the layout
};
