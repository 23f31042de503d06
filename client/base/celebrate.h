#pragma once

#include "base/wait_widget.h"

// An overlay with the celebration animation; a click anywhere hides it.
class Celebrate : public WaitWidget
{
    Q_OBJECT
public:
    Celebrate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
