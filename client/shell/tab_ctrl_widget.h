#pragma once

#include "base/page_types.h"

#include <QLabel>

// The strip of a page tab bar: takes the drop of a dragged tab.
class TabCtrlWidget : public QLabel
{
    Q_OBJECT
public:
    explicit TabCtrlWidget(QWidget* parent);

    static constexpr int kTabDragType = 1003;

signals:
    void drop_enter(TAB_PAGE_E page);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
