#pragma once

#include <QWidget>

// The "Personnel Management" tab. Its person list and card operations come with the
// personnel management; until then the tab is empty.
class AccessCtrlPersonForm : public QWidget
{
    Q_OBJECT

public:
    explicit AccessCtrlPersonForm(QWidget* parent = nullptr);

    // Empties the person list and its filter.
    void ResetData();
    int ResetCount() const { return m_resets; }

private:
    int m_resets = 0;
};
