#pragma once

#include <QWidget>

// The "Entry/Exit Records" tab. Its query, paging and export come with the record search;
// until then the tab is empty.
class AccessCtrlRcdForm : public QWidget
{
    Q_OBJECT

public:
    explicit AccessCtrlRcdForm(QWidget* parent = nullptr);

    // Back to the default conditions with an empty result.
    void resetForm();
    int ResetCount() const { return m_resets; }

private:
    int m_resets = 0;
};
