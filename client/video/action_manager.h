#pragma once

#include <QObject>

// The context actions of a pane, created once for its life. The pane owns one from its
// construction; its actions come with the context menu.
class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
};
