#pragma once

#include <QString>
#include <QStyle>
#include <QWidget>

// Gives a widget the object name the style sheet knows it by. A widget the style has already
// polished under its old name (a form shown in a splitter or grid is polished early) is
// polished again, or the rules of the new name never apply to it.
inline void SetStyleName(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}
