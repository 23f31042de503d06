#pragma once

#include "video/pane_status_rules.h"

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;

// The context actions of a pane, created once for its life; the status record picks from
// them each time the menu opens.
class ActionManager : public QObject
{
    Q_OBJECT
public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    QAction* Action(PaneAction id) const { return m_actions[id]; }

private:
    std::array<QAction*, PaneActionCount> m_actions{}; // owned
    QMenu* m_ratioMenu = nullptr;                      // owned
    QActionGroup* m_ratioGroup = nullptr;              // owned
    QActionGroup* m_streamGroup = nullptr;             // owned
};
