#pragma once

#include <QLabel>

// The one line a page or dialog shows while its content is not built yet, so that an empty
// area never looks broken.
class NotAvailableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit NotAvailableLabel(QWidget* parent);

    // Lays the label out in the middle of host, below topMargin pixels (a title bar).
    static NotAvailableLabel* Fill(QWidget* host, int topMargin = 0);
};
