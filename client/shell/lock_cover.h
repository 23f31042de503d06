#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// While the client is locked, no window but the lock dialog shows site data: Cover hides
// every visible top-level window of the application except the one given, Uncover shows
// the same windows again in their former stacking order.
class LockCover
{
public:
    void Cover(const QWidget* keep);
    void Uncover();
    // Ends the cover without showing anything again.
    void Forget();
    bool IsCovering() const { return m_covering; }

private:
    QList<QPointer<QWidget>> m_hidden; // not owned
    bool m_covering = false;
};
