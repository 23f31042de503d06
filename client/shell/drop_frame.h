#pragma once

#include "base/page_types.h"

#include <QFrame>

// An area of the home page that takes the module buttons dragged onto it.
class DropFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DropFrame(QWidget* parent);

signals:
    // A button from the other area was dropped here.
    void drop_start(PAGE_BTN_E id);
    // A button of this area was dropped back onto it.
    void drop_start_changepos(PAGE_BTN_E id);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
