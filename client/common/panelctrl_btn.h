#pragma once

#include <QPushButton>

class QStackedWidget;

// A header button of a side bar: shows its panel in its stack.
class PanelCtrlBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit PanelCtrlBtn(QWidget* parent = nullptr);

    // The three log and do nothing while a reference is missing.
    void ShowPanel();
    void SetPanelVisible(bool visible);
    bool IsPanelShown() const;

    // Set by the owning page right after construction.
    QWidget* panel = nullptr;              // not owned
    QStackedWidget* parentPanel = nullptr; // not owned

private:
    bool HasPanel() const;
};
