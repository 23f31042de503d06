/*
 * Only passes the parent on; subclasses implement both switches.
 */
#include "tree/parent_delegate.h"

ParentDelegate::ParentDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}
