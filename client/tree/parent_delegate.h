#pragma once

#include <QStyledItemDelegate>

// The common base of the tree row painters, so that a model can switch check boxes on and
// off whatever painter its tree uses.
class ParentDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ParentDelegate(QObject* parent);

    virtual void setCheckable(bool checkable) = 0;
    virtual void setOptionFlag(bool flag) = 0;
};
