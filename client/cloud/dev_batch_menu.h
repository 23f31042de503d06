#pragma once

#include <QPushButton>

class QMenu;

// A push button that opens its drop-down menu at its bottom-left corner.
class DevBatchMenu : public QPushButton
{
    Q_OBJECT

public:
    explicit DevBatchMenu(QWidget* parent = nullptr);

    QMenu* menu() const { return m_menu; }

public slots:
    void popupMenu();

private:
    QMenu* m_menu; // child
};
